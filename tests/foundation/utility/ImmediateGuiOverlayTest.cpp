// The immediate-mode interface drawn for real: a ShowFPS label rendered by ImmediateGuiOverlay on an
// offscreen device lands in its rectangle in its colour, and registration follows the component.
#include "foundation/utility/ImmediateGuiOverlay.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "foundation/utility/ShowFPS.h"
#include "tests/support/TestWorld.h"

namespace {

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

}  // namespace
