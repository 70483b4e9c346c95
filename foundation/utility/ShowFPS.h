#pragma once
// ShowFPS: a frame-rate read-out. Every frame it counts; once more than `updateInterval` seconds of
// real time have passed since the last reading, fps = frames counted / seconds since then. Its label
// (through ImmediateGui, while enabled) reads "fps " and the value with two decimals, red below 30
// and green otherwise, scaled to the screen height (640 pixels = 1). A component owned by its object.
#include "engine/core/Component.h"
#include "foundation/utility/ImmediateGui.h"

class ShowFPS : public engine::MonoBehaviour, public IOnGUI {
public:
    int fontSize = 16;
    float updateInterval = 0.1f;

    // Run-time counters.
    double lastInterval = 0;
    int frames = 0;
    float fps = 0;

    const GUIStyle& style() const { return style_; }
    void OnGUI(IImmediateGui& gui) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    GUIStyle style_;
    char text_[32] = {};
};
