/*
 * Loads the player's record from the encrypted store into fields, lets the game change them and
 * writes them back as one JSON text. Missing data falls back to defaults, while a record that
 * exists but cannot be fully read also blocks later writes of it, so the stored text survives the
 * run. Update compares the fields with a snapshot and saves on a difference; pause, quit and
 * SaveNow also push the store to disk. Screens are reached through HomeLinks callbacks, which may
 * be unset, and through events. The time stamped by a save later measures the time away for the
 * offline offer.
 */
#include "data/record/GameData.h"

#include <algorithm>
#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/TimeUtil.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "foundation/update/UResources.h"
#include "data/economy/Utils.h"
#include "data/record/Defines.h"
#include "data/events/EventManager.h"
#include "platform/client/Client.h"
#include "platform/modules/NotificationModule.h"

namespace json = QuibPlugin::Data::Json;
using engine::Decimal;
using engine::Log;
using GameClient::Defines;
using QuibPlugin::PlayerPrefsAES;

namespace {

constexpr std::string_view kLog = "GameData";

// One member of the saved record with a type check: a member of the wrong type is named in a log
// line and reads as its default, and the record counts as not fully read.
class RecordReader {
public:
    // `data` must not be null, since Member dereferences it; LoadData passes an empty object when
    // there is no record.
    explicit RecordReader(const json::JObjectPtr& data) : data_(data) {}
    bool incomplete() const { return incomplete_; }
    void MarkIncomplete() const { incomplete_ = true; }

    bool Bool(std::string_view name, bool def) const {
        json::JTokenPtr t = Member(name);
        if (!t) return def;
        if (std::optional<bool> v = t->GetBool()) return *v;
        return Bad(name, "a bool", def);
    }
    int Int(std::string_view name, int def) const {
        json::JTokenPtr t = Member(name);
        if (!t) return def;
        if (t->IsNumber()) return t->OptInt(def);
        return Bad(name, "a number", def);
    }
    int64_t Long(std::string_view name, int64_t def) const {
        json::JTokenPtr t = Member(name);
        if (!t) return def;
        if (t->IsNumber()) return t->OptLong(def);
        return Bad(name, "a number", def);
    }
    // Numbers are accepted as well as strings, so a coin balance stored as a bare number is still
    // read.
    std::string Text(std::string_view name, std::string def) const {
        json::JTokenPtr t = Member(name);
        if (!t) return def;
        if (t->IsString() || t->IsNumber()) return t->OptString(def);
        return Bad(name, "a text", std::move(def));
    }

private:
    // An absent member and a JSON null both come back as null and give the default without marking
    // the record incomplete. A record written before a member was introduced therefore loads and
    // can be saved again.
    json::JTokenPtr Member(std::string_view name) const {
        json::JTokenPtr t = data_->Item(name);
        if (!t || t->IsNone() || t->IsNull()) return nullptr;
        return t;
    }
    // The reader carries on after a bad member, so one pass logs all members of the wrong type.
    // The mark set here makes ReadRecord block saving, which keeps the odd value in the store.
    template <class T>
    T Bad(std::string_view name, std::string_view expected, T def) const {
        Log::Error(kLog, "saved record \"{}\": member \"{}\" is not {}; its default is used", Defines::DataJson, name,
                   expected);
        incomplete_ = true;
        return def;
    }
    json::JObjectPtr data_;
    // Mutable because the reading methods are const and still have to report a bad member.
    mutable bool incomplete_ = false;
};

// Null without a client, and also when the client has no such module; callers test the result.
GameClient::NotificationModule* Notifications() {
    GameClient::Client* client = GameClient::Client::Ins();
    return client ? client->Notification : nullptr;
}

}  // namespace

namespace {
// World services are looked up by type, so the event is wrapped in a type of its own; a bare
// engine::Event<> would be shared with any other service of that type.
struct SaveGameEvent {
    engine::Event<> event;
};
}  // namespace

// This and the next two accessors dereference the current world without a test, so they need one
// to exist.
GameData::HomeLinks& GameData::Home() { return engine::World::Current()->Service<HomeLinks>(); }

engine::Event<>& GameData::OnSaveGame() { return engine::World::Current()->Service<SaveGameEvent>().event; }

GameData::RunConfig& GameData::Config() { return engine::World::Current()->Service<RunConfig>(); }

void GameData::OnAwake() { LoadData(); }

