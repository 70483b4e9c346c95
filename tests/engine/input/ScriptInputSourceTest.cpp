#include "engine/input/ScriptInputSource.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using Kind = ScriptEvent::Kind;
using Status = ScriptInputSource::LineStatus;

TEST(ScriptParse, LinesGiveEventsBlanksOrErrors) {
    struct Case {
        const char* line;
        Status status;
        int frame;
        Kind kind;
        Vector2 point;
        KeyCode key;
        const char* pathOrError;  // the path for screenshots, a piece of the message for errors
    };
    const Case cases[] = {
        {"0 down 10 20", Status::Event, 0, Kind::PointerDown, {10, 20}, KeyCode::None, ""},
        {"  12\tmove 1.5 -3  ", Status::Event, 12, Kind::PointerMove, {1.5f, -3}, KeyCode::None, ""},
        {"7 up 100 200 # let go", Status::Event, 7, Kind::PointerUp, {100, 200}, KeyCode::None, ""},
        {"3 key down Escape", Status::Event, 3, Kind::KeyDown, {}, KeyCode::Escape, ""},
        {"4 key up uparrow", Status::Event, 4, Kind::KeyUp, {}, KeyCode::UpArrow, ""},
        {"5 key down 10", Status::Event, 5, Kind::KeyDown, {}, KeyCode::LineFeed, ""},
        {"6 key down JoystickButton11", Status::Event, 6, Kind::KeyDown, {}, KeyCode::JoystickButton11, ""},
        {"9 screenshot out/home.png", Status::Event, 9, Kind::Screenshot, {}, KeyCode::None, "out/home.png"},
        {"9 screenshot my shot.PNG", Status::Event, 9, Kind::Screenshot, {}, KeyCode::None, "my shot.PNG"},
        {"20 quit", Status::Event, 20, Kind::Quit, {}, KeyCode::None, ""},
        {"21 pause", Status::Event, 21, Kind::Pause, {}, KeyCode::None, ""},
        {"22 resume", Status::Event, 22, Kind::Resume, {}, KeyCode::None, ""},
        {"", Status::Blank, 0, Kind::Quit, {}, KeyCode::None, ""},
        {"   \r", Status::Blank, 0, Kind::Quit, {}, KeyCode::None, ""},
        {"# 1 down 0 0", Status::Blank, 0, Kind::Quit, {}, KeyCode::None, ""},
        {"down 1 2", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "frame number"},
        {"-1 quit", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "frame number"},
        {"1.5 quit", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "frame number"},
        {"4", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "event expected"},
        {"4 jump", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "unknown event 'jump'"},
        {"4 down 10", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "needs a point"},
        {"4 down 10 abc", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "bad point"},
        {"4 move nan 1", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "bad point"},
        {"4 down 1 2 3", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "unexpected '3'"},
        {"4 key press Escape", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "'down' or 'up'"},
        {"4 key down", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "key name expected"},
        {"4 key down Esc", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "unknown key 'Esc'"},
        {"4 key down None", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "unknown key"},
        {"4 key down Escape Return", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "unexpected"},
        {"4 screenshot", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "needs a file name"},
        {"4 screenshot shot.jpg", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "must end in .png"},
        {"4 quit now", Status::Error, 0, Kind::Quit, {}, KeyCode::None, "unexpected 'now'"},
    };
    for (const Case& c : cases) {
        ScriptEvent e;
        std::string error;
        Status st = ScriptInputSource::ParseLine(c.line, e, error);
        ASSERT_EQ(st, c.status) << "'" << c.line << "': " << error;
        if (st == Status::Error) {
            EXPECT_NE(error.find(c.pathOrError), std::string::npos) << "'" << c.line << "' gave: " << error;
            continue;
        }
        if (st == Status::Blank) continue;
        EXPECT_EQ(e.frame, c.frame) << c.line;
        EXPECT_EQ(e.kind, c.kind) << c.line;
        EXPECT_EQ(e.point, c.point) << c.line;
        EXPECT_EQ(e.key, c.key) << c.line;
        EXPECT_EQ(e.path, c.pathOrError) << c.line;
    }
}

namespace {

constexpr float kDesignHeight = 1280;

struct Replay {
    explicit Replay(std::string_view text) : source(kDesignHeight) { source.LoadText(text, "test.script"); }
    void Step() {
        state.BeginFrame();
        source.Poll(frame++, state);
    }
    ScriptInputSource source;
    InputState state;
    int frame = 0;
};

}  // namespace

