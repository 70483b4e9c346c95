// The board drawn offscreen: pads, resting planes, a plane on a combat place in its combat look.
// Writes board.png into the test's scratch folder (and to $SKY_BOARD_PICTURE when set) and checks
// that planes and pads put their colours where the layout says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/SdlRenderDevice.h"
#include "tests/home/board/BoardTestSupport.h"

namespace {

class BoardPictureTest : public board_test::BoardTest {
protected:
    BoardPictureTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        device = engine::SdlRenderDevice::CreateOffscreen(540, 960);
        if (!device) return;
        // The same home screen, drawn by a real device.
        tw.reset();
        nullDevice.reset();
        NewWorld();
        Boot(device.get());
    }
    ~BoardPictureTest() override { tw.reset(); }
    std::unique_ptr<engine::SdlRenderDevice> device;
};

TEST_F(BoardPictureTest, PlacesAndPlanesAreDrawn) {
    ASSERT_TRUE(device) << "no offscreen device";
    for (int k = 0; k < 8; ++k) Put(1 + k * 3, k);
    Put(12, 11);
    Seconds(0.6);
    std::vector<uint32_t> before;
    int w = 0, h = 0;
    ASSERT_TRUE(device->ReadPixels(before, w, h));
    ASSERT_EQ(w, 540);
    const std::string file = (dir / "board.png").string();
    rendering->RequestScreenshot(file);
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(file));
    if (const char* out = std::getenv("SKY_BOARD_PICTURE")) std::filesystem::copy_file(file, out,
                                                              std::filesystem::copy_options::overwrite_existing);
    // A resting plane and an empty pad differ from the background colour at their centres.
    auto pixel = [&](engine::Vector3 world) {
        // Viewport (0..1, y up) to picture rows top to bottom.
        engine::Vector3 v = engine::Camera::main()->WorldToViewportPoint(world);
        const int x = static_cast<int>(v.x * static_cast<float>(w));
        const int y = static_cast<int>((1.0f - v.y) * static_cast<float>(h));
        return before[static_cast<size_t>(y) * w + x];
    };
    const uint32_t background = before[5 * w + 5];
    EXPECT_NE(pixel(At(0)), background);
    EXPECT_NE(pixel(At(9)), background) << "empty parking pad";
    EXPECT_NE(pixel(At(11)), background);
    EXPECT_NE(pixel(At(0)), pixel(At(9))) << "a plane covers its pad";
}

}  // namespace