void GameData::OnDestroy() {
    // Removal uses a newly built callback, so it has to name the same function as the Add in
    // LoadData.
    if (_configSubscribed)
        if (GameClient::Client* client = GameClient::Client::Ins(); client && client->Config)
            client->Config->OnChange.Remove(GameClient::Callback<>::Of(&GameData::OnConfigChange));
    _configSubscribed = false;
}

// The order matters: the record is read after the configuration, and the snapshot for Update is
// taken once the fields are filled. A repeated call judges the record afresh but does not
// subscribe to the configuration twice.
void GameData::LoadData() {
    // 1. Configuration and the saved record.
    _config = nullptr;
    if (std::shared_ptr<engine::TextAsset> text = UResources::Load<engine::TextAsset>(kConfigResource)) {
        _config = json::JObject::OptParse(text->text(), nullptr);
        if (!_config) Log::Error(kLog, "game configuration \"{}\" is not a JSON object; defaults are used", kConfigResource);
    } else {
        Log::Warning(kLog, "no game configuration \"{}\"; defaults are used", kConfigResource);
    }
    // An empty object lets the lookups below run unchanged and yield their defaults.
    if (!_config) _config = std::make_shared<json::JObject>();

    _dataJson = nullptr;
    _recordUnreadable = false;
    _unreadableLogged = false;
    if (std::optional<std::string> saved = PlayerPrefsAES::GetString(Defines::DataJson)) {
        _dataJson = json::JObject::OptParse(*saved, nullptr);
        if (!_dataJson) {
            // Defaults will fill the fields, and this flag keeps SaveGame from writing them over
            // the stored text.
            _recordUnreadable = true;
            Log::Error(kLog, "saved record \"{}\" is not a JSON object: defaults are used and the record is not saved "
                       "this run", Defines::DataJson);
        }
    } else if (engine::PlayerPrefs::HasKey(PlayerPrefsAES::StoredName(Defines::DataJson)) &&
               !engine::PlayerPrefs::GetString(PlayerPrefsAES::StoredName(Defines::DataJson)).empty()) {
        // Stored but not decipherable (the encrypted store has logged that and keeps it as it is).
        _recordUnreadable = true;
        Log::Error(kLog, "saved record \"{}\" cannot be read: defaults are used and the record is not saved this run",
                   Defines::DataJson);
    } else {
        Log::Info(kLog, "no saved record \"{}\": a first start", Defines::DataJson);
    }
    if (!_dataJson) _dataJson = std::make_shared<json::JObject>();

    // 2. Statics from "Config".
    Config().BuyRate = _config->Item("BuyRate")->OptFloat(kDefaultBuyRate);
    Config().BuyMaxLv = _config->Item("BuyMaxLv")->OptInt(6);
    Config().BuyMinLv = _config->Item("BuyMinLv")->OptInt(10);
    // Stays empty when the configuration has no such text; users of it then append nothing to
    // their text keys.
    Config().OtherVer = _config->Item("OtherVer")->GetString();

    // 3-5. The record.
    ReadRecord(_dataJson);

    // 6. Interstitial quotas follow the server configuration from its next change on.
    if (!_configSubscribed) {
        if (GameClient::Client* client = GameClient::Client::Ins(); client && client->Config) {
            client->Config->OnChange.Add(GameClient::Callback<>::Of(&GameData::OnConfigChange));
            _configSubscribed = true;
        } else {
            Log::Warning(kLog, "no client: interstitial quotas stay off this run");
        }
    }

    // 7.
    _isLoaded = true;
    // Taken before the reminder step on purpose: that step may set _pushRepeat, and the difference
    // from this snapshot makes Update save the flag. Taken afterwards, the flag would wait for
    // some other change or a pause.
    _savedState = State();

    // 8. The daily reminder, once ever.
    if (!_pushRepeat) ScheduleRepeatNotification();
}

