/*
 * Plays the effect by starting three timers together on every enable: a growth, a fade and an end
 * call, all lasting `lifetime`. Disabling kills all three, so a pooled object carries nothing over
 * into its next showing.
 */
#include "home/board/EffectLifetime.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIItemPool.h"

void EffectLifetime::OnEnable() {
    engine::SpriteRenderer* sprite = GetComponent<engine::SpriteRenderer>();
    // The colour is read on the first enable only; on a later one the sprite may still hold the
    // alpha 0 of the last fade.
    if (!_colorTaken) {
        _color = sprite ? sprite->color() : engine::Color::white();
        _colorTaken = true;
    }
    // A pooled effect comes back faded out: every showing starts from the template's look.
    if (sprite) sprite->SetColor(_color);
    transform()->SetLocalScale({startScale, startScale, startScale});
    _scale.Kill();
    _fade.Kill();
    _end.Kill();
    _scale = engine::Tween::Scale(transform(), endScale, lifetime).SetUpdate(true);
    if (sprite) {
        // The getter and setter can outlive the sprite, so they hold a checked reference instead
        // of a pointer.
        engine::Ref<engine::SpriteRenderer> ref(sprite);
        _fade = engine::Tween::ToAlpha([ref] { return ref ? ref->color() : engine::Color::white(); },
                                       [ref](engine::Color c) {
                                           if (ref) ref->SetColor(c);
                                       },
                                       0.0f, lifetime)
                    .SetLink(sprite)
                    .SetUpdate(true);
    }
    engine::Ref<engine::GameObject> self(gameObject());
    _end = engine::Tween::DelayedCall(lifetime, [self] {
        engine::GameObject* go = self.get();
        if (!go) return;
        UIItemPool* pool = UIItemPool::Ins();
        // An object that the pool did not hand out, such as one placed directly in a scene, is
        // destroyed instead.
        if (pool && pool->IsSpawned(go)) pool->Despawn(go);
        else engine::Destroy(go);
    }, true).SetLink(gameObject());
}

void EffectLifetime::OnDisable() {
    _scale.Kill();
    _fade.Kill();
    _end.Kill();
}
