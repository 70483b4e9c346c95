/*
 * Draws small scenes through the SDL render device and checks single pixels of the frame read
 * back. Most tests share one path: BeginFrame clears, draw calls add geometry, EndFrame closes the
 * frame, and then it is read. DrawRect takes pixels with y down, while meshes from MeshBuilder
 * have y up and go through DrawUp, so their rectangles are placed from H. Other tests cover
 * textures, PNG files, clipping, refused input and object lifetime. The window tests open their
 * own device on SDL's dummy video driver, which must be chosen before the window is opened.
 */
#include "engine/render/SdlRenderDevice.h"

#include "engine/render/MeshBuilder.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>
#include <fstream>

using namespace engine;
using namespace render_test;

namespace {

// Makes the folder on demand; create_directories accepts one that is already there. The same name
// gives the same path in each run, so each test uses a file name of its own.
std::string ScratchPath(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "render_tests";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

using OffscreenDevice = OffscreenTest;

TEST_F(OffscreenDevice, SolidQuadCoversItsPixelsOnly) {
    device->BeginFrame(Color::black());
    DrawRect({40, 20, 30, 50}, Color::red());
    device->EndFrame();
    const Frame f = Read();
    ASSERT_EQ(f.width, W);
    ASSERT_EQ(f.height, H);
    // The rectangle covers x 40 to 69 and y 20 to 69, so these samples sit one pixel in from two
    // opposite corners.
    EXPECT_TRUE(Near(f.At(41, 21), Red)) << f.At(41, 21);
    EXPECT_TRUE(Near(f.At(68, 68), Red)) << f.At(68, 68);
    EXPECT_TRUE(Near(f.At(55, 45), Red));
    // The first four points lie two pixels or so outside each side, far enough that edge rounding
    // can't light them. The last two are opposite corners of the frame.
    for (auto [x, y] : {std::pair{38, 45}, {72, 45}, {55, 18}, {55, 72}, {0, 0}, {W - 1, H - 1}})
        EXPECT_TRUE(Near(f.At(x, y), Black)) << x << "," << y << " " << f.At(x, y);
    // A quad is four shared vertices and two triangles of three indices, sent in one call.
    EXPECT_EQ(device->Stats().drawCalls, 1);
    EXPECT_EQ(device->Stats().vertices, 4);
    EXPECT_EQ(device->Stats().indices, 6);
}

TEST_F(OffscreenDevice, ClearColourVertexColourAndBlending) {
    device->BeginFrame(Color::FromBytes(0, 0, 255));
    DrawRect({0, 0, 100, 120}, Color(1, 1, 1, 0.5f));
    device->EndFrame();
    const Frame f = Read();
    // White at alpha 0.5 over blue: red and green become half of 255, about 128, while blue gets
    // half from each side and stays 255.
    EXPECT_TRUE(Near(f.At(50, 60), {128, 128, 255, 255})) << f.At(50, 60);
    // Past the right edge of the rectangle at x = 100, so this is the clear colour alone.
    EXPECT_TRUE(Near(f.At(150, 60), Blue)) << f.At(150, 60);
}

TEST_F(OffscreenDevice, UnindexedTrianglesAndMalformedCalls) {
    const Vertex tri[6] = {{{0, 0}, Color::green(), {}},   {{100, 0}, Color::green(), {}},
                           {{0, 100}, Color::green(), {}}, {{200, 120}, Color::red(), {}},
                           {{199, 60}, Color::red(), {}},  {{140, 120}, Color::red(), {}}};
    device->BeginFrame(Color::black());
    // Without indices each group of three vertices is one triangle, so six vertices draw two.
    device->DrawGeometry(nullptr, tri, 6, nullptr, 0);
    {
        testing_support::ExpectErrors guard;
        // Five vertices without indices don't divide into triangles, so the call is refused.
        device->DrawGeometry(nullptr, tri, 5, nullptr, 0);
        const int badIndex[3] = {0, 1, 9};
        // The index count is right here, but index 9 is past the six vertices.
        device->DrawGeometry(nullptr, tri, 6, badIndex, 3);
        // One error for each refused call. Neither ends the frame, so the triangles drawn before
        // them still show below.
        EXPECT_EQ(testing_support::CountLogs("DrawGeometry", LogLevel::Error), 2);
    }
    device->EndFrame();
    const Frame f = Read();
    EXPECT_TRUE(Near(f.At(10, 10), Green)) << f.At(10, 10);
    EXPECT_TRUE(Near(f.At(190, 115), Red)) << f.At(190, 115);
    // Outside both triangles: 90 + 90 is beyond the first one's long edge, where x + y = 100, and
    // the second starts at x = 140.
    EXPECT_TRUE(Near(f.At(90, 90), Black));
}

TEST_F(OffscreenDevice, TextureSamplesTopLeftFirst) {
    // 2x2 texture: red green / blue white, drawn scaled to 80x80.
    auto tex = MakeTexture(2, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF});
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->Width(), 2);
    EXPECT_EQ(tex->Filter(), FilterMode::Point);
    device->BeginFrame(Color::black());
    // Each texel becomes a 40 x 40 block, with the joins at x = 50 and y = 50. Samples at 20 and
    // 80 are well inside their blocks.
    DrawRect({10, 10, 80, 80}, Color::white(), tex.get());
    device->EndFrame();
    const Frame f = Read();
    EXPECT_TRUE(Near(f.At(20, 20), Red)) << f.At(20, 20);
    EXPECT_TRUE(Near(f.At(80, 20), Green)) << f.At(80, 20);
    EXPECT_TRUE(Near(f.At(20, 80), Blue)) << f.At(20, 80);
    EXPECT_TRUE(Near(f.At(80, 80), White)) << f.At(80, 80);
}

