#pragma once
// HomeController: runs the home screen. At start it builds the board, restores the saved board and
// pays the idle income of the last battle (once per battle, however often the HUD is rebuilt); it
// sells planes through the buy button, keeps the buy button's price and picture, shows the idle hints
// (a finger over a mergeable pair, over the buy button or toward the delete bin), queues dialogs
// until the screen is free, keeps the red dots, opens the feature dialogs of the HUD and starts a
// battle. It answers the board's questions about the screen (BoardLinks) while it lives.
//
// Lives on the home HUD (the template "UI/MainBaseDialog" that the screen module covers the stack
// with), so every HUD button binds to it inside the template; the board and the camera stand in the
// scene. Scene singleton (HomeController::Ins()); main thread only. Every handler may be called from
// a click, a tween or a routine; nothing here is called per frame except the routines it owns.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "home/board/BaseController.h"
#include "platform/client/ClientEvent.h"

class AirPlane;
class RankData;
class MainBuff;
class ParkingPlace;

class HomeController : public BaseController<HomeController> {
public:
    static constexpr const char* kPlaneTemplate = "UI/Plane";
    static constexpr const char* kCoinEffectTemplate = "Effects/CoinEffect";
    static constexpr const char* kBoxTemplate = "UI/GiftBox";
    static constexpr const char* kPlayScene = "Play";
    static constexpr float kTipWait = 5.0f;
    static constexpr float kTipShow = 5.0f;
    static constexpr float kDialogRetry = 0.5f;
    static constexpr float kRewardShare = 0.2f;
    // A plane bought in a box (or for diamonds) comes in a box that opens by itself after this.
    static constexpr float kBoughtBoxOpenSeconds = 5.0f;
    // A plane bought for coins offers a free upgrade this many times in 100 (tutorial done, from
    // the free level on).
    static constexpr int kFreeUpgradeChance = 5;
    // The buy button sells the unlocked level less kBuyLagLow up to level kBuyLagLowUntil (never
    // below the first), less kBuyLagMid up to kBuyLagMidUntil, else less kBuyLagHigh.
    static constexpr int kBuyLagLowUntil = 6;
    static constexpr int kBuyLagLow = 5;
    static constexpr int kBuyLagMidUntil = 8;
    static constexpr int kBuyLagMid = 6;
    static constexpr int kBuyLagHigh = 7;
    static constexpr float kExploreWait = 2.0f;
    // The feature screens the HUD buttons open (over the backdrop), by template path.
    static constexpr const char* kBackdrop = "UI/AlphaBG";
    static constexpr const char* kSavingPotScreen = "UI/SavingPotDialog";
    static constexpr const char* kTaskScreen = "UI/DailyTaskDialog";
    static constexpr const char* kSettingScreen = "UI/SettingDialog";
    static constexpr const char* kShopScreen = "UI/ShopDialog";
    static constexpr const char* kLuckySpinScreen = "UI/LuckySpinDialog";
    static constexpr const char* kRubyShopScreen = "UI/ShopRuby";
    static constexpr const char* kSignScreen = "UI/DailySignDialog";
    static constexpr const char* kUnlockExploreScreen = "UI/UnlockExplore";

    // ---- Set in the HUD template ----
    engine::Ref<engine::GameObject> exploreBtn;
    engine::Ref<engine::Text> buyPrice;
    engine::Ref<engine::Image> buyImage;
    engine::Ref<engine::GameObject> deleteBin;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<engine::GameObject> signRedPoint;
    engine::Ref<engine::GameObject> taskRedPoint;
    engine::Ref<engine::GameObject> luckyRedPoint;
    engine::Ref<engine::HorizontalLayoutGroup> hLayout;
    engine::Ref<engine::Transform> coin;
    engine::Ref<engine::Transform> savingPot;
    engine::Ref<engine::Transform> fiveRate;
    engine::Ref<engine::GameObject> fingerTip;
    engine::Ref<engine::GameObject> fingerBuy;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<MainBuff> fiveRateBuff;
    engine::Ref<MainBuff> speedX2Buff;

    bool CanBuy = true;
    bool PauseTip = false;

    // The top page of the main UI module holds more than one group: a dialog is open.
    static bool IsDialogShowed();
    // A plane is held (the board's flag).
    static bool PlaneIsPress();
    // Neither a dialog nor a held plane.
    static bool ScreenIsFree() { return !IsDialogShowed() && !PlaneIsPress(); }

