#include "engine/input/Input.h"
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// One frame of the loop: clear, then let the test play the source's part.
template <class F>
void Frame(InputState& s, F&& events) {
    s.BeginFrame();
    events(s);
}
void Frame(InputState& s) { s.BeginFrame(); }

struct KeySeen {
    bool down, held, up;
};
KeySeen Seen(const InputState& s, KeyCode k) { return {s.GetKeyDown(k), s.GetKey(k), s.GetKeyUp(k)}; }

void ExpectSeen(const InputState& s, KeyCode k, KeySeen want, int frame) {
    KeySeen got = Seen(s, k);
    EXPECT_EQ(got.down, want.down) << "GetKeyDown in frame " << frame;
    EXPECT_EQ(got.held, want.held) << "GetKey in frame " << frame;
    EXPECT_EQ(got.up, want.up) << "GetKeyUp in frame " << frame;
}

}  // namespace

TEST(InputStateKeys, DownAndUpLastOneFrameHeldLastsBetween) {
    InputState s;
    Frame(s, [](InputState& st) { st.SetKey(KeyCode::Escape, true); });
    ExpectSeen(s, KeyCode::Escape, {true, true, false}, 1);
    EXPECT_TRUE(s.anyKeyDown());
    Frame(s);
    ExpectSeen(s, KeyCode::Escape, {false, true, false}, 2);
    EXPECT_TRUE(s.anyKey());
    EXPECT_FALSE(s.anyKeyDown());
    Frame(s, [](InputState& st) { st.SetKey(KeyCode::Escape, false); });
    ExpectSeen(s, KeyCode::Escape, {false, false, true}, 3);
    EXPECT_FALSE(s.anyKey());
    Frame(s);
    ExpectSeen(s, KeyCode::Escape, {false, false, false}, 4);
    // Other keys never saw anything.
    ExpectSeen(s, KeyCode::Return, {false, false, false}, 4);
}

TEST(InputStateKeys, RepeatsAndStrayReleasesChangeNothing) {
    InputState s;
    Frame(s, [](InputState& st) { st.SetKey(KeyCode::UpArrow, false); });
    ExpectSeen(s, KeyCode::UpArrow, {false, false, false}, 1);
    Frame(s, [](InputState& st) { st.SetKey(KeyCode::UpArrow, true); });
    Frame(s, [](InputState& st) { st.SetKey(KeyCode::UpArrow, true); });  // auto-repeat
    ExpectSeen(s, KeyCode::UpArrow, {false, true, false}, 3);
    Frame(s, [](InputState& st) { st.SetKey(KeyCode::UpArrow, false); });
    Frame(s, [](InputState& st) { st.SetKey(KeyCode::UpArrow, false); });
    ExpectSeen(s, KeyCode::UpArrow, {false, false, false}, 5);
    EXPECT_FALSE(s.anyKey());
}

TEST(InputStateKeys, TapWithinOneFrameShowsDownThenUpNextFrame) {
    InputState s;
    Frame(s, [](InputState& st) {
        st.SetKey(KeyCode::Return, true);
        st.SetKey(KeyCode::Return, false);
    });
    ExpectSeen(s, KeyCode::Return, {true, true, false}, 1);
    Frame(s);
    ExpectSeen(s, KeyCode::Return, {false, false, true}, 2);
    EXPECT_FALSE(s.anyKey());
    Frame(s);
    ExpectSeen(s, KeyCode::Return, {false, false, false}, 3);

    // Down, up, down in one frame: the key stays held.
    Frame(s, [](InputState& st) {
        st.SetKey(KeyCode::Return, true);
        st.SetKey(KeyCode::Return, false);
        st.SetKey(KeyCode::Return, true);
    });
    Frame(s);
    ExpectSeen(s, KeyCode::Return, {false, true, false}, 5);
}

