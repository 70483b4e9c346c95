/*
 * Shows the daily tasks and achievements and pays their rewards. Task rows are fixed items filled
 * at opening, while achievement cells are bound from a list loaded shortly afterwards. A claim
 * marks the shared record as received, pays through one common helper, shrinks the row, and on
 * completion tells the open dialog to update its counts, tip and red points. The records belong to
 * DailyTask and are shared, so the received mark on them, not the state of a cell, prevents a
 * second payout.
 */
#include "meta/tasks/DailyTaskDialog.h"

#include <algorithm>
#include <string>

#include "data/economy/Utils.h"
#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "data/tasks/DailyTask.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/core/Timer.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/board/PackButton.h"
#include "home/board/PlaneSprite.h"
#include "meta/dialogs/FeatureDialog.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/SimpleScroller.h"
#include "ui/widgets/TabBehaviour.h"

namespace Meta {

namespace {
// Seconds a claimed row takes to shrink to nothing.
constexpr float kShrink = 0.2f;

void SetShown(const engine::Ref<engine::GameObject>& go, bool show) {
    if (engine::GameObject* g = go.get()) g->SetActive(show);
}

// With no sprite for the index, the picture already there stays.
void SetPlane(engine::Image* image, int index) {
    PlaneSprite* sprites = PlaneSprite::Ins();
    if (!image || !sprites) return;
    if (engine::SpritePtr s = sprites->GetSpriteByIndex(index)) {
        image->SetSprite(s);
        image->SetNativeSize();
    }
}

std::string TaskTypeName(int type) {
    switch (static_cast<TaskType>(type)) {
        case TaskType::Merge: return "Merge";
        case TaskType::WatchAd: return "WatchAd";
        case TaskType::PlayGame: return "PlayGame";
        case TaskType::KillEnemy: return "KillEnemy";
        case TaskType::RankUpgrade: return "RankUpgrade";
    }
    // A type without a name is reported by its number, so the event still tells it apart.
    return std::to_string(type);
}

// Pays a reward; the toast and analytics of a task or an achievement (`source`).
void Pay(int rewardType, const engine::Decimal& amount, const char* source) {
    if (rewardType == static_cast<int>(RewardType::Ruby)) {
        // Diamonds are whole: 12.9 pays 12, and the toast and the event carry the same 12.
        const int n = static_cast<int>(engine::Decimal::Truncate(amount).ToInt64());
        Game::CurrencyController::ChangeRuby(n);
        CommonTip::Show(LocalizedUtil::t("GotDiamondsByFree", n));
        FeatureDialog::Send("钻石产出途径", source, static_cast<int64_t>(n));
    } else {
        // Coins are credited in full; the fraction is dropped just for the toast.
        if (GameData* data = GameData::Ins()) data->AddCoin(amount);
        CommonTip::Show(LocalizedUtil::t("GotCoins", engine::Decimal::Truncate(amount).ToInt64()));
    }
}

std::string ProgressText(int progress, int target) {
    return "(" + std::to_string(progress) + "/" + std::to_string(target) + ")";
}
}  // namespace

// ---- TaskItem ----

bool TaskItem::SetInfo(int days) {
    DailyTask* tasks = DailyTask::Ins();
    _info = tasks ? tasks->GetTaskInfo(static_cast<TaskType>(taskType)) : nullptr;
    // A task that is unknown, has no target or is already claimed hides its row and returns false,
    // which keeps it out of the dialog's row count.
    if (!_info || !_info->HasTarget() || _info->IsReceive) {
        gameObject()->SetActive(false);
        return false;
    }
    gameObject()->SetActive(true);
    // A claim shrinks the row to zero, so the scale must be restored when the row is shown again.
    transform()->SetLocalScale({1, 1, 1});
    // These two types keep the picture they have; the others show a plane that changes with the
    // day.
    if (taskType != static_cast<int>(TaskType::WatchAd) && taskType != static_cast<int>(TaskType::RankUpgrade))
        SetPlane(planeIcon.get(), days % DailyTaskDialog::kPlaneIcons);
    SetShown(receiveHui, false);
    SetShown(receive, true);
    if (engine::Text* t = progress.get()) t->SetText(ProgressText(_info->Progress, _info->Target));
    if (engine::Text* t = reward.get()) Vorlash::Utils::FormatCoin(t, _info->RewardAmount, 2);
    if (engine::Image* i = progressImg.get()) i->SetFillAmount(_info->ProgressRatio());
    if (engine::Image* i = rewardImg.get()) {
        const bool ruby = _info->RewardType == static_cast<int>(RewardType::Ruby);
        if (engine::SpritePtr s = ruby ? rubySprite : coinSprite) i->SetSprite(s);
    }
    if (!_info->IsComplete()) Grey();
    return true;
}

void TaskItem::Grey() {
    if (engine::Image* b = buttonImg.get(); b && grayBtn) b->SetSprite(grayBtn);
    SetShown(receive, false);
    SetShown(receiveHui, true);
}

void TaskItem::ReceiveClick() {
    TaskInfo* info = _info;
    DailyTask* tasks = DailyTask::Ins();
    // The shared row is the guard: claimed once, whatever taps follow during the shrink.
    if (!info || !tasks || !info->HasTarget() || !info->IsComplete() || info->IsReceive) return;
    // Marked before the payout, so a second tap ends at the test above even while the row is still
    // visible.
    info->IsReceive = true;
    Grey();
    Pay(info->RewardType, info->RewardAmount, "任务");
    // Lowered now and not after the tween, so the count is right even if the dialog closes during
    // the shrink.
    tasks->SetTaskCompleteNum(tasks->TaskCompleteNum() - 1);
    FeatureDialog::Send("每日任务", "任务类型", TaskTypeName(info->Type));
    engine::Ref<TaskItem> self(this);
    // The row is hidden at the end of the shrink; the dialog is looked up then, because it may
    // have closed meanwhile. SetTip(true) takes one row off the count and shows the tip when none
    // is left.
    engine::Tween::Scale(transform(), 0.0f, kShrink).SetLink(this).OnComplete([self] {
        TaskItem* item = self.get();
        if (!item) return;
        item->gameObject()->SetActive(false);
        if (DailyTaskDialog* d = DailyTaskDialog::Ins()) {
            d->SetTip(true);
            d->CheckTask();
        }
    });
}

// ---- AchievementItem ----

void AchievementItem::UpdateCell(SimpleViewHolder&, const std::any& data) {
    // The payload must be exactly a shared_ptr<AchievementInfo>; anything else leaves the cell
    // without a record, and ReceiveClick then does nothing.
    const auto* info = std::any_cast<std::shared_ptr<AchievementInfo>>(&data);
    _info = info ? *info : nullptr;
    // Done before the null return, because a recycled cell may still be at zero scale from an
    // earlier claim.
    transform()->SetLocalScale({1, 1, 1});
    if (!_info) return;
    const AchievementInfo& a = *_info;
    // Param counts from 1 and sprites from 0, so Param 3 shows sprite 2; an entry without a
    // positive Param shows sprite 4.
    SetPlane(plane.get(), a.Param > 0 ? a.Param - 1 : 4);
    // Merge entries have their own wording per configured variant: the suffix is added to the
    // title and detail keys before translation.
    const std::string suffix = a.Type == static_cast<int>(TaskType::Merge) ? GameData::Config().OtherVer.value_or("") : "";
    if (engine::Text* t = title.get()) t->SetText(LocalizedUtil::t(a.Name + suffix));
    if (engine::Text* t = detail.get()) t->SetText(LocalizedUtil::t(a.Detail + suffix, a.Target, a.Param));
    if (engine::Text* t = progress.get()) t->SetText(ProgressText(a.Progress, a.Target));
    if (engine::Text* t = reward.get()) Vorlash::Utils::FormatCoin(t, a.RewardAmount, 2);
    if (engine::Image* i = progressImg.get()) i->SetFillAmount(a.ProgressRatio());
    if (engine::Image* i = rewardImg.get()) {
        const bool ruby = a.RewardType == static_cast<int>(RewardType::Ruby);
        if (engine::SpritePtr s = ruby ? rubySprite : coinSprite) {
            i->SetSprite(s);
            i->SetNativeSize();
        }
    }
    if (!a.IsComplete() || a.IsClaimed()) {
        Grey();
    } else {
        // Set explicitly, since a recycled cell may still carry the grey look of its last entry.
        if (engine::Image* b = buttonImg.get(); b && greenBtn) b->SetSprite(greenBtn);
        SetShown(receive, true);
        SetShown(receiveHui, false);
    }
}

void AchievementItem::Grey() {
    if (engine::Image* b = buttonImg.get(); b && grayBtn) b->SetSprite(grayBtn);
    SetShown(receive, false);
    SetShown(receiveHui, true);
}

void AchievementItem::ReceiveClick() {
    // Captured now: the cell may be recycled for another entry while it shrinks.
    std::shared_ptr<AchievementInfo> info = _info;
    if (!info || !info->HasTarget() || !info->IsComplete() || info->IsClaimed()) return;
    // Marked before the payout, so another tap or another cell showing the same record cannot pay
    // it twice.
    info->SetReceive();
    Grey();
    Pay(info->RewardType, info->RewardAmount, "成就");
    const std::string suffix = info->Type == static_cast<int>(TaskType::Merge) ? GameData::Config().OtherVer.value_or("") : "";
    FeatureDialog::Send("成就", "成就类型", LocalizedUtil::t(info->Detail + suffix, info->Target, info->Param));
    engine::Ref<AchievementItem> self(this);
    // Works from the captured record, so RemoveItem drops the claimed entry even if the cell now
    // shows another. With the dialog closed there is no list to change.
    engine::Tween::Scale(transform(), 0.0f, kShrink).SetLink(this).OnComplete([info] {
        if (DailyTaskDialog* d = DailyTaskDialog::Ins()) d->RemoveItem(info);
    });
}

// ---- DailyTaskDialog ----

void DailyTaskDialog::Show() { FeatureDialog::Open(kTemplate); }

int DailyTaskDialog::DayOfYear() {
    const int64_t local = engine::Time::UnixSeconds() + engine::Time::TimezoneOffsetSeconds();
    // Division truncates toward zero, so a negative remainder needs one day less: one second
    // before the epoch is day -1, not day 0.
    int64_t days = local / 86400 - (local % 86400 < 0 ? 1 : 0);
    // Civil date from days since 1970-01-01, then the day of its year.
    const int64_t z = days + 719468;
    // Years are counted from 1 March in eras of 400 years, or 146097 days, which puts the leap day
    // at the end of a year. For 1970-01-01, z is 719468, the era 4, the day of the era 135080 and
    // the year of the era 369.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    // The same date gives 306, the days from 1 March to 1 January; month becomes 1 and the result
    // is 306 - 305 = 1. A 29 February gives 365 and so day 60.
    const int64_t doyMar = doe - (365 * yoe + yoe / 4 - yoe / 100);  // from 1 March
    const int64_t mp = (5 * doyMar + 2) / 153;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // 1 March is day 60 (61 in a leap year); January and February count from the year's start.
    return static_cast<int>(month <= 2 ? doyMar - 305 : doyMar + 60 + (leap ? 1 : 0));
}

void DailyTaskDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    SingleUiBehaviour<DailyTaskDialog>::OnUIShow(args);
    _infos.clear();
    _listReady = false;
    _taskNum = 0;
    int days = DayOfYear();
    for (const auto& ref : tasks) {
        if (TaskItem* item = ref.get())
            if (item->SetInfo(days)) ++_taskNum;
        // Moves on for every row, including a missing or hidden one, so a row's plane depends on
        // the date and its position alone.
        days += 3;
    }
    SetTip(false);
    CheckTask();
    CheckAchievement();
    engine::Ref<DailyTaskDialog> self(this);
    // The achievement list is loaded 0.1 s after opening; the Ref covers a dialog destroyed before
    // then.
    Timer::Schedule(this, 0.1f, [self] {
        if (DailyTaskDialog* d = self.get()) d->LoadList();
    });
    FeatureDialog::Send("打开窗口", "类型", "任务成就");
    Vorlash::Utils::ShowBanner(true);
}