// A background strip scrolled far past the frame, as a long battle leaves it: the textured quads
// reaching far out are cut into smaller triangles, and every pixel of the frame they cover shows
// the texture, wherever the quad stands.
TEST_F(OffscreenDevice, AQuadReachingFarOutsideStillCoversTheFrame) {
    // 4x4 texture, one colour per cell, drawn stretched over a strip 16 times the frame's height.
    std::vector<uint32_t> cells;
    // Red tells the column and green the row, so a sample from the wrong cell can't pass for the
    // right one. Column 2, row 1 has red 160 and green 100; blue is 0x80 and alpha is full.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            cells.push_back((static_cast<uint32_t>(60 * i + 40) << 24) | (static_cast<uint32_t>(60 * j + 40) << 16) | 0x80FFu);
    auto tex = MakeTexture(4, 4, cells);
    ASSERT_NE(tex, nullptr);
    const float stripW = 260, stripH = 16.0f * H;
    // The tops run from a strip with just its last 10 rows in the frame, through ones that reach
    // past it above and below, to one that starts at row 110.
    for (float top : {-stripH + 10, -stripH + 70, -0.6f * stripH, -100.0f, -31.0f, 15.0f, 110.0f}) {
        device->BeginFrame(Color::black());
        DrawRect({-30, top, stripW, stripH}, Color::white(), tex.get());
        device->EndFrame();
        const Frame f = Read();
        int wrong = 0;
        std::string first;
        for (int y = 1; y < H; y += 7)
            for (int x = 1; x < W; x += 7) {
                // Undoes the drawing: pixel centre to strip position to cell. For x = 50 this is
                // 80.5 / 260 * 4, about 1.24, so column 1.
                const float u = (static_cast<float>(x) + 0.5f + 30) / stripW * 4;
                const float v = (static_cast<float>(y) + 0.5f - top) / stripH * 4;
                // Only v needs the test. Sideways the strip runs from x = -30 to x = 230, so u
                // stays within the four columns.
                const bool inside = v >= 0 && v < 4;
                // Texels' edges and the strip's own edge can round either way.
                if (std::fabs(u - std::round(u)) < 0.05f || std::fabs(v - std::round(v)) < 0.02f ||
                    std::fabs(static_cast<float>(y) + 0.5f - top) < 1.5f)
                    continue;
                // The cast to int rounds toward zero, which picks the cell for values from 0 up.
                // The cell is looked up only when inside holds, so a negative v never becomes an
                // index.
                const Rgba want = inside ? Split(cells[static_cast<size_t>(static_cast<int>(v) * 4 + static_cast<int>(u))]) : Black;
                if (!Near(f.At(x, y), want)) {
                    // Keeps the first wrong pixel and counts the rest, so a bad strip gives one
                    // failure line instead of hundreds.
                    if (wrong++ == 0) first = std::to_string(x) + "," + std::to_string(y);
                }
            }
        EXPECT_EQ(wrong, 0) << "strip top at " << top << ": first wrong pixel at " << first;
    }
}

