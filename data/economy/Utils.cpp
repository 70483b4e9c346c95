/*
 * Keeps prices and purchase counters in a per-world cache in front of the encrypted preferences,
 * and wraps the ads with their side effects. A read tries the cache, then the store, then the
 * caller's default, while the setters write cache and store together so that both agree. Discounts
 * are applied when a price is read and do not enter the stored base. Ad requests go to an
 * installed link first and otherwise to the native module; the finish callbacks look up the links
 * again when they run.
 */
#include "data/economy/Utils.h"

#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <variant>

#include "data/tasks/DailyTask.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "data/tables/GameConfigLoader.h"
#include "data/record/GameData.h"
#include "platform/client/Client.h"
#include "platform/modules/AdsModule.h"

namespace Vorlash {

using engine::Decimal;

namespace {

constexpr std::string_view kLog = "Utils";

// DataDict: a key once read or written is never read from storage again during the run (the world).
struct DataCache {
    // An entry has the type of its last writer or, before any write, its first reader. Reading it
    // as the other type logs an error and gives the caller's default, leaving the entry as it is.
    std::unordered_map<std::string, std::variant<Decimal, int>> dict;
};
std::unordered_map<std::string, std::variant<Decimal, int>>& DataDict() {
    return engine::World::Current()->Service<DataCache>().dict;
}

// One rewarded video at a time per world: a button pressed again while its video is still
// awaited starts nothing, so no reward is paid twice.
struct VideoState {
    // Set by ShowVideo just before the request and cleared first thing in its finish callback.
    bool inFlight = false;
};
VideoState& Video() { return engine::World::Current()->Service<VideoState>(); }

std::string Key(std::string_view prefix, int index) { return std::string(prefix) + std::to_string(index); }

// The managed platform's float-to-decimal conversion: 7 significant digits, so 1.04f is exactly 1.04.
Decimal FromRate(float rate) {
    Decimal d;
    if (!Decimal::TryFromFloat(rate, d)) {
        engine::Log::Error(kLog, "rate {} is no number; taken as 0", rate);
        return Decimal::Zero;
    }
    return d;
}

struct Step {
    Decimal threshold;
    const char* suffix;
};

// FormatCoin takes the first threshold the amount reaches, so the order must stay descending.
// Since "ae" starts only 100 times above "ad", "ad" covers 1 up to just under 100, while the steps
// below it run up to just under 1000.
const std::array<Step, 9>& Ladder() {
    // Tested from the top; "ae" is 10^26, not 10^27.
    static const std::array<Step, 9> steps = {{
        {Decimal::Parse("100000000000000000000000000"), "ae"},
        {Decimal::Parse("1000000000000000000000000"), "ad"},
        {Decimal::Parse("1000000000000000000000"), "ac"},
        {Decimal::Parse("1000000000000000000"), "ab"},
        {Decimal::Parse("1000000000000000"), "aa"},
        {Decimal::Parse("1000000000000"), "T"},
        {Decimal::Parse("1000000000"), "B"},
        {Decimal::Parse("1000000"), "M"},
        {Decimal::Parse("1000"), "K"},
    }};
    return steps;
}

}  // namespace

Utils::Hooks& Utils::Links() { return engine::World::Current()->Service<Hooks>(); }

// The upper bound of Range is exclusive: 30 succeeds for the draws 0 to 29, 0 or less never
// succeeds, and 100 or more always does.
bool Utils::GetRandom(int value) { return engine::Random::Range(0, 100) < value; }

bool Utils::IsGuideDone() {
    GameData* data = GameData::Ins();
    return data && data->IsGuideDone();
}

// Both comparisons are strict, so a diff of 0 matches nothing, not even two equal points.
bool Utils::ComparePosition(engine::Vector3 p1, engine::Vector3 p2, float diffX, float diffY) {
    return std::fabs(p1.x - p2.x) < diffX && std::fabs(p1.y - p2.y) < diffY;
}

// Decimals are stored as text, so the default also goes in as text and is parsed back when the key
// is absent. Whatever comes out is cached, including a default used for unreadable text, which is
// not written back to the store. A later call with a different default therefore still gets the
// first answer.
Decimal Utils::GetDecimal(std::string_view key, const Decimal& def) {
    auto& dict = DataDict();
    auto it = dict.find(std::string(key));
    if (it != dict.end()) {
        if (const Decimal* d = std::get_if<Decimal>(&it->second)) return *d;
        engine::Log::Error(kLog, "\"{}\" is cached as a whole number, not a decimal", key);
        return def;
    }
    const std::string text = QuibPlugin::PlayerPrefsAES::GetString(key, def.ToString());
    Decimal value;
    if (!Decimal::TryParse(text, value)) {
        engine::Log::Error(kLog, "stored \"{}\" = \"{}\" is no decimal; the default {} is used", key, text,
                           def.ToString());
        value = def;
    }
    dict.emplace(std::string(key), value);
    return value;
}

int Utils::GetInt(std::string_view key, int def) {
    auto& dict = DataDict();
    auto it = dict.find(std::string(key));
    if (it != dict.end()) {
        if (const int* i = std::get_if<int>(&it->second)) return *i;
        engine::Log::Error(kLog, "\"{}\" is cached as a decimal, not a whole number", key);
        return def;
    }
    const int value = QuibPlugin::PlayerPrefsAES::GetInt(key, def);
    dict.emplace(std::string(key), value);
    return value;
}

// The table is keyed by level, so index 0 looks up row 1. The table price is only the default:
// once SetPrice has stored a grown price under "plane_price_<index>", that one wins.
Decimal Utils::GetBasePrice(int index) {
    Decimal tablePrice = Decimal::Zero;
    GameConfigLoader* tables = GameConfigLoader::Ins();
    const ::PlaneData* row = tables ? tables->PlaneData.Find(index + 1) : nullptr;
    if (row) tablePrice = row->Price;
    else engine::Log::Error(kLog, "no \"PlaneData\" row for plane level {}: its price is 0", index + 1);
    return GetDecimal(Key(kPlanePrice, index), tablePrice);
}

// With a base of 1000 and a coin rate of 0.2 the result is 1000 x 0.8 = 800, and the stored base
// stays 1000. No link means rate 0, the full price.
Decimal Utils::GetPrice(int index) {
    const Decimal base = GetBasePrice(index);
    const float rate = Links().coinRate ? Links().coinRate() : 0.0f;
    return base * (Decimal(1) - FromRate(rate));
}

// Growth starts from the undiscounted base, so a discount does not carry into later prices. At
// rate 1.04 a base of 100 becomes 104, then 108.16 cut to 108, then 112.32 cut to 112. Only a shop
// purchase raises the counter; the price grows either way.
void Utils::SetPrice(int index, bool byShop) {
    const int buyNum = GetBuyNum(index);
    const Decimal base = GetBasePrice(index);
    const Decimal rate = FromRate(index == 0 ? GameData::kDefaultBuyRate : GameData::Config().BuyRate);
    const Decimal grown = Decimal::Truncate(base * rate);
    const std::string key = Key(kPlanePrice, index);
    // Assignment through [] is needed here: GetBasePrice has just cached the old price, and
    // emplace would leave that entry in place.
    DataDict()[key] = grown;
    QuibPlugin::PlayerPrefsAES::SetString(key, grown.ToString());
    if (byShop) {
        const std::string numKey = Key(kPlaneBuyNum, index);
        DataDict()[numKey] = buyNum + 1;
        QuibPlugin::PlayerPrefsAES::SetInt(numKey, buyNum + 1);
    }
}

int Utils::GetBuyNum(int index) { return GetInt(Key(kPlaneBuyNum, index), 0); }

int Utils::GetPriceRuby(int index) {
    // Single precision throughout: 20 x (1 - 0.1f) is exactly 18 in float (17.99... in double).
    float x = 20.0f;
    // Before any discount, index 5 still costs 20, index 6 costs 24, and index 7 comes to 28.8,
    // which the final cast cuts to 28.
    if (index >= 6) x = 20.0f * std::pow(1.2f, static_cast<float>(index - 5));
    const float rate = Links().diamondRate ? Links().diamondRate() : 0.0f;
    const float price = x * (1.0f - rate);
    return static_cast<int>(price);
}

void Utils::SetBuyedPlane(int num) {
    DataDict()[std::string(kBuyedPlane)] = num;
    QuibPlugin::PlayerPrefsAES::SetInt(kBuyedPlane, num);
}

int Utils::GetBuyedPlane() { return GetInt(kBuyedPlane, 0); }

Decimal Utils::OfflineCoinReward(int64_t time) {
    const auto& rate = GameData::Home().offlineEarningRate;
    return (rate ? rate() : Decimal::Zero) * Decimal(time);
}

// The step is chosen before rounding: 1234 gives "1.23K", and 999999 gives "1000.00K" rather than
// moving up to "M". Amounts below 1000, zero and negative ones included, match no step and are
// written without decimals, whatever `fixNum` says. As `forward` defaults to false, a connectStr
// of "x" gives "x1.23K".
std::string Utils::FormatCoin(const Decimal& coin, int fixNum, const std::optional<std::string>& connectStr,
                              bool forward) {
    std::string text;
    for (const Step& s : Ladder()) {
        if (coin >= s.threshold) {
            text = (coin / s.threshold).ToFixedString(fixNum);
            text += s.suffix;
            break;
        }
    }
    if (text.empty()) text = coin.ToFixedString(0);
    if (connectStr) text = forward ? text + *connectStr : *connectStr + text;
    return text;
}

void Utils::FormatCoin(engine::Text* text, const Decimal& coin, int fixNum,
                       const std::optional<std::string>& connectStr, bool forward) {
    if (!text) return;
    text->SetText(FormatCoin(coin, fixNum, connectStr, forward));
}

void Utils::OnAdStart(const std::function<void()>& startCb) {
    // The return to the foreground after the ad must not offer offline earnings.
    if (GameData* data = GameData::Ins()) data->AdPause = true;
    if (Links().adStart) Links().adStart();
    if (startCb) startCb();
}

namespace {
// Null without a client; looked up for each request rather than kept, and the callers test the
// result before use.
GameClient::AdsModule* Ads() {
    GameClient::Client* client = GameClient::Client::Ins();
    return client ? client->Ads : nullptr;
}
}  // namespace

void Utils::ShowBanner(bool show) {
    if (Links().banner) {
        Links().banner(show);
        return;
    }
    GameClient::AdsModule* ads = Ads();
    if (!ads) return;
    if (show) ads->ShowBanner("");
    else ads->HideBanner();
}

void Utils::CountTask(int type, int n) { DailyTask::AddTask(type, n); }

void Utils::CountAchievement(int type, int param, int n) { DailyTask::AddAchievement(type, param, n); }

bool Utils::IsVideoReady(std::string_view placement) {
    Hooks& h = Links();
    if (h.isVideoReady) return h.isVideoReady(placement);
    GameClient::AdsModule* ads = Ads();
    return ads && ads->IsVideoReady(std::string(placement));
}

// The module hands its start callback a JSON object, which the wrapper drops because `onStart`
// takes no argument.
void Utils::ShowVideoAd(std::string_view placement, std::function<void()> onStart, AdFinish onFinish) {
    Hooks& h = Links();
    if (h.showVideo) {
        h.showVideo(placement, std::move(onStart), std::move(onFinish));
        return;
    }
    GameClient::AdsModule* ads = Ads();
    if (!ads) {
        // Nothing will answer: the waiting caller hears "not watched" at once.
        engine::Log::Warning(kLog, "no ads module: no video");
        if (onFinish) onFinish(nullptr);
        return;
    }
    ads->ShowVideo(
        std::string(placement),
        [onStart = std::move(onStart)](JObjectPtr) {
            if (onStart) onStart();
        },
        std::move(onFinish));
}

// The finish callback may run before this function returns or many frames later, so it owns its
// copies of the callbacks and reads the video state afresh.
void Utils::ShowVideo(std::function<void()> finishCb, std::function<void()> startCb) {
    if (Video().inFlight) {
        engine::Log::Info(kLog, "a video is already awaited: this request starts none");
        return;
    }
    if (!IsVideoReady("")) {
        ShowToast(LocalizedUtil::t("WatchAd_NoVideo"));
        return;
    }
    // Must be set before the request: an answer can arrive inside ShowVideoAd, and setting the
    // flag afterwards would leave it true with no video awaited.
    Video().inFlight = true;
    ShowVideoAd(
        "", [startCb = std::move(startCb)] { OnAdStart(startCb); },
        [finishCb = std::move(finishCb)](JObjectPtr result) {
            Video().inFlight = false;
            Hooks& links = Links();
            // Runs whether or not the video was watched to its end, as the counterpart of the
            // adStart link called in OnAdStart.
            if (links.adFinish) links.adFinish();
            // A null result, which ShowVideoAd gives when there is no ads module, counts as not
            // watched.
            const bool watched = result && result->Get("Status")->OptBool(false);
            if (!watched) {
                ShowToast(LocalizedUtil::t("Watch_Ad_Not_Complete"));
                return;
            }
            // The reward and the two counts come before SaveNow, so that the save includes them.
            if (finishCb) finishCb();
            if (links.addTask) links.addTask(kWatchAdTask, 1);
            if (links.addAchievement) links.addAchievement(kWatchAdTask, 0, 1);
            // A reward the player watched a video for is on disk at once, not at the next save.
            if (GameData* data = GameData::Ins()) data->SaveNow();
        });
}

bool Utils::VideoInFlight() { return Video().inFlight; }

// An interstitial carries no reward, so `finishCb` runs whatever the result says. With neither a
// link nor an ads module, neither callback runs, so callers must not depend on `finishCb` to
// continue.
void Utils::ShowInterNow(std::string_view placement, std::function<void()> startCb, std::function<void()> finishCb) {
    engine::Log::Info(kLog, "=>[{}]ShowInter", placement);
    auto start = [startCb = std::move(startCb)] { OnAdStart(startCb); };
    auto finish = [finishCb = std::move(finishCb)](JObjectPtr) {
        if (Links().adFinish) Links().adFinish();
        if (finishCb) finishCb();
    };
    Hooks& h = Links();
    if (h.showInter) {
        h.showInter(placement, std::move(start), std::move(finish));
        return;
    }
    GameClient::AdsModule* ads = Ads();
    if (!ads) return;
    ads->ShowInter(
        std::string(placement), [start = std::move(start)](JObjectPtr) { start(); }, std::move(finish));
}

void Utils::ShowInter(std::string_view placement, std::function<void()> startCb, std::function<void()> finishCb) {
    // The && keeps SetChannelAdCount from being called while channel ads are off. A request
    // refused here runs neither callback.
    if (GameData::Config().IsChannelAd && !GameData::SetChannelAdCount(placement)) return;
    ShowInterNow(placement, std::move(startCb), std::move(finishCb));
}

// Takes `finishCb` before `startCb`, the reverse of the placement overload, so swapped arguments
// would still compile. An empty `opinion` counts as a refusal.
void Utils::ShowInter(const std::function<bool()>& opinion, std::function<void()> finishCb,
                      std::function<void()> startCb) {
    if (!opinion || !opinion()) return;
    ShowInterNow("", std::move(startCb), std::move(finishCb));
}

// Empties memory only; the stored values remain, and the next read fetches them again.
void Utils::ClearCache() { DataDict().clear(); }

void Utils::ShowToast(std::string_view text) {
    if (Links().toast) Links().toast(text);
    else engine::Log::Info(kLog, "toast (no screens to show it): {}", text);
}

}  // namespace Vorlash