void DailyTaskDialog::LoadList() {
    DailyTask* daily = DailyTask::Ins();
    _infos = daily ? daily->AchievementInfos() : std::vector<std::shared_ptr<AchievementInfo>>{};
    _listReady = true;
    // Counts the entries that can be claimed now, complete but not yet received.
    const int complete = static_cast<int>(std::count_if(_infos.begin(), _infos.end(), [](const auto& a) {
        return a->IsComplete() && !a->IsClaimed();
    }));
    // Must run before the test below: a count of 0 clears the flag in DailyTask that
    // AchievementComplete reads.
    SetAchievementCompleteNum(complete);
    // Opens on the achievements when they have something to claim and the tasks have nothing.
    if (daily && daily->TaskCompleteNum() == 0 && daily->AchievementComplete()) ShowAchievementTab();
}

void DailyTaskDialog::OnUIClose() {
    SingleUiBehaviour<DailyTaskDialog>::OnUIClose();
    PackButton::Recheck();
    Vorlash::Utils::ShowBanner(false);
}

void DailyTaskDialog::ShowTaskTab() {
    if (TabBehaviour* tab = tabBehaviour.get()) tab->SetCurrentTab(0);
}

void DailyTaskDialog::ShowAchievementTab() {
    if (TabBehaviour* tab = tabBehaviour.get()) tab->SetCurrentTab(1);
    SetData();
}

