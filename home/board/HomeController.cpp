/*
 * Drives the home HUD: buying planes, tutorial gating of the buy button, idle finger hints, queued
 * dialogs, red dots and the hand-over to a battle. Start leads to InitGame, which publishes this
 * controller through function links that the board, the player record and the combat code call,
 * then restores the board and pays the return reward. Work that has to wait runs in routines and
 * timers, where counters and flags make overlapping requests collapse into one. OnDestroy takes
 * the links and event subscriptions down again, so a link added in LinkBoard needs its counterpart
 * there.
 */
#include "home/board/HomeController.h"

#include <charconv>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/TimeUtil.h"
#include "foundation/core/Timer.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/audio/Music.h"
#include "home/board/AirPlane.h"
#include "home/board/BoardLinks.h"
#include "home/board/MergePlane.h"
#include "home/board/PackButton.h"
#include "home/guide/UnlockExplore.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "home/board/PlaneSprite.h"
#include "home/board/TutorialStep.h"
#include "home/guide/GuideManager.h"
#include "battle/home_combat/HomeCombatLinks.h"
#include "data/economy/Utils.h"
#include "home/boosts/AutoMergeHelp.h"
#include "home/boosts/MainBuff.h"
#include "home/boosts/NoMoneyDialog.h"
#include "home/boosts/OfflineEarning.h"
#include "home/boosts/SpeedX2Controller.h"
#include "home/boosts/SpeedX2Dialog.h"
#include "home/boosts/SpeedX2Help.h"
#include "data/tables/GameConfigLoader.h"
#include "data/record/GameData.h"
#include "data/tables/RankData.h"
#include "data/events/CurrencyController.h"
#include "data/events/EventManager.h"
#include "data/lucky_spin/LuckySpinService.h"
#include "data/services/Services.h"
#include "data/rank/RankManager.h"
#include "data/sign_in/DailySign.h"
#include "data/tasks/DailyTask.h"
#include "platform/client/Client.h"
#include "platform/modules/QuibGameCenter.h"
#include "platform/native/NativeModule.h"
#include "ui/framework/HudSpace.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace {
constexpr std::string_view kLog = "HomeController";
constexpr const char* kSpeedAnimationTemplate = "UI/SpeedAnimation";
// The first task check, the task listener and the speed-x2 gauge wait this long after InitGame.
constexpr float kTaskCheckDelay = 0.1f;
constexpr float kFingerMove = 0.8f;
constexpr float kFingerPause = 0.1f;
constexpr float kFingerPulse = 0.3f;
constexpr float kMusicStopDelay = 0.2f;
constexpr float kBinPunch = 1.2f;
constexpr float kBinPunchTime = 0.5f;

// An empty reference is skipped, so a HUD template may leave out a dot, finger or button without
// breaking its callers.
void SetShown(const engine::Ref<engine::GameObject>& go, bool show) {
    if (engine::GameObject* o = go.get()) o->SetActive(show);
}
}  // namespace

// With no menu or no top page the answer is false, so ScreenIsFree then depends on the held plane
// alone.
bool HomeController::IsDialogShowed() {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    QuibUI::UIPage* page = menu ? menu->TopPage() : nullptr;
    return page && page->GroupCount() > 1;
}

namespace {
// What the home screen remembers across scene loads for the rest of the run.
struct HomeRunState {
    // Holds a battle's PlayGameTime rather than a yes/no flag, so a later battle with another
    // start time is paid without any reset.
    int64_t rewardPaidFor = 0;
};
}  // namespace

// The value belongs to the world's service, not to the controller, so it survives a rebuilt HUD. A
// current world must exist when this is called.
int64_t& HomeController::RewardPaidFor() { return engine::World::Current()->Service<HomeRunState>().rewardPaidFor; }

bool HomeController::PlaneIsPress() { return BoardLinks::Get().PlaneIsPress; }

void HomeController::OnAwake() { _coinEffect = engine::Resources::Load<engine::Template>(kCoinEffectTemplate); }

// A named type instead of a lambda, because OwnsGuideLink has to recognise this callable inside
// the std::function by its type and then by its owner.
struct HomeController::GuideFallback {
    engine::Ref<HomeController> self;
    const HomeController* owner;  // who installed it (the reference is empty once it is destroyed)
    void operator()(float delay) const {
        if (HomeController* h = self.get()) h->UpdateTutorialAfter(delay);
    }
};

