/*
 * Describes the battle's components to the engine's type registry, so that their fields and
 * methods can be found by name at run time. One function does it all: it returns early if it ran
 * before, calls the registrations it builds on, then adds the session, player, HUD and dialog
 * classes one after another. It also binds OverDialog's typed show handler. Members left out, such
 * as timers, tweens and flags, are run-time state that the classes manage themselves.
 */
#include "battle/session/BattleSessionTypes.h"

#include "battle/drops/DropTypes.h"
#include "battle/drops/MagnetController.h"
#include "battle/drops/PlayerBuffManager.h"
#include "battle/player/PauseMask.h"
#include "battle/player/PlayHelp.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerHpController.h"
#include "battle/player/PlayerWaitCircle.h"
#include "battle/player/ShellController.h"
#include "battle/screens/ChoosePlaneDialog.h"
#include "battle/screens/LevelDisPlayDialog.h"
#include "battle/screens/LuckyPrizeDialog.h"
#include "battle/screens/OverDialog.h"
#include "battle/screens/PlayHelpDialog.h"
#include "battle/screens/UITopScore.h"
#include "battle/session/GameManager.h"
#include "battle/session/ModPlayer.h"
#include "engine/core/TypeRegistry.h"
#include "ui/framework/ShowArgs.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/widgets/GridListWidgets.h"

