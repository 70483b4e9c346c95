#pragma once
// Client: the one process-wide component (on the persistent object "Client") through which the game
// reaches every platform service. It owns the client configuration, loaded when the component wakes,
// and the seven modules, which Init starts one after another in a fixed order. Pause and resume are
// forwarded to the analytics and notification modules once the client is initialised.
//
// Lifetime: from Create until RestartGame (or the end of the run); Ins() reads null from the moment
// the component is destroyed. Destroying it calls Destroy on every module; the modules it created as
// plain objects are freed with it. During a module's Init callback anything may be done, including
// destroying the client (the chain then stops). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "platform/client/BaseModule.h"
#include "platform/client/ClientConfig.h"

namespace GameClient {

class NativeModule;
class EventModule;
class AdsModule;
class AnalytcsModule;
class LoginModule;
class IAPModule;
class NotificationModule;

class Client : public engine::MonoBehaviour {
public:
    static constexpr const char* OBJECT_NAME = "Client";

    // The instance made by Create; null before and once it is destroyed.
    static Client* Ins() { return ins_.get(); }
    // A new persistent object "Client" with this component (which loads the configuration).
    static Client* Create();
    // Ins() is alive and has finished Init.
    static bool IsInited();

    bool Inited = false;
    std::vector<BaseModule*> modList;
    std::unique_ptr<ClientConfig> Config;
    NativeModule* Native = nullptr;
    EventModule* Event = nullptr;
    AdsModule* Ads = nullptr;
    AnalytcsModule* Analytcs = nullptr;
    LoginModule* Login = nullptr;
    IAPModule* IAP = nullptr;
    NotificationModule* Notification = nullptr;

    // Starts the module chain; `cb` (may be empty) runs once every module is ready.
    void Init(std::function<void()> cb);
    // Tears the game down and loads scene "Main" afresh (after a patch).
    void RestartGame();
    // Destroys the client's object.
    void Destroy();

    // Appends a new module of type T (a component of the client's object when T is a component).
    template <class T>
    T* AddModule(T*& mod) {
        static_assert(std::is_base_of_v<BaseModule, T>, "modules implement BaseModule");
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            mod = gameObject()->AddComponent<T>();
        } else {
            auto owned = std::make_unique<T>();
            mod = owned.get();
            ownedModules_.push_back(std::move(owned));
        }
        modList.push_back(mod);
        return mod;
    }
    // The same by run-time type name: a module type registered with RegisterModuleType, or a
    // component class of the type registry that implements BaseModule. Null (logged) otherwise.
    BaseModule* AddModule(std::string_view typeName);
    static void RegisterModuleType(std::string name, std::function<std::unique_ptr<BaseModule>()> factory);
    // The seven modules in their fixed order.
    void AddModules();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    static inline engine::Ref<Client> ins_;
    std::vector<std::unique_ptr<BaseModule>> ownedModules_;
};

}  // namespace GameClient