// Fills the links through which other code reaches the screen. The closures that need the
// controller hold a reference and test it on each call, so a call that comes after the controller
// is gone does nothing or returns an empty result.
void HomeController::LinkBoard() {
    BoardLinks& links = BoardLinks::Get();
    engine::Ref<HomeController> self(this);
    links.isDialogShowed = [] { return IsDialogShowed(); };
    links.hideTip = [self](AirPlane* plane) {
        if (HomeController* h = self.get()) h->HideTip(plane);
    };
    links.getTip = [self] {
        if (HomeController* h = self.get()) h->GetTip();
    };
    links.showMergeNewPlane = [self](int level) {
        if (HomeController* h = self.get()) h->ShowMergeNewPlane(level);
    };
    links.showCoinEffect = [self] {
        if (HomeController* h = self.get()) h->ShowCoinEffect();
    };
    // A missing or hidden bin gives no position at all, so the caller can tell "no bin" from a
    // real point. The HUD position is converted because the board works in world space.
    links.deleteBinPosition = [self]() -> std::optional<engine::Vector3> {
        HomeController* h = self.get();
        engine::GameObject* bin = h ? h->deleteBin.get() : nullptr;
        if (!bin || !bin->activeInHierarchy()) return std::nullopt;
        return UI::HudToWorld(bin->transform());
    };
    links.showNoMoney = [] { NoMoneyDialog::Show(); };
    GameData::HomeLinks& home = GameData::Home();
    home.updatePrice = [self] {
        if (HomeController* h = self.get()) h->UpdatePrice();
    };
    home.setShopRedPoint = [self](bool show) {
        if (HomeController* h = self.get()) h->SetShopRedPoint(show);
    };
    home.isScreenFree = [] { return ScreenIsFree(); };
    // Without a guide on the screen the controller still moves the tutorial's buy steps along, so
    // that a blocked buy button comes back at its step.
    if (!links.guideUpdateAfter) links.guideUpdateAfter = GuideFallback{self, this};
    Game::HomeCombatLinks& combat = Game::HomeCombatLinks::Get();
    combat.coinTarget = [self]() -> engine::Transform* {
        HomeController* h = self.get();
        return h ? h->coin.get() : nullptr;
    };
    combat.savingPotTarget = [self]() -> engine::Transform* {
        HomeController* h = self.get();
        return h ? h->savingPot.get() : nullptr;
    };
    // Without a rank row the rate is zero, not an error. The row is looked up on every call, so a
    // rank change is picked up.
    home.offlineEarningRate = [] {
        const RankData* row = CurrentRank();
        return row ? row->OfflineEarning : engine::Decimal::Zero;
    };
    home.showOfflineEarning = [](int64_t seconds, engine::Decimal rate) { OfflineEarning::Show(seconds, rate); };
}

// The fitter is cached before InitGame because UpdatePrice, called from there, uses it. The
// fingers are hidden first so that they stay unseen until a hint runs.
void HomeController::Start() {
    if (engine::Text* price = buyPrice.get()) _buyPriceContentSize = price->gameObject()->GetComponent<engine::ContentSizeFitter>();
    SetShown(fingerTip, false);
    SetShown(fingerBuy, false);
    InitGame();
}

// The order matters: the guide comes before LinkBoard, the links before the board work that may
// call them, and the restored board before the reward and the first hint check.
void HomeController::InitGame() {
    // Until the tutorial is done the guide stands beside the HUD; placed first, it is the board's
    // guide link from the start.
    GuideManager* guide = nullptr;
    // A missing record counts as "no guide" here; the rest of the start-up still runs, with its
    // own null checks.
    if (GameData* d = GameData::Ins(); d && !d->IsGuideDone()) {
        engine::GameObject* go = engine::Instantiate(std::string_view(GuideManager::kTemplate), transform()->parent());
        if (go) {
            go->transform()->SetAsLastSibling();
            guide = go->GetComponent<GuideManager>();
        }
        if (!guide) engine::Log::Warning(kLog, "no guide template \"{}\": the tutorial shows no hands", GuideManager::kTemplate);
    }
    // The tutorial fallback goes only into an empty link, so this call has to follow the creation
    // of the guide.
    LinkBoard();
    SetShown(signRedPoint, DailySign::CanSign());
    LuckySpinService& spin = Services::LuckySpin();
    spin.timerHost = this;
    // The callback captures a plain this, which is why the returned id is kept and unsubscribed in
    // OnDestroy.
    _spinListener = spin.redPointChanged.Subscribe([this] { LuckySpinRedPoint(); });
    // The subscription reports later changes; this call sets the dot for the state at start.
    LuckySpinRedPoint();
    Timer::Schedule(this, kTaskCheckDelay, [this] {
        CheckTaskRedPoint();
        _taskListener = GameClient::EventListener::Bind(this, &HomeController::TaskComplete);
        Game::EventManager::TaskComplete().Register(_taskListener);
        // Set together with the registration. If the HUD is destroyed within the first 0.1 s,
        // OnDestroy sees false and does not remove a listener that was not registered.
        _listening = true;
        SetSpeedX2Buff(static_cast<float>(SpeedX2Controller::StoredSurplusTime()));
    });
    ParkingManager* board = ParkingManager::Ins();
    if (board) board->SpawnPlaces();
    else engine::Log::Error(kLog, "no board in the scene: nothing to buy or merge");
    UpdatePrice();
    GameData* data = GameData::Ins();
    SetShopRedPoint(data && data->ShopRedPoint());
    if (Music* music = Music::Ins()) music->UpdateSetting();
    SetShown(exploreBtn, data && data->ExploreHelp);
    // LastFlyerTime acts as an end time: 90 s ahead of now starts the gauge at 90, while 30 s in
    // the past gives -30, which SetFiveRateBuff ignores.
    if (data) SetFiveRateBuff(static_cast<float>(data->LastFlyerTime - UI::TimeUtil::Timestamp()));
    CheckAutoMerge();
    Vorlash::Utils::ShowBanner(false);
    LoadGame();
    AddReward();
    GetTip();
    // A tutorial interrupted by a restart resumes at the step its flags select.
    if (OwnsGuideLink() && data && !data->IsGuideDone()) UpdateTutorialAfter(kGuideDelay);
    // The delay lets the start-up below and around it finish before the guide picks its step.
    if (guide) guide->UpdateAfter(kGuideDelay);
    // A cold start is a return to the game too.
    if (data) data->CheckOfflineEarnAtStart();
}

