/*
 * Fills the engine's type registry with the home screen's components, giving each a name, a base
 * class and the fields and methods that can be reached by name. The entries are chained calls on
 * one shared registry object, and nothing is instantiated here. Dialogs that take typed arguments
 * when shown also enter a handler in ShowArgsRegistry, separately from their class entry.
 */
#include "home/board/HomeControllerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "home/audio/Music.h"
#include "home/board/HomeController.h"
#include "home/board/MainBaseDialog.h"
#include "home/board/MergePlane.h"
#include "home/board/PackButton.h"
#include "home/board/SceneHelpers.h"
#include "home/boosts/MainBuff.h"
#include "home/guide/UnlockExplore.h"
#include "ui/framework/ShowArgs.h"
#include "ui/framework/UIBehaviour.h"

// Templates and scenes find these classes by the names entered here, so this has to run before one
// that uses them is loaded.
void RegisterHomeControllerTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    // The compiler checks the member pointers but not the strings beside them: a removed member
    // fails to build, while a changed or mistyped string builds and leaves data that uses the old
    // name without a match. Taking the pointers from a free function also means the members must
    // be accessible outside their class.
    reg.Class<HomeController>("HomeController")
        .Base<engine::MonoBehaviour>()
        .Field("exploreBtn", &HomeController::exploreBtn)
        .Field("buyPrice", &HomeController::buyPrice)
        .Field("buyImage", &HomeController::buyImage)
        .Field("deleteBin", &HomeController::deleteBin)
        .Field("redPoint", &HomeController::redPoint)
        .Field("signRedPoint", &HomeController::signRedPoint)
        .Field("taskRedPoint", &HomeController::taskRedPoint)
        .Field("luckyRedPoint", &HomeController::luckyRedPoint)
        .Field("hLayout", &HomeController::hLayout)
        .Field("coin", &HomeController::coin)
        .Field("savingPot", &HomeController::savingPot)
        .Field("fiveRate", &HomeController::fiveRate)
        .Field("fingerTip", &HomeController::fingerTip)
        .Field("fingerBuy", &HomeController::fingerBuy)
        .Field("inputField", &HomeController::inputField)
        .Field("fiveRateBuff", &HomeController::fiveRateBuff)
        .Field("speedX2Buff", &HomeController::speedX2Buff)
        .Field("CanBuy", &HomeController::CanBuy)
        .Field("music", &HomeController::music)
        .Method("OnBuyClick", &HomeController::OnBuyClick)
        .Method("PlayGame", &HomeController::PlayGame)
        .Method("ShowSavingPotDialog", &HomeController::ShowSavingPotDialog)
        .Method("ShowTaskDialog", &HomeController::ShowTaskDialog)
        .Method("ShowSettingDialog", &HomeController::ShowSettingDialog)
        .Method("ShowShopDialog", &HomeController::ShowShopDialog)
        .Method("ShowLuckySpinDialog", &HomeController::ShowLuckySpinDialog)
        .Method("ShowRubyShop", &HomeController::ShowRubyShop)
        .Method("ShowSignDialog", &HomeController::ShowSignDialog)
        .Method("ShowSpeedX2Dialog", &HomeController::ShowSpeedX2Dialog)
        .Method("FeedbackClick", &HomeController::FeedbackClick);
    reg.Class<PackButton>("PackButton")
        .Base<engine::MonoBehaviour>()
        .Field("buttons", &PackButton::buttons)
        .Field("distance", &PackButton::distance)
        .Field("redPoint", &PackButton::redPoint)
        .Field("bg", &PackButton::bg)
        .Field("arrow", &PackButton::arrow)
        .Method("Click", &PackButton::Click);
    reg.Class<MainBaseDialog>("MainBaseDialog").Base<QuibUI::UIBehaviour>();
    // The registered name leaves out the UI namespace, so data refers to the bare name; the same
    // holds for ModGame below.
    reg.Class<UI::MainBGManager>("MainBGManager")
        .Base<engine::MonoBehaviour>()
        .Field("flower", &UI::MainBGManager::flower)
        .Field("word", &UI::MainBGManager::word)
        .Field("hide", &UI::MainBGManager::hide)
        .Method("onMainBoardCover", &UI::MainBGManager::onMainBoardCover)
        .Method("onMainBoardResume", &UI::MainBGManager::onMainBoardResume);
    reg.Class<FirstSceneController>("FirstSceneController").Base<engine::MonoBehaviour>();
    reg.Class<GameClient::ModGame>("ModGame").Base<engine::MonoBehaviour>().Method("StartGame", &GameClient::ModGame::StartGame);
    reg.Class<MergePlane>("MergePlane")
        .Base<QuibUI::UIBehaviour>()
        .Field("plane", &MergePlane::plane)
        .Field("level", &MergePlane::level)
        .Field("control", &MergePlane::control)
        .Field("harm", &MergePlane::harm)
        .Field("title", &MergePlane::title)
        .Field("stage", &MergePlane::stage)
        .Field("stageCamera", &MergePlane::stageCamera)
        .Method("AdClick", &MergePlane::AdClick)
        .Method("CloseDialog", &MergePlane::CloseDialog);
    // OnUIShowArgs takes an int and overrides no base hook, so it is entered here by its type.
    // MergePlane::Show packs the level as the single argument, and the two have to keep agreeing
    // on that type and count.
    QuibUI::ShowArgsRegistry::Register<MergePlane>(&MergePlane::OnUIShowArgs);
    reg.Class<UnlockExplore>("UnlockExplore")
        .Base<QuibUI::UIBehaviour>()
        .Field("icon", &UnlockExplore::icon)
        .Method("Skip", &UnlockExplore::Skip);
    QuibUI::ShowArgsRegistry::Register<UnlockExplore>(&UnlockExplore::OnUIShowArgs);
    // Unlike the two dialogs above, this class enters no typed show handler.
    reg.Class<ExploreHelp>("ExploreHelp").Base<QuibUI::UIBehaviour>().Field("finger", &ExploreHelp::finger);
}