// Each member is read under the name WriteRecord uses. A new saved field belongs in ReadRecord,
// WriteRecord and State: without the first it is not restored, without the second not stored, and
// without the third a change to it alone does not start a save.
void GameData::ReadRecord(const JObjectPtr& data) {
    RecordReader r(data);
    _unlockPlaneLevel = r.Int(Defines::UnlockedPlaneLv, 1);

    PlaneInfos.clear();
    // The count comes from a callback, so the home screen has to set it before this runs for the
    // list to be filled.
    const int planeCount = Home().maxPlaneCount ? Home().maxPlaneCount() : 0;
    if (!Home().maxPlaneCount) Log::Warning(kLog, "no plane atlas holder yet: the plane list is empty");
    for (int i = 0; i < planeCount; ++i) {
        // Listed as (9 - speed) * 0.125, which grows with the level.
        const float s = Vorlash::Utils::GetSpeed(i);
        // Example: speed 5 gives (9 - 5) * 0.125 = 0.5, and speed 1 gives 1.0.
        PlaneInfos.emplace_back(i, (9.0f - s) * 0.125f);
    }

    const std::string coinText = r.Text(Defines::TotalCoin, std::string(kDefaultCoins));
    Decimal coins;
    if (!Decimal::TryParse(coinText, coins)) {
        Log::Error(kLog, "saved record \"{}\": \"{}\" is not a coin amount: \"{}\"; {} coins are used", Defines::DataJson,
                   Defines::TotalCoin, coinText, kDefaultCoins);
        coins = Decimal::Parse(kDefaultCoins);
        // Marks the record so that the unparsable text stays in the store instead of being
        // replaced by the default balance.
        r.MarkIncomplete();
    }
    // Coins are whole: a stored 12.7 becomes 12.
    coins = Decimal::Truncate(coins);
    if (coins.IsNegative()) {
        Log::Error(kLog, "saved record \"{}\": negative coin balance {} read as 0", Defines::DataJson, coins);
        // Unlike an unparsable text, this does not mark the record incomplete, so saving goes on
        // and the next save stores 0.
        coins = Decimal::Zero;
    }
    _totalCoin = coins;
    _offlineTime = r.Long(Defines::OfflineTime, UI::TimeUtil::Timestamp());
    PlayLevel = r.Int(Defines::PlayLevel, 1);
    MoveFollow = r.Bool(Defines::MoveFollow, true);
    FreeUpgradeAdTime = r.Long(Defines::FreeUpgradeAdTime, 0);
    GameHelp = r.Bool(Defines::GameHelp, false);
    UsingPlane = r.Int(Defines::UsingPlane, 1);
    HideTarmac = r.Bool(Defines::HideTarmac, true);
    CombatHelp = r.Bool(Defines::CombatHelp, false);
    CombatHelp1 = r.Bool(Defines::CombatHelp1, false);
    CombatHelp2 = r.Bool(Defines::CombatHelp2, false);
    CombatHelp3 = r.Bool(Defines::CombatHelp3, false);
    CurrentPlaneIndex = r.Int(Defines::CurrentPlane, 0);
    MergePlaneHelp = r.Bool(Defines::MergePlaneHelp, false);
    RankHelp = r.Bool(Defines::RankHelp, false);
    _restStrength = r.Int(Defines::RestStrengthCount, 30);
    FirstLuckyPrize = r.Bool(Defines::FirstLuckyPrize, true);
    BuyHelp2 = r.Bool(Defines::BuyHelp2, false);
    BuyHelp1 = r.Bool(Defines::BuyHelp1, false);
    ExploreHelp = r.Bool(Defines::ExploreHelp, false);
    AutoMergeHelp = r.Bool(Defines::AutoMergeHelp, false);
    SpeedX2Help = r.Bool(Defines::SpeedX2Help, false);
    PlayHelp = r.Bool(Defines::PlayHelp, false);
    _pushRepeat = r.Bool(Defines::PushRepeat, false);
    if (r.incomplete()) {
        // The members that could be read stay in use for this run; the block concerns writing
        // alone.
        _recordUnreadable = true;
        Log::Error(kLog, "saved record \"{}\" was not fully read: it is not saved this run", Defines::DataJson);
    }
}

// Makes a copy, because the view from WriteRecord points into a buffer that the next save reuses.
std::string GameData::RecordText() const { return std::string(WriteRecord()); }