TEST_F(OffscreenDevice, VertexColourTintsTexture) {
    auto tex = MakeTexture(1, 1, {0xFFFFFFFF});
    device->BeginFrame(Color::black());
    // The vertex colour multiplies the texel: a white texel times red gives red.
    DrawRect({0, 0, 50, 50}, Color(1, 0, 0, 1), tex.get());
    device->EndFrame();
    EXPECT_TRUE(Near(Read().At(25, 25), Red));
}

TEST_F(OffscreenDevice, SlicedImageKeepsCornersUnscaled) {
    // 30x30 sprite: 10 px corners red (TL) green (TR) blue (BL) yellow (BR), grey edges, white centre.
    std::vector<uint32_t> px(30 * 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool l = x < 10, r = x >= 20, t = y < 10, b = y >= 20;
            uint32_t c = 0xFFFFFFFF;
            // True when the pixel is in exactly one of the two bands, which makes it an edge. At
            // (5, 15) the left band holds and neither row band does, so it is grey. At (5, 5) both
            // hold, so it stays white until the corner lines below colour it.
            if ((l || r) != (t || b)) c = 0x808080FF;
            if (l && t) c = 0xFF0000FF;
            if (r && t) c = 0x00FF00FF;
            if (l && b) c = 0x0000FFFF;
            if (r && b) c = 0xFFFF00FF;
            px[static_cast<std::size_t>(y * 30 + x)] = c;
        }
    auto tex = MakeTexture(30, 30, px);
    ASSERT_NE(tex, nullptr);
    MeshData mesh;
    // 180x100 on screen at (10,10) in y-down pixels: y-up rect bottom = H - 110.
    MeshBuilder::AddSliced(mesh, {10, static_cast<float>(H - 110), 180, 100}, {{0, 1}, {1, 0}, {30, 30}, {10, 10, 10, 10}},
                           Color::white());
    device->BeginFrame(Color::black());
    DrawUp(tex.get(), mesh);
    device->EndFrame();
    const Frame f = Read();
    const Rgba grey{128, 128, 128, 255}, yellow{255, 255, 0, 255};
    EXPECT_TRUE(Near(f.At(13, 13), Red)) << f.At(13, 13);
    // The image ends at x = 190 and y = 110, so unscaled right and bottom corners span 180 to 190
    // and 100 to 110.
    EXPECT_TRUE(Near(f.At(186, 13), Green)) << f.At(186, 13);
    EXPECT_TRUE(Near(f.At(13, 106), Blue)) << f.At(13, 106);
    EXPECT_TRUE(Near(f.At(186, 106), yellow)) << f.At(186, 106);
    // Just past 10 px the corner has ended: a stretched image would still be red up to x = 70.
    EXPECT_TRUE(Near(f.At(23, 13), grey)) << f.At(23, 13);
    EXPECT_TRUE(Near(f.At(13, 23), grey)) << f.At(13, 23);
    // Just left of the bottom-right corner, where the stretched bottom edge begins.
    EXPECT_TRUE(Near(f.At(176, 103), grey)) << f.At(176, 103);
    // The centre stretches both ways; the top edge sampled next stretches along x only.
    EXPECT_TRUE(Near(f.At(100, 60), White)) << f.At(100, 60);
    EXPECT_TRUE(Near(f.At(100, 15), grey)) << f.At(100, 15);
}

// Counts pixels by red alone, which tells white from black. x1 and y1 are left out of the range,
// so callers can pass W- or H-style limits directly.
int CountLit(const Frame& f, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += f.At(x, y).r > 128 ? 1 : 0;
    return n;
}

TEST_F(OffscreenDevice, HorizontalFillAtHalfCoversHalf) {
    MeshData mesh;
    // Half of a 100-wide rectangle, filled from the left: x 0 to 50 is lit and the rest stays
    // black.
    MeshBuilder::AddFilled(mesh, {0, 0, 100, 100}, {}, Color::white(), {FillMethod::Horizontal, 0, 0.5f, true});
    device->BeginFrame(Color::black());
    DrawUp(nullptr, mesh);
    device->EndFrame();
    const Frame f = Read();
    // The rect spans rows H-100..H in device pixels.
    EXPECT_TRUE(Near(f.At(25, 70), White));
    EXPECT_TRUE(Near(f.At(75, 70), Black));
    // Half is 50 columns of 100 rows, 5000 pixels. The tolerance of 100 is one column, for
    // rounding at the cut.
    EXPECT_NEAR(CountLit(f, 0, H - 100, 100, H), 50 * 100, 100);
}

