#pragma once
// GameData: the player record: coins (a Decimal that is always a whole number of coins and never
// below zero), the highest plane level, the battle level and energy, the tutorial flags and the
// settings. Saved as one JSON object in the encrypted preference "DataJson". It also reads the local
// game configuration "Config" and answers the server configuration values "FreeLevel" and
// "ChannelAd". It saves on pause and quit, checks for offline earnings on every return to the
// foreground and schedules the game's two local notifications.
//
// One instance for the whole run, on the persistent start-up object (GameData::Ins()). Home-scene
// controllers that the record talks to register in Home() and, for saving, in OnSaveGame() (both
// services of the world, so a new world starts with none); an empty entry means the controller is
// not in the scene (the battle scene). Main thread only; listeners of
// the coin and energy events may call back into the record.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Decimal.h"
#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JsonTextWriter.h"

// One plane level as the plane shop lists it.
struct PlaneInfo {
    PlaneInfo(int index, float speed) : Index(index), Speed(speed), Earnings(speed - 0.1f) {}
    int Index;  // zero-based plane index
    float Speed;
    float Earnings;
    bool Visible = false;
    int Level() const { return Index + 1; }
};

class GameData : public Singleton<GameData> {
public:
    using JObjectPtr = QuibPlugin::Data::Json::JObjectPtr;
    using JArrayPtr = QuibPlugin::Data::Json::JArrayPtr;

    static constexpr const char* kConfigResource = "Config";
    static constexpr std::string_view kDefaultCoins = "5000";
    static constexpr int kRepeatHour = 8;
    static constexpr int kRepeatMinute = 30;
    static constexpr int kSendDelaySeconds = 7200;

    // ---- Run state (not stored) ----
    bool AlreadyShowCombatDialog = false;
    int64_t LastFlyerTime = 0;
    bool AlreadyShowSavingDialog = false;
    bool OfflineEarnShow = false;
    std::vector<PlaneInfo> PlaneInfos;
    // ---- Stored ----
    int64_t FreeUpgradeAdTime = 0;
    int PlayLevel = 1;
    bool MoveFollow = true;
    bool HideTarmac = true;
    bool GameHelp = false;
    int UsingPlane = 1;
    int64_t PlayGameTime = 0;  // not stored
    bool CombatHelp = false;
    bool CombatHelp1 = false;
    bool CombatHelp2 = false;
    bool CombatHelp3 = false;
    bool ExploreHelp = false;
    bool AutoMergeHelp = false;
    bool SpeedX2Help = false;
    bool PlayHelp = false;
    bool FirstLuckyPrize = true;
    bool BuyHelp2 = false;  // stored as "RankHelp2"
    bool BuyHelp1 = false;  // stored as "RankHelp1"
    bool _pushRepeat = false;
    bool MergePlaneHelp = false;
    int CurrentPlaneIndex = 0;
    bool RankHelp = false;
    bool AdPause = false;  // not stored: the game left the foreground for a video or a purchase
    // ---- The game configuration "Config" and the server's interstitial quotas, for the run ----
    // The price growth per purchase: always this for the first plane, the default for the others.
    static constexpr float kDefaultBuyRate = 1.04f;
    struct RunConfig {
        float BuyRate = kDefaultBuyRate;
        int BuyMaxLv = 6;
        int BuyMinLv = 10;
        // The theme suffix of text keys (none: the plain keys).
        std::optional<std::string> OtherVer;
        bool IsChannelAd = false;
        // The server's "ChannelAd" quotas per placement, and the requests counted per placement.
        JObjectPtr targetAdCount;
        JObjectPtr channelAdCount = std::make_shared<QuibPlugin::Data::Json::JObject>();
    };
    // The current world's configuration values (a world service: a new world starts from the
    // defaults until the record reads "Config" again).
    static RunConfig& Config();

    // ---- Links to the home scene's controllers ----
    struct HomeLinks {
        std::function<void()> updatePrice;             // HomeController::UpdatePrice
        std::function<void(bool)> setShopRedPoint;     // HomeController::SetShopRedPoint
        // True while no dialog is open over the home screen and no plane is held. Empty: there is no
        // home screen controller.
        std::function<bool()> isScreenFree;
        // The current rank's offline-earnings rate (RankManager::NowRankData). Empty: no rank manager.
        std::function<engine::Decimal()> offlineEarningRate;
        // Opens the offline-earnings dialog (OfflineEarning::Show).
        std::function<void(int64_t seconds, engine::Decimal rate)> showOfflineEarning;
        // PlaneSprite::MaxPlaneCount: the number of plane levels.
        std::function<int()> maxPlaneCount;
    };
    static HomeLinks& Home();
    // Raised by SaveGame after the record is stored: the daily tasks, and in the home scene the rank
    // and the saving pot, save with it.
    static engine::Event<>& OnSaveGame();

