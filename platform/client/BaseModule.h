#pragma once
// BaseModule: the interface of every module of the client. The client owns its modules and calls
// Init once in registration order (each only after the previous one called back), then Ready on all,
// and Destroy when the client is destroyed. Main thread only.
#include <functional>

namespace GameClient {

class BaseModule {
public:
    using InitCallback = std::function<void()>;
    virtual ~BaseModule() = default;
    // Starts the module; calls `cb` exactly once when the module is usable, before returning or later.
    virtual void Init(InitCallback cb) = 0;
    // After every module has been initialised.
    virtual void Ready() = 0;
    // When the client is destroyed.
    virtual void Destroy() = 0;
};

}  // namespace GameClient
