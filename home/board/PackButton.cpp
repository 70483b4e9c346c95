/*
 * Runs the column as a two-state toggle: Click picks Unfold or Fold from _open, and ignores
 * further clicks until the timer started with the moves clears _isRun. Folded buttons are
 * inactive, so Unfold activates them before they move and Fold deactivates each when its own tween
 * ends. CheckRedPoint is independent of this and may run in either state.
 */
#include "home/board/PackButton.h"

#include "engine/tween/Tween.h"
#include "foundation/core/Timer.h"
#include "data/services/Services.h"
#include "data/sign_in/DailySign.h"
#include "data/tasks/DailyTask.h"

void PackButton::Start() {
    for (const auto& b : buttons)
        if (engine::Transform* t = b.get()) t->gameObject()->SetActive(false);
    CheckRedPoint();
}

void PackButton::CheckRedPoint() {
    const bool show = DailyTask::ShowRedPoint() || DailySign::CanSign() || Services::LuckySpin().ShowRedPoint;
    if (engine::GameObject* r = redPoint.get()) r->SetActive(show);
}

void PackButton::Click() {
    if (_isRun) return;
    if (_open) Fold();
    else Unfold();
}

float PackButton::LastTime() const { return buttons.empty() ? 0.0f : MoveTime(static_cast<int>(buttons.size()) - 1); }

void PackButton::Unfold() {
    _isRun = true;
    for (size_t k = 0; k < buttons.size(); ++k) {
        engine::Transform* t = buttons[k].get();
        if (!t) continue;
        t->gameObject()->SetActive(true);
        // With the default distance of 150 the slots lie at y 320, 170, 20 and so on; a null entry
        // leaves its slot unused.
        engine::Tween::LocalMoveY(t, kTopY - distance * static_cast<float>(k + 1), MoveTime(static_cast<int>(k)));
    }
    const float d = LastTime();
    Timer::Schedule(this, d, [this] {
        _isRun = false;
        if (engine::GameObject* a = arrow.get()) a->SetActive(true);
    });
    if (engine::Image* image = bg.get())
        engine::Tween::Float(image->fillAmount(), 1.0f, d, [ref = engine::Ref<engine::Image>(image)](float v) {
            if (engine::Image* i = ref.get()) i->SetFillAmount(v);
        }).SetTarget(image);
    _open = true;
}

void PackButton::Fold() {
    _isRun = true;
    for (size_t k = 0; k < buttons.size(); ++k) {
        engine::Transform* t = buttons[k].get();
        if (!t) continue;
        engine::Ref<engine::GameObject> go(t->gameObject());
        engine::Tween::LocalMoveY(t, kFoldedY, MoveTime(static_cast<int>(k))).OnComplete([go] {
            if (engine::GameObject* g = go.get()) g->SetActive(false);
        });
    }
    const float d = LastTime();
    Timer::Schedule(this, d, [this] { _isRun = false; });
    if (engine::Image* image = bg.get())
        engine::Tween::Float(image->fillAmount(), 0.0f, d, [ref = engine::Ref<engine::Image>(image)](float v) {
            if (engine::Image* i = ref.get()) i->SetFillAmount(v);
        }).SetTarget(image);
    _open = false;
    if (engine::GameObject* a = arrow.get()) a->SetActive(false);
}
