/*
 * Gathers fixed names and numbers as compile-time constants, with no state and no order of calls.
 * The quoted texts in Defines matter more than the C++ names: GameData.cpp reads and writes the
 * members of its saved record under them. The numeric tables are plain arrays that a caller
 * indexes itself, so the index has to be in range before the access.
 */
#pragma once
// The game's constant holders: stored keys and event names (GameClient::Defines), preference keys
// (PrefKeys), the shop-buff tables (Const) and a few constants no rule depends on (CommonConst).
// Plain constants; safe anywhere.
#include <array>
#include <string_view>

namespace GameClient {

// A constant may be renamed freely, but changing its quoted text makes values stored under the old
// text read as absent, which gives the player defaults. Static constexpr members are implicitly
// inline, so the header can be included in many places, and the views point at literals that live
// as long as the program.
struct Defines {
    static constexpr std::string_view QUIB_GAME_CENTER_APPID = "B3F7E1C9A0D45E62F1B8C3A7D90E4F16";
    static constexpr std::string_view QUIB_GAME_SHARE_URL = "";
    // Key of the whole record in the encrypted store; GameData packs its other saved fields as
    // JSON members inside this one entry.
    static constexpr std::string_view DataJson = "DataJson";
    static constexpr std::string_view SettingUDID = "UDID";
    // The stored text differs from the constant's name here and in several lines below, so search
    // saved data for the quoted form.
    static constexpr std::string_view CurrentPlane = "curr_plane_index";
    static constexpr std::string_view UnlockedPlaneLv = "unlocked_plane";
    static constexpr std::string_view UnlockedAirlineLv = "unlocked_airline";
    static constexpr std::string_view UnlockedOfflineItem = "UnlockedOfflineItem";
    static constexpr std::string_view CoinDiscount = "CoinDiscount";
    static constexpr std::string_view DiamondDiscount = "DiamondDiscount";
    static constexpr std::string_view BuyedPlane = "buyed_plane";
    static constexpr std::string_view PlaneBuyNum = "plane_buy_num_";
    static constexpr std::string_view PlanePrice = "plane_price_";
    static constexpr std::string_view SpeedX2 = "speed_x2";
    static constexpr std::string_view MergePlaneHelp = "MergePlaneHelp";
    static constexpr std::string_view FreeUpgradeAdTime = "FreeUpgradeAdTime";
    // The record keeps this balance as a JSON string, not as a number, because it is a Decimal.
    static constexpr std::string_view TotalCoin = "TotalCoin";
    static constexpr std::string_view OfflineTime = "OfflineTime";
    static constexpr std::string_view PlayLevel = "PlayLevel";
    static constexpr std::string_view MoveFollow = "MoveFollow";
    static constexpr std::string_view HideTarmac = "HideTarmac";
    static constexpr std::string_view FirstLuckyPrize = "FirstLuckyPrize";
    static constexpr std::string_view LogoutEvent = "User.Logout";
    static constexpr std::string_view ShareAssetsImage = "AssetImage";
    static constexpr std::string_view ShareMacketUrl = "MarketURL";
    // GameData reads 30 when this member is absent from the record.
    static constexpr std::string_view RestStrengthCount = "RestStrengthCount";
    static constexpr std::string_view LastRecoverTime = "LastRecoverTime";
    static constexpr std::string_view LastSignTime = "LastSignTime";
    static constexpr std::string_view SignDayNum = "SignDayNum";
    static constexpr std::string_view FlushTaskTime = "FlushTaskTime";
    static constexpr std::string_view TaskStatus = "TaskStatus";
    static constexpr std::string_view AchievementStatus = "AchievementStatus";
    static constexpr std::string_view GameHelp = "GameHelp";
    static constexpr std::string_view PlayHelp = "PlayHelp";
    static constexpr std::string_view PushRepeat = "PushRepeat";
    static constexpr std::string_view UsingPlane = "UsingPlane";
    static constexpr std::string_view TaskCompleteNum = "TaskCompleteNum";
    static constexpr std::string_view AchievementCompleteNum = "AchievementCompleteNum";
    static constexpr std::string_view LuckyAdCount = "LuckyAdCount";
    static constexpr std::string_view AdCount = "AdCount";
    // RankManager declares the same three texts, RankProgress, RankLevel and RealRankLevel, for
    // its own preferences; a change of one place has to be made in the other.
    static constexpr std::string_view RankProgress = "RankProgress";
    static constexpr std::string_view RankLevel = "RankLevel";
    static constexpr std::string_view RealRankLevel = "RealRankLevel";
    static constexpr std::string_view UpperLimit = "UpperLimit";
    static constexpr std::string_view SavingPotNowAmount = "SavingPotNowAmount";
    static constexpr std::string_view AutoMergeTime = "AutoMergeTime";
    static constexpr std::string_view CombatHelp = "CombatHelp";
    static constexpr std::string_view CombatHelp1 = "CombatHelp1";
    static constexpr std::string_view CombatHelp2 = "CombatHelp2";
    static constexpr std::string_view CombatHelp3 = "CombatHelp3";
    static constexpr std::string_view RankHelp = "RankHelp";
    static constexpr std::string_view ExploreHelp = "ExploreHelp";
    static constexpr std::string_view AutoMergeHelp = "AutoMergeHelp";
    static constexpr std::string_view SpeedX2Help = "SpeedX2Help";
    // The stored texts of BuyHelp2 and BuyHelp1 begin with RankHelp, but they are distinct from
    // the RankHelp member above, so the three flags do not overwrite one another.
    static constexpr std::string_view BuyHelp2 = "RankHelp2";
    static constexpr std::string_view BuyHelp1 = "RankHelp1";
};

}  // namespace GameClient

// As with Defines, the lower-case text is the key and the C++ name is free to change.
struct PrefKeys {
    static constexpr std::string_view SAVE_VERSION_CODE = "save_version_code";
    static constexpr std::string_view CURRENT_LEVEL = "current_level";
};

// Shop-buff tables, indexed by a buff level 0-5.
struct Const {
    // The three tables share one index and need the same length: level 3 gives 800 here, 1.5 in
    // the next table and 0.15 in the last.
    static constexpr std::array<int, 6> AirlineLevelPrices = {0, 150, 400, 800, 1500, 3000};
    // Level 0 holds 1.0, so the entries are factors and not percentages: 1.2 stands for 120
    // percent.
    static constexpr std::array<float, 6> AirlineIncreasePercent = {1.0f, 1.1f, 1.2f, 1.5f, 2.0f, 3.0f};
    // Fractions that start at 0.0 and grow by 0.05 a level, so level 4 holds 0.2, or 20 percent.
    static constexpr std::array<float, 6> PriceDecreasePercent = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f};
};

struct CommonConst {
    // The path-tween facility works in 2D.
    static constexpr bool PATH_TWEEN_2D = true;
    static constexpr std::array<int, 5> START_FRIEND_LEVELS = {3, 5, 7, 12, 18};
    static constexpr int MIN_INVITE_FRIEND = 40;
    static constexpr int MAX_INVITE_FRIEND = 50;
    // GameData and RankManager use the encrypted store directly and do not consult this value.
    static constexpr bool ENCRYPTION_PREFS = false;
    static constexpr int MIN_LEVEL_TO_RATE = 3;
    static constexpr int MAX_FRIEND_IN_MAP = 15;
    static constexpr int FACE_AVATAR_SIZE = 100;
    static constexpr int TOTAL_LEVELS = 50;
    // The level is ignored: levels 1 and 50 both give 1000.
    static constexpr int GetTargetScore(int /*level*/) { return 1000; }
};