// Undoes InitGame and LinkBoard. The links are plain shared slots, so they are cleared one by one.
void HomeController::OnDestroy() {
    // The spin service is reached only while a world is current; during the world's own teardown
    // there may be none.
    if (engine::World::Current()) Services::LuckySpin().redPointChanged.Unsubscribe(_spinListener);
    if (_listening) Game::EventManager::TaskComplete().Remove(_taskListener);
    _listening = false;
    // Links that still point here would outlive the screen.
    BoardLinks& links = BoardLinks::Get();
    links.isDialogShowed = nullptr;
    links.hideTip = nullptr;
    links.getTip = nullptr;
    links.showMergeNewPlane = nullptr;
    links.showCoinEffect = nullptr;
    links.deleteBinPosition = nullptr;
    links.showNoMoney = nullptr;
    // A guide that took the link over keeps it.
    if (OwnsGuideLink()) links.guideUpdateAfter = nullptr;
    GameData::HomeLinks& home = GameData::Home();
    home.updatePrice = nullptr;
    home.setShopRedPoint = nullptr;
    home.isScreenFree = nullptr;
    Game::HomeCombatLinks& combat = Game::HomeCombatLinks::Get();
    combat.coinTarget = nullptr;
    combat.savingPotTarget = nullptr;
    home.offlineEarningRate = nullptr;
    home.showOfflineEarning = nullptr;
}

// A rebuilt HUD can meet a board that is already loaded; loading is then skipped, but this
// controller is still marked as loaded so that its SaveGame works.
void HomeController::LoadGame() {
    ParkingManager* board = ParkingManager::Ins();
    if (!board) return;
    if (!board->isBoardLoaded()) board->LoadBoard();
    _isLoadData = true;
}

// Refuses to save until LoadGame has run with a board, otherwise an empty board could replace the
// stored one.
void HomeController::SaveGame() {
    if (!_isLoadData) return;
    if (ParkingManager* board = ParkingManager::Ins()) board->SaveBoard();
}

// Prefers the row held by the rank feature and falls back to the config table. The result may
// still be null, when there are no tables or the table has no row for the stored level, so callers
// must test it.
const RankData* HomeController::CurrentRank() {
    const RankManager* rank = RankManager::Ins();
    const RankData* row = rank ? rank->NowRankData : nullptr;
    if (!row && GameConfigLoader::Ins()) {
        // The rank feature is not in the scene: the stored rank's row.
        const auto& table = GameConfigLoader::Ins()->RankData;
        // A player with no stored rank is treated as level 1.
        const int level = QuibPlugin::PlayerPrefsAES::GetInt(RankManager::kRankLevelKey, 1);
        row = table.Find(level);
    }
    return row;
}

// Pays for the time since the last battle began. Zero in PlayGameTime means no battle has been
// started, so there is nothing to pay.
void HomeController::AddReward() {
    GameData* data = GameData::Ins();
    if (!data || data->PlayGameTime == 0) return;
    // The HUD may be built again while the scene lives (a language change): the same battle pays once.
    if (RewardPaidFor() == data->PlayGameTime) return;
    // Marked before the row and time checks below, so a battle is considered once per run
    // whichever way this method ends.
    RewardPaidFor() = data->PlayGameTime;
    const RankData* row = CurrentRank();
    if (!row) {
        engine::Log::Warning(kLog, "no rank row: no return reward");
        return;
    }
    const int64_t seconds = UI::TimeUtil::Timestamp() - data->PlayGameTime;
    // A clock set back can make the difference negative; nothing is paid then, and no coins are
    // taken.
    if (seconds <= 0) return;
    // The float constant converts as the decimal type converts a float (seven digits: 0.2), never
    // through a double (0.200000002980232).
    data->AddCoin(engine::Decimal(seconds) * engine::Decimal(kRewardShare) * row->OfflineEarning);
}

// Maps a one-based unlocked level to a zero-based plane index. Levels up to 5 give 0, 6 gives 1, 7
// gives 1, 8 gives 2, 9 gives 2 and 10 gives 3. The growing lag makes the index pause at 7 and 9
// but never fall, so the button does not drop back to a lower plane.
int HomeController::BuyIndexFor(int u) {
    if (u <= kBuyLagLowUntil) return std::max(u - kBuyLagLow, 0);
    if (u <= kBuyLagMidUntil) return u - kBuyLagMid;
    return u - kBuyLagHigh;
}

