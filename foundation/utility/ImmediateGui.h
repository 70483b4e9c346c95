#pragma once
// The immediate-mode interface used by debug and test components: a component implements IOnGUI and
// registers while it is enabled; whoever draws the interface calls ImmediateGui::Draw with a
// backend (IImmediateGui) once per drawn frame, and each registered component issues its controls.
// The engine has no immediate-mode GUI, so this is the small interface such components are written
// against; ImmediateGuiOverlay draws it on the render device. Coordinates are screen pixels with the
// origin at the top-left, y down. The registry lives in the current world (a world service); main
// thread only. A component may register or unregister others while Draw runs (it takes effect at
// the next Draw).
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

struct GUIStyle {
    int fontSize = 14;
    engine::Color textColor = engine::Color::white();
};

class IImmediateGui {
public:
    virtual ~IImmediateGui() = default;
    virtual void Label(const engine::Rect& rect, std::string_view text, const GUIStyle& style) = 0;
    // A labelled button; true on the frame a click is released over it. A backend that cannot be
    // clicked draws nothing and answers false.
    virtual bool Button(const engine::Rect& rect, std::string_view text, const GUIStyle& style) {
        (void)rect;
        (void)text;
        (void)style;
        return false;
    }
};

class IOnGUI {
public:
    virtual ~IOnGUI() = default;
    virtual void OnGUI(IImmediateGui& gui) = 0;
};

class ImmediateGui {
public:
    // Registration, by the components themselves (enable / disable). Adding twice adds once.
    static void Add(IOnGUI* client);
    static void Remove(IOnGUI* client);
    static int clientCount();
    // Every registered client's OnGUI, in order of registration.
    static void Draw(IImmediateGui& gui);

private:
    static ImmediateGui& Current();
    std::vector<IOnGUI*> clients_;
    std::vector<IOnGUI*> drawing_;  // the snapshot Draw iterates
};
