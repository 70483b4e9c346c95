/*
 * Offers one auto-merge run per opening through three handlers that all end in Complete. OnUIShow
 * resets the state and chooses between the free and the diamond button; FirstFreeClick and
 * OpenClick then call Complete directly, AdClick from the video's callback. _open makes the
 * handlers ignore clicks on a closed dialog, and _granted keeps a second grant out. Complete
 * passes the seconds to AutoMerge, then closes the dialog if it is still open.
 */
#include "home/boosts/AutoMergeDialog.h"

#include <string>
#include <vector>

#include "data/economy/Utils.h"
#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "engine/core/Log.h"
#include "foundation/core/Timer.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/board/BoardLinks.h"
#include "home/board/HomeController.h"
#include "home/boosts/AutoMerge.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace {
constexpr std::string_view kLog = "AutoMergeDialog";
// The three handlers send this same event and parameter; the value tells free, video and diamond
// runs apart.
constexpr const char* kEvent = "自动合成";
constexpr const char* kEventKey = "开启类型";
}  // namespace

void AutoMergeDialog::Show() {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) {
        engine::Log::Error(kLog, "no main UI module: the auto-merge dialog is not shown");
        return;
    }
    menu->Overlay(std::vector<std::string>{"UI/AlphaBG", kTemplate});
}

void AutoMergeDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    _open = true;
    _granted = false;
    if (engine::Text* t = rubyCost.get()) t->SetText("x" + std::to_string(RubyCost));
    GameData* data = GameData::Ins();
    // Without a player record this is false and the diamond button shows; when it is true, data is
    // known to be non-null below.
    const bool first = data && !data->AutoMergeHelp;
    if (engine::GameObject* o = freeBtn.get()) o->SetActive(first);
    if (engine::GameObject* o = rubyBtn.get()) o->SetActive(!first);
    if (engine::GameObject* o = clickHelp.get()) o->SetActive(false);
    if (first) {
        data->AutoMergeHelp = true;
        // The dialog may close within this half second, hence the _open test before the hint
        // appears.
        Timer::Schedule(this, 0.5f, [this] {
            if (engine::GameObject* o = clickHelp.get(); o && _open) o->SetActive(true);
        });
    }
    BoardLinks::SendEvent("打开窗口", "类型", "自动合成");
    Vorlash::Utils::ShowBanner(true);
}

void AutoMergeDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    _open = false;
    Vorlash::Utils::ShowBanner(false);
}

void AutoMergeDialog::FirstFreeClick() {
    if (!_open || _granted) return;
    Complete();
    if (HomeController* home = HomeController::Ins()) home->CheckSpeedX2();
    BoardLinks::SendEvent(kEvent, kEventKey, "首次免费");
    BoardLinks::SendEvent("新手引导", "引导步骤", "自动合成引导");
}

void AutoMergeDialog::AdClick() {
    if (!_open || _granted) return;
    BoardLinks::SendEvent(kEvent, kEventKey, "观看视频");
    // Lets the callback notice a dialog destroyed while the video played; one that was merely
    // closed still reaches Complete.
    engine::Ref<AutoMergeDialog> self(this);
    Vorlash::Utils::ShowVideo([self] {
        if (AutoMergeDialog* d = self.get()) d->Complete();
    });
}

void AutoMergeDialog::OpenClick() {
    if (!_open || _granted) return;
    if (Game::CurrencyController::GetRuby() < RubyCost) {
        CommonTip::Show(LocalizedUtil::t("NoEnoughDiamonds"));
        return;
    }
    // Charged after the guards, so a click after the grant costs nothing: 29 diamonds bring up the
    // tip, 30 leave a balance of 0.
    Game::CurrencyController::ChangeRuby(-RubyCost);
    Complete();
    BoardLinks::SendEvent(kEvent, kEventKey, "钻石购买");
    BoardLinks::SendEvent("钻石消耗途径", "自动合成", static_cast<int64_t>(RubyCost));
}

void AutoMergeDialog::Complete() {
    // One grant per opening; a video that ends after the dialog closed still grants, but closes
    // nothing (the top screen is then another one).
    if (_granted) return;
    _granted = true;
    if (AutoMerge* a = AutoMerge::Ins()) a->AddMergeTime(AutoMerge::AutoMergeTime);
    else engine::Log::Warning(kLog, "no auto-merge on the home screen: the run is lost");
    if (!_open) return;
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}
