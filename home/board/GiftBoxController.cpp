/*
 * Drops free boxes in an endless loop and runs the flyer as two timers that start each other.
 * OnAwake fills the board's box links, and Start begins the loop, reads the server's times and
 * puts the flyer into its hidden phase. CloseFlyer and StartFlyer share one timer handle, so at
 * most one phase change is pending. OnDestroy takes back the links and the config subscription.
 */
#include "home/board/GiftBoxController.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "foundation/core/Timer.h"
#include "home/board/BoardLinks.h"
#include "home/board/GiftBox.h"
#include "ui/framework/ModMenu.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "platform/client/Client.h"

namespace {
constexpr std::string_view kLog = "GiftBoxController";

// Null when there is no client or it has no config yet; callers then keep their current values.
GameClient::ClientConfig* Config() {
    GameClient::Client* client = GameClient::Client::Ins();
    return client ? client->Config.get() : nullptr;
}

// Kept as a world service, so a new world starts with free boxes allowed.
struct BoxRunState {
    bool pause = false;
};
}  // namespace

bool& GiftBoxController::pause() { return engine::World::Current()->Service<BoxRunState>().pause; }

// The upper bound of Range is exclusive, hence the + 1, and the final - 1 turns a level into an
// index. With U = 20, a = 8 and b = 15 the level is 5 to 12 and the index 4 to 11. With U = 10 the
// lower bound would be -5 and is raised to 1, giving index 0 or 1. Without game data U counts as
// 1.
int GiftBoxController::GetBuyIndex(int a, int b) {
    GameData* data = GameData::Ins();
    const int u = data ? data->UnlockPlaneLevel() : 1;
    if (u - a < 1) return 0;
    const int low = std::max(u - b, 1);
    return engine::Random::Range(low, u - a + 1) - 1;
}

void GiftBoxController::OnAwake() {
    _boxTemplate = engine::Resources::Load<engine::Template>(GiftBox::kTemplate);
    BoardLinks& links = BoardLinks::Get();
    links.describeBox = [](engine::GameObject* go) -> std::optional<BoxObject> {
        GiftBox* box = go ? go->GetComponent<GiftBox>() : nullptr;
        if (!box) return std::nullopt;
        BoxObject record;
        // Saved as a level, one above the index: a box of index 4 is stored as 5. A box whose
        // place is gone is stored with place 0.
        record.planeLevel = box->planeIndex + 1;
        record.parkId = box->parkPlace ? box->parkPlace->Id : 0;
        record.higherBox = box->IsHigher();
        return record;
    };
    // The home screen controller puts its own SpawnABox here when it has one (it also ends its buy hint).
    if (!links.spawnBox) {
        _ownsSpawnLink = true;
        links.spawnBox = [this](ParkingPlace* place, int index, bool higher, float openTime) {
            if (_boxTemplate) GiftBox::Spawn(*_boxTemplate, place, index, higher, openTime);
        };
    }
}

void GiftBoxController::OnDestroy() {
    BoardLinks& links = BoardLinks::Get();
    links.describeBox = nullptr;
    // A spawn link that was already filled at OnAwake belongs to its owner and is left alone.
    if (_ownsSpawnLink) links.spawnBox = nullptr;
    // The config holds a callback bound to this object, so it must be removed before the object
    // goes. The flag is set only if Start really subscribed.
    if (_subscribed)
        if (GameClient::ClientConfig* config = Config())
            config->OnChange.Remove(GameClient::Callback<>::Bind(this, &GiftBoxController::ConfigOnChange));
}

