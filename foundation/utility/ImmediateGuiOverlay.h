#pragma once
// ImmediateGuiOverlay: draws the immediate-mode interface (ImmediateGui) over every rendered frame of
// the current world: an overlay drawer of the RenderSystem calls ImmediateGui::Draw with this backend,
// which rasterizes labels through the UI's text rasterizer (cached: an unchanged label costs a lookup)
// and draws them in screen pixels. Owned by whoever installs it (the app, a debug scene); it removes
// its drawer when destroyed and must not outlive the world it was installed in. Without a device or
// a font, labels draw nothing.
#include <string_view>

#include "engine/render/MeshData.h"
#include "foundation/utility/ImmediateGui.h"

namespace engine {
class RenderDevice;
}

class ImmediateGuiOverlay final : public IImmediateGui {
public:
    // Above the UI's canvases by default.
    explicit ImmediateGuiOverlay(int sortOrder = 1 << 20);
    ~ImmediateGuiOverlay() override;
    ImmediateGuiOverlay(const ImmediateGuiOverlay&) = delete;
    ImmediateGuiOverlay& operator=(const ImmediateGuiOverlay&) = delete;

    void Label(const engine::Rect& rect, std::string_view text, const GUIStyle& style) override;
    // A dark plate under the label; clicked when the left button is released inside it this frame.
    bool Button(const engine::Rect& rect, std::string_view text, const GUIStyle& style) override;
    int labelsDrawn() const { return labelsDrawn_; }

private:
    int drawerId_ = 0;
    engine::RenderDevice* device_ = nullptr;  // during a draw only
    engine::MeshData quad_;
    int labelsDrawn_ = 0;
};
