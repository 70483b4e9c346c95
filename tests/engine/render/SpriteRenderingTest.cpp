// Drawing sprites through the RenderSystem on an offscreen device: draw order, draw modes, batching,
// overlays and screenshots, checked on the frame's pixels.
#include "engine/render/SortingLayer.h"
#include "tests/engine/render/RenderWorldSupport.h"
#include "tests/support/LogCapture.h"

#include <filesystem>

using namespace engine;
using namespace render_test;

namespace {

using SpriteRendering = RenderWorldTest;

TEST_F(SpriteRendering, MainCameraBackgroundClearsAndASpriteLandsAroundItsPivot) {
    Camera* cam = MakeCamera();
    cam->backgroundColor = Color::FromBytes(0, 0, 255);
    // The view is 10 units across 100 pixels and screen y runs downwards, so (1, 1) lands at x 50
    // + 10 and y 50 - 10. The square covers x 55..65 and y 35..45.
    MakeSprite("Red", SolidSprite(RedPx), {1, 1, 0});  // 1 unit square centred at pixel (60, 40)
    const Frame f = StepAndRead();
    EXPECT_TRUE(Near(f.At(60, 40), Red)) << f.At(60, 40);
    EXPECT_TRUE(Near(f.At(56, 36), Red)) << f.At(56, 36);
    EXPECT_TRUE(Near(f.At(63, 43), Red)) << f.At(63, 43);
    EXPECT_TRUE(Near(f.At(50, 50), Blue)) << f.At(50, 50);
    EXPECT_TRUE(Near(f.At(60, 47), Blue)) << f.At(60, 47);
    EXPECT_TRUE(Near(f.At(60, 33), Blue)) << f.At(60, 33);
}

// Two overlapping sprites: which colour shows in the overlap.
struct OrderCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* redLayer;
    int redOrder;
    float redZ;
    const char* blueLayer;
    int blueOrder;
    float blueZ;
    // Decides only when layer, order and z are all equal.
    bool redCreatedFirst;
    Rgba want;
};

class SortingOrder : public RenderWorldTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SortingOrder, DecidesWhichSpriteIsOnTop) {
    const OrderCase& c = GetParam();
    // The list runs from back to front: a sprite on Enemy covers one on Background whatever their
    // orders in the layer.
    ScopedSortingLayers layers({"Background", "Default", "Plane", "Enemy", "UI"});
    MakeCamera();
    auto make = [&](bool red) {
        SpriteRenderer* sr = MakeSprite(red ? "Red" : "Blue", SolidSprite(red ? RedPx : BluePx, 20),
                                        {0, 0, red ? c.redZ : c.blueZ});
        sr->SetSortingLayerName(red ? c.redLayer : c.blueLayer);
        sr->SetSortingOrder(red ? c.redOrder : c.blueOrder);
    };
    make(c.redCreatedFirst);
    make(!c.redCreatedFirst);
    const Frame f = StepAndRead();
    EXPECT_TRUE(Near(f.At(50, 50), c.want)) << f.At(50, 50);
}