void DailyTaskDialog::SetData() {
    SimpleScroller* list = scroller.get();
    if (!list) return;
    std::vector<std::any> data;
    data.reserve(_infos.size());
    for (const auto& info : _infos) data.emplace_back(info);
    list->SetDatas(std::move(data));
}

// Replaces a claimed entry by its next stage, if AddTarget gives one with a target; otherwise the
// entry just leaves the list.
void DailyTaskDialog::RemoveItem(const std::shared_ptr<AchievementInfo>& info) {
    auto it = std::find(_infos.begin(), _infos.end(), info);
    if (it != _infos.end()) _infos.erase(it);
    const int before = _achievementCompleteNum;
    if (std::shared_ptr<AchievementInfo> next = info ? info->AddTarget() : nullptr; next && next->HasTarget()) {
        // The default place is the claimable count before this claim: with 3 it is index 3. A next
        // stage that is already complete goes to index 1, and a WatchAd entry goes to the front in
        // either case.
        size_t index = static_cast<size_t>(std::max(0, before));
        if (next->IsComplete()) {
            SetAchievementCompleteNum(_achievementCompleteNum + 1);
            index = 1;
        }
        if (next->Type == static_cast<int>(TaskType::WatchAd)) index = 0;
        // Keeps the insertion within the list: index 3 with two entries left appends at the end.
        index = std::min(index, _infos.size());
        _infos.insert(_infos.begin() + static_cast<std::ptrdiff_t>(index), std::move(next));
    }
    // Takes off the claimed entry after a complete next stage was added. From 1 the count goes to
    // 2 and back to 1; the reverse order would touch 0 and clear the flag in DailyTask.
    SetAchievementCompleteNum(_achievementCompleteNum - 1);
    SetData();
}

void DailyTaskDialog::SetTip(bool dec) {
    // With false the count stays and just the tip is updated, as at opening.
    if (dec) _taskNum = std::max(0, _taskNum - 1);
    SetShown(tip, _taskNum < 1);
}

void DailyTaskDialog::CheckTask() {
    DailyTask* daily = DailyTask::Ins();
    SetShown(taskPoint, daily && daily->TaskCompleteNum() > 0);
}

void DailyTaskDialog::CheckAchievement() {
    DailyTask* daily = DailyTask::Ins();
    SetShown(achievementPoint, daily && daily->AchievementComplete());
}

void DailyTaskDialog::SetAchievementCompleteNum(int value) {
    _achievementCompleteNum = value;
    // Zero clears the shared flag, but a positive count does not set it. The red point is updated
    // afterwards so that it reads the cleared flag.
    if (value < 1)
        if (DailyTask* daily = DailyTask::Ins()) daily->SetAchievementComplete(false);
    CheckAchievement();
}

}  // namespace Meta
