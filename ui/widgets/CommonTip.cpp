/*
 * Show makes the toast on demand, then hands the text to Play. The new component has to be
 * reachable through Ins() as soon as Instantiate returns, because the rest of Show goes through
 * Ins() alone. Play restarts a single sequence, kept in se, which drives the canvas group's alpha
 * and ends by deactivating the object.
 */
#include "ui/widgets/CommonTip.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/update/UResources.h"

void CommonTip::Show(std::string_view text) {
    if (!Ins()) {
        auto tpl = UResources::Load<engine::Template>(kTemplate);
        if (!tpl) {
            engine::Log::Error("ui", "toast template \"{}\" not found; message \"{}\" not shown", kTemplate, text);
            return;
        }
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        if (!canvas) {
            engine::Log::Error("ui", "no object \"Canvas\" to hold the toast; message \"{}\" not shown", text);
            return;
        }
        engine::GameObject* go = engine::Instantiate(*tpl, canvas->transform());
        if (go) {
            go->transform()->SetLocalScale(engine::Vector3::one());
            go->transform()->SetLocalPosition(engine::Vector3::zero());
        }
        // Asks Ins() again, since a created object proves nothing about its component; the useless
        // copy is destroyed so failed attempts do not pile up under the canvas.
        if (!Ins()) {
            engine::Log::Error("ui", "toast template \"{}\" has no CommonTip on its root", kTemplate);
            if (go) engine::Destroy(go);
            return;
        }
    }
    Ins()->Play(text);
}

void CommonTip::Play(std::string_view text) {
    // Later siblings draw over earlier ones, so a reused toast comes back to the front.
    transform()->SetAsLastSibling();
    gameObject()->SetActive(true);
    if (engine::Text* t = Content.get()) t->SetText(std::string(text));
    engine::CanvasGroup* group = CanvasGroup.get();
    if (group) group->SetAlpha(0);
    // The old sequence must end before a new one starts: its closing callback comes at 0.2 + 1.2 +
    // 0.6 = 2.0 s, so a message arriving at 1.9 s would otherwise be hidden 0.1 s later.
    se.Kill();
    if (!group) {
        engine::Log::Error("ui", "toast \"{}\" has no canvas group", gameObject()->name());
        return;
    }
    engine::Ref<engine::CanvasGroup> g(group);
    auto alpha = [g] { return g ? g->alpha() : 0.0f; };
    auto setAlpha = [g](float a) {
        if (g) g->SetAlpha(a);
    };
    engine::Ref<engine::GameObject> self(gameObject());
    se = engine::Sequence::Create();
    se.Append(engine::Tween::To(alpha, setAlpha, 1.0f, kFadeIn).SetTarget(group))
        .AppendInterval(kStay)
        .Append(engine::Tween::To(alpha, setAlpha, 0.0f, kFadeOut).SetTarget(group))
        .AppendCallback([self] {
            if (self) self->SetActive(false);
        })
        .SetUpdate(true)
        .SetLink(gameObject());
}