GiftBox* GiftBoxController::SpawnABox(ParkingPlace* place, int planeIndex, bool higherBox, float openTime) {
    if (!place) return nullptr;
    BoardLinks& links = BoardLinks::Get();
    if (links.spawnBox && !_ownsSpawnLink) {
        links.spawnBox(place, planeIndex, higherBox, openTime);
        // The link returns nothing, so the new box is looked up on its place; null means that none
        // was made.
        engine::GameObject* go = place->GetBox();
        return go ? go->GetComponent<GiftBox>() : nullptr;
    }
    if (!_boxTemplate) {
        engine::Log::Error(kLog, "no box template \"{}\": no box made", GiftBox::kTemplate);
        return nullptr;
    }
    return GiftBox::Spawn(*_boxTemplate, place, planeIndex, higherBox, openTime);
}

void GiftBoxController::Start() {
    StartCoroutine(FreeBoxLoop());
    // Read before CloseFlyer below, so that the first hidden phase already uses the server's
    // interval when there is one.
    ConfigOnChange();
    if (GameClient::ClientConfig* config = Config()) {
        config->OnChange.Add(GameClient::Callback<>::Bind(this, &GiftBoxController::ConfigOnChange));
        _subscribed = true;
    }
    if (engine::GameObject* flyer = flyerObj.get()) _animator = flyer->GetComponent<engine::Animator>();
    CloseFlyer();
}

engine::Routine GiftBoxController::FreeBoxLoop() {
    for (;;) {
        // The wait comes first, so no box drops right at the start.
        co_await engine::WaitForSeconds(kFreeBoxInterval);
        CheckGiftBox();
    }
}

GiftBox* GiftBoxController::CheckGiftBox() {
    if (pause() || !Vorlash::Utils::IsGuideDone()) return nullptr;
    ParkingManager* board = ParkingManager::Ins();
    // Only a place that holds neither a plane nor a box: GetEmptyPlace never offers a taken one.
    ParkingPlace* place = board ? board->GetEmptyPlace() : nullptr;
    if (!place) return nullptr;
    const int index = GetBuyIndex(8, 15);
    const bool higher = Vorlash::Utils::GetRandom(kHigherChance);
    return SpawnABox(place, index, higher, kFreeBoxOpenTime);
}

void GiftBoxController::ConfigOnChange() {
    GameClient::ClientConfig* config = Config();
    if (!config || !config->ServerConfig) return;
    auto flyer = config->ServerConfig->Item("Flyer")->GetObject();
    if (!flyer) return;
    // A missing value keeps the current one. A new time counts from the next phase on; a timer
    // already running keeps its old length.
    _flyerInterval = flyer->Item("Interval")->OptFloat(_flyerInterval);
    _flyerWaitTime = flyer->Item("WaitTime")->OptFloat(_flyerWaitTime);
}

void GiftBoxController::ShowFlyerDialog() {
    UI::ModMenu::OpenDialog(kFlyerDialog);
}

// Freezes the flyer where it is: it stays visible, and with its timer stopped it neither hides nor
// comes back until StartFlyer or CloseFlyer is called.
void GiftBoxController::PauseFlyer() {
    if (engine::Animator* a = _animator.get()) a->SetEnabled(false);
    Timer::StopRoutine(this, _flyerTimer);
    _flyerTimer = {};
}

void GiftBoxController::CloseFlyer() {
    if (engine::GameObject* flyer = flyerObj.get()) flyer->SetActive(false);
    Timer::StopRoutine(this, _flyerTimer);
    _flyerTimer = Timer::Schedule(this, _flyerInterval, [this] {
        // Cleared first, because StartFlyer stops the stored routine, which here would be the one
        // now running.
        _flyerTimer = {};
        StartFlyer();
    });
}

void GiftBoxController::StartFlyer() {
    engine::GameObject* flyer = flyerObj.get();
    if (flyer) flyer->SetActive(true);
    if (engine::Animator* a = _animator.get()) {
        // PauseFlyer may have switched the animator off, so it is switched on again before the
        // state plays from layer 0.
        a->SetEnabled(true);
        a->Play(kFlyerState, 0);
    }
    Timer::StopRoutine(this, _flyerTimer);
    _flyerTimer = Timer::Schedule(this, _flyerWaitTime, [this] {
        _flyerTimer = {};
        CloseFlyer();
    });
}