TEST(InputStateKeys, ReleaseAllLetsEveryHeldKeyUp) {
    InputState s;
    Frame(s, [](InputState& st) {
        st.SetKey(KeyCode::LeftArrow, true);
        st.SetKey(KeyCode::JoystickButton11, true);
    });
    Frame(s, [](InputState& st) { st.ReleaseAll(); });
    ExpectSeen(s, KeyCode::LeftArrow, {false, false, true}, 2);
    ExpectSeen(s, KeyCode::JoystickButton11, {false, false, true}, 2);
    EXPECT_FALSE(s.anyKey());
    Frame(s);
    ExpectSeen(s, KeyCode::LeftArrow, {false, false, false}, 3);
}

// A key taken by something in front of the game: neither its press nor its release is seen in that
// frame, it stays held, other keys are untouched, and a release held back still comes next frame.
TEST(InputStateKeys, ATakenKeyIsUnseenForItsFrameOnly) {
    InputState s;
    Frame(s, [](InputState& st) {
        st.SetKey(KeyCode::Escape, true);
        st.SetKey(KeyCode::Return, true);
        st.TakeKey(KeyCode::Escape);
    });
    ExpectSeen(s, KeyCode::Escape, {false, true, false}, 1);
    ExpectSeen(s, KeyCode::Return, {true, true, false}, 1);
    Frame(s, [](InputState& st) {
        st.SetKey(KeyCode::Escape, false);
        st.TakeKey(KeyCode::Escape);
    });
    ExpectSeen(s, KeyCode::Escape, {false, false, false}, 2);
    EXPECT_TRUE(s.anyKey()) << "Return is still held";

    // A tap within one frame, taken in its first frame: the release comes in the next one.
    Frame(s, [](InputState& st) {
        st.SetKey(KeyCode::Escape, true);
        st.SetKey(KeyCode::Escape, false);
        st.TakeKey(KeyCode::Escape);
    });
    ExpectSeen(s, KeyCode::Escape, {false, true, false}, 3);
    Frame(s);
    ExpectSeen(s, KeyCode::Escape, {false, false, true}, 4);
    // Taking a key nobody pressed, or no key at all, changes nothing.
    Frame(s, [](InputState& st) {
        st.TakeKey(KeyCode::Space);
        st.TakeKey(KeyCode::None);
    });
    ExpectSeen(s, KeyCode::Space, {false, false, false}, 5);
    ExpectSeen(s, KeyCode::Return, {false, true, false}, 5);
}

// Every key code, many at once and staggered: each key goes down in frame P and up in frame R
// (R == P: a tap within the frame), and a ReleaseAll in frame 8 lets go of whatever is held then.
// What each key shows in each frame follows from its own P and R alone.
TEST(InputStateKeys, EveryKeyShowsItsOwnPressAndReleaseAmongMany) {
    constexpr int kReleaseAllFrame = 8, kFrames = 14;
    auto press = [](int key) { return key % 9; };
    auto release = [&](int key) { return press(key) + key % 4; };
    // {down, held, up} of a key in frame f, as documented for each of its cases.
    auto want = [&](int key, int f) -> KeySeen {
        const int p = press(key), r = release(key), a = kReleaseAllFrame;
        const bool letGoByAll = p <= a && a < r + (r == p ? 1 : 0) && !(r == p && p < a);
        if (letGoByAll) {
            if (f < p) return {false, false, false};
            if (f == a) return {f == p, false, true};
            if (f == p) return {true, true, false};
            return {false, f < a, false};
        }
        if (r == p) return {f == p, f == p, f == p + 1};
        return {f == p, p <= f && f < r, f == r};
    };
    InputState s;
    for (int f = 0; f < kFrames; ++f) {
        SCOPED_TRACE(f);
        Frame(s, [&](InputState& st) {
            for (int k = 1; k < KeyCodeCount; ++k)
                if (press(k) == f) st.SetKey(static_cast<KeyCode>(k), true);
            for (int k = 1; k < KeyCodeCount; ++k)
                if (release(k) == f) st.SetKey(static_cast<KeyCode>(k), false);
            if (f == kReleaseAllFrame) st.ReleaseAll();
        });
        for (int k = 1; k < KeyCodeCount; ++k) {
            const KeySeen got = Seen(s, static_cast<KeyCode>(k)), w = want(k, f);
            ASSERT_TRUE(got.down == w.down && got.held == w.held && got.up == w.up)
                << "key " << k << " (down frame " << press(k) << ", up frame " << release(k) << "): got " << got.down
                << got.held << got.up << ", want " << w.down << w.held << w.up;
        }
    }
    EXPECT_FALSE(s.anyKey());
}