TEST_F(OffscreenDevice, RadialFillsCoverTheirWedge) {
    struct Case {
        const char* name;
        FillSettings fill;
        int lit;                 // of the 100x100 rect's pixels
        Vector2 inside, outside;  // in the rect's y-up space
    };
    // The lit counts are areas. A quarter of 100 x 100 is 2500. For the corner fill, 0.3 of 90
    // degrees is 27, and the triangle above the bottom edge is 100 * 100 * tan(27) / 2, about
    // 2548. Half of the 180 fill is 5000.
    const Case cases[] = {
        {"360 from the top, a quarter: the top-right quadrant",
         {FillMethod::Radial360, static_cast<int>(Origin360::Top), 0.25f, true}, 2500, {75, 75}, {25, 75}},
        // Pivots on a corner and on an edge give the clipper repeated and collinear points.
        {"90 from the bottom-left corner", {FillMethod::Radial90, static_cast<int>(Origin90::BottomLeft), 0.3f, false},
         2548, {80, 10}, {20, 60}},
        {"180 from the bottom edge, half: the left half", {FillMethod::Radial180, static_cast<int>(Origin180::Bottom), 0.5f, true},
         5000, {25, 50}, {75, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData mesh;
        MeshBuilder::AddFilled(mesh, {0, 0, 100, 100}, {}, Color::white(), c.fill);
        device->BeginFrame(Color::black());
        DrawUp(nullptr, mesh);
        device->EndFrame();
        const Frame f = Read();
        // The tolerance takes up pixels along the cut edges, which can round either way.
        EXPECT_NEAR(CountLit(f, 0, H - 100, 100, H), c.lit, 120);
        // Flips the point from y up to device rows: y = 75 becomes row H - 75.
        EXPECT_TRUE(Near(f.At(static_cast<int>(c.inside.x), H - static_cast<int>(c.inside.y)), White));
        EXPECT_TRUE(Near(f.At(static_cast<int>(c.outside.x), H - static_cast<int>(c.outside.y)), Black));
    }
}

TEST_F(OffscreenDevice, ClipRectCutsDrawingAndEmptyClipHidesAll) {
    device->BeginFrame(Color::black());
    // The clip is half as wide as the rectangle drawn next, so x = 25 is lit and x = 75 is not.
    device->SetClipRect(Rect{0, 0, 50, 120});
    DrawRect({0, 0, 100, 60}, Color::white());
    device->SetClipRect(Rect{150, 0, 0, 120});  // empty: nothing shows
    DrawRect({100, 0, 100, 120}, Color::white());
    // No value means no clip, unlike the empty rectangle above, which hides everything. The red
    // band crosses both earlier clips to show that they are gone.
    device->SetClipRect(std::nullopt);
    DrawRect({0, 100, 200, 20}, Color::red());
    device->EndFrame();
    const Frame f = Read();
    EXPECT_TRUE(Near(f.At(25, 30), White));
    EXPECT_TRUE(Near(f.At(75, 30), Black)) << f.At(75, 30);
    EXPECT_TRUE(Near(f.At(150, 30), Black)) << f.At(150, 30);
    EXPECT_TRUE(Near(f.At(175, 110), Red));
    // Each of the three SetClipRect calls counts, the one that removes the clip included.
    EXPECT_EQ(device->Stats().clipChanges, 3);

    // A new frame starts without a clip.
    device->BeginFrame(Color::black());
    EXPECT_FALSE(device->ClipRect().has_value());
    DrawRect({0, 0, 200, 120}, Color::white());
    device->EndFrame();
    EXPECT_TRUE(Near(Read().At(150, 30), White));
}

TEST_F(OffscreenDevice, SavePngAndLoadTextureRoundTrip) {
    device->BeginFrame(Color::black());
    DrawRect({0, 0, 100, 120}, Color::red());
    // Half-transparent green over black is stored as the blended result, green 128.
    DrawRect({100, 0, 100, 120}, Color(0, 1, 0, 0.5f));
    device->EndFrame();
    const std::string path = ScratchPath("roundtrip.png");
    ASSERT_TRUE(device->SavePng(path));

    auto tex = device->LoadTexture(path, FilterMode::Point);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->Width(), W);
    EXPECT_EQ(tex->Height(), H);
    device->BeginFrame(Color::blue());
    DrawRect({0, 0, W, H}, Color::white(), tex.get());
    device->EndFrame();
    const Frame f = Read();
    EXPECT_TRUE(Near(f.At(50, 60), Red)) << f.At(50, 60);
    // The saved picture is opaque: drawn over blue, the pixel shows no blue, even though the green
    // was half-transparent when first drawn.
    EXPECT_TRUE(Near(f.At(150, 60), {0, 128, 0, 255})) << f.At(150, 60);
}

// The grey copy of a file texture: luminance grey with alpha kept, made once per file; a texture
// from no file stays itself.
TEST_F(OffscreenDevice, GreyCopyOfAFileTextureDesaturatesItsTexels) {
    // Saves a frame first, because a grey copy is made just for a texture that came from a file.
    device->BeginFrame(Color::black());
    DrawRect({0, 0, 100, 120}, Color::red());
    DrawRect({100, 0, 100, 120}, Color::green());
    device->EndFrame();
    const std::string path = ScratchPath("colours.png");
    ASSERT_TRUE(device->SavePng(path));
    auto tex = device->LoadTexture(path, FilterMode::Point);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->SourcePath(), path);
    const Texture* grey = device->GreyOf(tex.get());
    ASSERT_NE(grey, nullptr);
    EXPECT_NE(grey, tex.get());
    EXPECT_EQ(device->GreyOf(tex.get()), grey);  // made once
    device->BeginFrame(Color::blue());
    DrawRect({0, 0, W, H}, Color::white(), grey);
    device->EndFrame();
    const Frame f = Read();
    // 0.299 * 255 is about 76, and 0.587 * 255 on the next line is about 150. Drawn over blue with
    // no blue showing through, both also prove alpha was kept.
    EXPECT_TRUE(Near(f.At(50, 60), {76, 76, 76, 255})) << f.At(50, 60);     // 0.299 of red
    EXPECT_TRUE(Near(f.At(150, 60), {150, 150, 150, 255})) << f.At(150, 60);  // 0.587 of green

    const uint8_t px[4] = {255, 0, 0, 255};
    auto made = device->CreateTexture(1, 1, px);
    EXPECT_EQ(device->GreyOf(made.get()), made.get());
    EXPECT_EQ(device->GreyOf(nullptr), nullptr);
}

