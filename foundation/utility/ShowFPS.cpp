#include "foundation/utility/ShowFPS.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"

void ShowFPS::OnEnable() { ImmediateGui::Add(this); }
void ShowFPS::OnDisable() { ImmediateGui::Remove(this); }

void ShowFPS::Start() {
    style_ = GUIStyle{};
    style_.fontSize = fontSize;
}

void ShowFPS::Update() {
    ++frames;
    const double now = engine::Time::realtimeSinceStartup();
    if (now > lastInterval + updateInterval) {
        fps = static_cast<float>(frames / (now - lastInterval));
        frames = 0;
        lastInterval = now;
    }
}

void ShowFPS::OnGUI(IImmediateGui& gui) {
    // Destroyed this frame: still registered until the end-of-frame OnDisable, but not drawn.
    if (!IsAlive() || !isActiveAndEnabled()) return;
    const float height = static_cast<float>(engine::Screen::height());
    const float scale = height / 640.0f;
    style_.fontSize = static_cast<int>(static_cast<float>(fontSize) * scale);
    style_.textColor = fps < 30 ? engine::Color::red() : engine::Color::green();
    // A fixed buffer: the label is drawn every frame and must not allocate.
    auto end = fmt::format_to_n(text_, sizeof(text_) - 1, "fps {:.2f}", fps).out;
    *end = '\0';
    gui.Label(engine::Rect{100 * scale, height - 100, 100 * scale, 20 * scale}, std::string_view(text_, end - text_),
              style_);
}
