/*
 * Turns a collected item into its effect. Timed buffs pass through StartTimed, which resets the
 * step counter of their kind and keeps one Countdown coroutine running for it; when the steps run
 * out, EndTimed switches the effect off. Coins and diamonds become FlightItems that credit the
 * GameManager on arrival, or at once when their template is missing.
 */
#include "battle/drops/PlayerBuffManager.h"

#include <cmath>

#include "battle/drops/FlightItem.h"
#include "battle/drops/ItemBuff.h"
#include "battle/drops/MagnetController.h"
#include "battle/player/Player.h"
#include "battle/player/ShellController.h"
#include "battle/screens/UITopScore.h"
#include "battle/session/GameManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Game {

namespace {
constexpr std::string_view kLog = "PlayerBuff";

// Without a GameManager the state reads as Wait, so weapon and shell buffs are not refused.
GameState StateNow() {
    GameManager* g = GameManager::Ins();
    return g ? g->gameState : GameState::Wait;
}

// Rounds instead of truncating, since a float quotient just below 150 would otherwise lose a step.
int StepsFor(float seconds) { return static_cast<int>(std::lround(seconds / PlayerBuffManager::kStep)); }

engine::GameObject* Spawn(const char* path, engine::Vector3 at) {
    auto t = engine::Resources::Load<engine::Template>(path);
    if (!t) {
        engine::Log::Error(kLog, "no template \"{}\": skipped", path);
        return nullptr;
    }
    return engine::Instantiate(*t, at, engine::Quaternion::identity());
}
}  // namespace

void PlayerBuffManager::OnDestroy() {}

engine::Decimal PlayerBuffManager::CoinValue(int level) {
    // Levels below 1 count as 1, which gives 1.08 x 100 = 108; level 2 gives about 116.64.
    const float v = std::pow(kCoinBase, static_cast<float>(engine::Mathf::Clamp(level, 1, kMaxCoinLevel))) * 100.0f;
    return engine::Decimal(v);
}

void PlayerBuffManager::AddBuffToPlayer(const ItemBuff& buff) {
    AddBuffToPlayer(buff.type, buff.updataLevel, buff.transform()->position());
}

void PlayerBuffManager::AddBuffToPlayer(BuffType type, int updataLevel, engine::Vector3 at) {
    Player* p = Player::Ins();
    // The effect appears for every type, even those that change nothing below; without a plane it
    // appears at the item.
    Spawn(kItemEffect, p ? p->transform()->position() : at);
    switch (type) {
        case BuffType::Up_Weapon: UpdateWeapon(updataLevel); break;
        case BuffType::Up_HP:
            if (p) p->SetPlayerHP(kHpItem);
            break;
        case BuffType::Shell: EnableShell(); break;
        case BuffType::Add_Coin: CoinBurst(at); break;
        case BuffType::Magnet: EnableMagnet(); break;
        case BuffType::Diamond: DiamondFlight(at); break;
        case BuffType::Up_Weapon_Main:
        case BuffType::Other: break;
    }
}

// Both calls return at once while the state is Over, so the caller must have left that state
// first.
void PlayerBuffManager::RevivalGiven() {
    UpdateWeapon(kTopWeapon);
    EnableShell();
}

void PlayerBuffManager::GivenMagnetBuff() { EnableMagnet(); }

// Hands out pointers to the public fields of a kind, so writes through them reach the members. The
// step total is computed afresh at each call from the current buff time.
PlayerBuffManager::Timed PlayerBuffManager::Slot(Kind kind) {
    switch (kind) {
        case Kind::Weapon: return {&isBulletActived, &bulletPassTime, &bulletBuffTime, StepsFor(bulletBuffTime)};
        case Kind::Shell: return {&isShellActived, &shellPassTime, &shellBuffTime, StepsFor(shellBuffTime)};
        case Kind::Magnet: break;
    }
    return {&isMagnetActived, &magnetPassTime, &magnetBuffTime, StepsFor(magnetBuffTime)};
}

void PlayerBuffManager::UpdateWeapon(int level) {
    if (StateNow() == GameState::Over) return;
    if (Player* p = Player::Ins())
        if (WeaponController* w = p->weaponController.get()) w->ChangeWeaponLevel(level);
    StartTimed(Kind::Weapon);
}

void PlayerBuffManager::EnableShell() {
    if (StateNow() == GameState::Over) return;
    if (ShellController* s = ShellController::Ins()) s->EnableShell();
    StartTimed(Kind::Shell);
}

// The magnet has no check for the Over state, unlike the weapon and the shell.
void PlayerBuffManager::EnableMagnet() {
    if (MagnetController* m = MagnetController::Ins()) m->EnableManget();
    StartTimed(Kind::Magnet);
}

