#pragma once
// Vorlash::Utils: the economy's static helpers: growing plane prices and purchase counters (stored
// in the encrypted preferences, cached for the run), the diamond price of a plane, coin text with
// the suffix ladder K, M, B, T, aa..ae, the percent chance, the tutorial-done test, the plane speed,
// and the rewarded-video and interstitial wrappers with their shared side effects.
//
// The cache and the links belong to the world (world services: a new world reads the store afresh
// and starts with every link empty). The features that own the discounts, the music, the daily
// tasks, the ads and the toasts plug themselves into Links() and clear their entry when they go; an
// empty link means the feature is absent (no discount, no music pause, nothing counted, no video
// ready, the toast only logged). Main thread only; the ad
// callbacks may call anything.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Decimal.h"
#include "engine/math/Math.h"
#include "foundation/json/JObject.h"

namespace engine {
class Text;
}

namespace Vorlash {

class Utils {
public:
    using JObjectPtr = QuibPlugin::Data::Json::JObjectPtr;
    using AdFinish = std::function<void(JObjectPtr)>;

    static constexpr std::string_view kPlanePrice = "plane_price_";
    static constexpr std::string_view kPlaneBuyNum = "plane_buy_num_";
    static constexpr std::string_view kBuyedPlane = "buyed_plane";
    static constexpr int kWatchAdTask = 1002;

    // DailyTask::AddTask / AddAchievement on the running daily tasks (the links' defaults).
    static void CountTask(int type, int n);
    static void CountAchievement(int type, int param, int n);

    struct Hooks {
        // EarningsController::CoinRate / DiamondRate: discounts 0..0.25.
        std::function<float()> coinRate;
        std::function<float()> diamondRate;
        // Music::ADStart / ADFinish.
        std::function<void()> adStart;
        std::function<void()> adFinish;
        // DailyTask::AddTask(type, n) / AddAchievement(id, param, n).
        std::function<void(int, int)> addTask = &CountTask;
        std::function<void(int, int, int)> addAchievement = &CountAchievement;
        // The ads module: IsVideoReady(placement), ShowVideo / ShowInter(placement, onStart, onFinish).
        std::function<bool(std::string_view)> isVideoReady;
        std::function<void(std::string_view, std::function<void()>, AdFinish)> showVideo;
        std::function<void(std::string_view, std::function<void()>, AdFinish)> showInter;
        // The banner shown or hidden; empty: straight through the native module.
        std::function<void(bool)> banner;
        // The toast of the screens (CommonTip::Show), installed by the screen module (UI::ModMenu)
        // while it lives; empty: the message is only logged.
        std::function<void(std::string_view)> toast;
    };
    // The current world's links.
    static Hooks& Links();

    // An integer drawn uniformly from 0..99 is below `value`.
    static bool GetRandom(int value);
    // GameData.CombatHelp3 or CombatHelp; false without a player record.
    static bool IsGuideDone();
    // |dx| < diffX and |dy| < diffY (z ignored).
    static bool ComparePosition(engine::Vector3 p1, engine::Vector3 p2, float diffX, float diffY);
    // The plane speed of plane `index` (level - 1): the board's planes and the player record's list.
    static float GetSpeed(int index) { return 7.75f - 0.125f * static_cast<float>(index); }

    static engine::Decimal GetDecimal(std::string_view key, const engine::Decimal& def);
    static int GetInt(std::string_view key, int def);

    // The coin price of plane `index` (level - 1) after the coin discount; not truncated.
    static engine::Decimal GetPrice(int index);
    // The stored base price before any discount.
    static engine::Decimal GetBasePrice(int index);
    // Grows the stored base by the buy rate (1.04 for index 0), truncated; counts a shop purchase.
    static void SetPrice(int index, bool byShop);
    static int GetBuyNum(int index);
    // The diamond price: 20, or 20 x 1.2^(index - 5) from index 6, less the diamond discount,
    // computed in single precision and truncated.
    static int GetPriceRuby(int index);
    static void SetBuyedPlane(int num);
    static int GetBuyedPlane();
    // The current rank's offline rate x `time` seconds; 0 without a rank.
    static engine::Decimal OfflineCoinReward(int64_t time);

    // The coin text: "999", "1.23K", "1000.00K", "50.00ad"; `connectStr` joined after (`forward`)
    // or before the number.
    static std::string FormatCoin(const engine::Decimal& coin, int fixNum = 2,
                                  const std::optional<std::string>& connectStr = std::nullopt, bool forward = false);
    // Sets `text` (a null text is ignored) to FormatCoin(...).
    static void FormatCoin(engine::Text* text, const engine::Decimal& coin, int fixNum = 2,
                           const std::optional<std::string>& connectStr = std::nullopt, bool forward = false);

    // The ads: the installed link, else straight through the native module (the desktop stand-in
    // answers with its simulated video); false / nothing without either.
    static bool IsVideoReady(std::string_view placement);
    static void ShowVideoAd(std::string_view placement, std::function<void()> onStart, AdFinish onFinish);
    // Rewarded video: no video ready gives the toast "WatchAd_NoVideo"; a video closed early the
    // toast "Watch_Ad_Not_Complete"; a watched one runs `finishCb` and counts one watched video.
    // One video at a time: while one is awaited a further request does nothing.
    static void ShowVideo(std::function<void()> finishCb, std::function<void()> startCb = {});
    static bool VideoInFlight();
    // Interstitial; with the channel quota on, only every N-th request of `placement` shows.
    static void ShowInter(std::string_view placement, std::function<void()> startCb = {},
                          std::function<void()> finishCb = {});
    // When `opinion` gives true: an interstitial with the empty placement and no quota test.
    static void ShowInter(const std::function<bool()>& opinion, std::function<void()> finishCb,
                          std::function<void()> startCb = {});

    // The banner ad shown or hidden (nothing without an ads link or a client).
    static void ShowBanner(bool show);

    // Forgets every cached value: only for a test that starts the run over.
    static void ClearCache();
    // `text` as a toast through the toast link.
    static void ShowToast(std::string_view text);

private:
    static void ShowInterNow(std::string_view placement, std::function<void()> startCb,
                             std::function<void()> finishCb);
    static void OnAdStart(const std::function<void()>& startCb);
};

}  // namespace Vorlash