// Recomputes what the buy button sells from the unlocked level, then redraws its picture and
// price. Call it after anything that changes that level or a price.
void HomeController::UpdatePrice() {
    GameData* data = GameData::Ins();
    if (!data) return;
    const int index = BuyIndexFor(data->UnlockPlaneLevel());
    // OnBuyClick and CanBuyPlane read this stored index, so what is shown and what is sold stay
    // the same plane.
    data->CurrentPlaneIndex = index;
    if (engine::Image* image = buyImage.get()) {
        if (PlaneSprite* sprites = PlaneSprite::Ins()) image->SetSprite(sprites->GetSpriteByIndex(index));
        image->SetNativeSize();
    }
    if (engine::Text* price = buyPrice.get()) price->SetText(Vorlash::Utils::FormatCoin(Vorlash::Utils::GetPrice(index), 2));
    // The price's width follows its text, and the row centres icon and price again.
    if (engine::ContentSizeFitter* fitter = _buyPriceContentSize.get()) fitter->SetLayoutHorizontal();
    if (engine::HorizontalLayoutGroup* layout = hLayout.get())
        engine::LayoutRebuilder::MarkLayoutForRebuild(layout->rectTransform());
}

// CanBuy is the tutorial's lock: while it is false a click is dropped without sound or message.
void HomeController::OnBuyClick() {
    if (!CanBuy) return;
    BoardLinks::PlaySound("Buy");
    GameData* data = GameData::Ins();
    if (!data) return;
    engine::InputField* field = inputField.get();
    // The ordinary purchase is taken when the input field is missing, hidden or empty; only a
    // visible field with text leads to the developer spawn.
    if (!field || !field->gameObject()->activeInHierarchy() || field->text().empty()) {
        CheckAndSpawnNewPlane(data->CurrentPlaneIndex, false, false, false);
    } else {
        // Developer spawn: the level typed in the field.
        ParkingManager* board = ParkingManager::Ins();
        ParkingPlace* place = board ? board->GetEmptyPlace() : nullptr;
        if (!place) {
            CommonTip::Show(LocalizedUtil::t("NoParkingPlace" + GameData::Config().OtherVer.value_or("")));
            return;
        }
        const std::string& text = field->text();
        int level = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), level);
        // The whole text has to be a number: "12" is accepted and spawns index 11, while "12a"
        // stops at the "a" and is refused. An overflowing number fails through the error code.
        const bool number = r.ec == std::errc() && r.ptr == text.data() + text.size();
        // The range test stands before the spawn in the condition, so an index outside the sprite
        // list never reaches the board.
        if (!number || level < 1 || level > PlaneSprite::LevelCount() || !SpawnAPlane(level - 1, place, false))
            CommonTip::Show("请输入正确的等级!");
    }
    // The tutorial has two rounds of two buys. In the first round the count reaches 2 and sets
    // BuyHelp1; UpdateTutorial resets the count at the second-buy step; the next time it reaches
    // 2, BuyHelp2 is set and this block is no longer entered.
    if (!data->BuyHelp2) {
        const int c = Vorlash::Utils::GetBuyedPlane() + 1;
        Vorlash::Utils::SetBuyedPlane(c);
        if (c > 1) {
            CanBuy = false;
            // Tests BuyHelp1 before the next line sets it. Swapped, the first round would complete
            // both flags at once.
            if (data->BuyHelp1) data->BuyHelp2 = true;
            data->BuyHelp1 = true;
            BoardLinks& links = BoardLinks::Get();
            if (links.hideGuides) links.hideGuides();
            // The button comes back at the next buy step (or the tutorial's end), not now.
            if (links.guideUpdateAfter) links.guideUpdateAfter(kGuideDelay);
            else UpdateTutorialAfter(kGuideDelay);
        }
    }
}

