#pragma once
// DestroyWall: the bottom wall of the home screen (scene singleton; its collider carries the tag
// "DestoryWall"). It is invisible; every home enemy that reaches it flashes it at its own colour and
// fades it out. `_sprite` is the wall's sprite (when unset, the first sprite renderer on the object
// or its children). Main thread only; SetAlpha may be called from a contact callback.
#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/core/Singleton.h"

namespace Game {

class DestroyWall : public Singleton<DestroyWall> {
public:
    engine::Ref<engine::SpriteRenderer> _sprite;

    // Shows the wall at its own colour and fades its alpha to 0 over `time` seconds (game time); a
    // running fade is replaced. 0 or less: hidden at once.
    void SetAlpha(float time);
    engine::Color spriteColor() const { return _spriteColor; }

protected:
    void Start() override;

private:
    void WriteAlpha(float alpha);

    engine::Color _spriteColor;
    engine::Tween _tw;
    bool _started = false;
};

}  // namespace Game
