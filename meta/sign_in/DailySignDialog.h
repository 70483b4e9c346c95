#pragma once
// DailySignDialog: the seven-day sign-in dialog "UI/DailySignDialog" (over the backdrop), seven day
// cells (SignItem). Opening it checks the chain (a complete week or a missed day starts again at day
// 1), ticks the days signed and highlights the day to sign; signing pays its diamonds, the video
// button pays them twice. One sign-in per opening: once signed, or while the video is awaited, the
// buttons do nothing. Also DailySignStarter, which opens the sign-in and then the lucky spin by
// themselves when the home screen starts. Owned by the screen stack; main thread only.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/SingleUiBehaviour.h"

namespace Meta {

// One day cell.
class SignItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> todayBg;  // optional
    engine::Ref<engine::GameObject> huiBg;
    engine::Ref<engine::GameObject> todayLight;
    engine::Ref<engine::GameObject> tick;
    engine::Ref<engine::Text> amount;

    void SetOrigin();
    void SetAmount(int value);
    void SetToday(bool show);
    void SetTick();
    bool ticked() const;
    bool today() const;
};

class DailySignDialog : public QuibUI::SingleUiBehaviour<DailySignDialog> {
public:
    static constexpr const char* kTemplate = "UI/DailySignDialog";

    std::vector<engine::Ref<SignItem>> days;
    engine::Ref<engine::GameObject> buttons;
    engine::Ref<engine::GameObject> tip;

    static void Show();

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    // The sign button.
    void SignClick() { SignClick(true); }
    void SignClick(bool stat);
    void AdClick();
    void SetButtons(bool show);

    int todayAmount() const { return _todayAmount; }
    int dayNum() const { return _dayNum; }

private:
    int _dayNum = 0;
    engine::Ref<SignItem> _today;
    int _todayAmount = 0;
    bool _signed = false;
};

// On the home HUD: when the home screen starts after the tutorial, opens the sign-in dialog if today
// is not signed (first), then the lucky spin while it shows its red point, each once the home screen
// has no dialog open (tested every 0.5 s).
class DailySignStarter : public engine::MonoBehaviour {
public:
    static constexpr const char* kLuckySpinTemplate = "UI/LuckySpinDialog";

protected:
    void Start() override;

private:
    engine::Routine SignIn();
    engine::Routine LuckySpin();
};

}  // namespace Meta