void PlayerBuffManager::StartTimed(Kind kind) {
    Timed t = Slot(kind);
    *t.pass = 0;
    (kind == Kind::Weapon ? _weaponStep : kind == Kind::Shell ? _shellStep : _magnetStep) = 0;
    // A running countdown reads the counter just reset, so it simply goes on for the full time. An
    // item taken at step 400 of 500 thus gives 500 more steps, and a second coroutine would count
    // the same steps twice as fast.
    if (*t.active) return;
    *t.active = true;
    if (kind == Kind::Weapon)
        if (engine::GameObject* o = bulletBuffObj.get()) o->SetActive(true);
    if (kind == Kind::Shell)
        if (engine::GameObject* o = shellBuffObj.get()) o->SetActive(true);
    StartCoroutine(Countdown(kind));
}

engine::Routine PlayerBuffManager::Countdown(Kind kind) {
    // Must be a reference: a copy would miss the reset StartTimed makes while the coroutine waits.
    int& step = kind == Kind::Weapon ? _weaponStep : kind == Kind::Shell ? _shellStep : _magnetStep;
    for (;;) {
        // Fetched in each round, so a buff time changed meanwhile applies from the next step.
        Timed t = Slot(kind);
        if (step >= t.steps) break;
        // Taken before the increment, so the indicator starts full: step 0 of 500 shows 1, step
        // 125 shows 0.75.
        const float left = t.steps > 0 ? static_cast<float>(t.steps - step) / static_cast<float>(t.steps) : 0;
        engine::Image* fill = kind == Kind::Weapon ? bulletRemainTimer.get()
                              : kind == Kind::Shell ? shellRemainTimer.get()
                                                    : nullptr;
        if (fill) fill->SetFillAmount(left);
        // Counted before the wait. Done after it, a reset to 0 during the wait would turn into 1
        // and cost the new buff a step.
        ++step;
        *t.pass = static_cast<float>(step) * kStep;
        co_await engine::WaitForSeconds(kStep);
    }
    EndTimed(kind);
}

// The active flag falls last, once the effect is off; from then on the next item of the kind
// starts a new countdown.
void PlayerBuffManager::EndTimed(Kind kind) {
    switch (kind) {
        case Kind::Weapon:
            if (Player* p = Player::Ins())
                if (WeaponController* w = p->weaponController.get()) w->ChangeWeaponLevel(kWeaponReset);
            if (engine::GameObject* o = bulletBuffObj.get()) o->SetActive(false);
            break;
        case Kind::Shell:
            if (ShellController* s = ShellController::Ins()) s->DisableShell();
            if (engine::GameObject* o = shellBuffObj.get()) o->SetActive(false);
            break;
        case Kind::Magnet:
            if (MagnetController* m = MagnetController::Ins()) m->DisableManget();
            break;
    }
    *Slot(kind).active = false;
}

void PlayerBuffManager::CoinBurst(engine::Vector3 at) {
    GameManager* g = GameManager::Ins();
    const engine::Decimal value = CoinValue(g ? g->challengeLevel : 1);
    const int n = engine::Random::Range(4, 7);
    // The value is split evenly, so 108 over 4 coins pays 27 each.
    const engine::Decimal share = value / engine::Decimal(n);
    UITopScore* hud = UITopScore::Ins();
    // Without a HUD the coins bend out and return to where the item was, and still pay on arrival.
    const engine::Vector3 target = hud ? hud->CoinWorldPoint() : at;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* coin = Spawn(kCoinPrefab, at);
        if (!coin) {
            // The coins are still the player's.
            if (g) g->AddCoin(share);
            continue;
        }
        auto* f = coin->AddComponent<FlightItem>();
        f->Begin(target, FlightItem::kCoinSpeed, engine::Random::Range(-2.0f, 2.0f), engine::Random::Range(-1.0f, 0.0f));
        // The share is captured by value because this function has returned by the time the coin
        // lands. The manager is looked up then too, as it may be gone.
        f->onArrive = [share] {
            if (GameManager* gm = GameManager::Ins()) gm->AddCoin(share);
        };
        ++_flights;
    }
}

void PlayerBuffManager::DiamondFlight(engine::Vector3 at) {
    UITopScore* hud = UITopScore::Ins();
    engine::GameObject* d = Spawn(kDiamondPrefab, at);
    if (!d) {
        // With no object to fly, the diamond is credited immediately.
        if (GameManager* g = GameManager::Ins()) g->AddDiamond(1);
        return;
    }
    auto* f = d->AddComponent<FlightItem>();
    f->Begin(hud ? hud->DiamondWorldPoint() : at, FlightItem::kCoinSpeed, engine::Random::Range(-2.0f, 2.0f),
             engine::Random::Range(-1.0f, 0.0f));
    f->onArrive = [] {
        if (GameManager* gm = GameManager::Ins()) gm->AddDiamond(1);
    };
    ++_flights;
}

}  // namespace Game
