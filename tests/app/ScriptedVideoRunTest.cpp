// The home screen's diamond video button pressed in the binary, headless, over the desktop stand-in
// of the phone's side: a watched video pays its diamonds, which the analytics file in the data folder
// shows as numbers; a video closed unwatched or none ready pays nothing (set through the stand-in's
// settings file); the reminders scheduled on leaving are listed in the data folder. The record is
// that of a player past the tutorial.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/record/Defines.h"
#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/app/SeededRecord.h"

namespace {

namespace fs = std::filesystem;

class ScriptedVideoRun : public app_test::SeededRecordTest {
protected:
    // An hour ahead: no offline-earnings dialog covers the button.
    void SeedRecord() { SeededRecordTest::SeedRecord(-3600); }
    // The binary over the seeded data folder, the stand-in set by `settings` (empty: its defaults),
    // the diamond video button pressed at frame 60; the analytics lines of the run.
    std::vector<engine::json::JsonValue> Run(const std::string& settings, int frames = 360,
                                             const std::string& extra = "") {
        if (!settings.empty()) std::ofstream(dir / "data" / "desktop_plugin.json") << settings;
        const fs::path script = dir / "script.txt";
        std::ofstream(script) << "60 down 995 264\n62 up 995 264\n";
        const fs::path logFile = dir / "run.log";
        const std::string cmd =
            fmt::format("\"{}\" --headless --frames {} --data-dir \"{}\" --script \"{}\" --log-level info {} > \"{}\" 2>&1",
                        SKY_BINARY, frames, (dir / "data").string(), script.string(), extra, logFile.string());
        const int rc = std::system(cmd.c_str());
        std::stringstream log;
        log << std::ifstream(logFile).rdbuf();
        EXPECT_EQ(rc, 0) << log.str();
        std::vector<engine::json::JsonValue> lines;
        std::ifstream in(dir / "data" / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (auto v = engine::json::Parse(line)) lines.push_back(*v);
        return lines;
    }
    // The value of `key` in the last event `name`, or null.
    static const engine::json::JsonValue* Value(const std::vector<engine::json::JsonValue>& lines,
                                               const std::string& name, const std::string& key) {
        const engine::json::JsonValue* found = nullptr;
        for (const auto& l : lines)
            if (l["kind"].AsString() == "event" && l["name"].AsString() == name) found = l["values"].Find(key);
        return found;
    }
};

TEST_F(ScriptedVideoRun, AWatchedVideoPaysItsDiamondsAndTheAnalyticsAndRemindersAreInTheDataFolder) {
    SeedRecord();
    const auto lines = Run("");
    ASSERT_FALSE(lines.empty()) << "no analytics file";
    EXPECT_EQ(lines.front()["kind"].AsString(), "session");
    const auto* button = Value(lines, "首页激励", "类型");
    ASSERT_NE(button, nullptr) << "the button was not pressed";
    EXPECT_EQ(button->AsString(), "钻石");
    const auto* paid = Value(lines, "钻石产出途径", "主界面钻石按钮");
    ASSERT_NE(paid, nullptr) << "the watched video paid nothing";
    EXPECT_TRUE(paid->IsInteger());
    EXPECT_GT(paid->AsInt(), 0);
    EXPECT_EQ(lines.back()["kind"].AsString(), "sessionEnd") << "leaving ends the session";

    std::stringstream text;
    text << std::ifstream(dir / "data" / "notifications.json").rdbuf();
    auto list = engine::json::Parse(text.str());
    ASSERT_TRUE(list && list->IsArray()) << text.str();
    ASSERT_EQ(list->size(), 2u) << text.str();
    int daily = 0;
    for (const auto& n : list->Items()) daily += n["repeatDaily"].AsBool() ? 1 : 0;
    EXPECT_EQ(daily, 1) << "the daily reminder and the one-shot one";
}

TEST_F(ScriptedVideoRun, AVideoNotWatchedOrNoneReadyPaysNothing) {
    for (const char* settings : {R"({"videoCompletes":false})", R"({"videoReady":false})"}) {
        SeedRecord();
        const auto lines = Run(settings);
        EXPECT_NE(Value(lines, "首页激励", "类型"), nullptr) << settings << ": the button was not pressed";
        EXPECT_EQ(Value(lines, "钻石产出途径", "主界面钻石按钮"), nullptr) << settings;
    }
}

}  // namespace