// The common entry for buying or granting a plane. It pays with diamonds, coins or nothing
// (adFree), and delivers either a plane or a box. A null result does not mean failure: box and
// diamond purchases return null when they succeed as well.
AirPlane* HomeController::CheckAndSpawnNewPlane(int index, bool hasBox, bool useRuby, bool adFree) {
    HideClickTip();
    ParkingManager* board = ParkingManager::Ins();
    GameData* data = GameData::Ins();
    // The free place is looked for before any payment, so a full board costs nothing whichever way
    // the player pays.
    ParkingPlace* place = board ? board->GetEmptyPlace() : nullptr;
    if (!place || !data) {
        CommonTip::Show(LocalizedUtil::t("NoParkingPlace" + GameData::Config().OtherVer.value_or("")));
        return nullptr;
    }
    if (useRuby) {
        const int p = Vorlash::Utils::GetPriceRuby(index);
        // Having exactly the price is enough. Both outcomes return null, since a diamond purchase
        // arrives in a box.
        if (Game::CurrencyController::GetRuby() >= p) {
            // Charged only for a box that stands on the board.
            if (!SpawnABox(place, index, false, kBoughtBoxOpenSeconds)) return nullptr;
            Game::CurrencyController::ChangeRuby(-p);
            board->SaveNow();
            CommonTip::Show(LocalizedUtil::t("SuccessfulPurchase"));
            BoardLinks::SendEvent("钻石消耗途径", "购买飞龙", static_cast<int64_t>(p));
        } else {
            CommonTip::Show(LocalizedUtil::t("NoEnoughDiamonds"));
        }
        return nullptr;
    }
    AirPlane* plane = nullptr;
    if (!hasBox && !adFree) {
        // A plane for coins is the board's purchase, whichever button asked for it.
        plane = board->BuyPlane(index);
        if (!plane) return nullptr;
    } else {
        // Read before SetPrice is called further down, so the amount tested, charged and, if need
        // be, refunded is the same.
        const engine::Decimal price = Vorlash::Utils::GetPrice(index);
        // This check picks the message; the DecreaseCoin call after it does the charging and can
        // still refuse.
        if (!adFree && data->GetTotalCoin() < price) {
            if (data->ExploreHelp) NoMoneyDialog::Show();
            else CommonTip::Show(LocalizedUtil::t("CoinNotEnough"));
            return nullptr;
        }
        if (!adFree && !data->DecreaseCoin(price)) return nullptr;
        // Here the coins are taken before the box is made, the reverse of the diamond path, so a
        // failed box has to give them back. An adFree box took nothing and returns nothing.
        if (hasBox && !SpawnABox(place, index, false, kBoughtBoxOpenSeconds)) {
            if (!adFree) data->AddCoin(price);  // no box, no charge
            return nullptr;
        }
        Vorlash::Utils::SetPrice(index, hasBox);
        if (hasBox) {
            CommonTip::Show(LocalizedUtil::t("SuccessfulPurchase"));
        } else {
            // Reached only for adFree without a box, because coin purchases without a box went
            // through BuyPlane above.
            plane = SpawnAPlane(index, place, false);
            BoardLinks::SendEvent("快速购买", "解锁等级", std::to_string(data->UnlockPlaneLevel()));
        }
        board->SaveNow();
        // Follows SetPrice so that the button shows the price now in force; the hint check comes
        // after it because CanBuyPlane depends on the same price.
        UpdatePrice();
        GetTip();
    }
    // The free-upgrade offer needs a real plane, so boxes, which leave plane null, never trigger
    // it, while an adFree plane may. The link is tested because the feature that fills it may be
    // absent.
    const auto& freeUpgrade = BoardLinks::Get().showFreeUpgrade;
    if (plane && freeUpgrade && data->UnlockPlaneLevel() >= GameData::FreeLevel() && !PauseTip &&
        Vorlash::Utils::GetRandom(kFreeUpgradeChance) && Vorlash::Utils::IsGuideDone())
        freeUpgrade(index, plane, false, 1);
    return plane;
}

// Answers for the plane the button currently sells: enough coins and a free place. CheckTip uses
// it to decide whether to point at the button.
bool HomeController::CanBuyPlane() const {
    GameData* data = GameData::Ins();
    ParkingManager* board = ParkingManager::Ins();
    return data && board && data->GetTotalCoin() >= Vorlash::Utils::GetPrice(data->CurrentPlaneIndex) &&
           board->GetEmptyPlace() != nullptr;
}

AirPlane* HomeController::SpawnAPlane(int planeIndex, ParkingPlace* parkPlace, bool scaleUp) {
    ParkingManager* board = ParkingManager::Ins();
    return board ? board->SpawnAPlane(planeIndex, parkPlace, scaleUp) : nullptr;
}

// The spawn link's own result is not used. Success is read from the place afterwards, and callers
// rely on that to charge or refund.
bool HomeController::SpawnABox(ParkingPlace* parkPlace, int planeIndex, bool higherBox, float openTime) {
    const auto& spawn = BoardLinks::Get().spawnBox;
    if (!spawn) {
        engine::Log::Warning(kLog, "no gift-box feature in the scene: no box for plane {}", planeIndex + 1);
        return false;
    }
    spawn(parkPlace, planeIndex, higherBox, openTime);
    ParkingManager* board = ParkingManager::Ins();
    // When the box fills the last free place, a finger pointing at the buy button would invite a
    // purchase that must be refused, so it is taken away.
    if (_clickTipIsRun && board && !board->GetEmptyPlace()) HideClickTip();
    if (parkPlace && parkPlace->GetBox()) return true;
    engine::Log::Error(kLog, "no box could be made for plane {}", planeIndex + 1);
    return false;
}

// With 10 unlocked, a = 2 and b = 5, the draw is Range(5, 9) less one, since levels count from one
// and indices from zero. Near the start, where 10 would be 2, u - a falls below 1 and index 0 is
// returned. b should not be smaller than a, or the bounds cross.
int HomeController::GetBuyIndex(int a, int b) {
    GameData* data = GameData::Ins();
    const int u = data ? data->UnlockPlaneLevel() : 1;
    if (u - a < 1) return 0;
    const int low = std::max(u - b, 1);
    return engine::Random::Range(low, u - a + 1) - 1;
}

// ---- Tutorial buy steps ----