// Layer outranks order, and z outranks age. In LayerBeatsOrder red has order 10 but sits on
// Background, so blue on Enemy wins with order 0. In FartherDrawsFirst red is newer and would win
// a tie, but its z of 3 puts it behind blue at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingOrder,
    ::testing::Values(OrderCase{"OrderInLayerRedAbove", "Default", 1, 0, "Default", 0, 0, true, Red},
                      OrderCase{"OrderInLayerSwapped", "Default", 0, 0, "Default", 1, 0, true, Blue},
                      OrderCase{"LayerBeatsOrder", "Background", 10, 0, "Enemy", 0, 0, false, Blue},
                      OrderCase{"LayerSwapped", "UI", 0, 0, "Plane", 10, 0, true, Red},
                      OrderCase{"NearerDrawsLater", "Default", 0, -1, "Default", 0, 0, true, Red},
                      OrderCase{"FartherDrawsFirst", "Default", 0, 3, "Default", 0, 0, false, Blue},
                      OrderCase{"TieNewerOnTop", "Default", 0, 0, "Default", 0, 0, true, Blue},
                      OrderCase{"TieNewerOnTopSwapped", "Default", 0, 0, "Default", 0, 0, false, Red}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteRendering, ConfiguredLayerOrderAppliesAndUnknownNamesFallBackToDefault) {
    MakeCamera();
    SortingLayer::SetLayers({"Default", "Bullet", "Effect"});
    SpriteRenderer* red = MakeSprite("Red", SolidSprite(RedPx, 20));
    SpriteRenderer* blue = MakeSprite("Blue", SolidSprite(BluePx, 20));
    red->SetSortingLayerName("Effect");
    blue->SetSortingLayerName("Bullet");
    EXPECT_TRUE(Near(StepAndRead().At(50, 50), Red));
    // Only the list changes here, not the renderers: Bullet now comes after Effect, so blue covers
    // red in the next frame.
    SortingLayer::SetLayers({"Default", "Effect", "Bullet"});
    EXPECT_TRUE(Near(StepAndRead().At(50, 50), Blue));
    SortingLayer::SetLayers({"Background", "Bullet", "Effect"});
    EXPECT_EQ(SortingLayer::layers(), (std::vector<std::string>{"Default", "Background", "Bullet", "Effect"}))
        << "Default is put first when left out";
    // Default is inserted at 0 and pushes the given names up by one, so Effect moves from index 2
    // to 3.
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Effect"), 3);
    SortingLayer::ResetToDefaults();
    EXPECT_EQ(SortingLayer::layers(), std::vector<std::string>{"Default"}) << "the engine knows no game layers";
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0) << "renderers start on Default";
    blue->SetSortingLayerName("NoSuchLayer");
    EXPECT_EQ(blue->sortingLayerName(), "Default");
    EXPECT_TRUE(testing_support::LogContains("unknown sorting layer"));
}

// A 9 x 9 texture in 3 x 3 cells: red corners, green edges, blue centre, with 3-pixel borders.
SpritePtr NineCellSprite(RenderWorldTest&, const std::function<TexturePtr(int, int, const std::vector<uint32_t>&)>& make) {
    std::vector<uint32_t> px(81);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            // The first and last three of nine pixels are edge: at (1, 4) only edgeX holds, giving
            // green; at (1, 1) both hold, giving red; at (4, 4) neither does, giving blue.
            const bool edgeX = x < 3 || x >= 6;
            const bool edgeY = y < 3 || y >= 6;
            px[static_cast<std::size_t>(y * 9 + x)] = edgeX && edgeY ? RedPx : (edgeX || edgeY ? GreenPx : BluePx);
        }
    return Sprite::Create(make(9, 9, px), {0, 0, 9, 9}, {0.5f, 0.5f}, 10.0f, Borders{3, 3, 3, 3});
}

TEST_F(SpriteRendering, SlicedKeepsBordersAndStretchesTheCentre) {
    MakeCamera();
    SpritePtr nine = NineCellSprite(*this, [this](int w, int h, const std::vector<uint32_t>& p) { return MakeTexture(w, h, p); });
    ASSERT_NE(nine, nullptr);
    SpriteRenderer* sr = MakeSprite("Panel", nine);
    sr->SetDrawMode(SpriteDrawMode::Sliced);
    sr->SetSize({6, 4});  // 60 x 40 pixels: x 20..80, y 30..70
    const Frame f = StepAndRead();
    struct Probe {
        int x, y;
        Rgba want;
    };
    // Borders keep their 3 pixels at any size: the corner cells cover x 20..23 and 77..80, y
    // 30..33 and 67..70, so (24, 34) is already centre. Scaling the whole texture instead would
    // make each cell 20 pixels wide and turn that probe red.
    for (const Probe& p : {Probe{21, 31, Red}, Probe{78, 68, Red}, Probe{50, 31, Green}, Probe{21, 50, Green},
                           Probe{78, 50, Green}, Probe{50, 68, Green}, Probe{50, 50, Blue}, Probe{24, 34, Blue},
                           Probe{18, 50, Black}, Probe{50, 72, Black}})
        EXPECT_TRUE(Near(f.At(p.x, p.y), p.want)) << p.x << "," << p.y << " " << f.At(p.x, p.y);
    EXPECT_NEAR(sr->bounds().size().x, 6.0f, 1e-5f);
    EXPECT_NEAR(sr->bounds().size().y, 4.0f, 1e-5f);

    // Simple ignores the size still set to 6 x 4: nine pixels around 50 reach only from 45.5 to
    // 54.5, so (30, 50), inside the panel while sliced, is background.
    sr->SetDrawMode(SpriteDrawMode::Simple);  // natural size: 9 pixels
    const Frame g = StepAndRead();
    EXPECT_TRUE(Near(g.At(50, 50), Blue));
    EXPECT_TRUE(Near(g.At(30, 50), Black)) << g.At(30, 50);
}

