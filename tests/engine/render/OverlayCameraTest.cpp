// Overlay cameras: world sprites drawn among the overlay drawers (the UI) rather than under them. The
// scene: the main camera at the origin sees a red sprite; an overlay camera far away (x = 100) sees a
// blue sprite on layer 8 only; a full-screen green drawer stands in for a dialog's dark backdrop.
#include "tests/engine/render/RenderWorldSupport.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshBuilder.h"

namespace {

using namespace engine;
using namespace render_test;

constexpr int kDisplayLayer = 8;

class OverlayCamera : public RenderWorldTest {
protected:
    void SetUp() override {
        RenderWorldTest::SetUp();
        main = MakeCamera();
        main->cullingMask = ~(1 << kDisplayLayer);
        MakeSprite("Board", SolidSprite(RedPx, 20));
        GameObject* go = GameObject::Create("Display Camera");
        go->transform()->SetPosition({100, 0, -10});
        display = go->AddComponent<Camera>();
        display->orthographicSize = 5;
        display->cullingMask = 1 << kDisplayLayer;
        display->overlay = true;
        display->backgroundColor = Color::white();  // must never clear the frame
        model = MakeSprite("Model", SolidSprite(BluePx, 20), {100, 0, 0});
        model->gameObject()->SetLayer(kDisplayLayer);
    }

    // A drawer filling `area` (device pixels) with `c`, recording `tag` when it runs.
    int AddFill(int order, Rect area, Color c, int tag) {
        return system->AddOverlayDrawer(order, [this, area, c, tag](RenderDevice& d) {
            drawn.push_back(tag);
            MeshData m;
            MeshBuilder::AddQuad(m, area, {0, 0}, {1, 1}, c);
            d.DrawMesh(nullptr, m);
        });
    }

    Camera* main = nullptr;
    Camera* display = nullptr;
    SpriteRenderer* model = nullptr;
    std::vector<int> drawn;
};

const Rect kWhole{0, 0, 100, 100};
const Rect kMiddle{45, 45, 10, 10};

TEST_F(OverlayCamera, DrawsAboveDrawersOfItsOrderAndBelowHigherOnes) {
    AddFill(0, kWhole, Color::green(), 0);
    Frame f = StepAndRead();
    // The backdrop hides the board, the model shows above it, and nothing cleared the backdrop.
    EXPECT_TRUE(Near(f.At(50, 50), Blue)) << f.At(50, 50);
    EXPECT_TRUE(Near(f.At(5, 5), Green)) << f.At(5, 5);
    // A drawer of a higher order (a toast) covers the model.
    AddFill(1, kMiddle, Color::black(), 1);
    f = StepAndRead();
    EXPECT_TRUE(Near(f.At(50, 50), Black)) << f.At(50, 50);
    EXPECT_TRUE(Near(f.At(42, 50), Blue)) << f.At(42, 50);
    // Raising the camera's order puts it above that drawer too.
    display->overlaySortOrder = 1;
    f = StepAndRead();
    EXPECT_TRUE(Near(f.At(50, 50), Blue)) << f.At(50, 50);
}

TEST_F(OverlayCamera, KeepsItsCullingMaskAndViewport) {
    AddFill(0, kWhole, Color::green(), 0);
    // A layer-0 sprite in the display's view is the main camera's business, not the overlay's.
    SpriteRenderer* stray = MakeSprite("Stray", SolidSprite(RedPx, 20), {100, 0, 0});
    stray->SetSortingOrder(5);
    // Only the upper-right quarter of the screen (viewport origin bottom-left).
    display->rect = {0.5f, 0.5f, 0.5f, 0.5f};
    Frame f = StepAndRead();
    // The model, 2 units across, fills the middle of the small viewport: device pixels around (75, 25).
    EXPECT_TRUE(Near(f.At(75, 25), Blue)) << f.At(75, 25);
    EXPECT_TRUE(Near(f.At(25, 75), Green)) << f.At(25, 75);
    EXPECT_TRUE(Near(f.At(25, 25), Green)) << f.At(25, 25);
    EXPECT_TRUE(Near(f.At(75, 75), Green)) << f.At(75, 75);
}

TEST_F(OverlayCamera, IsNeverTheMainCameraNorClearsTheFrame) {
    display->depth = -5;
    display->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), main);
    main->backgroundColor = Color::green();
    model->gameObject()->SetActive(false);
    Frame f = StepAndRead();
    EXPECT_TRUE(Near(f.At(2, 2), Green)) << f.At(2, 2);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    f = StepAndRead();
    EXPECT_TRUE(Near(f.At(2, 2), Black)) << f.At(2, 2);
}

TEST_F(OverlayCamera, SeveralOverlayCamerasGoByOrderThenDepth) {
    // A second overlay camera over a yellow sprite at x = 200, drawn on the same spot.
    GameObject* go = GameObject::Create("Second");
    go->transform()->SetPosition({200, 0, -10});
    auto* second = go->AddComponent<Camera>();
    second->overlay = true;
    second->cullingMask = 1 << kDisplayLayer;
    MakeSprite("Yellow", SolidSprite(0xFFFF00FF, 20), {200, 0, 0})->gameObject()->SetLayer(kDisplayLayer);
    second->depth = -1;  // one order: by depth, so the display (depth 0) draws last
    Frame f = StepAndRead();
    EXPECT_TRUE(Near(f.At(50, 50), Blue)) << f.At(50, 50);
    second->overlaySortOrder = 3;  // a higher order wins over depth
    f = StepAndRead();
    EXPECT_TRUE(Near(f.At(50, 50), (Rgba{255, 255, 0, 255}))) << f.At(50, 50);
}

TEST_F(OverlayCamera, ADrawerSwitchingTheCameraOffMidFrameIsSafe) {
    int frames = 0;
    system->AddOverlayDrawer(-1, [&](RenderDevice&) {
        ++frames;
        if (frames == 2) display->gameObject()->SetActive(false);
        if (frames == 3) Destroy(display->gameObject());
    });
    AddFill(0, kWhole, Color::green(), 0);
    Frame f = StepAndRead();
    EXPECT_TRUE(Near(f.At(50, 50), Blue));
    f = StepAndRead();  // switched off before its turn: not drawn
    EXPECT_TRUE(Near(f.At(50, 50), Green)) << f.At(50, 50);
    display->gameObject()->SetActive(true);
    f = StepAndRead();  // destroyed before its turn
    EXPECT_TRUE(Near(f.At(50, 50), Green)) << f.At(50, 50);
    Step();
    EXPECT_EQ(frames, 4);
}

TEST_F(OverlayCamera, TheOverlayFieldsBindFromData) {
    const TypeInfo* type = TypeRegistry::Get().Of<Camera>();
    ASSERT_NE(type, nullptr);
    Camera* cam = GameObject::Create("Bound")->AddComponent<Camera>();
    BindContext ctx;
    EXPECT_TRUE(TypeRegistry::Get().SetFieldFromText(*type, cam, "overlay", "true", ctx));
    EXPECT_TRUE(TypeRegistry::Get().SetFieldFromText(*type, cam, "overlaySortOrder", "7", ctx));
    EXPECT_TRUE(cam->overlay);
    EXPECT_EQ(cam->overlaySortOrder, 7);
    // The fields registered before still bind.
    EXPECT_TRUE(TypeRegistry::Get().SetFieldFromText(*type, cam, "orthographicSize", "2.5", ctx));
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2.5f);
}

}  // namespace
