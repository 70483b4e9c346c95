/*
 * Turns HP-changed events into a percentage label that is placed near the plane and hidden again
 * by a routine. OnHpChanged sets the text, shows the object and starts Blink, whose last step is
 * to hide it; LateUpdate keeps the position current in between. The flags _showHp and _showTop are
 * the shared state: ChangeHp sets both, Blink raises _showTop for a heal, and Spot and LateUpdate
 * read them.
 */
#include "battle/player/PlayerHpController.h"

#include <cmath>
#include <string>

#include "battle/player/Player.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "data/events/EventManager.h"

namespace Game {

void PlayerHpController::OnAwake() {
    _listener = GameClient::EventListener::Bind(this, &PlayerHpController::OnHpChanged);
}

void PlayerHpController::Start() {
    EventManager::PlayerHpChanged().Register(_listener);
    _subscribed = true;
    if (engine::Text* t = hpLabel.get()) t->SetText("100%");
    ChangeHp(false, false);
}

void PlayerHpController::OnDestroy() {
    // OnDestroy can come before Start has run, so the listener is removed only if it was
    // registered.
    if (_subscribed) EventManager::PlayerHpChanged().Remove(_listener);
    _subscribed = false;
}

// The side offset points toward x = 0: a plane at x = 2 uses _rightVe and puts the label at x =
// 1.2, 0.4 above the plane. The result is in screen coordinates, or in world coordinates when
// there is no main camera.
engine::Vector3 PlayerHpController::Spot() const {
    Player* p = Player::Ins();
    const engine::Vector3 plane = p ? p->transform()->position() : engine::Vector3();
    const engine::Vector3 world = plane + (_showTop ? _topVe : (plane.x >= 0 ? _rightVe : _leftVe));
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return world;
    engine::Vector3 s = cam->WorldToScreenPoint(world);
    s.z = 0;
    return s;
}

void PlayerHpController::ChangeHp(bool show, bool showTop) {
    _showHp = show;
    _showTop = showTop;
    engine::GameObject* obj = hpObj.get();
    if (!obj) return;
    // Placed before it is activated, so it does not appear at its previous spot; _showTop must
    // already be set because Spot reads it.
    obj->transform()->SetPosition(Spot());
    obj->SetActive(show);
    // Blink itself calls this with show false, so the running routine is not stopped from inside.
    // An interrupted blink may have left the heart off, hence the switch back on.
    if (show && _blink.running()) {
        StopCoroutine(_blink);
        if (engine::GameObject* h = hard.get()) h->SetActive(true);
    }
}

void PlayerHpController::LateUpdate() {
    engine::GameObject* obj = hpObj.get();
    if (!_showHp || !obj) return;
    const engine::Vector3 spot = Spot();
    if (_showTop) {
        obj->transform()->SetPosition(spot);
        return;
    }
    // A move restarted every frame over 25 frames: one 25th of the way each frame.
    const engine::Vector3 at = obj->transform()->position();
    obj->transform()->SetPosition(at + (spot - at) * (1.0f / kTrailFrames));
}

void PlayerHpController::OnHpChanged(const GameClient::ClientEvent&, GameClient::EventArgs args) {
    if (args.size() < 2) return;
    // The pointer form of any_cast gives null on a wrong type, so a malformed event is dropped
    // before the label changes. The ratio is rounded down: 0.996 shows as 99%.
    const float* ratio = std::any_cast<float>(&args[0]);
    const float* delta = std::any_cast<float>(&args[1]);
    if (!ratio || !delta) return;
    if (engine::Text* t = hpLabel.get())
        t->SetText(std::to_string(static_cast<int>(std::floor(*ratio * 100.0f))) + "%");
    ChangeHp(true, false);
    if (_blink.running()) StopCoroutine(_blink);
    _blink = StartCoroutine(Blink(*delta < 0));
}

engine::Routine PlayerHpController::Blink(bool shake) {
    _blinks = 0;
    if (!shake) {
        _showTop = true;
        co_await engine::WaitForSeconds(kHealShowSeconds);
        ChangeHp(false, false);
        co_return;
    }
    // Counted in whole blinks: a float sum of 0.3 steps would give one blink too many.
    for (int i = 0; i < kBlinks; ++i) {
        if (engine::GameObject* h = hard.get()) h->SetActive(false);
        co_await engine::WaitForSecondsRealtime(kBlinkSeconds);
        if (engine::GameObject* h = hard.get()) h->SetActive(true);
        ++_blinks;
        co_await engine::WaitForSecondsRealtime(kBlinkSeconds);
    }
    // This wait follows game time, unlike the blinks, so at time scale 0 the label stays up after
    // the last blink.
    co_await engine::WaitForSeconds(kBlinkSeconds);
    ChangeHp(false, false);
}

}  // namespace Game