    // The home start after the price fitter and the fingers: red dots, board, price, gauges, guide,
    // the restored board, the return reward and the first hint check.
    void InitGame();
    void LoadGame();
    void SaveGame();
    // The idle income of the last battle: (now - PlayGameTime) x 0.2 x the rank's offline rate, paid
    // once per battle.
    void AddReward();
    // The current rank's row (the rank feature's, else the stored rank's); null without tables.
    static const RankData* CurrentRank();
    void UpdatePrice();
    // The plane index the buy button sells for an unlocked level `u`.
    static int BuyIndexFor(int u);
    void OnBuyClick();
    // Returns the plane made (null for none, a box or a refusal).
    AirPlane* CheckAndSpawnNewPlane(int index, bool hasBox, bool useRuby, bool adFree);
    bool CanBuyPlane() const;
    AirPlane* SpawnAPlane(int planeIndex, ParkingPlace* parkPlace, bool scaleUp);
    // Whether a box now stands on `parkPlace` (the gift-box feature could make one).
    bool SpawnABox(ParkingPlace* parkPlace, int planeIndex, bool higherBox, float openTime);
    // A plane index drawn below the unlocked level (offsets a, then b).
    static int GetBuyIndex(int a, int b);

    void GetTip();
    void HideTip(AirPlane* plane);
    void HideClickTip();
    void RunMergeTip(engine::Vector3 start, engine::Vector3 end);
    void RunClickTip(engine::Vector3 pos);
    void RankUpgradeTip(engine::Vector3 position);
    bool mergeTipShowing() const { return _tipIsRun; }
    bool clickTipShowing() const { return _clickTipIsRun; }
    const std::vector<engine::Ref<AirPlane>>& tipPlanes() const { return _tipPlanes; }

    // Waits `wait` s, then runs `cb` at the first 0.5-s test that finds the screen free; the routine
    // runs on whoever starts it (WaitShowDialog: this controller).
    static engine::Routine ShowDialogIEnum(std::function<void()> cb, float wait);
    void WaitShowDialog(std::function<void()> cb, float wait);
    void ShowMergeNewPlane(int level);

    void CheckTaskRedPoint();
    void LuckySpinRedPoint();
    void SetShopRedPoint(bool show);
    void ShowCoinEffect();

    // Opens `path` over the backdrop; false (logged) when the template is missing.
    static bool OpenScreen(std::string_view path);
    // Until exploring is unlocked: 2 s later, once the screen is free, the unlock animation, after
    // which the Battle button shows and its hint opens.
    void CheckExplore();
    void ShowSavingPotDialog();
    void ShowTaskDialog();
    void ShowSettingDialog();
    void ShowShopDialog();
    void ShowLuckySpinDialog();
    void ShowRubyShop();
    void ShowSignDialog();
    // Closes the speed-x2 help when it shows, then opens the speed-x2 dialog.
    void ShowSpeedX2Dialog();
    // The boost gauges count `surplusTime` seconds down (nothing for 0 or less).
    void SetFiveRateBuff(float surplusTime);
    void SetSpeedX2Buff(float surplusTime);
    // The one-time hints of the auto-merge and speed-x2 buttons, once the screen is free.
    void CheckAutoMerge();
    void CheckSpeedX2();
    // The speed-x2 fly-by over the HUD, once the screen is free.
    void SpeedAnimation();
    void FeedbackClick();
    void PlayGame();

    // The PlayGameTime whose return reward was paid (0: none yet this run, i.e. this world).
    static int64_t& RewardPaidFor();


protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

    // The tutorial's next step, `delay` seconds from now (after any open dialog closes): the blocked
    // buy button comes back at a buy step or at the tutorial's end. Used while no guide is on the
    // screen; several requests close together act once.
    void UpdateTutorialAfter(float delay);
    static constexpr float kGuideDelay = 0.3f;

private:
    // The tutorial link this controller installs while no guide screen has installed its own.
    struct GuideFallback;
    bool OwnsGuideLink();
    engine::Routine UpdateTutorial(float delay);
    engine::Routine CheckTip();
    void TaskComplete(const GameClient::ClientEvent& e, GameClient::EventArgs args);
    void LinkBoard();
    std::shared_ptr<engine::Template> _coinEffect;
    engine::Ref<engine::ContentSizeFitter> _buyPriceContentSize;
    bool _isLoadData = false;
    int _tipCount = 0;
    std::vector<engine::Ref<AirPlane>> _tipPlanes;
    bool _tipIsRun = false;
    bool _clickTipIsRun = false;
    engine::Sequence _sequence;
    engine::Tween _clickTw;
    engine::RoutineHandle _tipTimer;
    GameClient::EventListener _taskListener;
    bool _listening = false;
    int _tutorialChecks = 0;
    uint32_t _spinListener = 0;
};
