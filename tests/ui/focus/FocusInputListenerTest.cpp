// The navigation's key poller, driven frame by frame with scripted keys at 60 frames a second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "tests/support/TestWorld.h"
#include "ui/UiTypes.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusManager.h"

namespace {

using engine::KeyCode;
using QuibPlugin::Focus::FocusInputListener;
using QuibPlugin::Focus::FocusManager;

// Records what the listener on the focus manager raises as strings such as "20:ok-down", the
// frame's index and the event's name, and compares them with scripted key changes. Frame feeds the
// keys and steps the world once, the handlers subscribed in the constructor append to raised, and
// Take hands the record over and empties it, so a check sees just what came since the last one.
// The tests lean on exact frame counts, because OK releases are held to a delay of 0.3 s, or 18
// frames.
class FocusInputListenerTest : public testing_support::WorldTest {
protected:
    FocusInputListenerTest() {
        RegisterUiTypes();
        engine::Input::SetCurrent(&input);
        listener = FocusManager::Ins()->GetComponent<FocusInputListener>();
        struct Named {
            engine::Event<>* e;
            const char* name;
        };
        // The name is copied into the handler, because n is gone once its round of the loop ends.
        // The frame is read through this, so it has its value at the time of the event.
        for (Named n : {Named{&listener->OnLeft, "left"}, {&listener->OnRight, "right"}, {&listener->OnUp, "up"},
                        {&listener->OnDown, "down"}, {&listener->OnPointerDown, "ok-down"},
                        {&listener->OnPointerUp, "ok-up"}, {&listener->OnBackDown, "back-down"},
                        {&listener->OnBackUp, "back-up"}, {&listener->OnMenu, "menu"}, {&listener->OnHome, "home"}})
            n.e->Subscribe([this, name = n.name] { raised.push_back(std::to_string(frame) + ":" + name); });
    }
    // The current input points at a member of this fixture, so it is withdrawn before that member
    // is destroyed.
    ~FocusInputListenerTest() override { engine::Input::SetCurrent(nullptr); }