TEST_F(OffscreenDevice, BadTexturesLogAndReturnNull) {
    testing_support::ExpectErrors guard;
    EXPECT_EQ(device->LoadTexture(ScratchPath("does-not-exist.png")), nullptr);
    EXPECT_TRUE(testing_support::LogContains("does-not-exist.png", LogLevel::Error));
    const std::string corrupt = ScratchPath("corrupt.png");
    {
        // The inner block closes the stream, so the bytes are on disk before the load.
        std::ofstream out(corrupt, std::ios::binary);
        // Starts with the real PNG signature and goes on with junk, so a check of the first bytes
        // alone would accept it.
        out << "\x89PNG\r\n\x1a\n this is not really an image";
    }
    EXPECT_EQ(device->LoadTexture(corrupt), nullptr);
    EXPECT_TRUE(testing_support::LogContains("corrupt.png", LogLevel::Error));
    const uint8_t px[4] = {1, 2, 3, 4};
    EXPECT_EQ(device->CreateTexture(0, 4, px), nullptr);
    EXPECT_EQ(device->CreateTexture(1, 1, nullptr), nullptr);
    // px holds a single pixel, so the size has to be refused before the pixels are read.
    EXPECT_EQ(device->CreateTexture(RenderDevice::MaxTextureSize + 1, 1, px), nullptr);
}

TEST_F(OffscreenDevice, ReadBeforeAnyFrameFails) {
    testing_support::ExpectErrors guard;
    std::vector<uint32_t> px;
    // Starting at -1 shows that a failed read still writes the size: w comes back as 0.
    int w = -1, h = -1;
    EXPECT_FALSE(device->ReadPixels(px, w, h));
    EXPECT_EQ(w, 0);
    EXPECT_FALSE(device->SavePng(ScratchPath("never.png")));
}

TEST_F(OffscreenDevice, TextureOutlivesItsDevice) {
    auto tex = MakeTexture(1, 1, {0xFFFFFFFF});
    // Destroying an SDL renderer also destroys its textures. The texture object therefore has to
    // cope with its handle being gone, while its width stays readable.
    device.reset();
    EXPECT_EQ(tex->Width(), 1);
    tex.reset();  // frees nothing twice (checked under the address sanitizer)
}