bool HomeController::OwnsGuideLink() {
    // target() gives null for an empty link and for a callable of another type, such as one a
    // guide installed. The owner is compared as a plain address, which still works while this
    // object is being destroyed.
    const GuideFallback* ours = BoardLinks::Get().guideUpdateAfter.target<GuideFallback>();
    return ours && ours->owner == this;
}

void HomeController::UpdateTutorialAfter(float delay) { StartCoroutine(UpdateTutorial(delay)); }

engine::Routine HomeController::UpdateTutorial(float delay) {
    // Counts the requests still waiting. Three close together raise it to 3; they wake to 2, 1 and
    // 0, and the one that reaches 0 goes on.
    ++_tutorialChecks;
    co_await engine::WaitForSeconds(delay);
    // Only the last of several close requests acts.
    if (--_tutorialChecks != 0) co_return;
    while (IsDialogShowed()) co_await engine::WaitForSeconds(delay);
    // Looked up after the waits, since the tutorial may have moved on or finished while a dialog
    // was open.
    GameData* data = GameData::Ins();
    if (!data || data->IsGuideDone()) {
        CanBuy = true;
        co_return;
    }
    const int bought = Vorlash::Utils::GetBuyedPlane();
    const TutorialStep step = NextTutorialStep(*data, bought);
    // Starts the second round at zero, so that OnBuyClick again needs two buys before it blocks
    // the button.
    if (step == TutorialStep::SecondBuy) Vorlash::Utils::SetBuyedPlane(0);
    if (TutorialStepBuys(step)) CanBuy = true;
}

// ---- Hints ----

void HomeController::GetTip() { StartCoroutine(CheckTip()); }

// Looks for an idle hint after a quiet spell. Requests at 0 s and 3 s overlap: the first wakes at
// 5 s, finds a count of 2 and stops; the second wakes at 8 s, finds 1 and goes on. Calling GetTip
// again therefore postpones the hint.
engine::Routine HomeController::CheckTip() {
    ++_tipCount;
    co_await engine::WaitForSeconds(kTipWait);
    const bool only = _tipCount == 1;
    // Lowered before any exit below, so a suppressed hint cannot leave the count raised and block
    // later ones.
    --_tipCount;
    if (!only || _tipIsRun || _clickTipIsRun || !Vorlash::Utils::IsGuideDone() || PauseTip) co_return;
    ParkingManager* board = ParkingManager::Ins();
    if (!board) co_return;
    // The hints have a fixed priority: a mergeable pair first, then an affordable plane, and last
    // dragging a low plane to the bin.
    std::vector<AirPlane*> pair = board->GetMergePlane();
    if (pair.size() >= 2 && pair[0]->parkingPlace.get() && pair[1]->parkingPlace.get()) {
        // Remembered so that HideTip can tell whether the plane it is given is part of the hint.
        _tipPlanes = {engine::Ref<AirPlane>(pair[0]), engine::Ref<AirPlane>(pair[1])};
        RunMergeTip(pair[0]->parkingPlace->transform()->position(), pair[1]->parkingPlace->transform()->position());
        co_return;
    }
    if (CanBuyPlane()) {
        if (engine::Image* image = buyImage.get()) {
            // (0.1, -0.5) world units below the picture's centre.
            engine::Vector3 world = UI::HudToWorld(image->transform()) + engine::Vector3(0.1f, -0.5f, 0.0f);
            RunClickTip(world);
        }
        co_return;
    }
    AirPlane* low = board->GetLowPlane();
    engine::GameObject* bin = deleteBin.get();
    if (low && low->parkingPlace.get() && bin) {
        _tipPlanes = {engine::Ref<AirPlane>(low)};
        RunMergeTip(low->parkingPlace->transform()->position(), UI::HudToWorld(bin->transform()));
    }
}

// A null plane hides the hint unconditionally. A given plane hides it only when it is one of the
// hinted ones, so handling some other plane leaves the finger running.
void HomeController::HideTip(AirPlane* plane) {
    if (!_tipIsRun) return;
    if (plane) {
        bool hinted = false;
        for (const auto& p : _tipPlanes) hinted = hinted || p.get() == plane;
        if (!hinted) return;
    }
    _tipIsRun = false;
    // The sequence loops without end, so it has to be killed; hiding the finger alone would leave
    // it running.
    _sequence.Kill();
    SetShown(fingerTip, false);
    Timer::StopRoutine(this, _tipTimer);
}

// The scale is put back because the pulse can be killed midway, leaving the finger between full
// and 0.8 size.
void HomeController::HideClickTip() {
    if (!_clickTipIsRun) return;
    _clickTipIsRun = false;
    _clickTw.Kill();
    if (engine::GameObject* f = fingerBuy.get()) {
        f->transform()->SetLocalScale({1, 1, 1});
        f->SetActive(false);
    }
    Timer::StopRoutine(this, _tipTimer);
}

