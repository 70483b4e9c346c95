#pragma once
// FlyCoin: the small earnings indicator: a coin with its text that rises 0.5 above its parent while
// fading out, rests a quarter of the loop, and starts again, forever; the loop takes 1 s, 0.5 s while
// speed x2 is on (the game-wide SpeedStart and SpeedStop events switch it at once).
//
// Placed in the templates on an object with a sprite renderer; owned by it. Main thread only; the
// loop is a tween sequence killed with the component.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "platform/client/ClientEvent.h"

class FlyCoin : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> coinText;

    void ShowMove();
    void StopMove();
    void Move();
    float loopTime() const { return _time; }

    void Start() override;
    void OnDestroy() override;

private:
    void GetPosition();
    void OnSpeedStart(const GameClient::ClientEvent& e, GameClient::EventArgs args);
    void OnSpeedStop(const GameClient::ClientEvent& e, GameClient::EventArgs args);

    float _time = 1;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Sequence _sequence;
    engine::Color _color{1, 1, 1, 1};
    engine::Vector3 _ownVector;
    engine::Vector3 _targetVe;
    bool _registered = false;
};
