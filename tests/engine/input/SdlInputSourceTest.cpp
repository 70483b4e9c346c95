/*
 * Feeds synthetic events through SDL's process-wide queue and checks what SdlInputSource makes of
 * them in an InputState, with no window or real device. The fixture owns the state and a frame
 * counter; its helpers queue events, and Step then runs one frame by beginning it and polling the
 * source. Results are asserted after a step, because a queued event reaches the state only when
 * Poll drains it. The last test calls the static key and button mappings directly and needs no
 * fixture.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Events pushed into SDL's own queue, drained by the source as in a real frame.
class SdlInputSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this hint when its video subsystem starts, so it is set before any
        // initialisation; the dummy driver needs no display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The queue outlives a single test, so events still in it would otherwise reach the first
        // Poll as input.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // value on error. It copies the event, so tests may change and reuse theirs afterwards.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void PushKey(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        Push(e);
    }
    static void PushButton(Uint8 button, bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // BeginFrame comes before Poll so that what the poll records belongs to the new frame; the
    // counter gives successive polls rising frame numbers.
    void Step(SdlInputSource& source) {
        state.BeginFrame();
        source.Poll(frame++, state);
    }

    InputState state;
    int frame = 0;
};

}  // namespace

TEST_F(SdlInputSourceTest, KeysAndJoystickButtonsReachTheState) {
    SdlInputSource source(640);
    Step(source);  // drains whatever the joystick subsystem announced
    PushKey(SDLK_ESCAPE, true);
    PushKey(SDLK_KP_ENTER, true);
    SDL_Event jb{};
    jb.type = SDL_JOYBUTTONDOWN;
    jb.jbutton.button = 11;
    Push(jb);
    Step(source);
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Escape));
    // Keypad Enter is expected under code 10 and not as Return.
    EXPECT_TRUE(state.GetKeyDown(static_cast<KeyCode>(10)));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::JoystickButton11));

    PushKey(SDLK_ESCAPE, true, /*repeat=*/true);  // held keys repeat; that is not a new press
    // jb still carries button 11, so changing the type is enough to release the same button.
    jb.type = SDL_JOYBUTTONUP;
    Push(jb);
    Step(source);
    EXPECT_FALSE(state.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(state.GetKey(KeyCode::Escape));
    EXPECT_TRUE(state.GetKeyUp(KeyCode::JoystickButton11));

    PushKey(SDLK_ESCAPE, false);
    Step(source);
    EXPECT_TRUE(state.GetKeyUp(KeyCode::Escape));
}

TEST_F(SdlInputSourceTest, PointerGoesThroughTheMapperAndFlipsToYUp) {
    // A letterboxed window: 40 px bars on the left, half scale.
    SdlInputSource source(1280, [](Vector2 w) { return Vector2{(w.x - 40) * 2, w.y * 2}; });
    Step(source);
    // The mapper turns (140, 100) into ((140 - 40) * 2, 100 * 2) = (200, 200); flipped against
    // 1280, y becomes 1080.
    PushButton(SDL_BUTTON_LEFT, true, 140, 100);
    Step(source);
    ASSERT_EQ(state.touchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(state.mousePosition(), Vector2(200, 1280 - 200));

    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 150;
    m.motion.y = 90;
    Push(m);
    PushButton(SDL_BUTTON_RIGHT, true, 150, 90);
    Step(source);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Moved);
    // Window point (150, 90) maps to (220, 180) and flips to (220, 1100). Against the earlier
    // (200, 1080) that is +20 on both axes: moving up in the window raises y.
    EXPECT_EQ(state.GetTouch(0).deltaPosition, Vector2(20, 20));
    EXPECT_TRUE(state.GetMouseButtonDown(1));

    PushButton(SDL_BUTTON_LEFT, false, 150, 90);
    Step(source);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);
    // The right button went down a frame earlier and was not released, so ending the left touch
    // must leave it held.
    EXPECT_TRUE(state.GetMouseButton(1));
}

TEST_F(SdlInputSourceTest, WindowCloseQuitsAndOtherEventsReachTheHook) {
    SdlInputSource source(640);
    int resized = 0;
    source.SetEventHook([&](const SDL_Event& e) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ++resized;
    });
    Step(source);
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    Push(w);
    // A window event of another subtype must not add to the count, which stays at 1.
    w.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Push(w);
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);
    Step(source);
    EXPECT_EQ(resized, 1);
    EXPECT_TRUE(state.QuitRequested());
    // An empty optional would fail too: a request must be present and must be true.
    EXPECT_EQ(state.TakePauseRequest(), std::optional<bool>(true));
}

TEST_F(SdlInputSourceTest, TextInputIsOnWhileWantedAndTypedTextLastsOneFrame) {
    SdlInputSource source(640);
    state.SetTextInputWanted(true);
    Step(source);
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    SDL_strlcpy(t.text.text, "\xC3\xA9t\xC3\xA9", sizeof t.text.text);
    Push(t);
    // Two text events in one frame have to be joined in the order they arrive.
    SDL_strlcpy(t.text.text, "!", sizeof t.text.text);
    Push(t);
    Step(source);
    EXPECT_EQ(state.inputString(), "\xC3\xA9t\xC3\xA9!");
    // Nothing is typed before this step, so the empty string shows that the previous frame's text
    // is dropped.
    state.SetTextInputWanted(false);
    Step(source);
    EXPECT_EQ(state.inputString(), "");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST(SdlInputSourceMapping, KeysTheGamePolls) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Several SDL keys may share one code, as the two menu keys do, or the back key and Escape. A
    // key without a mapping, here caps lock, gives None.
    const Case cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape},         {SDLK_PAUSE, KeyCode::Pause},
        {SDLK_RETURN, KeyCode::Return},         {SDLK_KP_ENTER, KeyCode::LineFeed},
        {SDLK_UP, KeyCode::UpArrow},            {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_MENU, KeyCode::Menu},             {SDLK_APPLICATION, KeyCode::Menu},
        {SDLK_HOME, KeyCode::Home},             {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_F11, KeyCode::F11},               {SDLK_SPACE, KeyCode::Space},
        {SDLK_q, KeyCode::Q},                   {SDLK_7, KeyCode::Alpha7},
        {SDLK_AC_BACK, KeyCode::Escape},        {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlInputSource::MapSdlKey(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    EXPECT_EQ(SdlInputSource::MapSdlMouseButton(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(SdlInputSource::MapSdlMouseButton(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(SdlInputSource::MapSdlMouseButton(SDL_BUTTON_MIDDLE), 2);
    // -1 marks a button without a mapping.
    EXPECT_EQ(SdlInputSource::MapSdlMouseButton(SDL_BUTTON_X1), -1);
}
