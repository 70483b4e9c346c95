// The player record: the first save's exact text, coin rules, the record surviving a restart through
// the encrypted store, unreadable records kept aside, interstitial quotas and the offline check.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JsonTextWriter.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/AESKey.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "data/record/GameData.h"
#include "data/record/SaveObject.h"
#include "data/events/EventManager.h"
#include "platform/modules/NotificationModule.h"
#include "tests/data/record/RecordTestSupport.h"
#include "tests/support/LogCapture.h"

using engine::Decimal;
using QuibPlugin::PlayerPrefsAES;
using record_test::kNow;
using testing_support::CountLogs;
using testing_support::ExpectErrors;
using testing_support::LogContains;

namespace {

// The fixture drives a real record over the test world's clock and store, and counts coin events
// for the tests. Each counter is shared between counters_ and the listener that raises it, and
// listeners_ keeps the registered listener objects for the length of the test. Tests refer to a
// counter by its index.
class GameDataTest : public record_test::RecordTest {
protected:
    // The client first (the record subscribes to it and schedules through it), then the record.
    GameData* Start() {
        LoadTexts();
        StartClient();
        GameData* d = MakeGameData();
        return d;
    }
    // Registers one more listener and returns its index for Events(): the first call gives 0, the
    // second 1. Counting starts at registration, so coin changes made earlier are not seen. Tests
    // compare differences rather than totals, because preparing a balance raises events too.
    int CountCoinEvents() {
        auto counter = std::make_shared<int>(0);
        listeners_.push_back(GameClient::EventListener([counter](const GameClient::ClientEvent&, GameClient::EventArgs) { ++*counter; }));
        Game::EventManager::CoinChanged().Register(listeners_.back());
        counters_.push_back(counter);
        return static_cast<int>(counters_.size()) - 1;
    }
    // The index must come from CountCoinEvents(); it is not range-checked.
    int Events(int which) const { return *counters_[static_cast<size_t>(which)]; }
    std::string StoredRecord() const { return PlayerPrefsAES::GetString("DataJson", "<none>"); }