TEST_F(SpriteRendering, FlipAndColourTint) {
    MakeCamera();
    // Left half red, right half green.
    std::vector<uint32_t> px(20 * 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) px[static_cast<std::size_t>(y * 20 + x)] = x < 10 ? RedPx : GreenPx;
    SpritePtr s = Sprite::Create(MakeTexture(20, 20, px), {0, 0, 20, 20}, {0.5f, 0.5f}, 10.0f);
    SpriteRenderer* sr = MakeSprite("Halves", s);
    Frame f = StepAndRead();
    EXPECT_TRUE(Near(f.At(45, 50), Red));
    EXPECT_TRUE(Near(f.At(55, 50), Green));
    // The pivot is in the middle, so flipping swaps the halves without moving the sprite.
    sr->SetFlipX(true);
    f = StepAndRead();
    EXPECT_TRUE(Near(f.At(45, 50), Green));
    EXPECT_TRUE(Near(f.At(55, 50), Red));
    sr->SetFlipX(false);
    // Half alpha over the black background: 255 * 0.5 + 0 * 0.5 gives about 128. The flip is
    // undone first so that x 45 is red again.
    sr->SetColor(Color(1, 1, 1, 0.5f));
    f = StepAndRead();
    EXPECT_TRUE(Near(f.At(45, 50), {128, 0, 0, 255})) << f.At(45, 50);
}

TEST_F(SpriteRendering, BatchesConsecutiveRenderersOfOneTexture) {
    MakeCamera();
    SpritePtr red = SolidSprite(RedPx, 4);
    SpritePtr blue = SolidSprite(BluePx, 4);
    // One shared sprite means one texture, and the ten follow each other in draw order, so a
    // single draw call takes them, with 4 vertices each.
    for (int i = 0; i < 10; ++i) MakeSprite("R", red, {static_cast<float>(i) * 0.5f - 2.5f, 0, 0});
    Step();
    EXPECT_EQ(system->lastStats().drawCalls, 1);
    EXPECT_EQ(system->lastStats().vertices, 40);
    // Interleaving two textures in draw order breaks the batch at every change.
    for (int i = 0; i < 4; ++i) MakeSprite("B", blue, {0, static_cast<float>(i) * 0.5f, 0})->SetSortingOrder(i * 2 + 1);
    // Blue takes orders 1, 3, 5, 7 and red 2, 4, 6, 8, after the first ten. The draw order is ten
    // reds, then blue and red in turn, which makes 1 + 8 batches.
    for (int i = 0; i < 4; ++i) MakeSprite("R", red, {1, static_cast<float>(i) * 0.5f, 0})->SetSortingOrder(i * 2 + 2);
    Step();
    EXPECT_EQ(system->lastStats().drawCalls, 1 + 8);
    EXPECT_EQ(system->visibleRendererCount(), 18);
}

TEST_F(SpriteRendering, OverlaysDrawAfterTheWorldInSortOrderAndCanBeRemoved) {
    MakeCamera();
    MakeSprite("Red", SolidSprite(RedPx, 20));
    std::vector<int> order;
    auto quad = [&](Color c, int tag) {
        // The drawer runs in later frames, when the parameters of quad are gone, so c and tag are
        // copied; order is held by reference and must outlive those frames.
        return [this, c, tag, &order](RenderDevice& d) {
            order.push_back(tag);
            MeshData m;
            MeshBuilder::AddQuad(m, {40, 40, 20, 20}, {0, 0}, {1, 1}, c);
            d.DrawMesh(nullptr, m);
        };
    };
    // Registered first but run second: the number decides, not the order of the calls. The
    // returned id is what removal needs.
    const int high = system->AddOverlayDrawer(10, quad(Color::white(), 10));
    system->AddOverlayDrawer(-5, quad(Color::green(), -5));
    Frame f = StepAndRead();
    EXPECT_EQ(order, (std::vector<int>{-5, 10}));
    EXPECT_TRUE(Near(f.At(50, 50), White));
    system->RemoveOverlayDrawer(high);
    order.clear();
    f = StepAndRead();
    EXPECT_EQ(order, (std::vector<int>{-5}));
    EXPECT_TRUE(Near(f.At(50, 50), Green));
}

