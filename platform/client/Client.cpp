/*
 * Starts, holds and tears down the platform modules. Create makes the persistent object, Awake
 * loads the configuration, and Init adds the modules and runs them as an asynchronous chain, then
 * calls Ready on each. Modules are listed in modList in start order; plain ones are also owned by
 * ownedModules_, while components belong to the game object. Because callbacks may destroy the
 * client, the chain holds a Ref and checks it again after each point where foreign code has run.
 */
#include "platform/client/Client.h"

#include <cassert>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/AsyncExt.h"
#include "platform/client/EventModule.h"
#include "platform/modules/AdsModule.h"
#include "platform/modules/AnalytcsModule.h"
#include "platform/modules/IAPModule.h"
#include "platform/modules/LoginModule.h"
#include "platform/modules/NotificationModule.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

namespace {
constexpr const char* kCategory = "Client";

// A function-local static is built on first use, so a module type can be registered during static
// initialisation of another source file. std::less<> lets a string_view be looked up without
// making a string.
std::map<std::string, std::function<std::unique_ptr<BaseModule>()>, std::less<>>& ModuleTypes() {
    static std::map<std::string, std::function<std::unique_ptr<BaseModule>()>, std::less<>> types;
    return types;
}
}  // namespace

Client* Client::Create() {
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    engine::DontDestroyOnLoad(go);
    Client* client = go->AddComponent<Client>();
    // Set after AddComponent returns, so code running inside that call does not yet see this
    // client through Ins().
    ins_ = client;
    return client;
}

bool Client::IsInited() {
    Client* c = Ins();
    return c && c->Inited;
}

void Client::Awake() { Config = ClientConfig::Load(); }

void Client::Init(std::function<void()> cb) {
    assert(modList.empty() && "Client::Init runs once per client");
    engine::Log::Info(kCategory, "客户端开始初始化");
    AddModules();
    engine::Ref<Client> self(this);
    AsyncExt::ForEachAsync<BaseModule*>(
        modList, [self](BaseModule* const& mod, AsyncExt::Next next) {
            if (!self) return;  // the client went away: the chain ends here
            mod->Init(std::move(next));
        },
        [self, cb = std::move(cb)] {
            Client* client = self.get();
            if (!client) return;
            // A copy: a Ready may not add modules, but the list must not be walked while it changes.
            std::vector<BaseModule*> mods = client->modList;
            for (BaseModule* mod : mods) mod->Ready();
            engine::Log::Info(kCategory, "客户端初始化结束");
            if (cb) cb();
            // Inited turns true after `cb`, so IsInited() is still false inside it and pauses are
            // ignored until then. The Ref is read again because `cb` may have destroyed the
            // client.
            if (Client* still = self.get()) still->Inited = true;
        });
}

// This order is the start order, and a later module may rely on the earlier ones.
// KestoAds::DeviceID, for instance, gives an empty text until Native is set.
void Client::AddModules() {
    AddModule(Native);
    AddModule(Event);
    AddModule(Ads);
    AddModule(Analytcs);
    AddModule(Login);
    AddModule(IAP);
    AddModule(Notification);
}

// Registering a name again replaces its factory. An empty factory counts as unregistered, and
// AddModule goes on to the type registry.
void Client::RegisterModuleType(std::string name, std::function<std::unique_ptr<BaseModule>()> factory) {
    ModuleTypes()[std::move(name)] = std::move(factory);
}

// Registered factories win over component classes of the same name. Init asserts that modList is
// empty, so adding a module before it trips the assert.
BaseModule* Client::AddModule(std::string_view typeName) {
    auto& types = ModuleTypes();
    if (auto it = types.find(typeName); it != types.end() && it->second) {
        std::unique_ptr<BaseModule> mod = it->second();
        if (!mod) {
            engine::Log::Error(kCategory, "module type \"{}\" made no module", typeName);
            return nullptr;
        }
        BaseModule* raw = mod.get();
        ownedModules_.push_back(std::move(mod));
        modList.push_back(raw);
        return raw;
    }
    if (const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeName)) {
        engine::Component* c = gameObject()->AddComponent(*type);
        if (auto* mod = dynamic_cast<BaseModule*>(c)) {
            modList.push_back(mod);
            return mod;
        }
        // A component that is no BaseModule was already attached by the lookup and has to be taken
        // off again.
        if (c) engine::Destroy(c);
    }
    engine::Log::Error(kCategory, "no module type \"{}\"", typeName);
    return nullptr;
}

// Until Init has finished, the module pointers may be null or their modules not started, so the
// event is dropped.
void Client::OnApplicationPause(bool paused) {
    if (!IsInited() || Ins() != this) return;
    if (paused) {
        Analytcs->OnEnd();
        Notification->Register();
    } else {
        Analytcs->OnStart();
        Notification->Clean();
    }
}

// Modules get Destroy while their memory is still held; ownedModules_ frees the plain ones later.
// Ids are compared so that a newer client's ins_ is not cleared by an older one going away.
void Client::OnDestroy() {
    std::vector<BaseModule*> mods = modList;
    for (BaseModule* mod : mods) mod->Destroy();
    if (ins_.id() == id()) ins_.reset();
}

void Client::Destroy() { engine::Destroy(gameObject()); }

// The client's own object is among the persistent roots, so this call destroys its own component.
// From that loop on, only locals and static functions are used; keep members out of it.
void Client::RestartGame() {
    engine::World* world = engine::World::Current();
    engine::Scene& active = world->activeScene();
    for (engine::GameObject* root : active.GetRootGameObjects()) {
        engine::Log::Info(kCategory, "RestartGame destroys \"{}\" of scene \"{}\"", root->name(), active.name());
        engine::Destroy(root);
    }
    engine::Tweens::KillAll();
    engine::Scene& persistent = world->persistentScene();
    for (engine::GameObject* root : persistent.GetRootGameObjects()) {
        engine::Log::Info(kCategory, "RestartGame destroys persistent \"{}\"", root->name());
        engine::Destroy(root);
    }
    engine::SceneManager::LoadScene("Main");
}

}  // namespace GameClient
