/*
 * Plays a two-stage tween and then hands over to a callback. The overlay holds the callback in
 * _fin, and whichever comes first, Arrive or OnUIClose, takes it out, so the other finds it empty.
 * The tween callbacks reach the overlay through a Ref and stop when it no longer resolves.
 */
#include "meta/offers/FiveRate.h"

#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "home/board/HomeController.h"
#include "ui/framework/ModMenu.h"
#include "ui/framework/ShowArgs.h"

namespace Meta {

void FiveRate::Show(std::function<void()> fin) {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu || !menu->Overlay(std::vector<std::string>{kTemplate}, QuibUI::ShowArgs{QuibUI::ShowArg(std::move(fin))})) {
        // No overlay to carry it: the prize is given at once.
        if (fin) fin();
    }
}

void FiveRate::OnUIShowArgs(std::function<void()> fin) {
    _fin = std::move(fin);
    engine::Transform* i = icon.get();
    engine::Transform* label = p500.get();
    // With either part missing there is nothing to animate, so the overlay closes and the callback
    // runs right away.
    if (!i || !label) {
        Arrive();
        return;
    }
    // The template's own scale and x are the end values of the tweens, so they are read before the
    // start pose overwrites them.
    const engine::Vector3 iconScale = i->localScale();
    const float labelX = label->localPosition().x;
    i->SetLocalScale(iconScale * 0.5f);
    engine::Vector3 lp = label->localPosition();
    label->SetLocalPosition({500, lp.y, lp.z});
    engine::Ref<FiveRate> self(this);
    engine::Sequence::Create()
        .Append(engine::Tween::Scale(i, iconScale, 0.3f).SetEase(engine::Ease::OutBack))
        .Join(engine::Tween::LocalMoveX(label, labelX, 0.3f).SetEase(engine::Ease::OutBack))
        .AppendInterval(0.3f)
        .AppendCallback([self] {
            FiveRate* f = self.get();
            engine::Transform* ic = f ? f->icon.get() : nullptr;
            engine::Transform* lb = f ? f->p500.get() : nullptr;
            if (!ic || !lb) return;
            // Once under the icon, the label follows its move and shrink, so the second stage
            // animates one object.
            lb->SetParent(ic, true);
            HomeController* home = HomeController::Ins();
            engine::Transform* target = home ? home->fiveRate.get() : nullptr;
            // Read now, after the 0.6 s opening, so the flight aims at where the indicator is at
            // this moment; without one the icon shrinks in place.
            const engine::Vector3 to = target ? target->position() : ic->position();
            engine::Sequence::Create()
                .Append(engine::Tween::Move(ic, to, 0.8f).SetEase(engine::Ease::InBack))
                .Join(engine::Tween::Scale(ic, 0.2f, 0.8f).SetEase(engine::Ease::InCubic))
                .OnComplete([self] {
                    if (FiveRate* f2 = self.get()) f2->Arrive();
                })
                .SetLink(f->gameObject());
        })
        .SetLink(gameObject());
}

void FiveRate::Arrive() {
    // Taken out and cleared before Back, because closing leads to OnUIClose, which would run it as
    // well. The local also outlives the overlay that Back destroys.
    std::function<void()> fin = std::move(_fin);
    _fin = nullptr;
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
    if (fin) fin();
}

void FiveRate::OnUIClose() {
    UIBehaviour::OnUIClose();
    // Closed before the flight arrived (the back key, the stack): the boost is still given.
    std::function<void()> fin = std::move(_fin);
    _fin = nullptr;
    if (fin) fin();
}

}  // namespace Meta
