#pragma once
// PlayerHpController: the HP percentage beside the battle plane (scene singleton). A UI object of
// the HUD (`hpObj`, with the heart `hard` and the text `hpLabel`) placed over the plane through the
// camera: above it while the finger is lifted, else beside it on the screen-centre side, trailing the
// plane. It listens to EventManager::PlayerHpChanged: the label shows the new percentage; damage blinks
// the heart ten times (0.15 s real time each way), a heal shows the label above the plane for 3 s.
// Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"
#include "foundation/core/Singleton.h"
#include "platform/client/ClientEvent.h"

namespace Game {

class PlayerHpController : public Singleton<PlayerHpController> {
public:
    static constexpr int kBlinks = 10;
    static constexpr float kBlinkSeconds = 0.15f;
    static constexpr float kHealShowSeconds = 3;
    static constexpr float kTrailFrames = 25;

    engine::Ref<engine::GameObject> hpObj;
    engine::Ref<engine::GameObject> hard;
    engine::Ref<engine::Text> hpLabel;

    void ChangeHp(bool show, bool showTop);
    bool isShown() const { return _showHp; }
    bool isTop() const { return _showTop; }
    // Heart blinks done by the running blink routine (tests).
    int blinks() const { return _blinks; }

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    engine::Vector3 Spot() const;
    void OnHpChanged(const GameClient::ClientEvent& e, GameClient::EventArgs args);
    engine::Routine Blink(bool shake);

    engine::Vector3 _topVe{0, 0.7f, 0};
    engine::Vector3 _rightVe{-0.8f, 0.4f, 0};
    engine::Vector3 _leftVe{0.8f, 0.4f, 0};
    bool _showHp = false;
    bool _showTop = false;
    int _blinks = 0;
    engine::RoutineHandle _blink;
    GameClient::EventListener _listener;
    bool _subscribed = false;
};

}  // namespace Game