TEST(ScriptReplay, AppliesEventsInFrameOrderWithYFlipped) {
    // Lines out of frame order run by frame; lines of one frame keep their order.
    Replay r(
        "2 move 110 220\n"
        "1 down 100 200\n"
        "3 up 120 230\n"
        "2 key down RightControl\n"
        "4 key up RightControl\n");
    r.Step();  // frame 0: nothing due
    EXPECT_EQ(r.state.touchCount(), 0);
    r.Step();  // frame 1
    ASSERT_EQ(r.state.touchCount(), 1);
    EXPECT_EQ(r.state.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(r.state.mousePosition(), Vector2(100, kDesignHeight - 200));
    r.Step();  // frame 2
    EXPECT_EQ(r.state.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(r.state.GetTouch(0).deltaPosition, Vector2(10, -20)) << "down the screen is negative y";
    EXPECT_TRUE(r.state.GetKeyDown(KeyCode::RightControl));
    r.Step();  // frame 3
    EXPECT_EQ(r.state.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(r.state.GetMouseButtonUp(0));
    EXPECT_EQ(r.state.mousePosition(), Vector2(120, kDesignHeight - 230));
    r.Step();  // frame 4
    EXPECT_TRUE(r.state.GetKeyUp(KeyCode::RightControl));
    EXPECT_TRUE(r.source.Finished());
}

// A script written for the design resolution lands on the same spot of the game on a frame of any
// size: the design area is fitted whole and centred, bars on the long side.
TEST(ScriptReplay, DesignPointsLandInTheFittedAreaOfAnyFrame) {
    struct Case {
        Vector2 frame;
        Vector2 expected;  // y up, in frame pixels, for the design point (540, 480) of 1080x1920
    };
    const Case cases[] = {
        {{1080, 1920}, {540, 1440}},
        {{540, 960}, {270, 720}},
        {{1200, 1200}, {600, 1200 - 480 * 0.625f}},  // bars left and right
        {{1920, 1080}, {960, 1080 - 480 * 0.5625f}},
        {{1080, 2400}, {540, 2400 - 240 - 480}},  // bars above and below
    };
    for (const Case& c : cases) {
        Replay r("0 down 540 480\n");
        r.source.SetFrame({1080, 1920}, c.frame);
        r.Step();
        EXPECT_NEAR(r.state.mousePosition().x, c.expected.x, 1e-3f) << c.frame.x << "x" << c.frame.y;
        EXPECT_NEAR(r.state.mousePosition().y, c.expected.y, 1e-3f) << c.frame.x << "x" << c.frame.y;
    }
}

TEST(ScriptReplay, LateStartCatchesUpAndRequestsReachTheLoop) {
    Replay r(
        "0 key down Return\n"
        "1 key up Return\n"
        "5 screenshot a.png\n"
        "5 quit\n");
    r.frame = 5;  // the loop began counting later than the script
    r.Step();
    // Everything due ran in this one poll; the release of a key pressed this frame shows next frame.
    EXPECT_TRUE(r.state.GetKeyDown(KeyCode::Return));
    EXPECT_EQ(r.state.TakeScreenshotRequest(), std::optional<std::string>("a.png"));
    EXPECT_TRUE(r.state.QuitRequested());
    r.Step();
    EXPECT_TRUE(r.state.GetKeyUp(KeyCode::Return));
}

TEST(ScriptReplay, TwoRunsOfOneScriptSeeTheSameFrames) {
    const char* text = "0 down 5 5\n0 up 6 6\n1 down 7 7\n2 move 9 1\n3 key down Space\n3 up 9 1\n";
    auto run = [&] {
        Replay r(text);
        std::string trace;
        for (int i = 0; i < 5; ++i) {
            r.Step();
            trace += std::to_string(r.state.touchCount());
            if (r.state.touchCount() > 0) trace += std::to_string(static_cast<int>(r.state.GetTouch(0).phase));
            trace += r.state.GetKey(KeyCode::Space) ? "S" : "-";
            trace += std::to_string(r.state.mousePosition().x) + ",";
        }
        return trace;
    };
    EXPECT_EQ(run(), run());
}

TEST(ScriptLoad, BadLinesAreLoggedWithFileAndLineAndSkipped) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "inputaudio_script_test";
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / "run.script";
    {
        std::ofstream out(file);
        out << "# a run\n"
               "1 down 10 10\n"
               "\n"
               "2 wiggle 3 3\n"
               "3 up 10 10\n"
               "4 key down Esc\n";
    }
    ScriptInputSource source(100);
    {
        testing_support::ExpectErrors guard;
        ASSERT_TRUE(source.Load(file.string()));
        EXPECT_TRUE(testing_support::LogContains(file.string() + ":4: unknown event 'wiggle'"));
        EXPECT_TRUE(testing_support::LogContains(file.string() + ":6: unknown key 'Esc'"));
        EXPECT_EQ(testing_support::CountLogs("line skipped", engine::LogLevel::Error), 2);
    }
    ASSERT_EQ(source.events().size(), 2u);
    EXPECT_EQ(source.events()[0].kind, Kind::PointerDown);
    EXPECT_EQ(source.events()[1].kind, Kind::PointerUp);
    std::filesystem::remove_all(dir);
}

TEST(ScriptLoad, MissingFileIsAnErrorAndLeavesNoEvents) {
    ScriptInputSource source(100);
    source.LoadText("1 quit\n", "x");
    testing_support::ExpectErrors guard;
    EXPECT_FALSE(source.Load("/nonexistent/run.script"));
    EXPECT_TRUE(testing_support::LogContains("/nonexistent/run.script"));
    EXPECT_TRUE(source.events().empty());
    InputState state;
    source.Poll(10, state);
    EXPECT_FALSE(state.QuitRequested());
}
