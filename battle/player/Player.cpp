/*
 * Runs the player's plane from preview to victory flight. Start shows the plane with a preview
 * weapon; Init loads the battle values, plays the fly-in and starts the fire loop. Once isGameInit
 * is set, the first touch starts a scaling animation that moves the game state from Wait through
 * Fly to Play. From then on Update turns presses into steering and pauses, while the fire loop
 * follows the same game state. SetPlayerHP handles damage and healing, and FlyAcrossTheBoard ends
 * a won battle.
 */
#include "battle/player/Player.h"

#include <fmt/core.h>

#include <vector>

#include "battle/drops/DropManager.h"
#include "battle/enemies/BossLinks.h"
#include "battle/player/PauseMask.h"
#include "battle/player/PlayerHpController.h"
#include "battle/player/PlayerWaitCircle.h"
#include "battle/screens/UITopScore.h"
#include "battle/session/GameManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventSystem.h"
#include "foundation/core/Timer.h"
#include "data/tables/GameConfigLoader.h"
#include "data/record/GameData.h"
#include "data/events/EventManager.h"
#include "ui/framework/ModMenu.h"

namespace Game {

using engine::Vector3;

namespace {
constexpr std::string_view kLog = "Player";

GameState StateNow() {
    GameManager* g = GameManager::Ins();
    return g ? g->gameState : GameState::Wait;
}
}  // namespace

// Sprite names count from zero: level 1 loads "plane00", level 12 "plane11". Returns null when the
// atlas cannot be loaded, which SetSprite accepts.
engine::SpritePtr Player::PlaneSpriteOf(int level) {
    auto atlas = engine::Resources::Load<engine::SpriteAtlas>(kPlaneAtlas);
    if (!atlas) return nullptr;
    return atlas->GetSprite(fmt::format("plane{:02d}", level - 1));
}

void Player::OnAwake() {
    BossLinks& l = BossLinks::Current();
    // The links look the player up at call time instead of capturing this, so a call after the
    // plane is gone finds null and does nothing.
    l.playerStopShoot = [] {
        if (Player* p = Player::Ins()) p->StopShoot();
    };
    l.beCrushByEnemy = [](float change) {
        if (Player* p = Player::Ins()) p->BeCrushByEnemy(change);
    };
    // Aimed boss shots need a plane that is there: a hidden (exploded) plane offers no position.
    l.playerPosition = [] {
        Player* p = Player::Ins();
        return p && p->gameObject()->activeInHierarchy() ? p->transform()->position() : Vector3(0, -10, 0);
    };
}

void Player::OnDestroy() {
    // A duplicate that is destroyed must not cut the links that serve the live player.
    if (Player::Ins() && Player::Ins() != this) return;
    engine::World* w = engine::World::Current();
    BossLinks* l = w ? w->FindService<BossLinks>() : nullptr;
    if (!l) return;
    l->playerStopShoot = nullptr;
    l->beCrushByEnemy = nullptr;
    l->playerPosition = nullptr;
}

void Player::Start() {
    // SetMoveStatus returns early when the status is unchanged, so the three objects are also
    // switched directly below.
    SetMoveStatus(MoveStatus::Normal);
    // Every sprite object shows its own look until a status is chosen.
    if (engine::GameObject* n = normal.get()) n->SetActive(true);
    if (engine::GameObject* l = left.get()) l->SetActive(false);
    if (engine::GameObject* r = right.get()) r->SetActive(false);
    const GameData* data = GameData::Ins();
    const GameConfigLoader* loader = GameConfigLoader::Ins();
    const int level = data ? data->UsingPlane : 1;
    if (const GameClient::PlayerData* row = loader ? loader->GetTargetPlayerData(level) : nullptr) DisPlayPlane(*row);
    else engine::Log::Error(kLog, "plane level {} has no battle row: no preview", level);
    // With no record the plane heads for the finger itself; the relative drag needs a record with
    // MoveFollow off.
    _moveMethod = (!data || data->MoveFollow) ? MoveMethod::DownFinger : MoveMethod::FollowFinger;
}

// A null sprite keeps the current look, so a failed load does not blank the plane.
void Player::SetSprite(const engine::SpritePtr& sprite) {
    if (!sprite) return;
    if (engine::SpriteRenderer* r = mainPlane.get()) r->SetSprite(sprite);
    for (const auto& ref : otherPlanes)
        if (engine::SpriteRenderer* r = ref.get()) r->SetSprite(sprite);
}

void Player::DisPlayPlane(const GameClient::BasePlayerData& data) {
    SetSprite(PlaneSpriteOf(data.lelver));
    if (WeaponController* w = weaponController.get()) {
        w->InitWeapon(data, kPreviewWeaponLevel, false);
        w->StartShoot();
    }
}

void Player::StopDisPlayPlane() {
    if (WeaponController* w = weaponController.get()) w->StopShoot();
}

// Replaces the preview with the battle set-up. May be called again: the weapon is set up anew, HP
// is refilled and a running fire loop is kept.
void Player::Init(const GameClient::PlayerData& data) {
    _data = data;
    if (engine::UITweener* move = flyInMove.get()) move->PlayForward();
    // The tween may finish after the plane is destroyed, so the callback holds a Ref and checks
    // it.
    engine::Ref<Player> self(this);
    // Ready for the first touch: the circle that asks for it and, in the first battles, the help.
    // Nothing else in the scene marks this moment, so the plane starts both itself.
    auto ready = [self] {
        Player* p = self.get();
        if (!p) return;
        p->isGameInit = true;
        if (PlayerWaitCircle* c = PlayerWaitCircle::Ins()) c->ShowWaitCircleByBegin();
        p->CheckHelp();
    };
    if (engine::UITweener* scale = flyInScale.get()) {
        scale->SetOnFinished(ready);
        scale->PlayForward();
    } else {
        // With no scale tween the plane is ready at once, before the values below are set.
        ready();
    }
    MoveSpeed = data.MoveSpeed;
    // A row without positive life keeps the HP already set; curHp is filled from the result
    // further down.
    Hp = data.life > 0 ? data.life : Hp;
    SetSprite(data.planeSprite);
    if (WeaponController* w = weaponController.get()) {
        // Ends the shooting that DisPlayPlane started, before the fire loop drives the weapon.
        w->StopShoot();
        w->InitWeapon(data, -1, false);
    }
    _fireStopped = false;
    // A second loop would double the rate of fire.
    if (!_fireLoop.running()) _fireLoop = StartCoroutine(FireLoop());
    curHp = Hp;
}

// Fetches the weapon afresh each turn, so a swapped weapon or a changed interval counts from the
// next turn. Outside Play it calls StopShoot instead, which keeps a laser dark during the wait and
// the fly-in. The wait runs in game time: at the pause's 0.1 scale, a 0.2 s interval takes 2 s of
// real time.
engine::Routine Player::FireLoop() {
    for (;;) {
        WeaponController* w = weaponController.get();
        Weapon* weapon = w ? w->UsingWeapon.get() : nullptr;
        if (!weapon) {
            // Without this wait the loop would spin inside one frame for as long as no weapon is
            // set.
            co_await engine::NextFrame();
            continue;
        }
        if (StateNow() == GameState::Play) weapon->Shoot();
        else weapon->StopShoot();
        // A zero interval would fire every frame; a frame is the shortest turn.
        if (weapon->ShootInterval > 0) co_await engine::WaitForSeconds(weapon->ShootInterval);
        else co_await engine::NextFrame();
    }
}

// The weapon is silenced here as well, because the stopped loop gets no further turn to switch a
// beam off. Clearing the handle lets Init start a new loop.
void Player::StopShoot() {
    _fireStopped = true;
    if (WeaponController* w = weaponController.get())
        if (Weapon* weapon = w->UsingWeapon.get()) weapon->StopShoot();
    StopCoroutine(_fireLoop);
    _fireLoop = {};
}

Vector3 Player::FingerWorld() {
    const engine::Vector2 s = engine::Input::mousePosition();
    engine::Camera* cam = engine::Camera::main();
    Vector3 w = cam ? cam->ScreenToWorldPoint({s.x, s.y, 0}) : Vector3(s.x, s.y, 0);
    // Flattened to z 0 so that distances and offsets are measured in the plane of play.
    w.z = 0;
    return w;
}

bool Player::IfTouchUI() const {
    engine::EventSystem* es = engine::EventSystem::current();
    if (!es) return false;
    // The hit list is a member so that its storage is reused from frame to frame.
    _hits.clear();
    es->RaycastAll(engine::Input::mousePosition(), _hits);
    return !_hits.empty();
}

// The order matters: the first touch is spent on starting the flight and does not steer, and
// touches over the UI are dropped before a press is taken. A press ends the slow motion, a release
// brings it back.
void Player::Update() {
    if (!isGameInit) return;
    const GameState state = StateNow();
    if (state == GameState::Wait && engine::Input::GetMouseButtonDown(0)) {
        StartFly();
        return;
    }
    if (state == GameState::Over || state == GameState::Wait || IfTouchUI()) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        isPress = true;
        if (PlayerHpController* hp = PlayerHpController::Ins()) hp->ChangeHp(false, false);
        lastDownPosition = FingerWorld();
        // Offset from plane to finger, kept for the whole drag. Pressing at (1, -2) with the plane
        // at (0, -3) gives (1, 1); a finger moved to (2, -2) then aims the plane at (1, -3).
        dir = lastDownPosition - transform()->position();
        if (PauseMask* mask = PauseMask::Ins()) mask->HideMask();
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        isPress = false;
        if (curHp > 0)
            if (PlayerHpController* hp = PlayerHpController::Ins()) hp->ChangeHp(true, true);
        if (PauseMask* mask = PauseMask::Ins()) mask->ShowMask();
    }
    // isPress is needed beside the held button, because a drag begun on the UI does not set it.
    // The state is read again since the calls above may have changed it.
    if (isPress && StateNow() != GameState::Fly && engine::Input::GetMouseButton(0)) Steer(FingerWorld());
}

