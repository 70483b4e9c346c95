#pragma once
// UnlockExplore: the battle unlock animation "UI/UnlockExplore" (over the backdrop), opened with a
// callback: its icon grows to its template size (0.3 s, out-back), waits 0.3 s, then flies to the
// home screen's Battle button (0.8 s, in-back) while shrinking to 1 (0.8 s, in-cubic); when it
// lands the overlay closes and the callback runs. The back key ends it at once the same way, so the
// callback always runs exactly once.
//
// ExploreHelp: the hint "UI/ExploreHelp" (no backdrop) pointing at the Battle button: opening it sets
// the player record's ExploreHelp flag (the Battle button then shows at every start); a tap closes
// it. Both are owned by the screen stack; main thread only.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "ui/framework/UIBehaviour.h"

class UnlockExplore : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/UnlockExplore";

    engine::Ref<engine::Transform> icon;

    static void Show(std::function<void()> fin);

    void OnUIShowArgs(const std::function<void()>& fin);
    void OnUIClose() override;
    // The back key: lands at once.
    void Skip();

private:
    void Land(bool close);
    std::function<void()> _fin;
    engine::Sequence _seq;
    bool _landed = true;
};

class ExploreHelp : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/ExploreHelp";

    engine::Ref<engine::Transform> finger;

    static void Show();
    void OnUIShow(const QuibUI::ShowArgs& args) override;
};