    std::vector<GameClient::EventListener> listeners_;
    std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(GameDataTest, FirstStartSavesTheDefaultRecordExactly) {
    GameData* d = Start();
    EXPECT_EQ(StoredRecord(), "<none>");  // loading writes nothing
    d->SaveGame();
    // The comparison is of the whole text, so it fixes member order, key spelling and value types
    // as well as the defaults. The coin total is a quoted string while the other numbers are bare.
    // Adding, renaming or reordering a saved member changes this text and the ones in
    // EverySaveStoresExactlyItsRecordsText.
    EXPECT_EQ(StoredRecord(),
              "{\"TotalCoin\":\"5000\",\"OfflineTime\":1767225600,\"MoveFollow\":true,\"PlayLevel\":1,"
              "\"unlocked_plane\":1,\"FreeUpgradeAdTime\":0,\"GameHelp\":false,\"UsingPlane\":1,\"HideTarmac\":true,"
              "\"CombatHelp\":false,\"CombatHelp1\":false,\"CombatHelp2\":false,\"CombatHelp3\":false,"
              "\"curr_plane_index\":0,\"MergePlaneHelp\":false,\"RankHelp\":false,\"RestStrengthCount\":30,"
              "\"RankHelp2\":false,\"RankHelp1\":false,\"ExploreHelp\":false,\"AutoMergeHelp\":false,"
              "\"SpeedX2Help\":false,\"PlayHelp\":false,\"PushRepeat\":true,\"FirstLuckyPrize\":true}");
    // The daily reminder, once, at 08:30, with the plain text (no theme).
    GameClient::NotificationModule* n = GameClient::Client::Ins()->Notification;
    // Asserted rather than expected, because the lines below index element 0.
    ASSERT_EQ(n->RepeatDayMessage.size(), 1u);
    EXPECT_EQ(n->RepeatDayMessage[0]->Time.Hour, 8);
    EXPECT_EQ(n->RepeatDayMessage[0]->Time.Minute, 30);
    EXPECT_EQ(GameData::Config().OtherVer, std::nullopt) << "the configuration sets no theme";
    EXPECT_EQ(n->RepeatDayMessage[0]->Message, "A new day has begun. Come and merge stronger planes!");
}

TEST_F(GameDataTest, SaveBeforeLoadWritesNothing) {
    engine::GameObject* go = engine::GameObject::Create("Record");
    // The object has to be inactive before the component is added; on an active object the record
    // would awake, and so load, inside AddComponent.
    go->SetActive(false);
    GameData* d = go->AddComponent<GameData>();  // not awoken: nothing loaded
    d->SaveGame();
    EXPECT_FALSE(d->isLoaded());
    EXPECT_EQ(StoredRecord(), "<none>");
}

// Amounts are cut to whole coins before they are compared with the balance. Spending 10.7 from 10
// therefore spends 10 and leaves 0, while the same spend from 9 is refused and leaves 9. A
// negative add is accepted only as far as zero: 3 with -3 gives 0, 3 with -4 is refused.
TEST_F(GameDataTest, CoinsAreWholeNeverNegativeAndAShortSpendIsRefused) {
    GameData* d = Start();
    const int events = CountCoinEvents();
    struct Case {
        const char* name;
        const char* balance;
        bool add;
        const char* value;
        bool ok;
        const char* after;
    };
    const Case cases[] = {
        {"add truncates", "5000", true, "2.9", true, "5002"},
        {"add of a negative fraction truncates toward zero", "10", true, "-0.9", true, "10"},
        {"spend truncates", "10", false, "10.7", true, "0"},
        {"short spend refused", "9", false, "10.7", false, "9"},
        {"spend of exactly all", "9", false, "9", true, "0"},
        {"negative add below zero refused", "3", true, "-4", false, "3"},
        {"negative add to zero", "3", true, "-3", true, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bring the balance to c.balance through the record itself.
        ASSERT_TRUE(d->DecreaseCoin(d->GetTotalCoin()));
        ASSERT_TRUE(d->AddCoin(Decimal::Parse(c.balance)));
        // Taken after the balance has been set up, so the events of those two calls are left out
        // of the difference.
        const int before = Events(events);
        std::optional<ExpectErrors> allowed;
        // Errors are allowed for a refused add only; a refused spend runs without the allowance.
        if (!c.ok && c.add) allowed.emplace();
        const bool ok = c.add ? d->AddCoin(Decimal::Parse(c.value)) : d->DecreaseCoin(Decimal::Parse(c.value));
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(d->GetTotalCoin().ToString(), c.after);
        // An accepted change raises exactly one event, even when the amount is cut to nothing, as
        // with -0.9 on 10. A refused one raises none.
        EXPECT_EQ(Events(events) - before, c.ok ? 1 : 0);
    }
    // The log names the amount after truncation: the case asked for 10.7.
    EXPECT_TRUE(LogContains("DecreaseCoin(10) refused"));
}

TEST_F(GameDataTest, TheRecordSurvivesARestartThroughTheEncryptedStore) {
    GameData* d = Start();
    // The fraction is dropped on adding: 5000 + 1234 = 6234, the total expected after the restart.
    d->AddCoin(Decimal::Parse("1234.75"));
    d->PlayLevel = 7;
    // This member is saved under another key, "RankHelp1". The checks on the parsed text below
    // hold that mapping in place, since renaming the key would lose the flag from existing saves.
    d->BuyHelp1 = true;
    d->CombatHelp3 = true;
    d->MoveFollow = false;
    d->SetUnlockPlaneLevel(5);
    d->SetRestStrength(12);
    tw->wallClock->Advance(90);
    // Going to the background saves and flushes.
    tw->world->SendApplicationPause(true);
    // Parsed rather than compared as text, as only two keys matter here: the one that must be
    // present and the one that must not.
    auto saved = QuibPlugin::Data::Json::JObject::Parse(StoredRecord());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->Item("RankHelp1")->AsBool());
    EXPECT_FALSE(saved->ContainsKey("BuyHelp1"));

    NewWorld();
    // The new world's clock begins again at the same base time, so this is 120 s from the base and
    // not from the save. With the save stamped at 90 s, the time away is 120 - 90 = 30.
    tw->wallClock->Advance(120);
    LoadTexts();
    StartClient();
    GameData* again = MakeGameData();
    EXPECT_EQ(again->GetTotalCoin().ToString(), "6234");
    EXPECT_EQ(again->PlayLevel, 7);
    EXPECT_TRUE(again->BuyHelp1);
    // Left alone before the save, so it shows that the two flags are not stored or read as one.
    EXPECT_FALSE(again->BuyHelp2);
    EXPECT_TRUE(again->CombatHelp3);
    EXPECT_FALSE(again->MoveFollow);
    EXPECT_EQ(again->UnlockPlaneLevel(), 5);
    EXPECT_EQ(again->RestStrength(), 12);
    EXPECT_EQ(again->OfflineTime(), 30);  // saved 90 s in, read 120 s in
    // The daily reminder was registered by the first start only.
    EXPECT_TRUE(GameClient::Client::Ins()->Notification->RepeatDayMessage.empty());
}

// A record that cannot be read (damaged, written with another key, not a JSON object, a member of
// the wrong type) gives the defaults, and is never written back: the game plays on without saving
// it. When the store itself cannot be deciphered, the file as it was is copied aside first.
TEST_F(GameDataTest, UnreadableRecordsAreNeverWrittenBack) {
    struct Case {
        const char* name;
        bool raw;  // stored below the cipher
        std::string text;
        bool copied;  // the store's file is copied aside
    };
    const Case cases[] = {
        {"not deciphered", true, "@@ damaged @@", true},
        {"another key", true, "", true},
        {"not JSON", false, "{\"TotalCoin\":\"77\"", false},
        {"not an object", false, "[1,2]", false},
        {"a member of the wrong type", false, R"({"TotalCoin":"900","PlayLevel":"three"})", false},
    };
    // The name under which the encrypted store keeps this entry in the plain preferences. Reading
    // or writing by it bypasses the cipher, which is how a case plants damaged text and how the
    // checks compare the stored text itself.
    const std::string name = PlayerPrefsAES::StoredName("DataJson");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's store together with copies it left aside, so that the count
        // of copies further down belongs to this case alone. It comes before NewWorld() so that
        // the new world starts with no file to read.
        std::filesystem::remove_all(dir / "data");
        NewWorld();
        std::string raw = c.text;
        // One side is made a std::string so that the characters are compared, not the two
        // pointers.
        if (c.name == std::string("another key")) {
            // The record as another build's key enciphers it.
            QuibPlugin::Security::AESKey::SetProvider([](std::string_view) {
                // Both values are sixteen bytes long, a valid AES key and block size, so the
                // encryption itself succeeds and the later failure comes from the keys differing.
                return std::optional<QuibPlugin::Security::CipherKeyPair>({"another key 16 b", "0123456789abcdef"});
            });
            PlayerPrefsAES::SetString("DataJson", R"({"TotalCoin":"900"})");
            // The provider has to be taken away before the game starts again; otherwise the record
            // would be read with the key that wrote it and would decipher.
            QuibPlugin::Security::AESKey::SetProvider(nullptr);
            raw = engine::PlayerPrefs::GetString(name);
        } else if (c.raw) {
            engine::PlayerPrefs::SetString(name, raw);
        } else {
            PlayerPrefsAES::SetString("DataJson", raw);
            // From here on raw holds the text as stored, enciphered, because that is what must
            // still be there at the end.
            raw = engine::PlayerPrefs::GetString(name);
        }
        // Puts the planted entry on disk. The next world reads only what is there, and fileBefore
        // has to be the very file that world finds.
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        const std::string fileBefore = ReadAll(dir / "data" / "prefs.json");

        NewWorld();  // the game started again over that file
        ExpectErrors guard;
        // Drops messages from the setup, so the error looked for below can only come from this
        // start.
        testing_support::ClearCapturedLogs();
        GameData* d = Start();
        EXPECT_TRUE(d->recordUnreadable());
        EXPECT_EQ(d->PlayLevel, 1);
        EXPECT_TRUE(LogContains("saved record \"DataJson\"", engine::LogLevel::Error));
        // Changes the record, so there is something to save. The timed save, the pause and the
        // quit that follow are three separate occasions on which the unreadable text could be
        // overwritten.
        d->AddCoin(100);
        tw->StepSeconds(3);  // the record would be saved by itself by now
        tw->world->SendApplicationPause(true);
        tw->world->SendApplicationQuit();
        // First the entry in memory, then, after another NewWorld(), the entry as read back from
        // disk.
        EXPECT_EQ(engine::PlayerPrefs::GetString(name), raw);
        NewWorld();
        EXPECT_EQ(engine::PlayerPrefs::GetString(name), raw) << "on disk";
        std::vector<std::filesystem::path> aside = KeptAside();
        if (c.copied) {
            ASSERT_EQ(aside.size(), 1u);
            // The copy must equal the whole preferences file from before the start, byte for byte,
            // and not just the one entry.
            EXPECT_EQ(ReadAll(aside[0]), fileBefore);
        } else {
            EXPECT_TRUE(aside.empty());
        }
    }
}

// One bad member does not cost the others: "lots" gives the default 5000 and "three" gives level
// 1, while MoveFollow and the strength of 4 are kept from the same text. Each bad member is named
// in an error of its own.
TEST_F(GameDataTest, BadMembersReadAsTheirDefaultsNamingThem) {
    PlayerPrefsAES::SetString("DataJson",
                              R"({"TotalCoin":"lots","PlayLevel":"three","MoveFollow":false,"RestStrengthCount":4})");
    ExpectErrors guard;
    GameData* d = Start();
    EXPECT_EQ(d->GetTotalCoin().ToString(), "5000");
    EXPECT_EQ(d->PlayLevel, 1);
    EXPECT_FALSE(d->MoveFollow);
    EXPECT_EQ(d->RestStrength(), 4);
    EXPECT_TRUE(LogContains("\"TotalCoin\" is not a coin amount", engine::LogLevel::Error));
    EXPECT_TRUE(LogContains("member \"PlayLevel\" is not a number", engine::LogLevel::Error));
    // The text deciphered without trouble, so no copy of the store is made.
    EXPECT_TRUE(KeptAside().empty());

    PlayerPrefsAES::SetString("DataJson", R"({"TotalCoin":"-12.5"})");
    // A number below zero is still a coin amount and is raised to 0; it does not fall back to the
    // default of 5000 as "lots" does.
    EXPECT_EQ(MakeGameData()->GetTotalCoin().ToString(), "0");
}

// Saves of differing records one after another, long ones before short ones: each stores exactly
// its own text, enciphered exactly as a one-off encryption of that text.
TEST_F(GameDataTest, EverySaveStoresExactlyItsRecordsText) {
    GameData* d = Start();
    struct Case {
        const char* name;
        std::function<void(GameData&)> change;
        const char* text;
    };
    // The cases run in this order on one record, so each text contains what earlier cases left
    // behind. CombatHelp, for instance, is set in the second case and is still true in the last
    // two, which do not touch it. Moving or removing a case changes the texts expected after it.
    const Case cases[] = {
        {"the first record", [](GameData&) {},
         R"({"TotalCoin":"5000","OfflineTime":1767225600,"MoveFollow":true,"PlayLevel":1,"unlocked_plane":1)"
         R"(,"FreeUpgradeAdTime":0,"GameHelp":false,"UsingPlane":1,"HideTarmac":true,"CombatHelp":false)"
         R"(,"CombatHelp1":false,"CombatHelp2":false,"CombatHelp3":false,"curr_plane_index":0)"
         R"(,"MergePlaneHelp":false,"RankHelp":false,"RestStrengthCount":30,"RankHelp2":false)"
         R"(,"RankHelp1":false,"ExploreHelp":false,"AutoMergeHelp":false,"SpeedX2Help":false)"
         R"(,"PlayHelp":false,"PushRepeat":true,"FirstLuckyPrize":true})"},
        {"everything set, wide numbers",
         [](GameData& g) {
             // Far beyond 64 bits: with the 5000 already there the sum ends in 239567, and no
             // digit may be lost to rounding.
             g.AddCoin(Decimal::Parse("123456789012345678901234567"));
             g.PlayLevel = 123456;
             g.UsingPlane = 37;
             g.CurrentPlaneIndex = -1;
             // The largest signed 64-bit value, which a detour through a double would alter. The
             // strength below is likewise the largest signed 32-bit value.
             g.FreeUpgradeAdTime = 9223372036854775807LL;
             g.SetUnlockPlaneLevel(40);
             g.SetRestStrength(2147483647);
             g.MoveFollow = false;
             g.HideTarmac = false;
             g.GameHelp = g.CombatHelp = g.CombatHelp1 = g.CombatHelp2 = g.CombatHelp3 = true;
             g.ExploreHelp = g.AutoMergeHelp = g.SpeedX2Help = g.PlayHelp = g.MergePlaneHelp = g.RankHelp = true;
             // Appear in the text as "RankHelp1" and "RankHelp2", separate from the plain
             // "RankHelp" set on the line above.
             g.BuyHelp1 = g.BuyHelp2 = true;
             g.FirstLuckyPrize = false;
         },
         R"({"TotalCoin":"123456789012345678901239567","OfflineTime":1767225600,"MoveFollow":false)"
         R"(,"PlayLevel":123456,"unlocked_plane":40,"FreeUpgradeAdTime":9223372036854775807,"GameHelp":true)"
         R"(,"UsingPlane":37,"HideTarmac":false,"CombatHelp":true,"CombatHelp1":true,"CombatHelp2":true)"
         R"(,"CombatHelp3":true,"curr_plane_index":-1,"MergePlaneHelp":true,"RankHelp":true)"
         R"(,"RestStrengthCount":2147483647,"RankHelp2":true,"RankHelp1":true,"ExploreHelp":true)"
         R"(,"AutoMergeHelp":true,"SpeedX2Help":true,"PlayHelp":true,"PushRepeat":true)"
         R"(,"FirstLuckyPrize":false})"},
        {"short again",
         [](GameData& g) {
             g.DecreaseCoin(g.GetTotalCoin());
             g.PlayLevel = 2;
             g.UsingPlane = 1;
             g.CurrentPlaneIndex = 0;
             g.FreeUpgradeAdTime = -5;
             g.SetUnlockPlaneLevel(1);
             g.SetRestStrength(0);
             g.GameHelp = g.CombatHelp1 = g.ExploreHelp = false;
         },
         R"({"TotalCoin":"0","OfflineTime":1767225600,"MoveFollow":false,"PlayLevel":2,"unlocked_plane":1)"
         R"(,"FreeUpgradeAdTime":-5,"GameHelp":false,"UsingPlane":1,"HideTarmac":false,"CombatHelp":true)"
         R"(,"CombatHelp1":false,"CombatHelp2":true,"CombatHelp3":true,"curr_plane_index":0)"
         R"(,"MergePlaneHelp":true,"RankHelp":true,"RestStrengthCount":0,"RankHelp2":true,"RankHelp1":true)"
         R"(,"ExploreHelp":false,"AutoMergeHelp":true,"SpeedX2Help":true,"PlayHelp":true,"PushRepeat":true)"
         R"(,"FirstLuckyPrize":false})"},
        {"later, one coin", [this](GameData& g) {
             // OfflineTime takes the wall clock at the moment of saving: 1767225600 + 3600 =
             // 1767229200. The earlier cases share one value because the clock stands still
             // between them.
             tw->wallClock->Advance(3600);
             g.AddCoin(1);
         },
         R"({"TotalCoin":"1","OfflineTime":1767229200,"MoveFollow":false,"PlayLevel":2,"unlocked_plane":1)"
         R"(,"FreeUpgradeAdTime":-5,"GameHelp":false,"UsingPlane":1,"HideTarmac":false,"CombatHelp":true)"
         R"(,"CombatHelp1":false,"CombatHelp2":true,"CombatHelp3":true,"curr_plane_index":0)"
         R"(,"MergePlaneHelp":true,"RankHelp":true,"RestStrengthCount":0,"RankHelp2":true,"RankHelp1":true)"
         R"(,"ExploreHelp":false,"AutoMergeHelp":true,"SpeedX2Help":true,"PlayHelp":true,"PushRepeat":true)"
         R"(,"FirstLuckyPrize":false})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*d);
        d->SaveGame();
        EXPECT_EQ(StoredRecord(), c.text);
        // Compares the enciphered text too, so bytes left over from a longer earlier save would
        // show even if deciphering hid them. Should the encryption fail, the fallback text makes
        // the comparison fail instead of reading an empty optional.
        EXPECT_EQ(engine::PlayerPrefs::GetString(PlayerPrefsAES::StoredName("DataJson")),
                  QuibPlugin::Security::AESUtil::DefaultEncrypt(c.text).value_or("<no cipher>"));
    }
}

// The record reaches the store by itself within about half a second of a change, and the store
// the disk within two seconds; a change that is no change writes nothing.
TEST_F(GameDataTest, AChangedRecordIsSavedWithinTwoSeconds) {
    GameData* d = Start();
    d->AddCoin(250);
    // SaveGame() is not called here, nor is a pause sent; passing time alone has to carry the
    // change to the store and on to disk.
    tw->StepSeconds(2.0);
    NewWorld();  // as after a crash: what is on disk
    EXPECT_NE(StoredRecord().find("\"TotalCoin\":\"5250\""), std::string::npos) << StoredRecord();
}

// A quota of 3 counts requests up to 3, shows on that one and starts again from 0: no, no, yes,
// no. A quota of 1 shows at once, and a name without a quota is not held back.
TEST_F(GameDataTest, ChannelQuotasShowOnEveryNthRequest) {
    Start();
    auto server = QuibPlugin::Data::Json::JObject::Parse(R"({"ChannelAd":{"win":3,"once":1}})");
    EXPECT_FALSE(GameData::Config().IsChannelAd);
    // The quotas arrive with the server's configuration, and the channel switch goes from off to
    // on with them. Start() has to come first, since the configuration is reached through the
    // running client.
    GameClient::Client::Ins()->Config->OnConfigInited(server);
    EXPECT_TRUE(GameData::Config().IsChannelAd);
    // Elements of a braced list are evaluated from left to right, so these are the first to fourth
    // requests in that order. Ordinary function arguments would not guarantee it.
    const std::vector<bool> win{GameData::SetChannelAdCount("win"), GameData::SetChannelAdCount("win"),
                                GameData::SetChannelAdCount("win"), GameData::SetChannelAdCount("win")};
    EXPECT_EQ(win, (std::vector<bool>{false, false, true, false}));
    // Logged by the third request: the count is already back at 0 when the answer is yes.
    EXPECT_TRUE(LogContains("[win]=>0=>True"));
    EXPECT_TRUE(GameData::SetChannelAdCount("once"));
    EXPECT_TRUE(GameData::SetChannelAdCount("unlisted"));
    EXPECT_TRUE(GameData::SetChannelAdCount(""));
    EXPECT_EQ(GameData::FreeLevel(), 10);
}

TEST_F(GameDataTest, ConfigurationAndPlaneList) {
    // Installed before Start() so that it is in place when the record loads; it decides the length
    // of PlaneInfos checked below.
    GameData::Home().maxPlaneCount = [] { return 41; };
    GameData* d = Start();
    EXPECT_FLOAT_EQ(GameData::Config().BuyRate, 1.04f);
    EXPECT_EQ(d->GetArrConfig("LuckySpin")->Count(), 6);
    EXPECT_EQ(d->GetConfig("SignReward")->Item("7")->AsInt(), 60);
    // An unknown name gives an empty object rather than null, so callers can ask for its count
    // directly.
    EXPECT_EQ(d->GetConfig("Missing")->Count(), 0);
    ASSERT_EQ(d->PlaneInfos.size(), 41u);
    // For index 2 the speed is 0.15625 + 0.03125 = 0.1875, and the earnings are 0.1 less, 0.0875.
    EXPECT_FLOAT_EQ(d->PlaneInfos[2].Speed, 0.15625f + 0.015625f * 2);
    EXPECT_FLOAT_EQ(d->PlaneInfos[2].Earnings, d->PlaneInfos[2].Speed - 0.1f);
    // Gives the planes up to the level asked for, not a single one: three entries for level 3, the
    // last being level 3 itself.
    const std::vector<PlaneInfo> three = d->GetPlaneInfoByLevel(3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2].Level(), 3);
}

// The offline check after coming back, by the state of the game and the home screen.
TEST_F(GameDataTest, OfflineCheckWaitsForAFreeScreen) {
    // What the dialog hook was given. It is held by a shared pointer because the hook is stored in
    // GameData::Home() and writes to it later, from inside a frame.
    struct Shown {
        int64_t seconds = -1;
        Decimal rate;
        int count = 0;
    };
    struct Case {
        const char* name;
        bool guideDone;
        bool adPause;
        const char* rate;
        int busyChecks;  // how many checks find the screen busy
        bool shown;
    };
    // One condition is varied at a time: the guide flag, the return from an ad, the earning rate
    // and the busy screen. Three of them cancel the check altogether, whereas a busy screen only
    // puts it off.
    const Case cases[] = {
        {"guide not done", false, false, "2", 0, false}, {"after an ad", true, true, "2", 0, false},
        {"free screen", true, false, "2", 0, true},      {"busy twice", true, false, "2", 2, true},
        {"no rate", true, false, "0", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A first start each time: the record the last case wrote by itself is not this one's.
        std::filesystem::remove(dir / "data" / "prefs.json");
        NewWorld();
        auto shown = std::make_shared<Shown>();
        auto busy = std::make_shared<int>(c.busyChecks);
        GameData::Home().offlineEarningRate = [r = Decimal::Parse(c.rate)] { return r; };
        // Counts down on each question. Starting from 2 it answers busy, busy, free, and it stays
        // free afterwards because the number goes on below zero.
        GameData::Home().isScreenFree = [busy] { return (*busy)-- <= 0; };
        GameData::Home().showOfflineEarning = [shown](int64_t s, Decimal r) {
            shown->seconds = s;
            shown->rate = r;
            ++shown->count;
        };
        GameData* d = Start();
        d->CombatHelp = c.guideDone;
        // Holds for a single return only: the resume below clears the flag whether or not the
        // check goes ahead.
        d->AdPause = c.adPause;
        // Moves the wall clock alone, which gives the 600 seconds away without running frames or
        // the delays counted in them.
        tw->wallClock->Advance(600);
        tw->world->SendApplicationPause(false);
        EXPECT_FALSE(d->AdPause);
        Step(1);
        // One frame, 0.45 s, then every 0.5 s while busy.
        tw->StepSeconds(0.45 + 0.5 * c.busyChecks);
        Step(1);
        EXPECT_EQ(shown->count, c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_EQ(shown->seconds, 600);
            EXPECT_EQ(shown->rate, Decimal::Parse(c.rate));
            EXPECT_TRUE(d->OfflineEarnShow);  // the dialog clears it
            // A second return while the flag is still set must not open another dialog, so the
            // count stays at 1.
            tw->world->SendApplicationPause(false);
            tw->StepSeconds(2);
            EXPECT_EQ(shown->count, 1);
        } else {
            EXPECT_FALSE(d->OfflineEarnShow);
        }
        // The hooks live in static state that NewWorld() is not relied on to reset, and they refer
        // to this case's objects.
        GameData::Home() = {};
    }
}

TEST_F(GameDataTest, NoOfflineCheckInTheBattleScene) {
    auto shown = std::make_shared<int>(0);
    GameData::Home().offlineEarningRate = [] { return Decimal(1); };
    GameData::Home().isScreenFree = [] { return true; };
    GameData::Home().showOfflineEarning = [shown](int64_t, Decimal) { ++*shown; };
    GameData* d = Start();
    // Keeps the record alive through the scene load below; otherwise it would go with the scene it
    // was created in.
    engine::DontDestroyOnLoad(d->gameObject());
    d->CombatHelp3 = true;
    engine::SceneManager::LoadScene("Play");
    Step(2);
    tw->world->SendApplicationPause(false);
    // Longer than the frame and 0.45 s after which a free screen gets its dialog, so a check that
    // was merely late would still be caught.
    tw->StepSeconds(2);
    EXPECT_EQ(*shown, 0);
    EXPECT_FALSE(d->OfflineEarnShow);
}

TEST_F(GameDataTest, PauseSchedulesTheReminderAndResumeClearsNotifications) {
    Start();
    // Forgets the calls made while starting, so that a reminder found below was scheduled by the
    // pause.
    plugin->Clear();
    tw->world->SendApplicationPause(true);
    bool scheduled = false;
    for (const auto& call : plugin->calls())
        if (call.name == "localNotification" && call.text.find("Come back and collect them") != std::string::npos) scheduled = true;
    EXPECT_TRUE(scheduled);
    // Cleared again for the same reason: the notifications have to be removed by the resume
    // itself.
    plugin->Clear();
    tw->world->SendApplicationPause(false);
    EXPECT_NE(plugin->Last("cleanNotification"), nullptr);
}

// One writer kept from board to board (as the board's periodic save keeps it): each text is
// exactly that board's, a large board's leaving nothing in a smaller one's.
TEST(SaveObjectTest, AKeptWriterWritesEachBoardExactly) {
    struct Case {
        SaveObject board;
        const char* text;
    };
    // The largest board comes first and the empty one last, so text left in the kept writer would
    // show in a later case. Both lists are written even when they are empty.
    const Case cases[] = {
        {SaveObject{{{1, 0}, {12, 3}, {40, 14}, {-2, 7}}, {{2, 4, false}, {35, 11, true}}},
         R"({"listPlanes":[{"level":1,"parkId":0},{"level":12,"parkId":3},{"level":40,"parkId":14},)"
         R"({"level":-2,"parkId":7}],"listBoxes":[{"planeLevel":2,"parkId":4,"higherBox":false},)"
         R"({"planeLevel":35,"parkId":11,"higherBox":true}]})"},
        {SaveObject{{{5, 1}}, {}}, R"({"listPlanes":[{"level":5,"parkId":1}],"listBoxes":[]})"},
        {SaveObject{{}, {{7, 2, true}}}, R"({"listPlanes":[],"listBoxes":[{"planeLevel":7,"parkId":2,"higherBox":true}]})"},
        {SaveObject{}, R"({"listPlanes":[],"listBoxes":[]})"},
    };
    QuibPlugin::Data::Json::JsonTextWriter writer;
    for (const Case& c : cases) {
        // The writer keeps its text until it is reset; without this the second board would be
        // appended to the first.
        writer.Reset();
        c.board.WriteJson(writer);
        EXPECT_EQ(writer.str(), c.text);
        // The one-off path must give the same text as the kept writer, so either can be used for
        // saving.
        EXPECT_EQ(c.board.ToJson(), c.text);
    }
}

TEST(SaveObjectTest, BoardTextRoundTrips) {
    SaveObject board;
    board.listPlanes.push_back({3, 0});
    board.listBoxes.push_back({2, 4, false});
    const std::string text = board.ToJson();
    EXPECT_EQ(text, R"({"listPlanes":[{"level":3,"parkId":0}],"listBoxes":[{"planeLevel":2,"parkId":4,"higherBox":false}]})");
    SaveObject back = SaveObject::FromJson(text);
    ASSERT_EQ(back.listPlanes.size(), 1u);
    EXPECT_EQ(back.listBoxes[0].parkId, 4);
    EXPECT_EQ(SaveObject().ToJson(), R"({"listPlanes":[],"listBoxes":[]})");
    ExpectErrors guard;
    // Text that cannot be parsed gives an empty board and an error instead of a failure the caller
    // has to handle.
    EXPECT_TRUE(SaveObject::FromJson("garbage").listPlanes.empty());
    // An entry without its parkId is left out, and the complete one after it is still read: two in
    // the text, one in the list.
    EXPECT_EQ(SaveObject::FromJson(R"({"listPlanes":[{"level":1},{"level":2,"parkId":1}]})").listPlanes.size(), 1u);
}

}  // namespace
