#include "battle/home_combat/DestroyWall.h"

#include "engine/core/GameObject.h"

namespace Game {

void DestroyWall::Start() {
    if (!_sprite) _sprite = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (engine::SpriteRenderer* s = _sprite.get()) _spriteColor = s->color();
    _started = true;
    SetAlpha(0);
}

void DestroyWall::WriteAlpha(float alpha) {
    engine::SpriteRenderer* s = _sprite.get();
    if (!s) return;
    engine::Color c = _spriteColor;
    c.a = alpha;
    s->SetColor(c);
}

void DestroyWall::SetAlpha(float time) {
    // A contact before the wall's first start must not take the flash colour as the wall's own.
    if (!_started) Start();
    _tw.Kill();
    if (time <= 0) {
        WriteAlpha(0);
        return;
    }
    engine::Ref<DestroyWall> self(this);
    _tw = engine::Tween::Float(_spriteColor.a, 0, time, [self](float a) {
              if (DestroyWall* w = self.get()) w->WriteAlpha(a);
          }).SetLink(gameObject());
}

}  // namespace Game