namespace Game {

// Can be called repeatedly. A new component of this group needs an entry here, and so does a new
// field or click method that has to be reachable by name; leaving one out gives no compile error.
void RegisterBattleSessionTypes() {
    auto& reg = engine::TypeRegistry::Get();
    // GameManager serves as the marker for the whole group, so its entry must stay in this
    // function and must not be registered elsewhere first, or everything below would be skipped.
    if (reg.Of<GameManager>()) return;
    // These run first because classes below name bases such as UIBehaviour, SimpleScroller and
    // SimpleCellView that this function does not register itself.
    RegisterDropTypes();
    RegisterUIFrameworkTypes();
    RegisterGridListWidgets();
    using engine::MonoBehaviour;
    // The strings are the names the registry knows, independent of the C++ identifiers. Renaming a
    // member in code leaves its string valid; changing the string breaks whatever looks it up, and
    // the compiler will not notice.
    reg.Class<GameManager>("GameManager")
        .Base<MonoBehaviour>()
        .Field("upWeaponOnPause", &GameManager::upWeaponOnPause)
        .Method("ClickOnUpWeapon", &GameManager::ClickOnUpWeapon)
        .Method("ShowWinDialog", &GameManager::ShowWinDialog)
        .Method("ShowLoseDialog", &GameManager::ShowLoseDialog);
    reg.Class<ModPlayer>("ModPlayer").Base<MonoBehaviour>();
    // This type lives in namespace GameClient, yet its registered name is bare. Names carry no
    // namespace here, so they have to differ across all of them.
    reg.Class<GameClient::PlayClient>("PlayClient").Base<MonoBehaviour>().Field("Enemy", &GameClient::PlayClient::Enemy);
    // CheckHelp is the one Player method reachable by name. StopShoot and BeCrushByEnemy, which
    // the boss links use, are called directly from C++ and need no entry.
    reg.Class<Player>("Player")
        .Base<MonoBehaviour>()
        .Field("normal", &Player::normal)
        .Field("left", &Player::left)
        .Field("right", &Player::right)
        .Field("MoveSpeed", &Player::MoveSpeed)
        .Field("Hp", &Player::Hp)
        .Field("mainPlane", &Player::mainPlane)
        .Field("otherPlanes", &Player::otherPlanes)
        .Field("weaponController", &Player::weaponController)
        .Field("flyInMove", &Player::flyInMove)
        .Field("flyInScale", &Player::flyInScale)
        .Method("CheckHelp", &Player::CheckHelp);
    reg.Class<PlayerHpController>("PlayerHpController")
        .Base<MonoBehaviour>()
        .Field("hpObj", &PlayerHpController::hpObj)
        .Field("hard", &PlayerHpController::hard)
        .Field("hpLabel", &PlayerHpController::hpLabel);
    reg.Class<PauseMask>("PauseMask")
        .Base<MonoBehaviour>()
        .Field("mask", &PauseMask::mask)
        .Field("tip", &PauseMask::tip)
        .Field("maskAlpha", &PauseMask::maskAlpha);
    reg.Class<PlayerWaitCircle>("PlayerWaitCircle")
        .Base<MonoBehaviour>()
        .Field("waitCircle", &PlayerWaitCircle::waitCircle)
        .Method("ShowWaitCircleByBegin", &PlayerWaitCircle::ShowWaitCircleByBegin);
    reg.Class<ShellController>("ShellController").Base<MonoBehaviour>().Field("shell", &ShellController::shell);
    reg.Class<Rb2DFollowTarget>("Rb2DFollowTarget").Base<MonoBehaviour>().Field("target", &Rb2DFollowTarget::target);
    // Three buff durations are listed, but scene objects and remaining-time displays only for
    // bullet and shell; the magnet has just its duration here.
    reg.Class<PlayerBuffManager>("PlayerBuffManager")
        .Base<MonoBehaviour>()
        .Field("bulletBuffTime", &PlayerBuffManager::bulletBuffTime)
        .Field("shellBuffTime", &PlayerBuffManager::shellBuffTime)
        .Field("magnetBuffTime", &PlayerBuffManager::magnetBuffTime)
        .Field("bulletBuffObj", &PlayerBuffManager::bulletBuffObj)
        .Field("shellBuffObj", &PlayerBuffManager::shellBuffObj)
        .Field("bulletRemainTimer", &PlayerBuffManager::bulletRemainTimer)
        .Field("shellRemainTimer", &PlayerBuffManager::shellRemainTimer)
        .Method("GivenMagnetBuff", &PlayerBuffManager::GivenMagnetBuff);
    reg.Class<MagnetController>("MagnetController")
        .Base<MonoBehaviour>()
        .Field("magnet", &MagnetController::magnet)
        .Field("radius", &MagnetController::radius);
    // The C++ parent is the template Singleton<UITopScore>, but the entry names MonoBehaviour as
    // the base. No methods are listed, since the counters are changed by C++ calls and the score
    // event.
    reg.Class<UITopScore>("UITopScore")
        .Base<MonoBehaviour>()
        .Field("scoreText", &UITopScore::scoreText)
        .Field("coinText", &UITopScore::coinText)
        .Field("CoinIcon", &UITopScore::CoinIcon)
        .Field("diamondText", &UITopScore::diamondText)
        .Field("diamondIcon", &UITopScore::diamondIcon)
        .Field("levelProgress", &UITopScore::levelProgress)
        .Field("sliderFg", &UITopScore::sliderFg)
        .Field("progressDes", &UITopScore::progressDes)
        .Field("hideByFlyObj", &UITopScore::hideByFlyObj);

    // NowIndex and inCold are left out on purpose of use: they follow the player's scrolling and
    // are not settings. The two arrow handlers are listed so that they can be found by name.
    reg.Class<LevelChooseScroller>("LevelChooseScroller")
        .Base<SimpleScroller>()
        .Field("leftObj", &LevelChooseScroller::leftObj)
        .Field("snapper", &LevelChooseScroller::snapper)
        .Method("OnLeftClick", &LevelChooseScroller::OnLeftClick)
        .Method("OnRightClick", &LevelChooseScroller::OnRightClick);
    reg.Class<LevelItemCell>("LevelItemCell")
        .Base<SimpleCellView>()
        .Field("icon", &LevelItemCell::icon)
        .Field("levelLabel", &LevelItemCell::levelLabel)
        .Field("circleFrame", &LevelItemCell::circleFrame)
        .Field("lockObj", &LevelItemCell::lockObj)
        .Field("bossObj", &LevelItemCell::bossObj);
    reg.Class<PlayHelp>("PlayHelp").Base<engine::MonoBehaviour>().Field("content", &PlayHelp::content);
    // The entry goes straight to UIBehaviour although the class derives from
    // HelpOverlay<PlayHelpDialog>. The finger field comes from that template layer and is
    // therefore listed here along with the dialog's own blocker.
    reg.Class<PlayHelpDialog>("PlayHelpDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("finger", &PlayHelpDialog::finger)
        .Field("blocker", &PlayHelpDialog::blocker);
    // The three energy numbers are registered fields, not constants, so the header's 30, 6 and 5
    // are only defaults. With those, full energy pays for 30 / 6 = 5 plays and refills from zero
    // in 30 * 5 = 150 minutes.
    reg.Class<LevelDisPlayDialog>("LevelDisPlayDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("scroller", &LevelDisPlayDialog::scroller)
        .Field("restStrenthLabel", &LevelDisPlayDialog::restStrenthLabel)
        .Field("energyDesLabel", &LevelDisPlayDialog::energyDesLabel)
        .Field("dailyStrength", &LevelDisPlayDialog::dailyStrength)
        .Field("costStrengthOneTime", &LevelDisPlayDialog::costStrengthOneTime)
        .Field("TimeRecoverOneStrength", &LevelDisPlayDialog::TimeRecoverOneStrength)
        .Field("desLabel", &LevelDisPlayDialog::desLabel)
        .Field("topArea", &LevelDisPlayDialog::topArea)
        .Field("bottomArea", &LevelDisPlayDialog::bottomArea)
        .Field("GMTextLevel", &LevelDisPlayDialog::GMTextLevel)
        .Field("GMTextPlane", &LevelDisPlayDialog::GMTextPlane)
        .Method("OnPlayClick", &LevelDisPlayDialog::OnPlayClick)
        .Method("OnChoosePlaneClick", &LevelDisPlayDialog::OnChoosePlaneClick)
        .Method("OnBuyEnergyClick", &LevelDisPlayDialog::OnBuyEnergyClick)
        .Method("OnBackClick", &LevelDisPlayDialog::OnBackClick);

    // The choose and try buttons are fields of this scroller, while the methods ChooseClick and
    // OnTryBtnClick are registered on ChoosePlaneDialog below. A change to either button therefore
    // touches both entries.
    reg.Class<PlaneChooseScroller>("PlaneChooseScroller")
        .Base<SimpleScroller>()
        .Field("desLabel", &PlaneChooseScroller::desLabel)
        .Field("chooseBtn", &PlaneChooseScroller::chooseBtn)
        .Field("tryBtn", &PlaneChooseScroller::tryBtn)
        .Field("snapper", &PlaneChooseScroller::snapper);
    reg.Class<ChoosePlaneItem>("ChoosePlaneItem")
        .Base<SimpleCellView>()
        .Field("plane", &ChoosePlaneItem::plane)
        .Field("level", &ChoosePlaneItem::level)
        .Field("control", &ChoosePlaneItem::control)
        .Field("harm", &ChoosePlaneItem::harm);
    reg.Class<ChoosePlaneDialog>("ChoosePlaneDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("scroller", &ChoosePlaneDialog::scroller)
        .Method("ChooseClick", &ChoosePlaneDialog::ChooseClick)
        .Method("OnTryBtnClick", &ChoosePlaneDialog::OnTryBtnClick);

    // iconTrans, mapIcon and LevelText are lists indexed by strip slot and must keep the same
    // order. LevelText may be shorter than mapIcon: slots past its end get a picture but no
    // number. stripStep has to be set here for the strip to slide, as its default is 0.
    reg.Class<OverDialog>("OverDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("diamondLabel", &OverDialog::diamondLabel)
        .Field("coinLabel", &OverDialog::coinLabel)
        .Field("iconTrans", &OverDialog::iconTrans)
        .Field("mapIcon", &OverDialog::mapIcon)
        .Field("LevelText", &OverDialog::LevelText)
        .Field("leftDir", &OverDialog::leftDir)
        .Field("moveTopAnim", &OverDialog::moveTopAnim)
        .Field("stripStep", &OverDialog::stripStep)
        .Field("winTitle", &OverDialog::winTitle)
        .Field("loseTitle", &OverDialog::loseTitle)
        .Method("OnBackClick", &OverDialog::OnBackClick)
        .Method("LuckyPrizeClick", &OverDialog::LuckyPrizeClick);
    // OverDialog takes a plain bool instead of overriding OnUIShow, and this line connects the
    // two. The handler's parameters must match what Show packs into ShowArgs, so change both
    // together. LuckyPrizeDialog overrides OnUIShow and needs no such line.
    QuibUI::ShowArgsRegistry::Register<OverDialog>(&OverDialog::OnUIShowArgs);
    // Only the close handler is listed; the spin starts from OnUIShow by itself, and the
    // multiplier is not exposed by name.
    reg.Class<LuckyPrizeDialog>("LuckyPrizeDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("content", &LuckyPrizeDialog::content)
        .Field("coinObj", &LuckyPrizeDialog::coinObj)
        .Field("amountText", &LuckyPrizeDialog::amountText)
        .Method("OnCloseClick", &LuckyPrizeDialog::OnCloseClick);
}

}  // namespace Game
