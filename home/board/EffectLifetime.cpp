#include "home/board/EffectLifetime.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

void EffectLifetime::Start() {
    transform()->SetLocalScale({startScale, startScale, startScale});
    engine::Tween::Scale(transform(), endScale, lifetime).SetUpdate(true);
    if (engine::SpriteRenderer* sprite = GetComponent<engine::SpriteRenderer>()) {
        engine::Ref<engine::SpriteRenderer> ref(sprite);
        engine::Tween::ToAlpha([ref] { return ref ? ref->color() : engine::Color::white(); },
                               [ref](engine::Color c) {
                                   if (ref) ref->SetColor(c);
                               },
                               0.0f, lifetime)
            .SetLink(sprite)
            .SetUpdate(true);
    }
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tween::DelayedCall(lifetime, [self] {
        if (self) engine::Destroy(self.get());
    }, true).SetLink(gameObject());
}