    // ---- Operations ----
    void LoadData();
    // Stores the record; nothing before LoadData, nor over a record that could not be fully read at
    // load (logged once). Does not flush the preference store. The record is also stored by itself
    // within about half a second of a change.
    void SaveGame();
    // SaveGame, with the listeners of OnSaveGame, then the preference store written to disk at once:
    // for purchases and paid rewards, which must survive a crash.
    void SaveNow();
    // The stored record could not be fully read at load: it is not written this run.
    bool recordUnreadable() const { return _recordUnreadable; }
    bool isLoaded() const { return _isLoaded; }

    engine::Decimal GetTotalCoin() const { return _totalCoin; }
    // Adds `value` truncated toward zero and raises CoinChanged. A negative value that would take the
    // balance below zero is refused (logged), and false returned.
    bool AddCoin(const engine::Decimal& value);
    // Subtracts `value` truncated toward zero. When the balance is below it: false, nothing changes,
    // no event (the caller shows the toast). Else subtracts, raises CoinChanged, true.
    bool DecreaseCoin(const engine::Decimal& value);

    int UnlockPlaneLevel() const { return _unlockPlaneLevel; }
    void SetUnlockPlaneLevel(int level);
    int RestStrength() const { return _restStrength; }
    void SetRestStrength(int value);
    bool ShopRedPoint() const { return _shopRedPoint; }
    void SetShopRedPoint(bool value);
    // Seconds since the last save.
    int64_t OfflineTime() const;

    // The object / array under `key` in "Config"; a new empty one when missing.
    JObjectPtr GetConfig(std::string_view key) const;
    JArrayPtr GetArrConfig(std::string_view key) const;
    std::vector<PlaneInfo> GetPlaneInfoByLevel(int level) const;

    // On every return to the foreground.
    void CheckOfflineEarn();
    // The same once per run, at the first home start (a cold start is a return to the game).
    void CheckOfflineEarnAtStart();
    engine::Routine ShowOfflineDialog(int64_t time);

    // ---- Server configuration ----
    static int FreeLevel();
    static void OnConfigChange();
    // Interstitial quota of `placement`: true on every N-th request of a placement with quota N.
    static bool SetChannelAdCount(std::string_view placement);
    // Tutorial gate: CombatHelp3 or CombatHelp.
    bool IsGuideDone() const { return CombatHelp3 || CombatHelp; }

    // The record's JSON text as SaveGame writes it (without stamping the time).
    std::string RecordText() const;

    static constexpr float kChangeCheck = 0.5f;

protected:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Every stored field, to see whether the record changed since it was last stored.
    struct RecordState {
        engine::Decimal coins;
        int unlockPlaneLevel, restStrength;
        int64_t freeUpgradeAdTime;
        int playLevel;
        bool moveFollow, hideTarmac, gameHelp;
        int usingPlane;
        bool combatHelp, combatHelp1, combatHelp2, combatHelp3, exploreHelp, autoMergeHelp, speedX2Help, playHelp,
            firstLuckyPrize, buyHelp2, buyHelp1, pushRepeat, mergePlaneHelp;
        int currentPlaneIndex;
        bool rankHelp;
        bool operator==(const RecordState&) const = default;
    };
    RecordState State() const;
    void ReadRecord(const JObjectPtr& data);
    void ScheduleRepeatNotification();
    void SendPauseNotification();

    bool _shopRedPoint = false;
    engine::Decimal _totalCoin = 5000;
    int _unlockPlaneLevel = 1;
    int _restStrength = 30;
    int64_t _offlineTime = 0;
    JObjectPtr _config;
    bool _isLoaded = false;
    JObjectPtr _dataJson;
    bool _configSubscribed = false;
    bool _recordUnreadable = false;
    bool _unreadableLogged = false;
    RecordState _savedState{};
    // The record's text, written into these on every save (their memory is kept).
    std::string_view WriteRecord() const;
    mutable QuibPlugin::Data::Json::JsonTextWriter _recordWriter;
    mutable std::string _coinText;
    float _sinceCheck = 0;
    bool _startOfflineChecked = false;
};
