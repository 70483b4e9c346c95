#pragma once
// FiveRate: the overlay "UI/FiveRate" that carries the flyer's five-fold prize to its indicator on
// the home screen: the icon grows in while the "x5" label slides in, both wait a moment, then fly
// together to the indicator and shrink; when they arrive the overlay closes and `fin` runs (it starts
// the boost). The tweens are linked to the overlay; an overlay closed early runs `fin` at its close,
// so the prize is never lost. Owned by the screen stack. Main thread only.
#include <functional>

#include "engine/core/GameObject.h"
#include "ui/framework/UIBehaviour.h"

namespace Meta {

class FiveRate : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/FiveRate";

    engine::Ref<engine::Transform> icon;
    engine::Ref<engine::Transform> p500;

    static void Show(std::function<void()> fin);
    void OnUIShowArgs(std::function<void()> fin);
    void OnUIClose() override;

private:
    void Arrive();

    std::function<void()> _fin;
};

}  // namespace Meta
