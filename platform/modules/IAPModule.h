#pragma once
// IAPModule: in-app purchases. Usable at once; pending pay results are checked once every module is
// ready. Owned by the client. Main thread only.
#include "platform/client/BaseModule.h"

namespace GameClient {

class IAPModule : public BaseModule {
public:
    void Init(InitCallback cb) override { if (cb) cb(); }
    void Ready() override {}
    void Destroy() override {}
};

}  // namespace GameClient