// DownFinger aims at a point kFingerOffsetY from the finger; the other method keeps the offset
// taken at the press. Both clamp the final target, after the offset, so the plane stays within its
// limits.
void Player::Steer(Vector3 finger) {
    if (_moveMethod == MoveMethod::DownFinger) {
        MoveToward({engine::Mathf::Clamp(finger.x, kMinX, kMaxX),
                    engine::Mathf::Clamp(finger.y + kFingerOffsetY, kMinY, kMaxY), 0});
        return;
    }
    // The reference point moves on when a step is accepted, so a slow drag adds up until it passes
    // kJitter instead of being lost.
    if (Vector3::Distance(finger, lastDownPosition) <= kJitter) return;
    const Vector3 t = finger - dir;
    MoveToward({engine::Mathf::Clamp(t.x, kMinX, kMaxX), engine::Mathf::Clamp(t.y, kMinY, kMaxY), 0});
    lastDownPosition = finger;
}

void Player::MoveToward(Vector3 target) {
    _steerTarget = target;
    engine::Transform* t = transform();
    _lastPositionX = t->position().x;
    // The step is capped and does not overshoot: at speed 10 and a 0.02 s frame the plane moves at
    // most 0.2 units.
    t->SetPosition(Vector3::MoveTowards(t->position(), target, MoveSpeed * engine::Time::deltaTime()));
    // Uses the distance really travelled this frame, so a plane that has reached its target levels
    // out even while the finger is held.
    const float d = t->position().x - _lastPositionX;
    if (std::abs(d) < kTilt) SetMoveStatus(MoveStatus::Normal);
    else SetMoveStatus(d > 0 ? MoveStatus::Left : MoveStatus::Right);
}

