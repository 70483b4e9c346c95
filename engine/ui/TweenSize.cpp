/*
 * Maps the tween's factor to a size, each axis on its own, and writes it to the RectTransform;
 * also registers the UI tween types.
 */
#include "engine/ui/TweenSize.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIModule.h"

namespace engine {

namespace {
// Null when the object has a plain Transform; value and SetValue then fall back on value_.
RectTransform* RectOf(const Component* c) { return dynamic_cast<RectTransform*>(c->transform()); }
}  // namespace

Vector2 TweenSize::value() const {
    if (RectTransform* rt = RectOf(this)) return rt->sizeDelta();
    return value_;
}

void TweenSize::SetValue(Vector2 v) {
    value_ = v;
    if (RectTransform* rt = RectOf(this)) rt->SetSizeDelta(v);
}

void TweenSize::OnUpdate(float f, bool /*isFinished*/) {
    SetValue({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
}

TweenSize* TweenSize::Begin(GameObject* go, float duration, Vector2 size) {
    auto* c = UITweener::Begin<TweenSize>(go, duration);
    c->from = c->value();
    c->to = size;
    c->FinishIfInstant();
    return c;
}

void RegisterUITweenTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterUITypes();
    // Both classes below name UITweener as their base, so it is registered first, unless the
    // registry already has it.
    if (!TypeRegistry::Get().Find("UITweener")) RegisterTweenComponents();
    TypeRegistry& r = TypeRegistry::Get();
    r.Class<TweenAlpha>("TweenAlpha").Base<UITweener>().Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
    r.Class<TweenSize>("TweenSize").Base<UITweener>().Field("from", &TweenSize::from).Field("to", &TweenSize::to);
}

}  // namespace engine
