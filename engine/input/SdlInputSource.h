#pragma once
// Input from the SDL event queue: keyboard, mouse buttons, motion and wheel, joystick buttons (any
// attached joystick, through SDL_Joystick), window close (a quit request), and the application going
// to or from the background (pause requests). Touch screens reach it as SDL's synthesized mouse
// events, so the first finger is the mouse. The frame loop owns it; SDL's video or events subsystem
// must be initialized before the first Poll. It opens the joystick subsystem itself.
//
// Window points (SDL window coordinates, y down) become design pixels through the caller's mapper,
// which knows the letterboxing; the mapper returns design pixels with y DOWN from the top, and this
// source flips them to the engine's y-up convention with the design height. SDL's text input is on
// while the state wants typed text (InputState::textInputWanted, checked at every Poll), and typed
// text goes to InputState::AddText. Events that it does not consume (window resizes and the like)
// go to the event hook, if one is set.
#include "engine/input/InputSource.h"

#include <cstdint>
#include <functional>
#include <vector>

union SDL_Event;
struct _SDL_Joystick;

namespace engine {

class SdlInputSource : public InputSource {
public:
    using PointMapper = std::function<Vector2(Vector2 windowPoint)>;
    using EventHook = std::function<void(const SDL_Event&)>;

    // An empty mapper means window points are design pixels.
    explicit SdlInputSource(float designHeight, PointMapper mapper = {});
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void SetDesignHeight(float designHeight) { designHeight_ = designHeight; }
    void SetPointMapper(PointMapper mapper) { mapper_ = std::move(mapper); }
    void SetEventHook(EventHook hook) { hook_ = std::move(hook); }

    // Drains the SDL event queue into `state`.
    void Poll(int frame, InputState& state) override;
    // One event; Poll calls it for every queued event.
    void HandleEvent(const SDL_Event& event, InputState& state);

    // KeyCode for an SDL key code (SDL_Keycode); KeyCode::None for keys the game has no name for.
    static KeyCode MapSdlKey(std::int32_t sdlKey);
    // 0 left, 1 right, 2 middle; -1 for other buttons (SDL_BUTTON_LEFT and so on).
    static int MapSdlMouseButton(int sdlButton);

private:
    Vector2 ToDesign(int windowX, int windowY) const;
    void OpenJoystick(int deviceIndex);
    void CloseJoystick(std::int32_t instanceId);

    float designHeight_;
    PointMapper mapper_;
    EventHook hook_;
    bool joystickSubsystem_ = false;
    bool textInput_ = false;
    std::vector<_SDL_Joystick*> joysticks_;
};

}  // namespace engine
