#pragma once
// ImmediateGuiOverlay: runs the immediate-mode interface (ImmediateGui) of the current world twice a
// frame, as two passes: an input pass every frame, after the late updates, in which a button answers
// a click released over it; and a drawing pass, an overlay drawer of the RenderSystem, in which labels
// are rasterized through the UI's text rasterizer (cached: an unchanged label costs a lookup) and
// drawn in screen pixels, and buttons draw their plate and answer nothing. Clicks therefore work on
// frames that are not drawn (headless runs draw only for pictures), and one click is answered once.
// Owned by whoever installs it (the app, a debug scene); it removes its drawer and hook when
// destroyed and must not outlive the world it was installed in. Without a device or a font, labels
// draw nothing.
#include <string_view>

#include "engine/render/MeshData.h"
#include "foundation/utility/ImmediateGui.h"

namespace engine {
class RenderDevice;
class World;
}

class ImmediateGuiOverlay final : public IImmediateGui {
public:
    // Above the UI's canvases by default.
    explicit ImmediateGuiOverlay(int sortOrder = 1 << 20);
    ~ImmediateGuiOverlay() override;
    ImmediateGuiOverlay(const ImmediateGuiOverlay&) = delete;
    ImmediateGuiOverlay& operator=(const ImmediateGuiOverlay&) = delete;

    void Label(const engine::Rect& rect, std::string_view text, const GUIStyle& style) override;
    // A dark plate under the label when drawing; in the input pass, true when the left button is
    // released inside it this frame.
    bool Button(const engine::Rect& rect, std::string_view text, const GUIStyle& style) override;
    int labelsDrawn() const { return labelsDrawn_; }

private:
    // A button's text is centred in its plate; a label's starts at its top-left corner.
    void DrawText(const engine::Rect& rect, std::string_view text, const GUIStyle& style, bool centred);
    int drawerId_ = 0;
    engine::World* world_ = nullptr;
    int inputHook_ = 0;
    bool inputPass_ = false;
    engine::RenderDevice* device_ = nullptr;  // during a draw only
    engine::MeshData quad_;
    int labelsDrawn_ = 0;
};
