/*
 * Exercises a render device that draws nothing but records what it was asked to draw. One test
 * runs a frame from BeginFrame to Present and reads back the calls, their clip and bounds, and the
 * statistics, then begins another frame to see that the record restarts. The other confirms that
 * reading pixels fails while an image file still yields a texture of the right size.
 */
#include "engine/render/NullRenderDevice.h"

#include "engine/render/MeshBuilder.h"
#include "tests/support/LogCapture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

TEST(NullRenderDevice, RecordsTheFramesDrawCalls) {
    NullRenderDevice device(320, 480);
    EXPECT_EQ(device.OutputWidth(), 320);
    const uint8_t px[4 * 6] = {};
    auto tex = device.CreateTexture(3, 2, px);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->Height(), 2);

    MeshData mesh;
    MeshBuilder::AddQuad(mesh, {10, 20, 30, 40}, {0, 0}, {1, 1}, Color::white());
    MeshBuilder::AddQuad(mesh, {100, 20, 30, 40}, {0, 0}, {1, 1}, Color::white());
    device.SetKeepGeometry(true);  // the calls' bounds are read
    device.BeginFrame(Color::green());
    device.DrawMesh(tex.get(), mesh);
    // The clip applies to draws made after it, so the first recorded call has none and the second
    // carries this rect.
    device.SetClipRect(Rect{0, 0, 50, 50});
    device.DrawMesh(nullptr, mesh);
    device.EndFrame();
    device.Present();

    ASSERT_EQ(device.Calls().size(), 2u);
    EXPECT_EQ(device.Calls()[0].texture, tex.get());
    EXPECT_EQ(device.Calls()[0].vertexCount, 8);
    EXPECT_EQ(device.Calls()[0].indexCount, 12);
    // The box around both quads: x from 10 to 130 and y from 20 to 60, stored as position and
    // size.
    EXPECT_EQ(device.Calls()[0].bounds, (Rect{10, 20, 120, 40}));
    EXPECT_FALSE(device.Calls()[0].clip.has_value());
    EXPECT_EQ(device.Calls()[1].clip, (Rect{0, 0, 50, 50}));
    EXPECT_EQ(device.Stats().drawCalls, 2);
    EXPECT_EQ(device.Stats().vertices, 16);
    EXPECT_EQ(device.LastClearColor(), Color::green());
    EXPECT_EQ(device.FramesPresented(), 1);

    // The next frame starts empty and unclipped; empty draws are not calls.
    device.BeginFrame(Color::black());
    device.DrawGeometry(nullptr, nullptr, 0, nullptr, 0);
    device.EndFrame();
    EXPECT_TRUE(device.Calls().empty());
    EXPECT_EQ(device.Stats().drawCalls, 0);
    EXPECT_FALSE(device.ClipRect().has_value());
}

TEST(NullRenderDevice, HasNoPixelsButReadsImageSizes) {
    NullRenderDevice device;
    std::vector<uint32_t> px;
    // Starting at 1 makes the zero checked below proof that the failed read wrote to its outputs.
    int w = 1, h = 1;
    EXPECT_FALSE(device.ReadPixels(px, w, h));
    EXPECT_EQ(w, 0);
    EXPECT_TRUE(testing_support::LogContains("no pixels", LogLevel::Warning));

    // Width and height differ so that swapping them would show.
    const auto path = (std::filesystem::temp_directory_path() / "null_device_7x5.png").string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    auto tex = device.LoadTexture(path);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->Width(), 7);
    EXPECT_EQ(tex->Height(), 5);
    EXPECT_EQ(tex->Filter(), FilterMode::Bilinear);

    testing_support::ExpectErrors guard;
    EXPECT_EQ(device.LoadTexture(path + ".missing"), nullptr);
}

}  // namespace