// Written member by member as the model would print the record's object, into a writer kept
// between saves: a warm save allocates nothing.
std::string_view GameData::WriteRecord() const {
    json::JsonTextWriter& w = _recordWriter;
    w.Reset();
    // clear() empties the text but in practice keeps its memory, which is what lets a later save
    // reuse it.
    _coinText.clear();
    _totalCoin.AppendTo(_coinText);
    auto integer = [&w](std::string_view name, int64_t value) {
        w.PropertyName(name);
        w.Int(value);
    };
    auto flag = [&w](std::string_view name, bool value) {
        w.PropertyName(name);
        w.Bool(value);
    };
    w.ObjectStart();
    w.PropertyName(Defines::TotalCoin);
    w.String(_coinText);
    integer(Defines::OfflineTime, _offlineTime);
    flag(Defines::MoveFollow, MoveFollow);
    integer(Defines::PlayLevel, PlayLevel);
    integer(Defines::UnlockedPlaneLv, _unlockPlaneLevel);
    integer(Defines::FreeUpgradeAdTime, FreeUpgradeAdTime);
    flag(Defines::GameHelp, GameHelp);
    integer(Defines::UsingPlane, UsingPlane);
    flag(Defines::HideTarmac, HideTarmac);
    flag(Defines::CombatHelp, CombatHelp);
    flag(Defines::CombatHelp1, CombatHelp1);
    flag(Defines::CombatHelp2, CombatHelp2);
    flag(Defines::CombatHelp3, CombatHelp3);
    integer(Defines::CurrentPlane, CurrentPlaneIndex);
    flag(Defines::MergePlaneHelp, MergePlaneHelp);
    flag(Defines::RankHelp, RankHelp);
    integer(Defines::RestStrengthCount, _restStrength);
    flag(Defines::BuyHelp2, BuyHelp2);
    flag(Defines::BuyHelp1, BuyHelp1);
    flag(Defines::ExploreHelp, ExploreHelp);
    flag(Defines::AutoMergeHelp, AutoMergeHelp);
    flag(Defines::SpeedX2Help, SpeedX2Help);
    flag(Defines::PlayHelp, PlayHelp);
    flag(Defines::PushRepeat, _pushRepeat);
    flag(Defines::FirstLuckyPrize, FirstLuckyPrize);
    w.ObjectEnd();
    // The view is valid until the next WriteRecord call resets the writer.
    return w.str();
}

void GameData::SaveGame() {
    // Before the load the fields hold their initial values, and saving them would replace the
    // player's record.
    if (!_isLoaded) return;
    if (_recordUnreadable) {
        if (!_unreadableLogged)
            Log::Warning(kLog, "the saved record \"{}\" could not be read at start: it is not written over",
                         Defines::DataJson);
        _unreadableLogged = true;
    } else {
        // Stamped before the record is written, so the stored text carries the time of this save.
        _offlineTime = UI::TimeUtil::Timestamp();
        PlayerPrefsAES::SetString(Defines::DataJson, WriteRecord());
    }
    // Updated even when the write is blocked; otherwise Update would see the same difference at
    // every check and call SaveGame again and again.
    _savedState = State();
    // Raised for a blocked record too, because listeners such as RankManager keep their values
    // under keys of their own.
    OnSaveGame().Emit();
}

// For changes that must not wait for a later flush: SaveGame hands the record to the preference
// store, and PlayerPrefs::Save puts that store on disk.
void GameData::SaveNow() {
    SaveGame();
    if (!engine::PlayerPrefs::Save()) Log::Error(kLog, "the preference store could not be written after a purchase");
}

// Values are matched to RecordState's members by position, so keep both orders the same; two
// swapped bools would still compile. _offlineTime is left out because it is set by the save itself
// and is no change made by the player.
GameData::RecordState GameData::State() const {
    return {_totalCoin,       _unlockPlaneLevel, _restStrength,  FreeUpgradeAdTime, PlayLevel,     MoveFollow,
            HideTarmac,       GameHelp,          UsingPlane,     CombatHelp,        CombatHelp1,   CombatHelp2,
            CombatHelp3,      ExploreHelp,       AutoMergeHelp,  SpeedX2Help,       PlayHelp,      FirstLuckyPrize,
            BuyHelp2,         BuyHelp1,          _pushRepeat,    MergePlaneHelp,    CurrentPlaneIndex, RankHelp};
}

void GameData::Update() {
    // A changed record reaches the store within kChangeCheck; the store reaches the disk soon after.
    _sinceCheck += engine::Time::unscaledDeltaTime();
    // Unscaled time keeps these checks running while game time is slowed or stopped.
    if (_sinceCheck < kChangeCheck) return;
    _sinceCheck = 0;
    if (_isLoaded && !(State() == _savedState)) SaveGame();
}

