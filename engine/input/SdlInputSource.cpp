/*
 * Turns queued SDL events into calls on the InputState passed to Poll. Poll first brings SDL's
 * text input in line with what the state wants, then feeds the queue to HandleEvent, which
 * translates key codes, mouse buttons and window points through the mapping helpers. Joysticks are
 * opened and closed as their device events arrive, so the list of open handles follows what is
 * plugged in. Events that HandleEvent does not finish with a return go on to the hook.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlInputSource::SdlInputSource(float designHeight, PointMapper mapper)
    : designHeight_(designHeight), mapper_(std::move(mapper)) {
    // Joysticks already plugged in are announced as SDL_JOYDEVICEADDED events once the subsystem is up.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        // Not fatal: keyboard, mouse and window events still work without joysticks.
        Log::Warning("input", "joysticks unavailable: {}", SDL_GetError());
    } else {
        joystickSubsystem_ = true;
    }
}

SdlInputSource::~SdlInputSource() {
    // Handles must be closed while the joystick subsystem is still up, so this comes before
    // SDL_QuitSubSystem.
    for (SDL_Joystick* j : joysticks_) SDL_JoystickClose(j);
    joysticks_.clear();
    // SDL counts subsystem initializations, so only a successful one is paired with a quit.
    if (joystickSubsystem_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    if (textInput_) SDL_StopTextInput();
}

void SdlInputSource::Poll(int /*frame*/, InputState& state) {
    // Acts only when the wish changes, so SDL is not told to start or stop on every frame.
    if (state.textInputWanted() != textInput_) {
        textInput_ = state.textInputWanted();
        if (textInput_) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) HandleEvent(event, state);
}

Vector2 SdlInputSource::ToDesign(int windowX, int windowY) const {
    Vector2 p{static_cast<float>(windowX), static_cast<float>(windowY)};
    if (mapper_) p = mapper_(p);
    // Without a mapper and with a design height of 720, window point (100, 50) becomes (100, 670).
    return {p.x, designHeight_ - p.y};
}

void SdlInputSource::HandleEvent(const SDL_Event& event, InputState& state) {
    switch (event.type) {
        case SDL_QUIT: state.RequestQuit(); return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat of a held key is dropped here, so one press gives one SetKey(true).
            if (event.key.repeat != 0) return;
            KeyCode key = MapSdlKey(event.key.keysym.sym);
            if (key != KeyCode::None) state.SetKey(key, event.type == SDL_KEYDOWN);
            return;
        }
        case SDL_TEXTINPUT: state.AddText(event.text.text); return;
        case SDL_MOUSEMOTION: state.SetMousePosition(ToDesign(event.motion.x, event.motion.y)); return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = MapSdlMouseButton(event.button.button);
            if (button >= 0)
                state.SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                                     ToDesign(event.button.x, event.button.y));
            return;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its amounts with the opposite sign; multiplying by -1 undoes
            // that, so y = 1 becomes -1.
            float dir = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            state.AddScroll({dir * static_cast<float>(event.wheel.x), dir * static_cast<float>(event.wheel.y)});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return;  // the synthesized mouse events carry the first finger
        // `which` is a device index in the added event but an instance id in the removed one,
        // hence the two different parameters.
        case SDL_JOYDEVICEADDED: OpenJoystick(event.jdevice.which); return;
        case SDL_JOYDEVICEREMOVED: CloseJoystick(event.jdevice.which); return;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            // Buttons past the last joystick key code are ignored, since JoystickButtonKey would
            // have no key for them.
            if (event.jbutton.button < JoystickButtonCount)
                state.SetKey(JoystickButtonKey(event.jbutton.button), event.type == SDL_JOYBUTTONDOWN);
            return;
        case SDL_APP_WILLENTERBACKGROUND: state.RequestPause(true); return;
        case SDL_APP_DIDENTERFOREGROUND: state.RequestPause(false); return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) state.RequestPause(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) state.RequestPause(false);
            // Keys held when the window loses the keyboard never see their release.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) state.ReleaseAll();
            // Breaks instead of returning, so the hook sees every window event, including those
            // handled above.
            break;
        default: break;
    }
    if (hook_) hook_(event);
}

void SdlInputSource::OpenJoystick(int deviceIndex) {
    SDL_Joystick* j = SDL_JoystickOpen(deviceIndex);
    if (!j) {
        Log::Warning("input", "cannot open joystick {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    // SDL returns the same pointer for a joystick that is already open. Keeping one entry and one
    // reference for each lets a single close in CloseJoystick or the destructor release it.
    if (std::find(joysticks_.begin(), joysticks_.end(), j) != joysticks_.end()) {
        SDL_JoystickClose(j);  // opened twice: SDL counts references
        return;
    }
    joysticks_.push_back(j);
}

void SdlInputSource::CloseJoystick(std::int32_t instanceId) {
    for (auto it = joysticks_.begin(); it != joysticks_.end(); ++it) {
        if (SDL_JoystickInstanceID(*it) == instanceId) {
            SDL_JoystickClose(*it);
            // Erasing invalidates `it`, so the loop must end here. An id that matches no open
            // joystick changes nothing.
            joysticks_.erase(it);
            return;
        }
    }
}

KeyCode SdlInputSource::MapSdlKey(std::int32_t sdlKey) {
    // SDL codes for letters and digits are their ASCII values and are cast unchanged, which relies
    // on KeyCode using the same numbers: 'a' stays 97.
    if (sdlKey >= 'a' && sdlKey <= 'z') return static_cast<KeyCode>(sdlKey);
    if (sdlKey >= '0' && sdlKey <= '9') return static_cast<KeyCode>(sdlKey);
    switch (sdlKey) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_KP_ENTER: return KeyCode::LineFeed;
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME:
        case SDLK_AC_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_MENU:
        case SDLK_APPLICATION: return KeyCode::Menu;
        case SDLK_AC_BACK: return KeyCode::Escape;  // a phone's back key
        default: break;
    }
    // F1 to F12 are consecutive in SDL, so the offset carries over: F5 is 4 past F1 on both sides,
    // provided KeyCode keeps them consecutive too.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
    return KeyCode::None;
}

// SDL numbers the middle button 2 and the right one 3, so subtracting one would swap them.
int SdlInputSource::MapSdlMouseButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace engine