TEST(InputStateKeys, MouseButtonsAreKeys) {
    InputState s;
    Frame(s, [](InputState& st) { st.SetMouseButton(1, true, {5, 5}); });
    EXPECT_TRUE(s.GetMouseButtonDown(1));
    EXPECT_TRUE(s.GetKey(KeyCode::Mouse1));
    EXPECT_FALSE(s.GetMouseButton(0));
    EXPECT_EQ(s.touchCount(), 0) << "only the left button is a finger";
}

class InputStateTouch : public ::testing::Test {
protected:
    void ExpectTouch(TouchPhase phase, Vector2 pos, Vector2 delta) {
        ASSERT_EQ(s.touchCount(), 1);
        Touch t = s.GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, phase);
        EXPECT_EQ(t.position, pos);
        EXPECT_EQ(t.deltaPosition, delta);
        EXPECT_EQ(s.mousePosition(), pos);
    }
    InputState s;
};

TEST_F(InputStateTouch, MouseIsFingerZeroThroughEveryPhase) {
    Frame(s, [](InputState& st) { st.SetMousePosition({10, 10}); });
    EXPECT_EQ(s.touchCount(), 0) << "hovering is not touching";
    Frame(s, [](InputState& st) { st.SetMouseButton(0, true, {20, 30}); });
    ExpectTouch(TouchPhase::Began, {20, 30}, {0, 0});
    EXPECT_TRUE(s.GetMouseButtonDown(0));
    Frame(s);
    ExpectTouch(TouchPhase::Stationary, {20, 30}, {0, 0});
    Frame(s, [](InputState& st) {
        st.SetMousePosition({22, 30});
        st.SetMousePosition({25, 26});
    });
    ExpectTouch(TouchPhase::Moved, {25, 26}, {5, -4});
    Frame(s, [](InputState& st) { st.SetMouseButton(0, false, {27, 26}); });
    ExpectTouch(TouchPhase::Ended, {27, 26}, {2, 0});
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    Frame(s);
    EXPECT_EQ(s.touchCount(), 0);
}

TEST_F(InputStateTouch, TapWithinOneFrameBeginsThenEndsWhereReleased) {
    Frame(s, [](InputState& st) {
        st.SetMouseButton(0, true, {40, 50});
        st.SetMouseButton(0, false, {44, 50});
        st.SetMousePosition({60, 60});  // motion after the release belongs to the next frame too
    });
    ExpectTouch(TouchPhase::Began, {40, 50}, {0, 0});
    EXPECT_TRUE(s.GetMouseButton(0));
    Frame(s);
    ExpectTouch(TouchPhase::Ended, {60, 60}, {20, 10});
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    EXPECT_FALSE(s.GetMouseButton(0));
    Frame(s);
    EXPECT_EQ(s.touchCount(), 0);
    EXPECT_EQ(s.mousePosition(), Vector2(60, 60));
}

TEST(InputStateRequests, TakenOnce) {
    InputState s;
    EXPECT_FALSE(s.TakeScreenshotRequest().has_value());
    s.RequestScreenshot("shot.png");
    s.RequestPause(true);
    s.BeginFrame();  // requests survive the frame start until the loop takes them
    EXPECT_EQ(s.TakeScreenshotRequest(), std::optional<std::string>("shot.png"));
    EXPECT_FALSE(s.TakeScreenshotRequest().has_value());
    EXPECT_EQ(s.TakePauseRequest(), std::optional<bool>(true));
    EXPECT_FALSE(s.TakePauseRequest().has_value());
    EXPECT_FALSE(s.QuitRequested());
    s.RequestQuit();
    EXPECT_TRUE(s.QuitRequested());
}