// A negative amount is allowed as long as the result is not below zero. Fractions are cut toward
// zero first: 10.9 adds 10, and -2.9 takes 2. A refusal leaves the balance alone and raises no
// event.
bool GameData::AddCoin(const Decimal& value) {
    const Decimal v = Decimal::Truncate(value);
    const Decimal next = _totalCoin + v;
    if (next.IsNegative()) {
        Log::Error(kLog, "AddCoin({}) refused: the balance {} cannot go below zero", v, _totalCoin);
        return false;
    }
    _totalCoin = next;
    // Raised after the new balance is in place, because listeners run inside this call and may
    // read it.
    Game::EventManager::CoinChanged().Trigger();
    return true;
}

// The price is truncated before the comparison, so a balance of 100 covers a price of 100.9 and
// ends at 0. False means nothing was taken, so the caller must test it before handing over goods.
bool GameData::DecreaseCoin(const Decimal& value) {
    const Decimal v = Decimal::Truncate(value);
    if (_totalCoin < v) {
        Log::Info(kLog, "DecreaseCoin({}) refused: the balance is {}", v, _totalCoin);
        return false;
    }
    _totalCoin -= v;
    Game::EventManager::CoinChanged().Trigger();
    return true;
}

void GameData::SetUnlockPlaneLevel(int level) {
    // Set first, so that the price callback below already sees the new level.
    _unlockPlaneLevel = level;
    if (Home().updatePrice) Home().updatePrice();
    SetShopRedPoint(true);
}

void GameData::SetRestStrength(int value) {
    // Stored as given, without a range check, and the event is raised even when the value stays
    // the same.
    _restStrength = value;
    Game::EventManager::PlayerStrenthChanged().Trigger();
}

void GameData::SetShopRedPoint(bool value) {
    // Kept in the field as well, so the state is not lost while no home screen is linked.
    _shopRedPoint = value;
    if (Home().setShopRedPoint) Home().setShopRedPoint(value);
}

// Counts from the last written save, or from the stored time before one, so the result drops back
// to about 0 whenever SaveGame writes the record.
int64_t GameData::OfflineTime() const { return UI::TimeUtil::Timestamp() - _offlineTime; }

// The result is not null: a missing key or a value of another type gives a new empty object. That
// object is not attached to the configuration, so writing to it changes nothing there.
json::JObjectPtr GameData::GetConfig(std::string_view key) const {
    if (_config)
        if (json::JObjectPtr o = _config->Item(key)->GetObject()) return o;
    return std::make_shared<json::JObject>();
}

// Follows the same rule as GetConfig, with an empty array as the fallback.
json::JArrayPtr GameData::GetArrConfig(std::string_view key) const {
    if (_config)
        if (json::JArrayPtr a = _config->Item(key)->GetArray()) return a;
    return std::make_shared<json::JArray>();
}

// Returns copies, with `level` itself included; editing them leaves PlaneInfos as it was.
std::vector<PlaneInfo> GameData::GetPlaneInfoByLevel(int level) const {
    std::vector<PlaneInfo> out;
    for (const PlaneInfo& p : PlaneInfos)
        if (p.Level() <= level) out.push_back(p);
    return out;
}

void GameData::CheckOfflineEarn() {
    engine::World* w = engine::World::Current();
    if (!w || w->activeScene().name() == "Play" || !IsGuideDone()) return;
    if (AdPause) {
        // The mark is used up here: it skips the offer for one return, and the next return is
        // judged normally.
        AdPause = false;
        return;
    }
    if (OfflineEarnShow) return;
    // No time away (a record that never stored one reads the load time, a start within the second of
    // the last save, a clock set back): nothing was earned, so nothing is offered.
    const int64_t away = UI::TimeUtil::Timestamp() - _offlineTime;
    if (away <= 0) {
        Log::Debug(kLog, "no time away since the last save: no offline earnings offered");
        return;
    }
    // Set before the coroutine starts, so a second call during its waits does not queue another
    // dialog.
    OfflineEarnShow = true;
    StartCoroutine(ShowOfflineDialog(away));
}

void GameData::CheckOfflineEarnAtStart() {
    if (_startOfflineChecked) return;
    // Set before the check, so this one chance is spent even when the check makes no offer.
    _startOfflineChecked = true;
    CheckOfflineEarn();
}

