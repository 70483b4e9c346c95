// The debug overlay's test screens in the binary, headless, over a player past the tutorial: F1 opens
// the menu, its buttons open the screen stack and pool tests, and the immediate-mode buttons of the
// test components (pressed with scripted clicks) drive the stack and the pool, as the log lines of
// their screens' hooks show. Pictures of each step are written into the run's folder and copied into
// $SKY_TEST_SCREEN_PICTURES when set.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/SeededRecord.h"

namespace {

namespace fs = std::filesystem;

// Design points (1080x1920, y down) of the menu's buttons and of the immediate-mode column.
constexpr int kMenuX = 540;
constexpr int kScreenStackY = 810;
constexpr int kPoolY = 960;
constexpr int kQuadMaskY = 1110;
constexpr int kCanvasY = 1260;
constexpr int kGuiX = 240;
int GuiRow(int row) { return 62 + 96 * row; }

class ScriptedTestScreensRun : public app_test::SeededRecordTest {
protected:
    // Runs the binary with `script` (a click is "down" one frame, "up" the next); the lines of its log.
    std::vector<std::string> Run(const std::string& script, int frames) {
        const fs::path file = dir / "script.txt";
        std::ofstream(file) << script;
        const fs::path logFile = dir / "run.log";
        const std::string cmd =
            fmt::format("\"{}\" --headless --frames {} --seed 7 --data-dir \"{}\" --script \"{}\" --log-level info > \"{}\" 2>&1",
                        SKY_BINARY, frames, (dir / "data").string(), file.string(), logFile.string());
        const int rc = std::system(cmd.c_str());
        std::vector<std::string> lines;
        std::ifstream in(logFile);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        EXPECT_EQ(rc, 0) << Joined(lines);
        return lines;
    }
    static std::string Click(int frame, int x, int y) {
        return fmt::format("{} down {} {}\n{} up {} {}\n", frame, x, y, frame + 1, x, y);
    }
    std::string Shot(int frame, const std::string& name) const {
        return fmt::format("{} screenshot {}\n", frame, (dir / (name + ".png")).string());
    }
    // Keeps the pictures for looking at.
    void KeepPictures(const std::vector<std::string>& names) const {
        for (const std::string& n : names) {
            const fs::path p = dir / (n + ".png");
            EXPECT_TRUE(fs::exists(p)) << n;
            if (const char* out = std::getenv("SKY_TEST_SCREEN_PICTURES"); out && fs::exists(p)) {
                fs::create_directories(out);
                fs::copy_file(p, fs::path(out) / p.filename(), fs::copy_options::overwrite_existing);
            }
        }
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }
    // The index of the first line at or after `from` that contains `needle`, or -1.
    static int Find(const std::vector<std::string>& lines, const std::string& needle, int from = 0) {
        for (int i = from < 0 ? 0 : from; i < static_cast<int>(lines.size()); ++i)
            if (lines[static_cast<size_t>(i)].find(needle) != std::string::npos) return i;
        return -1;
    }
};

TEST_F(ScriptedTestScreensRun, TheScreenStackTestOpensCoversOverlaysAndGoesBack) {
    SeedRecord(-3600);
    std::string script = "30 key down F1\n31 key up F1\n";
    script += Shot(36, "menu");
    script += Click(40, kMenuX, kScreenStackY);
    script += Shot(48, "stack-empty");
    script += Click(50, kGuiX, GuiRow(0));  // 主界面
    script += Shot(58, "stack-main");
    script += Click(60, kGuiX, GuiRow(1));  // 叠加对话框并传参
    script += Shot(68, "stack-dialog");
    script += Click(70, kGuiX, GuiRow(2));  // 覆盖新界面
    script += Shot(78, "stack-other");
    script += Click(80, kGuiX, GuiRow(3));  // 回到上一层界面
    script += Shot(88, "stack-back");
    script += Click(90, kGuiX, GuiRow(4));  // 回到主界面
    script += Shot(98, "stack-main-again");
    const std::vector<std::string> log = Run(script, 102);

    // The main screen: both items spawned, then shown with the four arguments.
    const int spawned = Find(log, "TopPanel OnUISpawned");
    ASSERT_GE(spawned, 0) << Joined(log);
    const int shown = Find(log, "TopPanel OnUIShow : this is args1245Stack (QuibUI::UIStackTest)", spawned);
    ASSERT_GT(shown, spawned) << Joined(log);
    EXPECT_GT(Find(log, "MainBoard OnUIShow : this is args1245", spawned), spawned);
    // The dialog overlays it: the main group pauses first, then the dialog gets its typed arguments.
    const int paused = Find(log, "MainBoard OnUIPause False", shown);
    ASSERT_GT(paused, shown) << Joined(log);
    const int dialog = Find(log, " 活动对话框显示了 参数是 123argsStack (GameObject)", paused);
    ASSERT_GT(dialog, paused) << Joined(log);
    // Covering pauses the whole page, the dialog says it was covered.
    const int covered = Find(log, "活动界面被覆盖了", dialog);
    ASSERT_GT(covered, dialog) << Joined(log);
    EXPECT_GT(Find(log, "Dialog OnUIPause True", dialog), dialog);
    const int other = Find(log, "OtherBoard OnUIShow : ", covered);
    ASSERT_GT(other, covered) << Joined(log);
    // Back closes the other page and uncovers the main one with its dialog.
    const int closed = Find(log, "OtherBoard OnUIClose", other);
    ASSERT_GT(closed, other) << Joined(log);
    EXPECT_GT(Find(log, "OtherBoard OnUIDespawn", closed), closed);
    const int resumed = Find(log, "Dialog OnUIResumeTrue", closed);
    ASSERT_GT(resumed, closed) << Joined(log);
    // Back to the main screen closes the dialog and resumes the main group from the overlay.
    const int dialogClosed = Find(log, "Dialog OnUIClose", resumed);
    ASSERT_GT(dialogClosed, resumed) << Joined(log);
    EXPECT_GT(Find(log, "MainBoard OnUIResumeFalse", dialogClosed), dialogClosed);
    EXPECT_EQ(Find(log, "没有任何界面可以回退"), -1);
    KeepPictures({"menu", "stack-empty", "stack-main", "stack-dialog", "stack-other", "stack-back", "stack-main-again"});
}

TEST_F(ScriptedTestScreensRun, ThePoolTestSpawnsPoolsReusesAndDestroysItsItem) {
    SeedRecord(-3600);
    std::string script = "30 key down F1\n31 key up F1\n";
    script += Click(40, kMenuX, kPoolY);
    script += Click(50, kGuiX, GuiRow(0));  // ins
    script += Shot(58, "pool-ins");
    script += Click(60, kGuiX, GuiRow(1));  // despawn
    script += Shot(68, "pool-despawned");
    script += Click(70, kGuiX, GuiRow(0));  // ins: the pooled one again
    script += Click(80, kGuiX, GuiRow(2));  // destroy
    script += Click(90, kGuiX, GuiRow(0));  // ins: a new one
    const std::vector<std::string> log = Run(script, 100);

    const int first = Find(log, "PoolItem OnUISpawned");
    ASSERT_GE(first, 0) << Joined(log);
    const int pooled = Find(log, "PoolItem OnUIDespawn", first);
    ASSERT_GT(pooled, first) << Joined(log);
    const int again = Find(log, "PoolItem OnUISpawned", pooled);
    ASSERT_GT(again, pooled) << Joined(log);
    const int destroyed = Find(log, "PoolItem OnUIDespawn", again);
    ASSERT_GT(destroyed, again) << Joined(log);
    EXPECT_GT(Find(log, "PoolItem OnUISpawned", destroyed), destroyed);
    // No pooled instance was found destroyed on the way.
    EXPECT_EQ(Find(log, "回收池中的一个实例为空"), -1);
    KeepPictures({"pool-ins", "pool-despawned"});
}

// The quad mask and the canvas screens open from the menu; the canvas screen logs its canvas every
// frame while it is open, and the back key closes each.
TEST_F(ScriptedTestScreensRun, TheQuadMaskAndCanvasScreensOpenAndClose) {
    SeedRecord(-3600);
    std::string script = "30 key down F1\n31 key up F1\n";
    script += Click(40, kMenuX, kQuadMaskY);
    script += "50 move 700 1000\n";
    script += Shot(56, "quad-mask");
    script += "60 key down Escape\n61 key up Escape\n";
    script += "70 key down F1\n71 key up F1\n";
    script += Click(80, kMenuX, kCanvasY);
    script += Shot(90, "canvas-masks");
    script += "100 key down Escape\n101 key up Escape\n";
    const std::vector<std::string> log = Run(script, 110);
    const int first = Find(log, "canvas pixel rect (0, 0, 1080, 1920), rect size (900, 1000)");
    ASSERT_GE(first, 0) << Joined(log);
    int lines = 0;
    for (const auto& l : log) lines += l.find("canvas pixel rect") != std::string::npos;
    EXPECT_GE(lines, 15) << "one line a frame while the screen is open";
    EXPECT_LE(lines, 25) << "and none once it is closed";
    EXPECT_EQ(Find(log, "camera not found"), -1);
    KeepPictures({"quad-mask", "canvas-masks"});
}

}  // namespace
