// The immediate-mode interface drawn for real: a ShowFPS label rendered by ImmediateGuiOverlay on an
// offscreen device lands in its rectangle in its colour, and registration follows the component; a
// button answers one click once, whether or not the frame is drawn.
#include "foundation/utility/ImmediateGuiOverlay.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "foundation/utility/ShowFPS.h"
#include "tests/support/TestWorld.h"

namespace {

// One immediate-mode button that counts its presses.
class PressCounter : public engine::MonoBehaviour, public IOnGUI {
public:
    int presses = 0;
    void OnEnable() override { ImmediateGui::Add(this); }
    void OnDisable() override { ImmediateGui::Remove(this); }
    void OnGUI(IImmediateGui& gui) override {
        if (gui.Button(engine::Rect{20, 20, 200, 60}, "Press", GUIStyle{})) ++presses;
    }
};

class Overlay : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        device = engine::SdlRenderDevice::CreateOffscreen(320, 640);  // scale 1
        ASSERT_NE(device, nullptr);
        engine::InstallRendering(*tw.world, device.get());
    }
    void TearDown() override {
        overlay.reset();
        tw.world.reset();
    }
    // Counts the pixels of the last frame that are mostly of one channel, inside and outside `r`.
    void CountColoured(const engine::Rect& r, int channelShift, int& inside, int& outside) {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(device->ReadPixels(px, w, h));
        inside = outside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t p = px[static_cast<size_t>(y) * w + x];
                const int c = static_cast<int>((p >> channelShift) & 0xFF);
                const int others = static_cast<int>(((p >> 24) & 0xFF) + ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF)) - c;
                if (c < 128 || others > 64) continue;
                const bool in = x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
                (in ? inside : outside)++;
            }
    }
    testing_support::TestWorld tw{1.0 / 60.0};
    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<ImmediateGuiOverlay> overlay;
};

TEST_F(Overlay, ShowFpsLabelIsDrawnInItsRectangleAndColour) {
    overlay = std::make_unique<ImmediateGuiOverlay>();
    auto* fps = engine::GameObject::Create("FPS")->AddComponent<ShowFPS>();
    EXPECT_EQ(ImmediateGui::clientCount(), 1);
    tw.Step(8);  // past the first reading: 60 frames a second, green
    EXPECT_GT(overlay->labelsDrawn(), 0);
    const engine::Rect label{100, 540, 100, 20};
    int inside = 0, outside = 0;
    CountColoured(label, 16, inside, outside);  // green channel
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);

    engine::Destroy(fps->gameObject());
    tw.Step();
    EXPECT_EQ(ImmediateGui::clientCount(), 0);
    CountColoured(label, 16, inside, outside);
    EXPECT_EQ(inside, 0);
}

TEST_F(Overlay, AButtonAnswersEachClickOnceOnDrawnAndUndrawnFrames) {
    engine::InputState input;
    engine::Input::SetCurrent(&input);
    for (bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "every frame drawn" : "frames drawn only for pictures");
        tw.world->Service<engine::RenderSystem>().SetDrawOnlyForScreenshots(!drawn);
        overlay = std::make_unique<ImmediateGuiOverlay>();
        auto* counter = engine::GameObject::Create("Counter")->AddComponent<PressCounter>();
        struct Click {
            engine::Vector2 at;  // y up from the bottom of the 640-pixel screen
            int presses;
        };
        const Click clicks[] = {{{100, 590}, 1}, {{21, 619}, 2}, {{100, 500}, 2}, {{230, 590}, 2}};
        for (const Click& c : clicks) {
            input.BeginFrame();
            input.SetMouseButton(0, true, c.at);
            tw.Step();
            input.BeginFrame();
            input.SetMouseButton(0, false, c.at);
            tw.Step();
            input.BeginFrame();
            tw.Step();
            EXPECT_EQ(counter->presses, c.presses) << c.at.x << "," << c.at.y;
        }
        engine::Destroy(counter->gameObject());
        overlay.reset();
        tw.Step();
    }
    engine::Input::SetCurrent(nullptr);
}

}  // namespace