// The time away comes in as a value because a save during the waits below would move _offlineTime
// and shrink it to almost nothing.
engine::Routine GameData::ShowOfflineDialog(int64_t time) {
    co_await engine::NextFrame();
    HomeLinks& home = Home();
    const Decimal rate = home.offlineEarningRate ? home.offlineEarningRate() : Decimal::Zero;
    // Leaving the flag set on these exits would block every later offer this run.
    if (rate <= Decimal::Zero) {
        OfflineEarnShow = false;
        co_return;
    }
    co_await engine::WaitForSeconds(0.45f);
    while (true) {
        // Tested in every round, since the home screen may withdraw its callback while this
        // coroutine waits.
        if (!home.isScreenFree) {
            OfflineEarnShow = false;
            co_return;
        }
        if (home.isScreenFree()) {
            // Once the dialog is shown, OfflineEarnShow stays set and holds back further offers
            // until it is cleared.
            if (home.showOfflineEarning) home.showOfflineEarning(time, rate);
            else OfflineEarnShow = false;
            co_return;
        }
        co_await engine::WaitForSeconds(0.5f);
    }
}

void GameData::OnApplicationPause(bool paused) {
    if (paused) {
        // The save stamps the time that the resume branch measures from: saved at 1000 and resumed
        // at 1600, the offer is for 600. The flush to disk follows at once, because a paused app
        // may be ended without another call.
        SaveGame();
        if (!engine::PlayerPrefs::Save()) Log::Error(kLog, "the preference store could not be written on pause");
        SendPauseNotification();
    } else {
        CheckOfflineEarn();
        if (GameClient::NotificationModule* n = Notifications()) n->Clean();
    }
}

void GameData::OnApplicationQuit() {
    SaveGame();
    if (!engine::PlayerPrefs::Save()) Log::Error(kLog, "the preference store could not be written on quit");
}

void GameData::ScheduleRepeatNotification() {
    GameClient::NotificationModule* n = Notifications();
    if (!n) {
        // Set the flag only once the reminder is really registered, so a later run registers it.
        Log::Warning(kLog, "no notification module: the daily reminder waits for a later start");
        return;
    }
    // This flag is part of the record, so once it is saved later starts skip the registration.
    _pushRepeat = true;
    auto info = std::make_shared<GameClient::NotificationInfo>();
    info->Message = LocalizedUtil::t(std::string("Notification_Repeat") + Config().OtherVer.value_or(std::string()));
    info->Time.Hour = kRepeatHour;
    info->Time.Minute = kRepeatMinute;
    n->AddRepeat(info);
}

// Sent at each pause where a module exists; the resume branch of OnApplicationPause calls Clean on
// the same module.
void GameData::SendPauseNotification() {
    GameClient::NotificationModule* n = Notifications();
    if (!n) return;
    GameClient::NotificationInfo info;
    info.Message = LocalizedUtil::t("Notification_Send");
    info.Time.AddSecond = kSendDelaySeconds;
    n->Send(info);
}

// Gives 10 without a client, without a server configuration and when the member cannot be read.
int GameData::FreeLevel() {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->Config || !client->Config->ServerConfig) return 10;
    return client->Config->ServerConfig->Item("FreeLevel")->OptInt(10);
}

void GameData::OnConfigChange() {
    GameClient::Client* client = GameClient::Client::Ins();
    json::JObjectPtr channel;
    if (client && client->Config && client->Config->ServerConfig)
        channel = client->Config->ServerConfig->Item("ChannelAd")->GetObject();
    // Replaces the whole table, also with null when the channel entry is gone, which switches
    // IsChannelAd off. The running counts in channelAdCount are kept, so a new target applies to
    // counts already under way.
    Config().targetAdCount = channel;
    Config().IsChannelAd = channel != nullptr;
}

// Lets one call in n through, where n is the placement's target. With n = 3 the counter goes 1, 2,
// 0 and the results are false, false, true. A target of 0 or 1, or no table at all, gives true
// every time.
bool GameData::SetChannelAdCount(std::string_view placement) {
    // An unnamed placement has no quota, so it passes without touching a counter.
    if (placement.empty()) return true;
    json::JObjectPtr& counts = Config().channelAdCount;
    const int c = counts->Item(placement)->OptInt(0);
    const int n = Config().targetAdCount ? Config().targetAdCount->Item(placement)->OptInt(0) : 0;
    bool result;
    int next;
    if (c + 1 < n) {
        next = c + 1;
        result = false;
    } else {
        next = 0;
        result = true;
    }
    // Stored on both paths: the advanced count while calls are held back, and 0 after one passes,
    // which starts the next round.
    counts->Set(placement, next);
    Log::Info(kLog, "[{}]=>{}=>{}", placement, next, result ? "True" : "False");
    return result;
}