    // One frame with the given keys pressed (true) or released (false).
    void Frame(std::initializer_list<std::pair<KeyCode, bool>> keys = {}) {
        // Old transitions are cleared before the new keys are set, so a press or release counts
        // for one frame. A key not named here keeps its state, which is how an arrow stays held
        // over Frames(30).
        input.BeginFrame();
        for (auto [k, down] : keys) input.SetKey(k, down);
        Step();
        // Counted up after the step, so events of the very first frame carry 0, and after
        // Frames(20) the next frame is number 20.
        ++frame;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // OK pressed in one frame and released in the next.
    void TapOk(KeyCode key = KeyCode::Return) {
        Frame({{key, true}});
        Frame({{key, false}});
    }
    std::vector<std::string> Take() { return std::exchange(raised, {}); }

    engine::InputState input;
    FocusInputListener* listener = nullptr;
    std::vector<std::string> raised;
    int frame = 0;
};

TEST_F(FocusInputListenerTest, EventsOfOneFrameComeInTheFixedOrder) {
    Frames(20);  // past the OK release delay
    // The keys are set in an order unlike the expected one, so the result has to come from the
    // poller's own order.
    Frame({{KeyCode::Home, true}, {KeyCode::Menu, true}, {KeyCode::Escape, true}, {KeyCode::Return, true},
           {KeyCode::DownArrow, true}, {KeyCode::LeftArrow, true}, {KeyCode::UpArrow, true},
           {KeyCode::RightArrow, true}});
    EXPECT_EQ(Take(), (std::vector<std::string>{"20:ok-down", "20:back-down"})) << "arrows and menu act on release";
    Frame({{KeyCode::Home, false}, {KeyCode::Menu, false}, {KeyCode::Escape, false}, {KeyCode::Return, false},
           {KeyCode::DownArrow, false}, {KeyCode::LeftArrow, false}, {KeyCode::UpArrow, false},
           {KeyCode::RightArrow, false}});
    EXPECT_EQ(Take(), (std::vector<std::string>{"21:right", "21:up", "21:left", "21:down", "21:ok-up", "21:back-up",
                                                "21:menu", "21:home"}));
}

TEST_F(FocusInputListenerTest, EveryKeyOfAGroupRaisesItsEvents) {
    Frames(20);
    struct Case {
        KeyCode key;
        std::vector<std::string> down, up;
    };
    // LeftControl and Space stand here with empty lists: they must raise nothing, although
    // RightControl is a menu key.
    const Case cases[] = {
        {KeyCode::Return, {"ok-down"}, {"ok-up"}},
        {KeyCode::JoystickButton0, {"ok-down"}, {"ok-up"}},
        {KeyCode::LineFeed, {"ok-down"}, {"ok-up"}},
        {KeyCode::Escape, {"back-down"}, {"back-up"}},
        {KeyCode::Pause, {"back-down"}, {"back-up"}},
        {KeyCode::JoystickButton11, {"back-down"}, {"back-up"}},
        {KeyCode::JoystickButton1, {"back-down"}, {"back-up"}},
        {KeyCode::Menu, {}, {"menu"}},
        {KeyCode::RightControl, {}, {"menu"}},
        {KeyCode::LeftControl, {}, {}},
        {KeyCode::Home, {}, {"home"}},
        {KeyCode::Space, {}, {}},
    };
    for (const Case& c : cases) {
        // Drops the frame number and the colon, "20:ok-down" becoming "ok-down", since the frame
        // differs from case to case.
        auto strip = [](std::vector<std::string> v) {
            for (auto& s : v) s = s.substr(s.find(':') + 1);
            return v;
        };
        Frame({{c.key, true}});
        EXPECT_EQ(strip(Take()), c.down) << engine::KeyCodeName(c.key) << " pressed";
        Frame({{c.key, false}});
        EXPECT_EQ(strip(Take()), c.up) << engine::KeyCodeName(c.key) << " released";
        Frames(20);  // the next OK release is not held back
    }
}

TEST_F(FocusInputListenerTest, AnOkReleaseWithinTheDelayOfTheLastAcceptedOneIsDropped) {
    // Created in the fixture; 0.3 s (18 frames) must pass before the first release counts.
    Frames(16);
    TapOk();  // released in frame 17: 18 frames of time, the first release after start
    EXPECT_EQ(Take(), (std::vector<std::string>{"16:ok-down", "17:ok-up"}));
    Frames(10);
    TapOk();  // released 12 frames (0.2 s) after the accepted one
    EXPECT_EQ(Take(), (std::vector<std::string>{"28:ok-down"})) << "the second release is dropped";
    Frames(4);
    // Released in frame 35, and 35 - 17 = 18. The dropped release of frame 29 must not restart the
    // delay, or this one, 6 frames later, would be dropped too.
    TapOk();  // released exactly 18 frames (0.3 s) after the accepted one
    EXPECT_EQ(Take(), (std::vector<std::string>{"34:ok-down", "35:ok-up"}));
    TapOk();
    EXPECT_EQ(Take(), (std::vector<std::string>{"36:ok-down"}));
}

TEST_F(FocusInputListenerTest, AReleaseTooSoonAfterStartIsDropped) {
    Frames(5);
    // Released in frame 6, about 0.12 s after the start. The press is still reported, as the delay
    // holds back releases alone.
    TapOk();
    EXPECT_EQ(Take(), (std::vector<std::string>{"5:ok-down"}));
}

TEST_F(FocusInputListenerTest, AHeldArrowRaisesOneEventOnRelease) {
    Frame({{KeyCode::DownArrow, true}});
    // Frames 1 to 30 keep the key down without a repeat; the release falls in frame 31.
    Frames(30);
    EXPECT_TRUE(Take().empty());
    Frame({{KeyCode::DownArrow, false}});
    Frames(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"31:down"}));
}

}  // namespace
