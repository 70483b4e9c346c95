/*
 * Reads the engine's key states once a frame and raises an event for each transition found. The
 * predicates are static and keep no state; the one thing remembered between frames is delayTime,
 * which spaces out the accepted OK releases. Poll takes the frame time as a parameter, so it can
 * also be driven without Update.
 */
#include "ui/focus/FocusInputListener.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace QuibPlugin::Focus {

using engine::Input;
using engine::KeyCode;

namespace {
// A release exactly PointerDownDelay after the last one must pass although frame steps summed in
// floating point fall a hair short of it.
constexpr double kDelayTolerance = 1e-6;
}  // namespace

FocusInputListener::FocusInputListener() {
    // Every event holds one callback from the start, so raising one never meets an empty list.
    for (engine::Event<>* e : {&OnLeft, &OnRight, &OnUp, &OnDown, &OnPointerDown, &OnPointerUp, &OnBackDown,
                               &OnBackUp, &OnMenu, &OnHome})
        e->Subscribe([] {});
}

// The keys of a group are joined with "or", so two of them going down in the same frame still
// raise a single event.
bool FocusInputListener::IsPointerDown() {
    return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::JoystickButton0) ||
           Input::GetKeyDown(KeyCode::LineFeed);
}
bool FocusInputListener::IsPointerUp() {
    return Input::GetKeyUp(KeyCode::Return) || Input::GetKeyUp(KeyCode::JoystickButton0) ||
           Input::GetKeyUp(KeyCode::LineFeed);
}
bool FocusInputListener::IsBackDown() {
    return Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Pause) ||
           Input::GetKeyDown(KeyCode::JoystickButton11) || Input::GetKeyDown(KeyCode::JoystickButton1);
}
bool FocusInputListener::IsBackUp() {
    return Input::GetKeyUp(KeyCode::Escape) || Input::GetKeyUp(KeyCode::Pause) ||
           Input::GetKeyUp(KeyCode::JoystickButton11) || Input::GetKeyUp(KeyCode::JoystickButton1);
}
bool FocusInputListener::IsMenuUp() {
    return Input::GetKeyUp(KeyCode::Menu) || Input::GetKeyUp(KeyCode::RightControl);
}
bool FocusInputListener::IsHomeUp() { return Input::GetKeyUp(KeyCode::Home); }
// Directions are tested on release, so holding an arrow down raises nothing until it is let go and
// does not repeat.
bool FocusInputListener::IsLeftArrow() { return Input::GetKeyUp(KeyCode::LeftArrow); }
bool FocusInputListener::IsRightArrow() { return Input::GetKeyUp(KeyCode::RightArrow); }
bool FocusInputListener::IsUpArrow() { return Input::GetKeyUp(KeyCode::UpArrow); }
bool FocusInputListener::IsDownArrow() { return Input::GetKeyUp(KeyCode::DownArrow); }

// Unscaled time keeps the release delay running when the game's time scale is zero.
void FocusInputListener::Update() { Poll(engine::Time::unscaledDeltaTime()); }

void FocusInputListener::Poll(double unscaledDelta) {
    // A negative step counts as zero. The sum starts at 0, so a release in the first 0.3 seconds
    // of polling is dropped too.
    delayTime = std::min(delayTime + std::max(0.0, unscaledDelta), PointerDownDelay);
    if (IsRightArrow()) OnRight.Emit();
    if (IsUpArrow()) OnUp.Emit();
    if (IsLeftArrow()) OnLeft.Emit();
    if (IsDownArrow()) OnDown.Emit();
    if (IsPointerDown()) OnPointerDown.Emit();
    // A dropped release does not restart the wait: after one accepted at 0 s, a release at 0.2 s
    // is dropped and one at 0.35 s passes. Presses are not held back, so a listener can get a
    // press without its release.
    if (IsPointerUp() && delayTime >= PointerDownDelay - kDelayTolerance) {
        // Reset before the event, so a callback that reads delayTime already sees the new wait.
        delayTime = 0;
        OnPointerUp.Emit();
    }
    if (IsBackDown()) OnBackDown.Emit();
    if (IsBackUp()) OnBackUp.Emit();
    if (IsMenuUp()) OnMenu.Emit();
    if (IsHomeUp()) OnHome.Emit();
}

}  // namespace QuibPlugin::Focus