TEST(InputFacade, ReadsTheInstalledStateAndIsIdleWithoutOne) {
    InputState s;
    s.BeginFrame();
    s.SetKey(KeyCode::Home, true);
    s.SetMouseButton(0, true, {3, 4});
    Input::SetCurrent(&s);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Home));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(3, 4));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::SetCurrent(nullptr);
    EXPECT_FALSE(Input::GetKey(KeyCode::Home));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(KeyCodeNames, ParseNamesAndRawCodes) {
    struct Case {
        const char* text;
        bool ok;
        KeyCode key;
    };
    const Case cases[] = {
        {"Escape", true, KeyCode::Escape},
        {"escape", true, KeyCode::Escape},
        {"UpArrow", true, KeyCode::UpArrow},
        {"RightControl", true, KeyCode::RightControl},
        {"JoystickButton11", true, KeyCode::JoystickButton11},
        {"Mouse2", true, KeyCode::Mouse2},
        {"a", true, KeyCode::A},
        {"F11", true, KeyCode::F11},
        {"Alpha7", true, KeyCode::Alpha7},
        {"10", true, KeyCode::LineFeed},
        {"13", true, KeyCode::Return},
        {"350", false, KeyCode::None},
        {"-1", false, KeyCode::None},
        {"10x", false, KeyCode::None},
        {"Escapee", false, KeyCode::None},
        {"", false, KeyCode::None},
    };
    for (const Case& c : cases) {
        KeyCode k = KeyCode::None;
        EXPECT_EQ(ParseKeyCode(c.text, k), c.ok) << c.text;
        EXPECT_EQ(k, c.key) << c.text;
    }
    EXPECT_EQ(KeyCodeName(KeyCode::JoystickButton0), "JoystickButton0");
    EXPECT_EQ(KeyCodeName(KeyCode::Z), "Z");
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(200)), "");
    // Every named key parses back to itself.
    for (int i = 1; i < KeyCodeCount; ++i) {
        std::string_view name = KeyCodeName(static_cast<KeyCode>(i));
        if (name.empty()) continue;
        KeyCode k = KeyCode::None;
        EXPECT_TRUE(ParseKeyCode(name, k)) << name;
        EXPECT_EQ(static_cast<int>(k), i) << name;
    }
}

// ---- Virtual axes ----

TEST(InputStateAxes, KeyAxesAreTheHeldDirectionsOfArrowsAndLetters) {
    struct Case {
        std::vector<KeyCode> held;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::A, KeyCode::RightArrow}, 0, 0},  // opposite directions cancel
        {{KeyCode::A, KeyCode::LeftArrow}, -1, 0},  // one direction twice is still 1
        {{KeyCode::W}, 0, 1},
        {{KeyCode::DownArrow, KeyCode::RightArrow}, 1, -1},
        {{KeyCode::S, KeyCode::UpArrow, KeyCode::UpArrow}, 0, 0},
    };
    for (const Case& c : cases) {
        InputState s;
        Frame(s, [&](InputState& st) {
            for (KeyCode k : c.held) st.SetKey(k, true);
        });
        EXPECT_EQ(s.GetAxis("Horizontal"), c.horizontal) << c.held.size() << " keys";
        EXPECT_EQ(s.GetAxis("Vertical"), c.vertical) << c.held.size() << " keys";
        EXPECT_EQ(s.GetAxis("Jump"), 0) << "an unknown axis";
    }
}

TEST(InputStateAxes, MouseAxesAreThisFramesMotionOnly) {
    InputState s;
    Frame(s, [](InputState& st) { st.SetMousePosition({100, 100}); });
    Frame(s, [](InputState& st) {
        st.SetMousePosition({130, 90});
        st.SetMousePosition({150, 80});  // two moves in one frame add up
    });
    EXPECT_FLOAT_EQ(s.GetAxis("Mouse X"), 50 * InputState::kMouseAxisScale);
    EXPECT_FLOAT_EQ(s.GetAxis("Mouse Y"), -20 * InputState::kMouseAxisScale);
    Frame(s);
    EXPECT_EQ(s.GetAxis("Mouse X"), 0) << "a still pointer";
    EXPECT_EQ(s.GetAxis("Mouse Y"), 0);
    Input::SetCurrent(&s);
    Frame(s, [](InputState& st) { st.SetMouseButton(0, true, {140, 80}); });
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -10 * InputState::kMouseAxisScale) << "a press that moves";
    Input::SetCurrent(nullptr);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "no state installed";
}
