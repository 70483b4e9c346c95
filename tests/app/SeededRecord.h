#pragma once
// The saved record of a player past the tutorial, for runs of the binary over a fresh data folder.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

#include "data/record/Defines.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/data/record/RecordTestSupport.h"

namespace app_test {

class SeededRecordTest : public record_test::RecordTest {
protected:
    // Writes the record into a fresh data folder: every help seen, signed in today and no free spin
    // left (so no daily dialog opens by itself), saved `awaySeconds` before now (negative: in the
    // future, so no offline earnings are offered; a record without the stamp is away 0 or 1 s as the
    // clock's second turns). `members` adds record members ("\"UsingPlane\":6,").
    void SeedRecord(int64_t awaySeconds, const std::string& members = "") {
        namespace fs = std::filesystem;
        tw.reset();
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        NewWorld();
        const int64_t now = static_cast<int64_t>(std::time(nullptr));
        QuibPlugin::PlayerPrefsAES::SetString(
            GameClient::Defines::DataJson,
            fmt::format(R"({{"ExploreHelp":true,"CombatHelp":true,"PlayHelp":true,"GameHelp":true,"BuyHelp1":true,)"
                        R"("BuyHelp2":true,"MergePlaneHelp":true,"AutoMergeHelp":true,"SpeedX2Help":true,{})"
                        R"("OfflineTime":{}}})",
                        members, now - awaySeconds));
        QuibPlugin::PlayerPrefsAES::SetLong("LastSignTime", now);
        QuibPlugin::PlayerPrefsAES::SetInt("SignDayNum", 1);
        QuibPlugin::PlayerPrefsAES::SetLong("LastFreeTime", now);
        QuibPlugin::PlayerPrefsAES::SetInt("LuckyAdCount", 0);
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        tw.reset();
    }
};

}  // namespace app_test
