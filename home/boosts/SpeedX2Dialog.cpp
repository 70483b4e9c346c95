/*
 * Offers boost time through three buttons and shows what is left as text, gauge and needle.
 * FreeClick, AdClick and BuySpeedX2 all end in Complete, which grants the time through
 * SpeedX2Controller and then either closes the dialog or refreshes it. While open, a routine
 * redraws the display each second. The _open flag guards the clicks and the delayed callbacks,
 * since a pooled dialog outlives its closing.
 */
#include "home/boosts/SpeedX2Dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/economy/Utils.h"
#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/TimeUtil.h"
#include "foundation/core/Timer.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/audio/Sound.h"
#include "home/board/BoardLinks.h"
#include "home/board/HomeController.h"
#include "home/boosts/BoostClock.h"
#include "home/boosts/SpeedX2Controller.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace {
constexpr std::string_view kLog = "SpeedX2Dialog";
// Event name and parameter key shared by the three ways to get time. They are sent as data, so
// translating them changes what is reported.
constexpr const char* kEvent = "双倍火力";
constexpr const char* kEventKey = "开启类型";

// Without a controller this gives 0 and does not fall back to the store as StoredSurplusTime does.
int64_t Left() {
    SpeedX2Controller* c = SpeedX2Controller::Ins();
    return c ? c->SurplusTime() : 0;
}
}  // namespace

void SpeedX2Dialog::Show() {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) {
        engine::Log::Error(kLog, "no main UI module: the speed-x2 dialog is not shown");
        return;
    }
    menu->Overlay(std::vector<std::string>{"UI/AlphaBG", kTemplate});
}

void SpeedX2Dialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    _open = true;
    // A pooled dialog shows the time as it is now, not as it was when it closed.
    UpdateTime(Left(), true);
    RestartCountdown();
    if (engine::Text* t = rubyCost.get()) t->SetText(std::to_string(Cost));
    GameData* data = GameData::Ins();
    // Without a player record the opening does not count as the first, so the paid button shows; a
    // true value also proves that data is not null below.
    _isFirst = data && !data->SpeedX2Help;
    if (engine::GameObject* o = freeBtn.get()) o->SetActive(_isFirst);
    if (engine::GameObject* o = rubyBtn.get()) o->SetActive(!_isFirst);
    if (engine::GameObject* o = clickHelp.get()) o->SetActive(false);
    if (_isFirst) {
        // Set on opening, not on the claim, so the next opening offers no free grant even if this
        // one is left unused.
        data->SpeedX2Help = true;
        Timer::Schedule(this, 0.5f, [this] {
            if (engine::GameObject* o = clickHelp.get(); o && _open) o->SetActive(true);
        });
    }
    BoardLinks::SendEvent("打开窗口", "类型", "速度x2");
    BoardLinks::SendEvent("新手引导", "引导步骤", "速度x2引导");
    Vorlash::Utils::ShowBanner(true);
}

void SpeedX2Dialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    _open = false;
    _pointerTween.Kill();
    // The routine has no end of its own and must be stopped here.
    StopCoroutine(_countdown);
    _countdown = {};
    Vorlash::Utils::ShowBanner(false);
}

void SpeedX2Dialog::FreeClick() {
    if (!_open) return;
    // The free grant is the first opening's only: once taken, the button goes.
    if (engine::GameObject* o = freeBtn.get()) o->SetActive(false);
    if (engine::GameObject* o = clickHelp.get()) o->SetActive(false);
    Complete();
    BoardLinks::SendEvent(kEvent, kEventKey, "首次免费");
}

void SpeedX2Dialog::AdClick() {
    if (!_open) return;
    BoardLinks::SendEvent(kEvent, kEventKey, "观看视频");
    // The video may finish after the dialog is destroyed; the reference then turns the callback
    // into a no-op.
    engine::Ref<SpeedX2Dialog> self(this);
    Vorlash::Utils::ShowVideo([self] {
        if (SpeedX2Dialog* d = self.get()) d->Complete();
    });
}

void SpeedX2Dialog::BuySpeedX2() {
    if (!_open) return;
    if (Sound* s = Sound::Ins()) s->Play(Sound::Others::Buy, 1.0f);
    // Exactly 30 is enough; 29 shows the tip and leaves the balance alone.
    if (Game::CurrencyController::GetRuby() < Cost) {
        CommonTip::Show(LocalizedUtil::t("NoEnoughDiamonds"));
        return;
    }
    Game::CurrencyController::ChangeRuby(-Cost);
    Complete();
    BoardLinks::SendEvent(kEvent, kEventKey, "钻石购买");
    BoardLinks::SendEvent("钻石消耗途径", "开启速度x2", static_cast<int64_t>(Cost));
}

void SpeedX2Dialog::Complete() {
    SpeedX2Controller* c = SpeedX2Controller::Ins();
    if (!c) {
        engine::Log::Warning(kLog, "no speed-x2 controller on the home screen: nothing granted");
        return;
    }
    const bool started = c->AddTime(BuyTime);
    // A video finished after the dialog closed grants its time and closes nothing.
    if (!_open) return;
    // On the first opening the dialog closes even when the grant only extended a run.
    if (started || _isFirst) {
        _isFirst = false;
        if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
        if (HomeController* home = HomeController::Ins()) home->SpeedAnimation();
        return;
    }
    UpdateTime(Left(), true);
    // Restarting gives the needle's 1 s turn a full second before the next tick replaces it with a
    // 0.2 s one.
    RestartCountdown();
}

void SpeedX2Dialog::UpdateTime(int64_t time, bool slow) {
    if (engine::Text* t = timer.get()) t->SetText(UI::TimeUtil::FormatTime(time, BoostClock::Pattern(time)));
    // For 150 s the ratio is 0.125: gauge 111.25 wide, needle at 67.5 degrees. Above 1200 s the
    // gauge and needle stay at their limit while the text still shows the full time.
    const float ratio = std::min(1.0f, static_cast<float>(time) / kFullTime);
    if (engine::Image* bar = progress.get())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(bar->transform())) rt->SetSizeDelta({ratio * kGaugeWidth, kGaugeHeight});
    SetPointer(90.0f - 180.0f * ratio, slow ? 1.0f : 0.2f);
}

void SpeedX2Dialog::SetPointer(float angle, float time) {
    // Ends the previous turn first, so two tweens never pull the needle to different angles.
    _pointerTween.Kill();
    engine::Image* needle = pointer.get();
    if (!needle) return;
    _pointerTween = engine::Tween::Rotate(needle->transform(), engine::Vector3(0, 0, angle), time);
}

void SpeedX2Dialog::RestartCountdown() {
    StopCoroutine(_countdown);
    _countdown = StartCoroutine(TimeEnumerator());
}

engine::Routine SpeedX2Dialog::TimeEnumerator() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        UpdateTime(Left(), false);
    }
}