void Player::SetMoveStatus(MoveStatus status) {
    // MoveToward calls this on each steering frame; the test spares needless switching of the
    // objects.
    if (status == _moveStatus) return;
    _moveStatus = status;
    if (engine::GameObject* n = normal.get()) n->SetActive(status == MoveStatus::Normal);
    if (engine::GameObject* l = left.get()) l->SetActive(status == MoveStatus::Left);
    if (engine::GameObject* r = right.get()) r->SetActive(status == MoveStatus::Right);
}

// Grows the plane to 1.5 times its size in 0.5 s and shrinks it back in 1 s, so Play begins after
// 1.5 s of flight. Setting Fly first keeps the touch that started it from being taken again.
void Player::StartFly() {
    GameManager* g = GameManager::Ins();
    if (g) g->gameState = GameState::Fly;
    if (PlayerWaitCircle* c = PlayerWaitCircle::Ins()) c->HideWaitCircle();
    engine::Ref<Player> self(this);
    _flyTween.Kill();
    engine::Sequence s = engine::Sequence::Create();
    s.Append(engine::Tween::Scale(transform(), Vector3(1.5f, 1.5f, 1), 0.5f));
    s.Append(engine::Tween::Scale(transform(), Vector3(1, 1, 1), 1.0f));
    s.OnComplete([self] {
        GameManager* gm = GameManager::Ins();
        // Advances the state if it is still Fly, so a change made during the animation is not
        // overwritten.
        if (gm && gm->gameState == GameState::Fly) gm->gameState = GameState::Play;
        if (UITopScore* hud = UITopScore::Ins()) hud->ShowHideObj();
        Player* p = self.get();
        const GameData* data = GameData::Ins();
        // _showHelpDialog is set when CheckHelp has opened its overlay, so Back is not called on
        // some other screen.
        if (p && p->_showHelpDialog && !(data && data->GameHelp)) {
            p->_showHelpDialog = false;
            if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
        }
    });
    s.SetLink(gameObject());
    _flyTween = s.AsTween();
}

