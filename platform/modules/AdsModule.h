#pragma once
// AdsModule: the game's ads through the native plug-in. Init calls back first and only then asks the
// plug-in to start its ads, so that request is the last act of start-up (the rest of the chain runs
// inside the callback). Owned by the client. Main thread only.
#include "platform/client/BaseModule.h"

namespace GameClient {

class AdsModule : public BaseModule {
public:
    void Init(InitCallback cb) override;
    void Ready() override;
    void Destroy() override {}
};

}  // namespace GameClient