TEST(SdlRenderDeviceCreate, InvalidSizesFail) {
    testing_support::ExpectErrors guard;
    // A zero width here and a negative height below both give null instead of a device.
    EXPECT_EQ(SdlRenderDevice::CreateOffscreen(0, 10), nullptr);
    SdlWindowConfig config;
    config.windowHeight = -1;
    EXPECT_EQ(SdlRenderDevice::OpenWindow(config), nullptr);
}

// A real window on SDL's dummy video driver: the frame is the window's own size, copied 1:1, and it
// follows a resize (the game fits itself to the new shape).
TEST(SdlRenderDeviceWindow, TheFrameIsTheWindowAndFollowsItsSize) {
    // SDL picks its video driver when video starts, so this comes before OpenWindow. The final 1
    // replaces a value already set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindowConfig config;
    config.windowWidth = 300;
    config.windowHeight = 240;
    config.vsync = false;
    auto device = SdlRenderDevice::OpenWindow(config);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->IsWindowed());
    EXPECT_EQ(device->OutputWidth(), 300);
    EXPECT_EQ(device->OutputHeight(), 240);

    device->BeginFrame(Color::red());
    // A small triangle in the top-left corner: (2, 2) is inside it, while (150, 120) keeps the
    // clear colour.
    const Vertex v[3] = {{{0, 0}, Color::green(), {}}, {{10, 0}, Color::green(), {}}, {{0, 10}, Color::green(), {}}};
    device->DrawGeometry(nullptr, v, 3, nullptr, 0);
    device->EndFrame();
    Frame frame;
    ASSERT_TRUE(device->ReadPixels(frame.pixels, frame.width, frame.height));
    ASSERT_EQ(frame.width, 300);
    ASSERT_EQ(frame.height, 240);
    EXPECT_TRUE(Near(frame.At(150, 120), Red));
    EXPECT_TRUE(Near(frame.At(2, 2), Green));
    Frame window;
    // Reads the window itself, not the device's frame. Both are 300 x 240, so the same points must
    // show the same colours.
    ASSERT_TRUE(device->ReadWindowPixels(window.pixels, window.width, window.height));
    ASSERT_EQ(window.width, 300);
    ASSERT_EQ(window.height, 240);
    // No bars of the device's own: the frame's edges reach the window's.
    EXPECT_TRUE(Near(window.At(2, 2), Green)) << window.At(2, 2);
    EXPECT_TRUE(Near(window.At(298, 238), Red)) << window.At(298, 238);
    // With equal sizes a window point maps to itself.
    const Vector2 mapped = device->WindowToFrame({150, 120});
    EXPECT_NEAR(mapped.x, 150.0f, 1e-3f);
    EXPECT_NEAR(mapped.y, 120.0f, 1e-3f);
    device->Present();

    // The resize goes to SDL directly, and the device takes it up in SyncWindowSize. Width shrinks
    // while height grows, so a stale or swapped size would fail.
    SDL_SetWindowSize(device->Window(), 200, 320);
    SDL_PumpEvents();
    device->SyncWindowSize();
    EXPECT_EQ(device->OutputWidth(), 200);
    EXPECT_EQ(device->OutputHeight(), 320);
    // A second frame, at the new size, reads back its own pixels.
    device->BeginFrame(Color::blue());
    // Nothing is drawn, so the blue comes from the clear in BeginFrame.
    device->EndFrame();
    ASSERT_TRUE(device->ReadPixels(frame.pixels, frame.width, frame.height));
    EXPECT_EQ(frame.width, 200);
    EXPECT_EQ(frame.height, 320);
    EXPECT_TRUE(Near(frame.At(2, 2), Blue));
    device->Present();
}

}  // namespace

// A window holds the desktop's screen saver off when asked, and lets it run again; an offscreen device
// has no display to keep awake.
TEST(SdlRenderDeviceWindow, HoldsOffTheScreenSaver) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindowConfig config;
    config.windowWidth = 90;
    config.windowHeight = 160;
    config.vsync = false;
    auto device = SdlRenderDevice::OpenWindow(config);
    ASSERT_NE(device, nullptr);
    // SDL keeps one screen saver setting for the whole process, so the test puts it in a known
    // state first.
    SDL_EnableScreenSaver();
    ASSERT_TRUE(SDL_IsScreenSaverEnabled());
    device->SetScreenSaverEnabled(false);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    device->SetScreenSaverEnabled(true);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    auto offscreen = SdlRenderDevice::CreateOffscreen(8, 8);
    ASSERT_NE(offscreen, nullptr);
    // The window left the setting on, so an offscreen device that touched it would show up here.
    offscreen->SetScreenSaverEnabled(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}
