// The binary played by a script as a player would, headless: from the home screen into a battle and
// back. The record is seeded with the Battle button unlocked (the rank-up that unlocks it is played
// elsewhere); the run's own log tells what happened.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "data/record/Defines.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/app/SeededRecord.h"

namespace {

namespace fs = std::filesystem;

class ScriptedBattleRun : public app_test::SeededRecordTest {
protected:
    // The record of a player who has unlocked the battle and seen its help screens, away ten minutes
    // (the offline earnings open first, whatever the clock's second). `plane`: the plane level in use.
    void SeedRecord(int plane, int playLevel = 1) {
        SeededRecordTest::SeedRecord(600, fmt::format(R"("UsingPlane":{},"PlayLevel":{},)", plane, playLevel));
    }
    // Runs the binary over the seeded data folder with `script`; returns its log.
    std::string Run(const std::string& script, int frames, const std::string& extra = "") {
        const fs::path scriptFile = dir / "script.txt";
        std::ofstream(scriptFile) << script;
        const fs::path logFile = dir / "run.log";
        const std::string cmd = fmt::format("\"{}\" --headless --frames {} --data-dir \"{}\" --script \"{}\" --log-level debug {} > \"{}\" 2>&1",
                                            SKY_BINARY, frames, (dir / "data").string(), scriptFile.string(), extra,
                                            logFile.string());
        const int rc = std::system(cmd.c_str());
        std::stringstream log;
        log << std::ifstream(logFile).rdbuf();
        EXPECT_EQ(rc, 0) << log.str();
        return log.str();
    }
    static std::string Last(const std::string& log, const std::string& pattern) {
        std::regex re(pattern);
        std::string found;
        for (auto it = std::sregex_iterator(log.begin(), log.end(), re); it != std::sregex_iterator(); ++it)
            found = (*it)[1].str();
        return found;
    }
};

// Design-resolution points (1080x1920, y down).
constexpr const char* kOfflineClose = "939 398";
constexpr const char* kBattleButton = "940 1800";
constexpr const char* kPlayButton = "540 1193";
constexpr const char* kOverContinue = "540 1360";
constexpr const char* kLevelHome = "769 1380";
constexpr const char* kReviveVideo = "540 1270";

// A finger that sweeps the plane across the lower screen for `frames` frames from `from`, lifting
// now and then for two taps: the end dialog's continue button, then the level dialog's home button.
std::string SweepAndTap(int from, int frames) {
    std::string s;
    for (int f = from; f < from + frames; f += 240) {
        s += fmt::format("{} down 540 1500\n", f);
        for (int k = 1; k < 110; ++k) {
            const int x = 540 + static_cast<int>(380 * std::sin(k * 0.12));
            s += fmt::format("{} move {} {}\n", f + 2 * k, x, 1700 + (k % 20) * 5);
        }
        s += fmt::format("{} up 540 1500\n", f + 222);
        s += fmt::format("{} down {}\n{} up {}\n", f + 226, kOverContinue, f + 228, kOverContinue);
        s += fmt::format("{} down {}\n{} up {}\n", f + 234, kLevelHome, f + 236, kLevelHome);
    }
    return s;
}

// Home, the Battle button, level 1's play button and the first touch.
std::string IntoLevel() {
    std::string s;
    // The offline earnings of the start closed first.
    s += fmt::format("30 down {}\n32 up {}\n", kOfflineClose, kOfflineClose);
    for (int f : {90, 150}) s += fmt::format("{} down {}\n{} up {}\n", f, kBattleButton, f + 2, kBattleButton);
    s += fmt::format("210 down {}\n212 up {}\n", kPlayButton, kPlayButton);
    s += "270 down 540 1500\n272 up 540 1500\n";  // the first touch: the fly-in
    return s;
}

TEST_F(ScriptedBattleRun, HomeBattleWinAndTheCoinsAreInTheBalanceAtHome) {
    // A fixed seed: the waves and drops are the binary's own draw, and some draws drop no coin.
    SeedRecord(6);
    const std::string log = Run(IntoLevel() + SweepAndTap(380, 7200), 7600, "--seed 3");
    ASSERT_NE(log.find("level 1 started"), std::string::npos) << log.substr(0, 4000);
    ASSERT_NE(log.find("level 1 won"), std::string::npos) << "the plane did not win level 1";
    ASSERT_NE(log.find("scene \"Main\" loaded", log.find("level 1 won")), std::string::npos) << "not back home";
    EXPECT_GT(std::atof(Last(log, "battle coins paid in: ([0-9.]+)").c_str()), 0.0)
        << "no battle coins reached the balance at home";
}

// Level 5, the first boss: the waves cleared, the boss comes, is shot down, the win dialog, home with
// the coins. The run's random seed is fixed so that the fight plays the same way every time.
TEST_F(ScriptedBattleRun, HomeBossLevelWonAndTheCoinsAreInTheBalanceAtHome) {
    const std::string script = IntoLevel() + SweepAndTap(380, 9600);
    SeedRecord(8, 5);
    const std::string log = Run(script, 10000, "--seed 7");
    ASSERT_NE(log.find("level 5 started"), std::string::npos) << log.substr(0, 4000);
    const size_t arrived = log.find("has arrived");
    ASSERT_NE(arrived, std::string::npos) << "the boss did not come";
    const size_t down = log.find("is shot down", arrived);
    ASSERT_NE(down, std::string::npos) << "the boss was not shot down";
    const size_t won = log.find("level 5 won", down);
    ASSERT_NE(won, std::string::npos) << "level 5 was not won";
    ASSERT_NE(log.find("scene \"Main\" loaded", won), std::string::npos) << "not back home";
    const std::string paid = Last(log, "battle coins paid in: ([0-9.]+)");
    EXPECT_GT(std::atof(paid.c_str()), 0.0);
    // The same seed and script play the same fight.
    SeedRecord(8, 5);
    const std::string again = Run(script, 10000, "--seed 7");
    EXPECT_EQ(Last(again, "(level 5 won: [^\n]*)"), Last(log, "(level 5 won: [^\n]*)"));
    EXPECT_EQ(Last(again, "battle coins paid in: ([0-9.]+)"), paid);
    // A tall window plays the same fight: what its bars hide does not count as on screen, so the boss
    // is not shot down behind the top bar before it has come into view.
    SeedRecord(8, 5);
    const std::string tall = Run(script, 10000, "--seed 7 --size 1080x2400");
    EXPECT_NE(tall.find("has arrived"), std::string::npos) << "at 1080x2400 the boss never came into view";
    EXPECT_EQ(Last(tall, "(level 5 won: [^\n]*)"), Last(log, "(level 5 won: [^\n]*)"));
}

// A plane parked where the enemies come in is shot down. `revive`: the finger lifts now and then to
// press the revive offer's video button; otherwise the offer's countdown runs out.
std::string ParkedAtTheTop(bool revive) {
    std::string s = IntoLevel();
    for (int f = 380; f < 6000; f += 60) {
        s += fmt::format("{} down 540 350\n", f);
        for (int k = 2; k < 50; k += 4) s += fmt::format("{} move {} 350\n", f + k, 540 + (k % 8) * 5);
        s += fmt::format("{} up 540 350\n", f + 50);
        if (revive) s += fmt::format("{} down {}\n{} up {}\n", f + 52, kReviveVideo, f + 54, kReviveVideo);
    }
    for (int f = 6100; f < 7000; f += 120)
        s += fmt::format("{} down {}\n{} up {}\n{} down {}\n{} up {}\n", f, kOverContinue, f + 2, kOverContinue,
                         f + 60, kLevelHome, f + 62, kLevelHome);
    return s;
}

// Shot down, revived once through the offer's video (every enemy on the board explodes, the plane
// flies on with the top weapon) and the level played to its end; then home.
TEST_F(ScriptedBattleRun, HomeBattleShotDownRevivedOnceAndBackHome) {
    SeedRecord(1);
    const std::string log = Run(ParkedAtTheTop(true), 7100, "--seed 11");
    EXPECT_NE(log.find("level 1 started"), std::string::npos) << log.substr(0, 4000);
    const size_t revived = log.find("the plane is revived");
    ASSERT_NE(revived, std::string::npos) << "no revive";
    EXPECT_EQ(log.find("the plane is revived", revived + 1), std::string::npos) << "revived twice";
    const size_t end = std::min(log.find("level 1 won", revived), log.find("level 1 lost", revived));
    ASSERT_NE(end, std::string::npos) << "the revived level did not end";
    EXPECT_NE(log.find("scene \"Main\" loaded", end), std::string::npos) << "not back home";
}

// Shot down and the revive offer left to run out: the explosion, the lose dialog, home.
TEST_F(ScriptedBattleRun, HomeBattleShotDownLostAndBackHome) {
    SeedRecord(1);
    const std::string log = Run(ParkedAtTheTop(false), 7100, "--seed 12");
    const size_t lost = log.find("level 1 lost");
    ASSERT_NE(lost, std::string::npos) << "the plane was not shot down";
    EXPECT_EQ(log.find("the plane is revived"), std::string::npos);
    EXPECT_EQ(log.find("level 1 won"), std::string::npos);
    EXPECT_NE(log.find("scene \"Main\" loaded", lost), std::string::npos) << "not back home";
}

}  // namespace