TEST_F(SpriteRendering, ADrawerRemovingItselfAndAddingAnotherMidFrame) {
    MakeCamera();
    int calls = 0;
    int self = 0;
    // self is captured by reference because the id is known only once AddOverlayDrawer returns.
    // The lambda still uses its captures after removing itself, so the callable has to live until
    // the call ends.
    self = system->AddOverlayDrawer(0, [&](RenderDevice&) {
        ++calls;
        system->RemoveOverlayDrawer(self);
        system->AddOverlayDrawer(1, [&](RenderDevice&) { calls += 100; });
    });
    Step();
    EXPECT_EQ(calls, 1);  // the new drawer joins next frame
    // Only the added drawer runs now: 1 + 100. Had the first one stayed, it would have counted
    // again.
    Step();
    EXPECT_EQ(calls, 101);
}

TEST_F(SpriteRendering, ScreenshotSavesTheNextFrame) {
    MakeCamera()->backgroundColor = Color::green();
    const auto path = std::filesystem::temp_directory_path() / "render_tests" / "rendercomp_shot.png";
    std::filesystem::create_directories(path.parent_path());
    // A file left by an earlier run would make the exists check below pass without a screenshot.
    std::filesystem::remove(path);
    system->RequestScreenshot(path.string());
    Step();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
    Step();
    EXPECT_FALSE(std::filesystem::exists(path));  // one frame only
}

// Headless pictures: only the frame of a screenshot is drawn, and it shows the world as it is then;
// culling and visibility go on every frame.
TEST_F(SpriteRendering, DrawingOnlyForScreenshotsDrawsThatFrameAlone) {
    struct Watcher : MonoBehaviour {
        // Must be set before the first Step, since the callback writes through it.
        int* visible = nullptr;
        void OnBecameVisible() override { ++*visible; }
    };
    MakeCamera()->backgroundColor = Color::FromBytes(0, 0, 255);
    system->SetDrawOnlyForScreenshots(true);
    int drawn = 0;
    system->AddOverlayDrawer(0, [&](RenderDevice&) { ++drawn; });
    SpriteRenderer* sr = MakeSprite("Red", SolidSprite(RedPx), {1, 1, 0});
    int visible = 0;
    sr->gameObject()->AddComponent<Watcher>()->visible = &visible;
    Step(3);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(visible, 1) << "culled and reported without drawing";

    sr->transform()->SetPosition({-1, -1, 0});  // moved on an undrawn frame: the picture shows it there
    const auto path = std::filesystem::temp_directory_path() / "render_tests" / "draw_on_request.png";
    std::filesystem::create_directories(path.parent_path());
    system->RequestScreenshot(path.string());
    const Frame f = StepAndRead();
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(std::filesystem::exists(path));
    // The new place (-1, -1) maps to (40, 60); the old one at (60, 40) must be background again.
    EXPECT_TRUE(Near(f.At(40, 60), Red)) << f.At(40, 60);
    EXPECT_TRUE(Near(f.At(60, 40), Blue)) << f.At(60, 40);
    std::filesystem::remove(path);
    Step(2);
    EXPECT_EQ(drawn, 1);
}

TEST_F(SpriteRendering, ViewportCamerasClipToTheirRect) {
    Camera* left = MakeCamera();
    // The rect is in shares of the frame: the left half is x 0..50, so pixel 25 is in its middle
    // and pixel 75 is beyond its right edge.
    left->rect = {0, 0, 0.5f, 1};
    left->backgroundColor = Color::black();
    MakeSprite("Wide", [this] {
        auto tex = MakeTexture(1, 1, {RedPx});
        return Sprite::Create(tex, {0, 0, 1, 1}, {0.5f, 0.5f}, 0.1f);  // 10 x 10 units
    }());
    const Frame f = StepAndRead();
    EXPECT_TRUE(Near(f.At(25, 50), Red)) << f.At(25, 50);
    EXPECT_TRUE(Near(f.At(75, 50), Black)) << f.At(75, 50);
}

}  // namespace