void Player::CheckHelp() {
    const GameData* data = GameData::Ins();
    if (data && data->GameHelp) return;
    Timer::Schedule(this, 0.5f, [this] {
        const GameData* d = GameData::Ins();
        // Checked again because the help may have been marked as seen, or the flight begun, during
        // the half second.
        if ((d && d->GameHelp) || StateNow() == GameState::Fly) return;
        if (UI::ModMenu* menu = UI::ModMenu::Ins()) {
            menu->Overlay(std::vector<std::string>{"UI/PlayHelp1"});
            _showHelpDialog = true;
        }
    });
}

// Takes healing as a positive amount and damage as a negative one. Once the battle is over or
// being won, changes are ignored, so a late hit cannot undo the result.
void Player::SetPlayerHP(float addHP) {
    const GameState state = StateNow();
    if (state == GameState::Over || state == GameState::PrepareWin) return;
    // Healing stops at full HP: 90 of 100 plus 30 gives 100.
    curHp = std::min(Hp, curHp + addHP);
    if (curHp <= 0) {
        curHp = 0;
        if (GameManager* g = GameManager::Ins()) {
            // Zero HP brings up the revive offer while hasRevivalOnce is unset; after that it
            // explodes the plane.
            if (g->hasRevivalOnce) g->ExplorePlayer();
            else g->ShowRevivalDialog();
        }
    }
    // Sends the HP ratio and the requested change, not the applied one: the healing above reports
    // 1 and 30.
    EventManager::PlayerHpChanged().Trigger({std::any(curHp / Hp), std::any(addHP)});
}

// Flashes the plane towards red three times, 1.5 s in real time, so slow motion does not stretch
// it. The old flash is killed and the colour set to white first, or the new one would start from a
// half-red plane.
void Player::WaverPlane() {
    SetMoveStatus(MoveStatus::Normal);
    engine::SpriteRenderer* r = mainPlane.get();
    if (!r) return;
    _tweener.Kill();
    engine::Ref<engine::SpriteRenderer> ref(r);
    r->SetColor(engine::Color::white());
    _tweener = engine::Tween::ToColor([ref] { return ref ? ref->color() : engine::Color::white(); },
                                      [ref](engine::Color c) {
                                          if (ref) ref->SetColor(c);
                                      },
                                      engine::Color(1, 0, 0, 1), 0.5f)
                   .SetLoops(3, engine::LoopType::Restart)
                   .SetUpdate(true)
                   .SetLink(gameObject())
                   .OnKill([ref] {
                       // Restores white however the tween is killed, so StopWaver needs no
                       // clean-up of its own.
                       if (ref) ref->SetColor(engine::Color::white());
                   });
}

void Player::StopWaver() { _tweener.Kill(); }

void Player::FlyAcrossTheBoard() {
    if (isWin) return;
    // Lifts the slow motion, since the exit waits and moves in game time.
    if (PauseMask* mask = PauseMask::Ins()) mask->HideMask();
    SetMoveStatus(MoveStatus::Normal);
    // Makes a second call return early, so one exit routine runs and the win dialog is not opened
    // twice.
    isWin = true;
    StartCoroutine(ExitFlight());
}

// Polls until no drops are left, counting a missing DropManager as none, then pauses for a second
// and flies the plane upwards. The win dialog opens once the plane is above kExitY, and the
// routine ends there.
engine::Routine Player::ExitFlight() {
    for (;;) {
        DropManager* drops = DropManager::Ins();
        if (!drops || drops->dropItemsCount < 1) break;
        co_await engine::WaitForSeconds(0.02f);
    }
    co_await engine::WaitForSeconds(1);
    for (;;) {
        transform()->Translate(Vector3::up() * (kExitSpeed * engine::Time::deltaTime()));
        if (transform()->position().y > kExitY) {
            if (GameManager* g = GameManager::Ins()) g->ShowWinDialog();
            co_return;
        }
        co_await engine::WaitForSeconds(0.01f);
    }
}

}  // namespace Game