// Both ends come in world coordinates and are converted once, so the finger does not follow a
// plane or camera that moves during the hint.
void HomeController::RunMergeTip(engine::Vector3 start, engine::Vector3 end) {
    if (_tipIsRun) return;
    engine::GameObject* finger = fingerTip.get();
    if (!finger) return;
    _tipIsRun = true;
    engine::Transform* t = finger->transform();
    const engine::Vector3 from = UI::WorldToHud(start);
    const engine::Vector3 to = UI::WorldToHud(end);
    t->SetPosition(from);
    finger->SetActive(true);
    _sequence = engine::Sequence::Create();
    // Opens each loop by putting the finger back at its start. One pass lasts 0.8 + 0.1 = 0.9 s,
    // so the 5 s display shows about five and a half passes.
    _sequence.AppendCallback([t, from] { t->SetPosition(from); })
        .Append(engine::Tween::Move(t, to, kFingerMove))
        .AppendInterval(kFingerPause)
        .SetLoops(-1)
        .SetTarget(finger);
    // Both kinds of hint share one timer handle. A timer left from an earlier hint would otherwise
    // hide this one too soon.
    Timer::StopRoutine(this, _tipTimer);
    _tipTimer = Timer::Schedule(this, kTipShow, [this] { HideTip(nullptr); });
}

void HomeController::RunClickTip(engine::Vector3 pos) {
    if (_clickTipIsRun) return;
    engine::GameObject* finger = fingerBuy.get();
    if (!finger) return;
    _clickTipIsRun = true;
    engine::Transform* t = finger->transform();
    t->SetPosition(UI::WorldToHud(pos));
    t->SetLocalScale({1, 1, 1});
    finger->SetActive(true);
    _clickTw = engine::Tween::Scale(t, engine::Vector3(0.8f, 0.8f, 0.0f), kFingerPulse).SetLoops(-1, engine::LoopType::Yoyo);
    Timer::StopRoutine(this, _tipTimer);
    _tipTimer = Timer::Schedule(this, kTipShow, [this] { HideClickTip(); });
}

// RunClickTip does nothing while a click hint is showing, so the old hint must go first for the
// finger to reach the new position. The merge hint goes too, because the two share a timer.
void HomeController::RankUpgradeTip(engine::Vector3 position) {
    HideTip(nullptr);
    HideClickTip();
    RunClickTip(position);
}

// ---- Queued dialogs ----

void HomeController::WaitShowDialog(std::function<void()> cb, float wait) {
    StartCoroutine(ShowDialogIEnum(std::move(cb), wait));
}

// The callback is taken by value so that the routine owns it across its waits; a reference could
// outlive the caller's function. With no wait and a free screen, it runs without any pause.
engine::Routine HomeController::ShowDialogIEnum(std::function<void()> cb, float wait) {
    if (wait > 0) co_await engine::WaitForSeconds(wait);
    while (!ScreenIsFree()) co_await engine::WaitForSeconds(kDialogRetry);
    if (cb) cb();
}

// Waits for a free screen because a merge can happen while the plane is still held or a dialog is
// open. The closure keeps just the level, nothing of the controller.
void HomeController::ShowMergeNewPlane(int level) {
    WaitShowDialog([level] { MergePlane::Show(level); }, 0.0f);
}

// ---- Red dots and effects ----

void HomeController::TaskComplete(const GameClient::ClientEvent&, GameClient::EventArgs) { CheckTaskRedPoint(); }

// The pack button's point stands for these points, so it follows each of them.
void HomeController::CheckTaskRedPoint() {
    // Recheck follows the change so that the pack button is worked out from the current state of
    // the dots.
    SetShown(taskRedPoint, DailyTask::ShowRedPoint());
    PackButton::Recheck();
}

void HomeController::LuckySpinRedPoint() {
    SetShown(luckyRedPoint, Services::LuckySpin().ShowRedPoint);
    PackButton::Recheck();
}

void HomeController::SetShopRedPoint(bool show) { SetShown(redPoint, show); }

// Without the effect template the bin still gives its punch: it jumps to 1.2 times its size and
// shrinks back within 0.5 s.
void HomeController::ShowCoinEffect() {
    engine::GameObject* bin = deleteBin.get();
    if (!bin) return;
    if (_coinEffect) {
        engine::GameObject* fx = engine::Instantiate(*_coinEffect, UI::HudToWorld(bin->transform()), engine::Quaternion::identity());
        if (fx) fx->transform()->SetLocalScale({1, 1, 1});
    }
    engine::Transform* t = bin->transform();
    const engine::Vector3 size = t->localScale();
    t->SetLocalScale(size * kBinPunch);
    engine::Tween::Scale(t, size, kBinPunchTime);
}

// ---- Buttons ----

bool HomeController::OpenScreen(std::string_view path) {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) return false;
    // Tested before Overlay, so a missing screen does not leave the backdrop covering the HUD by
    // itself.
    if (!engine::Resources::Exists<engine::Template>(path)) {
        engine::Log::Warning(kLog, "screen \"{}\" is not in the resources: nothing opened", path);
        return false;
    }
    return menu->Overlay(std::vector<std::string>{kBackdrop, std::string(path)}) != nullptr;
}

