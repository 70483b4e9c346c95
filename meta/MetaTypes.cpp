/*
 * Describes the components of the saving pot, rank, daily sign-in and task screens to the type
 * registry. Each entry gives a name, a base type, the fields that can be filled in and the methods
 * that can be called by name. The names are plain strings beside member pointers: the compiler
 * notices a renamed member, but not a string that no longer fits what refers to it. The types
 * share no state here; a flag in the function makes a second call do nothing.
 */
#include "meta/MetaTypes.h"

#include "engine/core/TypeRegistry.h"
#include "meta/dialogs/BackKey.h"
#include "meta/rank/RankBar.h"
#include "meta/rank/RankCombatDialog.h"
#include "meta/rank/RankIcon.h"
#include "data/tables/RankData.h"
#include "ui/widgets/SimpleScroller.h"
#include "ui/widgets/TabBehaviour.h"
#include "meta/saving_pot/SavingPotButton.h"
#include "meta/saving_pot/SavingPotDialog.h"
#include "meta/sign_in/DailySignDialog.h"
#include "meta/tasks/DailyTaskDialog.h"
#include "ui/framework/ShowArgs.h"
#include "ui/framework/UIBehaviour.h"
#include "ui/widgets/SimpleCellView.h"

void RegisterMetaTypes() {
    // Lasts for the whole process and is not tied to the registry's content, unlike
    // RegisterGuideTypes, which asks the registry whether its type is there.
    static bool done = false;
    if (done) return;
    done = true;
    using namespace Meta;
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    // The member pointers are formed out here, outside the classes, so every member listed must be
    // accessible to this function; making one private stops the build.
    reg.Class<BackKey>("BackKey").Base<engine::MonoBehaviour>().Field("onBack", &BackKey::onBack);

    // The three TakeOut methods and CloseClick are registered by name, and their pointers fix
    // nothing about the order in which they may be called.
    reg.Class<SavingPotDialog>("SavingPotDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("nowAmount", &SavingPotDialog::nowAmount)
        .Field("costAmount", &SavingPotDialog::costAmount)
        .Field("progressImg", &SavingPotDialog::progressImg)
        .Field("double2Btn", &SavingPotDialog::double2Btn)
        .Method("TakeOutByRuby", &SavingPotDialog::TakeOutByRuby)
        .Method("TakeOutByAd", &SavingPotDialog::TakeOutByAd)
        .Method("TakeOutAndDemotion", &SavingPotDialog::TakeOutAndDemotion)
        .Method("CloseClick", &SavingPotDialog::CloseClick);
    // Fields and no method: nothing on this button can be called by name through its entry, in
    // contrast to the dialog above.
    reg.Class<SavingPotButton>("SavingPotButton")
        .Base<engine::MonoBehaviour>()
        .Field("btnEffect", &SavingPotButton::btnEffect)
        .Field("amountText", &SavingPotButton::amountText);

    reg.Class<RankIcon>("RankIcon")
        .Base<engine::MonoBehaviour>()
        .Field("rankIcon", &RankIcon::rankIcon)
        .Field("rankNum", &RankIcon::rankNum)
        .Field("stars", &RankIcon::stars);
    // Here rankIcon is a field of the bar. RankIcon above has a field of the same name, but each
    // entry belongs to its own class, so the two do not clash.
    reg.Class<RankBar>("RankBar")
        .Base<engine::MonoBehaviour>()
        .Field("progressImg", &RankBar::progressImg)
        .Field("rankName", &RankBar::rankName)
        .Field("rankIcon", &RankBar::rankIcon)
        .Field("anim", &RankBar::anim)
        .Field("inputField", &RankBar::inputField)
        .Method("OpenCombatDialog", &RankBar::OpenCombatDialog);
    // The current and next rank each have a name field and a rank field; keep the cur and next
    // pairs together when adding to them.
    reg.Class<RankCombatDialog>("RankCombatDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("lowerBtn", &RankCombatDialog::lowerBtn)
        .Field("upBtn", &RankCombatDialog::upBtn)
        .Field("curCombat", &RankCombatDialog::curCombat)
        .Field("recCombat", &RankCombatDialog::recCombat)
        .Field("curRankName", &RankCombatDialog::curRankName)
        .Field("nextRankName", &RankCombatDialog::nextRankName)
        .Field("curRank", &RankCombatDialog::curRank)
        .Field("nextRank", &RankCombatDialog::nextRank)
        .Method("UpgradeRank", &RankCombatDialog::UpgradeRank)
        .Method("LowerRank", &RankCombatDialog::LowerRank);
    reg.Class<LevelUpBonus>("LevelUpBonus")
        .Base<QuibUI::UIBehaviour>()
        .Field("diamondText", &LevelUpBonus::diamondText)
        .Field("atkText", &LevelUpBonus::atkText)
        .Field("restStrength", &LevelUpBonus::restStrength)
        .Field("rankIcon", &LevelUpBonus::rankIcon)
        .Method("ClaimClick", &LevelUpBonus::ClaimClick);
    // An extra step beside the class entry: it ties the type to its OnUIShowArgs, the method that
    // takes typed arguments when a screen opens, as UnlockExplore does with its callback.
    // LevelUpBonus is the one type in this function registered so; another dialog that takes typed
    // arguments needs a line like this as well as its class entry.
    QuibUI::ShowArgsRegistry::Register<LevelUpBonus>(&LevelUpBonus::OnUIShowArgs);

    // SignItem, like LevelUpBonus, TaskItem and AchievementItem, has no header of its own name
    // among the includes; it arrives through one of the dialog headers, so removing an include
    // that looks idle can break its entry.
    reg.Class<SignItem>("SignItem")
        .Base<engine::MonoBehaviour>()
        .Field("bg", &SignItem::bg)
        .Field("todayBg", &SignItem::todayBg)
        .Field("huiBg", &SignItem::huiBg)
        .Field("todayLight", &SignItem::todayLight)
        .Field("tick", &SignItem::tick)
        .Field("amount", &SignItem::amount);
    // The cast picks the SignClick that takes no parameters. With several overloads the bare
    // address would not tell Method which one is meant, and if that form is ever removed the build
    // stops here.
    reg.Class<DailySignDialog>("DailySignDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("days", &DailySignDialog::days)
        .Field("buttons", &DailySignDialog::buttons)
        .Field("tip", &DailySignDialog::tip)
        .Method("SignClick", static_cast<void (DailySignDialog::*)()>(&DailySignDialog::SignClick))
        .Method("AdClick", &DailySignDialog::AdClick);
    // Has neither fields nor methods to offer; the entry makes the type and its base known under
    // its name.
    reg.Class<DailySignStarter>("DailySignStarter").Base<engine::MonoBehaviour>();

    // The row carries its own taskType as a field, so which task it stands for can be set from
    // outside the code.
    reg.Class<TaskItem>("TaskItem")
        .Base<engine::MonoBehaviour>()
        .Field("taskType", &TaskItem::taskType)
        .Field("progress", &TaskItem::progress)
        .Field("reward", &TaskItem::reward)
        .Field("receive", &TaskItem::receive)
        .Field("receiveHui", &TaskItem::receiveHui)
        .Field("planeIcon", &TaskItem::planeIcon)
        .Field("rewardImg", &TaskItem::rewardImg)
        .Field("progressImg", &TaskItem::progressImg)
        .Field("buttonImg", &TaskItem::buttonImg)
        .Field("rubySprite", &TaskItem::rubySprite)
        .Field("coinSprite", &TaskItem::coinSprite)
        .Field("grayBtn", &TaskItem::grayBtn)
        .Method("ReceiveClick", &TaskItem::ReceiveClick);
    // Based on SimpleCellView, not MonoBehaviour like TaskItem, so it is a list cell of the same
    // family as PlaneItem. The two task rows look alike but their names differ: the picture is
    // planeIcon there and plane here, and greenBtn exists only here. Data written for one does not
    // fit the other unchanged.
    reg.Class<AchievementItem>("AchievementItem")
        .Base<SimpleCellView>()
        .Field("title", &AchievementItem::title)
        .Field("detail", &AchievementItem::detail)
        .Field("progress", &AchievementItem::progress)
        .Field("reward", &AchievementItem::reward)
        .Field("receive", &AchievementItem::receive)
        .Field("receiveHui", &AchievementItem::receiveHui)
        .Field("plane", &AchievementItem::plane)
        .Field("rewardImg", &AchievementItem::rewardImg)
        .Field("progressImg", &AchievementItem::progressImg)
        .Field("buttonImg", &AchievementItem::buttonImg)
        .Field("rubySprite", &AchievementItem::rubySprite)
        .Field("coinSprite", &AchievementItem::coinSprite)
        .Field("grayBtn", &AchievementItem::grayBtn)
        .Field("greenBtn", &AchievementItem::greenBtn)
        .Method("ReceiveClick", &AchievementItem::ReceiveClick);
    // The two tab methods are registered separately and take the place of one method with a tab
    // number; a further tab needs its own method and its own entry.
    reg.Class<DailyTaskDialog>("DailyTaskDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("tasks", &DailyTaskDialog::tasks)
        .Field("scroller", &DailyTaskDialog::scroller)
        .Field("tip", &DailyTaskDialog::tip)
        .Field("taskPoint", &DailyTaskDialog::taskPoint)
        .Field("achievementPoint", &DailyTaskDialog::achievementPoint)
        .Field("tabBehaviour", &DailyTaskDialog::tabBehaviour)
        .Method("ShowTaskTab", &DailyTaskDialog::ShowTaskTab)
        .Method("ShowAchievementTab", &DailyTaskDialog::ShowAchievementTab);
}
