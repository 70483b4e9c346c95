/*
 * Loops a rising, fading coin and its text at one of two speeds. Start and the speed events set
 * _time and rebuild the sequence through ShowMove and Move, because tween durations are fixed once
 * created. GetPosition supplies the end points, and the colour saved in Start restores each loop's
 * look.
 */
#include "home/coins/FlyCoin.h"

#include "battle/player/WeaponLinks.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "data/events/EventManager.h"

using GameClient::EventListener;

void FlyCoin::Start() {
    Game::EventManager::SpeedStart().Register(EventListener::Bind(this, &FlyCoin::OnSpeedStart));
    Game::EventManager::SpeedStop().Register(EventListener::Bind(this, &FlyCoin::OnSpeedStop));
    _registered = true;
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    // Saved before the first Move, since the fade overwrites the renderer's colour.
    if (engine::SpriteRenderer* r = _spriteRenderer.get()) _color = r->color();
    Move();
    // A run may have begun before this object existed, in which case its SpeedStart was missed.
    if (Game::WeaponLinks::Current().IsSpeedX2()) {
        _time = 0.5f;
        ShowMove();
    }
}

void FlyCoin::OnDestroy() {
    _sequence.Kill();
    if (!_registered) return;
    Game::EventManager::SpeedStart().Remove(EventListener::Bind(this, &FlyCoin::OnSpeedStart));
    Game::EventManager::SpeedStop().Remove(EventListener::Bind(this, &FlyCoin::OnSpeedStop));
}

void FlyCoin::OnSpeedStart(const GameClient::ClientEvent&, GameClient::EventArgs) {
    _time = 0.5f;
    ShowMove();
}

void FlyCoin::OnSpeedStop(const GameClient::ClientEvent&, GameClient::EventArgs) {
    _time = 1;
    ShowMove();
}

void FlyCoin::ShowMove() {
    _sequence.Kill();
    gameObject()->SetActive(true);
    Move();
}

void FlyCoin::StopMove() {
    _sequence.Kill();
    gameObject()->SetActive(false);
}

void FlyCoin::GetPosition() {
    engine::Transform* parent = transform()->parent();
    const engine::Vector3 base = parent ? parent->position() : engine::Vector3{0, 0, 0};
    // A parent at (2, 1, 0) gives a rise from (1.7, 1.15, 0) to (1.7, 1.65, 0). The points are
    // fixed until the next Move.
    _ownVector = base + engine::Vector3(-0.3f, 0.15f, 0);
    _targetVe = _ownVector + engine::Vector3(0, 0.5f, 0);
}

void FlyCoin::Move() {
    GetPosition();
    _sequence.Kill();
    engine::Transform* self = transform();
    const engine::Vector3 start = _ownVector;
    const engine::Color color = _color;
    engine::Ref<engine::SpriteRenderer> sprite = _spriteRenderer;
    engine::Ref<engine::Text> text = coinText;
    _sequence = engine::Sequence::Create();
    // Runs at the head of each loop, because the last one ended at the top with alpha 0.
    _sequence.AppendCallback([self, start, color, sprite, text] {
        self->SetPosition(start);
        if (engine::SpriteRenderer* r = sprite.get()) r->SetColor(color);
        if (engine::Text* t = text.get()) t->SetColor(color);
    });
    _sequence.Append(engine::Tween::Move(self, _targetVe, _time));
    // Inserted at 0 to run alongside the rise. InQuad fades slowly at first: halfway through, 75%
    // of the alpha remains.
    _sequence.Insert(0, engine::Tween::Float(color.a, 0, _time, [color, sprite, text](float a) {
                            engine::Color c = color;
                            c.a = a;
                            if (engine::SpriteRenderer* r = sprite.get()) r->SetColor(c);
                            if (engine::Text* t = text.get()) t->SetColor(c);
                        }).SetEase(engine::Ease::InQuad));
    // Added to the rise: _time 1 gives 1.25 s per loop, 0.5 gives 0.625 s.
    _sequence.AppendInterval(_time * 0.25f);
    _sequence.SetLoops(-1).SetLink(gameObject());
}
