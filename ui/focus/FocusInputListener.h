#pragma once
// QuibPlugin::Focus::FocusInputListener: the only input of the remote-control navigation. Every frame
// it turns the keys of a remote, a game pad or the keyboard into navigation events, raised in this
// order: the directions (on release: right, up, left, down), OK pressed, OK released (dropped when it
// comes less than PointerDownDelay after the last accepted release), back pressed, back released,
// menu released, home released.
//
// Key groups: OK = Return, joystick button 0, key code 10 (the keypad's Enter); back = Escape, Pause,
// joystick buttons 11 and 1; menu = Menu, right Control; home = Home; directions = the arrows.
//
// It lives on the focus manager's hidden object (FocusManager::Ins creates both) and polls whether or
// not the navigation is on; with it off only the empty callbacks listen. Main thread only.
#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

namespace QuibPlugin::Focus {

class FocusInputListener : public Singleton<FocusInputListener> {
public:
    static constexpr double PointerDownDelay = 0.3;

    FocusInputListener();

    engine::Event<> OnLeft, OnRight, OnUp, OnDown;
    engine::Event<> OnPointerDown, OnPointerUp;  // OK pressed, OK released
    engine::Event<> OnBackDown, OnBackUp;
    engine::Event<> OnMenu, OnHome;  // released

    // Time since the last accepted OK release, held at PointerDownDelay at most.
    double delayTime = 0;

    // True in the frame of the named transition.
    static bool IsPointerDown();
    static bool IsPointerUp();
    static bool IsBackDown();
    static bool IsBackUp();
    static bool IsMenuUp();
    static bool IsHomeUp();
    static bool IsLeftArrow();
    static bool IsRightArrow();
    static bool IsUpArrow();
    static bool IsDownArrow();

    // One frame's polling (what Update does).
    void Poll(double unscaledDelta);
    void Update() override;
};

}  // namespace QuibPlugin::Focus
