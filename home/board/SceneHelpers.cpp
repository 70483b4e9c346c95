/*
 * Implements three independent helpers. The dimmer switches images and objects between a covered
 * and a normal look, the marker keeps one surviving object per world, and the launcher runs a
 * scene load as a coroutine.
 */
#include "home/board/SceneHelpers.h"

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace UI {

namespace {
// Sets the whole colour, so any tint an image had is replaced by white.
void Tint(const engine::Ref<engine::Image>& image, float alpha) {
    if (engine::Image* i = image.get()) i->SetColor(engine::Color(1, 1, 1, alpha));
}
}  // namespace

void MainBGManager::onMainBoardCover() {
    Tint(flower, kCoveredAlpha);
    Tint(word, kCoveredAlpha);
    for (const auto& h : hide)
        if (engine::GameObject* go = h.get()) go->SetActive(false);
}

void MainBGManager::onMainBoardResume() {
    Tint(flower, 1);
    Tint(word, 1);
    // No earlier state is remembered: an object already inactive before the cover is shown here
    // too.
    for (const auto& h : hide)
        if (engine::GameObject* go = h.get()) go->SetActive(true);
}

}  // namespace UI

// One registration per world: a new world (a test, a restart) starts without a marker.
struct FirstSceneController::Registration {
    engine::Ref<FirstSceneController> instance;
};

FirstSceneController* FirstSceneController::Ins() {
    engine::World* world = engine::World::Current();
    Registration* r = world ? world->FindService<Registration>() : nullptr;
    return r ? r->instance.get() : nullptr;
}

void FirstSceneController::Awake() {
    Registration& r = engine::World::Current()->Service<Registration>();
    // The reference also reads null once its marker is gone, so the next one to wake can take
    // over.
    if (!r.instance.get()) {
        r.instance = engine::Ref<FirstSceneController>(this);
    } else if (r.instance.get() != this) {
        engine::Destroy(gameObject());
        // Returns before DontDestroyOnLoad, so only the registered marker is made persistent.
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
}

void FirstSceneController::OnDestroy() {
    engine::World* world = engine::World::Current();
    Registration* r = world ? world->FindService<Registration>() : nullptr;
    // A duplicate destroyed by Awake also comes through here; the comparison keeps it from
    // clearing the registration of the first marker.
    if (r && r->instance.get() == this) r->instance = engine::Ref<FirstSceneController>();
}

namespace GameClient {

namespace {
constexpr std::string_view kLog = "ModGame";
}  // namespace

void ModGame::StartGame() { StartCoroutine(LoadGame()); }

engine::Routine ModGame::LoadGame() {
    if (!engine::Resources::Exists<engine::SceneAsset>(std::string("Scenes/") + kScene)) {
        engine::Log::Warning(kLog, "scene \"{}\" is not in the resources: nothing loaded", kScene);
        co_return;
    }
    // Shared with the listener, which may outlive this routine when the load destroys its object.
    auto loaded = std::make_shared<bool>(false);
    // Ties the subscription to the coroutine frame: the listener is removed when the routine ends
    // and also when it is destroyed while still waiting.
    struct Unsubscribe {
        engine::Event<engine::Scene&>::Id id;
        ~Unsubscribe() { engine::SceneManager::sceneLoaded().Unsubscribe(id); }
    } guard{engine::SceneManager::sceneLoaded().Subscribe([loaded](engine::Scene& s) {
        if (s.name() == kScene) *loaded = true;
    })};
    // Called after subscribing, so a load that completes inside this call still sets the flag and
    // the wait below ends.
    engine::SceneManager::LoadScene(kScene);
    co_await engine::WaitUntil([loaded] { return *loaded; });
}

}  // namespace GameClient