// The flag is tested now and again when the screen is free, because another request may have
// unlocked exploring during the wait.
void HomeController::CheckExplore() {
    GameData* data = GameData::Ins();
    if (!data || data->ExploreHelp) return;
    engine::Ref<HomeController> self(this);
    WaitShowDialog(
        [self] {
            GameData* d = GameData::Ins();
            if (!d || d->ExploreHelp) return;
            UnlockExplore::Show([self] {
                // Runs after the unlock animation, by which time the HUD may be gone; then the
                // button is skipped and the hint still opens.
                if (HomeController* h = self.get()) SetShown(h->exploreBtn, true);
                ExploreHelp::Show();
            });
        },
        kExploreWait);
}

void HomeController::ShowSavingPotDialog() { OpenScreen(kSavingPotScreen); }
void HomeController::ShowTaskDialog() { OpenScreen(kTaskScreen); }
void HomeController::ShowSettingDialog() { OpenScreen(kSettingScreen); }
void HomeController::ShowShopDialog() { OpenScreen(kShopScreen); }
void HomeController::ShowLuckySpinDialog() { OpenScreen(kLuckySpinScreen); }
void HomeController::ShowRubyShop() { OpenScreen(kRubyShopScreen); }
void HomeController::ShowSignDialog() { OpenScreen(kSignScreen); }
void HomeController::ShowSpeedX2Dialog() {
    // The help is itself a page on the menu, so it is taken off before the dialog goes on.
    if (SpeedX2Help::IsShow())
        if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
    SpeedX2Dialog::Show();
}

// Zero or a negative time leaves the gauge as it is; this method cannot be used to stop one.
void HomeController::SetFiveRateBuff(float surplusTime) {
    if (surplusTime <= 0) return;
    if (MainBuff* b = fiveRateBuff.get()) b->SetProgress(surplusTime);
}

void HomeController::SetSpeedX2Buff(float surplusTime) {
    if (surplusTime <= 0) return;
    if (MainBuff* b = speedX2Buff.get()) b->SetProgress(surplusTime);
}

// Offered only once exploring is unlocked, so the two hints do not come up for the same new player
// together. The second test when the screen is free keeps a repeated request from showing it
// twice.
void HomeController::CheckAutoMerge() {
    GameData* data = GameData::Ins();
    if (!data || !data->ExploreHelp || data->AutoMergeHelp) return;
    WaitShowDialog(
        [] {
            GameData* d = GameData::Ins();
            if (d && !d->AutoMergeHelp && !AutoMergeHelp::IsShow()) AutoMergeHelp::Show();
        },
        2.0f);
}

// Unlike the auto-merge hint, this one does not depend on exploring being unlocked.
void HomeController::CheckSpeedX2() {
    GameData* data = GameData::Ins();
    if (!data || data->SpeedX2Help) return;
    WaitShowDialog(
        [] {
            GameData* d = GameData::Ins();
            if (d && !d->SpeedX2Help && !SpeedX2Help::IsShow()) SpeedX2Help::Show();
        },
        2.0f);
}

void HomeController::SpeedAnimation() {
    engine::Ref<HomeController> self(this);
    WaitShowDialog(
        [self] {
            HomeController* h = self.get();
            // The HUD may have been closed while the animation waited for a free screen; there is
            // then no parent to put it under.
            if (!h) return;
            engine::Transform* parent = h->transform()->parent();
            engine::GameObject* fx = engine::Instantiate(std::string_view(kSpeedAnimationTemplate), parent);
            if (fx) fx->transform()->SetAsLastSibling();
        },
        0.0f);
}

void HomeController::FeedbackClick() {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->Native) {
        engine::Log::Warning(kLog, "no native module: no feedback page");
        return;
    }
    client->Native->OpenNativeView(QuibPlugin::QuibGameCenter::FeedBackURL());
}

// Leaves for the battle. Hints stop first, then the start time is recorded and the board and
// record are saved, and the scene changes last, since this controller lives in the scene that goes
// away.
void HomeController::PlayGame() {
    DailyTask::AddAchievement(TaskType::PlayGame, 0, 1);
    HideTip(nullptr);
    // Keeps CheckTip routines that are already waiting from raising a finger during the change,
    // and also holds back free-upgrade offers.
    PauseTip = true;
    GameData* data = GameData::Ins();
    if (data) {
        if (Music::Ins()) {
            // On the record's object, which outlives the scene change.
            Timer::Schedule(data, kMusicStopDelay, [] {
                if (Music* music = Music::Ins()) music->Stop();
            });
        }
        // AddReward measures from this time and uses it as the battle's identity, so it must be
        // set before the record is saved below.
        data->PlayGameTime = UI::TimeUtil::Timestamp();
    }
    SaveGame();
    if (data) data->SaveGame();
    Vorlash::Utils::ShowBanner(false);
    const RankManager* rank = RankManager::Ins();
    BoardLinks::SendEvent("探索", "段位等级", std::to_string(rank ? rank->RankLevel : 1));
    if (!engine::Resources::Exists<engine::SceneAsset>(std::string("Scenes/") + kPlayScene)) {
        engine::Log::Warning(kLog, "scene \"{}\" is not in the resources: the battle cannot start", kPlayScene);
        // The player stays on the home screen, so hints are allowed again.
        PauseTip = false;
        return;
    }
    engine::SceneManager::LoadScene(kPlayScene);
}
