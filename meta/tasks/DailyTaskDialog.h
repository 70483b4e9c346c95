#pragma once
// DailyTaskDialog: the tasks and achievements dialog "UI/DailyTaskDialog" (over the backdrop). Tab 0
// holds the fixed daily rows (TaskItem, one per task type, a plane icon by the day of the year),
// tab 1 the scrolled list of achievements (AchievementItem cells), one entry per achievement for its
// first unclaimed target, the WatchAd entry first. A claim pays at once, greys its row or cell and
// shrinks it away; an achievement's next target then takes its place in the list. Each claim pays
// once: the guard reads the shared row (a task's IsReceive, an achievement's shared claim array),
// which the claim sets before anything else, so a second tap during the shrink does nothing.
// It opens on the achievement tab when only achievements wait. Owned by the screen stack; main
// thread only.
#include <any>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/SingleUiBehaviour.h"
#include "ui/widgets/SimpleCellView.h"

class AchievementInfo;
class TaskInfo;
class SimpleScroller;
class TabBehaviour;

namespace Meta {

// One daily row.
class TaskItem : public engine::MonoBehaviour {
public:
    int taskType = 0;
    engine::Ref<engine::Text> progress;
    engine::Ref<engine::Text> reward;
    engine::Ref<engine::GameObject> receive;
    engine::Ref<engine::GameObject> receiveHui;
    engine::Ref<engine::Image> planeIcon;
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Image> buttonImg;
    engine::SpritePtr rubySprite;
    engine::SpritePtr coinSprite;
    engine::SpritePtr grayBtn;

    // Fills the row for the day of the year `days`; false (and the row hidden) when its task is
    // claimed or has no goal.
    bool SetInfo(int days);
    void ReceiveClick();
    TaskInfo* info() const { return _info; }

private:
    void Grey();
    TaskInfo* _info = nullptr;
};

// One achievement cell of the list.
class AchievementItem : public SimpleCellView {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::Text> progress;
    engine::Ref<engine::Text> reward;
    engine::Ref<engine::GameObject> receive;
    engine::Ref<engine::GameObject> receiveHui;
    engine::Ref<engine::Image> plane;
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Image> buttonImg;
    engine::SpritePtr rubySprite;
    engine::SpritePtr coinSprite;
    engine::SpritePtr grayBtn;
    engine::SpritePtr greenBtn;

    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
    void ReceiveClick();
    const std::shared_ptr<AchievementInfo>& info() const { return _info; }

private:
    void Grey();
    std::shared_ptr<AchievementInfo> _info;
};

class DailyTaskDialog : public QuibUI::SingleUiBehaviour<DailyTaskDialog> {
public:
    static constexpr const char* kTemplate = "UI/DailyTaskDialog";
    static constexpr int kPlaneIcons = 41;

    std::vector<engine::Ref<TaskItem>> tasks;
    engine::Ref<SimpleScroller> scroller;
    engine::Ref<engine::GameObject> tip;
    engine::Ref<engine::GameObject> taskPoint;
    engine::Ref<engine::GameObject> achievementPoint;
    engine::Ref<TabBehaviour> tabBehaviour;

    static void Show();
    // The local day of the year (1..366) of the injectable wall clock.
    static int DayOfYear();

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    // Binds the list to the scroller.
    void SetData();
    // The two tab buttons (the achievement tab binds the list).
    void ShowTaskTab();
    void ShowAchievementTab();
    void RemoveItem(const std::shared_ptr<AchievementInfo>& info);
    // One daily row fewer when `dec`; the tip shows when none is left.
    void SetTip(bool dec);
    void CheckTask();
    void CheckAchievement();
    int AchievementCompleteNum() const { return _achievementCompleteNum; }
    void SetAchievementCompleteNum(int value);

    const std::vector<std::shared_ptr<AchievementInfo>>& infos() const { return _infos; }
    int taskNum() const { return _taskNum; }
    bool listReady() const { return _listReady; }

private:
    void LoadList();
    std::vector<std::shared_ptr<AchievementInfo>> _infos;
    int _taskNum = 0;
    int _achievementCompleteNum = 0;
    bool _listReady = false;
};

}  // namespace Meta
