#pragma once
// AdsModule: the game's ads through the native plug-in. Init calls back first and only then asks the
// plug-in to start its ads, so that request is the last act of start-up (the rest of the chain runs
// inside the callback). Owned by the client. Main thread only.
#include <string>

#include "platform/client/BaseModule.h"
#include "platform/native/NativeDelegate.h"

namespace GameClient {

class AdsModule : public BaseModule {
public:
    void Init(InitCallback cb) override;
    void Ready() override;
    void Destroy() override {}

    // Forwarded to the client's native module (nothing, or not ready, without one).
    void ShowBanner(const std::string& placement);
    void HideBanner();
    bool IsVideoReady(const std::string& placement);
    void ShowVideo(const std::string& placement, NativeDelegate::NativeCallback start,
                   NativeDelegate::NativeCallback finish);
    void ShowInter(const std::string& placement, NativeDelegate::NativeCallback start,
                   NativeDelegate::NativeCallback finish);
};

}  // namespace GameClient
