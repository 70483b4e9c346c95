/*
 * Registers two callbacks that both run ImmediateGui::Draw on this object and differ in the state
 * they set around it: device_ is non-null while drawing, inputPass_ is true while clicks are read.
 * Label and Button look at those members to decide whether to draw or to answer. One mesh, quad_,
 * is cleared and refilled for each draw.
 */
#include "foundation/utility/ImmediateGuiOverlay.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/UISystem.h"

ImmediateGuiOverlay::ImmediateGuiOverlay(int sortOrder) {
    // Both callbacks capture this, so their ids are kept for the destructor to unregister them.
    drawerId_ = engine::RenderSystem::Get().AddOverlayDrawer(sortOrder, [this](engine::RenderDevice& device) {
        device_ = &device;
        ImmediateGui::Draw(*this);
        device_ = nullptr;
    });
    world_ = engine::World::Current();
    // After the late updates, before the frame is drawn.
    if (world_)
        inputHook_ = world_->AddHook(engine::FramePhase::Render, [this] {
            inputPass_ = true;
            ImmediateGui::Draw(*this);
            inputPass_ = false;
        }, -100);
}

ImmediateGuiOverlay::~ImmediateGuiOverlay() {
    engine::RenderSystem::Get().RemoveOverlayDrawer(drawerId_);
    if (world_) world_->RemoveHook(inputHook_);
}

void ImmediateGuiOverlay::Label(const engine::Rect& rect, std::string_view text, const GUIStyle& style) {
    DrawText(rect, text, style, false);
}

void ImmediateGuiOverlay::DrawText(const engine::Rect& rect, std::string_view text, const GUIStyle& style,
                                   bool centred) {
    // The input pass stops here, since device_ is null then.
    if (!device_ || text.empty() || style.fontSize <= 0) return;
    engine::TextRasterizer* rasterizer = engine::UISystem::Get().textRasterizer();
    if (!rasterizer) return;
    engine::TextSettings s;
    s.fontSize = style.fontSize;
    s.color = style.textColor;
    s.width = static_cast<int>(rect.width);
    s.height = static_cast<int>(rect.height);
    s.richText = false;
    if (centred) {
        s.alignH = engine::TextAlignH::Center;
        s.alignV = engine::TextAlignV::Middle;
    }
    const engine::TextImage img = rasterizer->Render(text, s);
    if (!img.texture) return;
    quad_.Clear();
    // The image's rectangle is relative to the text box: a box at x 100 with an image offset of 12
    // draws at 112. The vertices are white because the text colour already went into the settings.
    engine::MeshBuilder::AddQuad(quad_, {rect.x + img.rect.x, rect.y + img.rect.y, img.rect.width, img.rect.height},
                                 {0, 0}, {1, 1}, engine::Color::white());
    device_->DrawMesh(img.texture.get(), quad_);
    ++labelsDrawn_;
}

bool ImmediateGuiOverlay::Button(const engine::Rect& rect, std::string_view text, const GUIStyle& style) {
    if (device_) {
        quad_.Clear();
        engine::MeshBuilder::AddQuad(quad_, rect, {0, 0}, {0, 0}, engine::Color(0.1f, 0.15f, 0.3f, 0.85f));
        device_->DrawMesh(nullptr, quad_);
    }
    DrawText(rect, text, style, true);
    if (!inputPass_ || !engine::Input::GetMouseButtonUp(0)) return false;
    // Pointer positions are y up; the interface's rectangles y down from the top.
    const engine::Vector2 m = engine::Input::mousePosition();
    // On a screen 720 high, a pointer y of 700 becomes 20 from the top.
    return rect.Contains({m.x, static_cast<float>(engine::Screen::height()) - m.y});
}
