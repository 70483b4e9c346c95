// Screen fitting on a table of screen sizes, offscreen: the fitted camera's sizes, the letterbox bars
// and listeners of its size event, margins, the canvas game area with its edge bars and safe area.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "ui/UiTypes.h"
#include "ui/widgets/CameraFit.h"
#include "ui/widgets/ScreenFit.h"

namespace {
using namespace engine;

// An object that wakes only once its components are set.
GameObject* Inactive(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return go;
}

// Each test gets its own world with the UI and a render system without a window. A test sets the
// screen size, builds its objects inactive, activates them, and then changes the size and steps
// the world to see them refit.
class ScreenFittingTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUiTypes();
        InstallUI(*tw.world);
        // Only the address is kept. The render system was installed into the world held by tw, so
        // the pointer is for use while that world lives.
        rendering = &InstallRendering(*tw.world, nullptr);
    }
    void ScreenSize(int w, int h) { rendering->SetHeadlessScreenSize(w, h); }
    // The limits are design pixels at 100 to a world unit, while the camera reports half extents:
    // a width of 1080 is a GetWidth of 5.4. Equal minimum and maximum widths are expected to give
    // matchWidth, differing ones the height match. All limits are set before activation, so the
    // first fit already sees them.
    UICamera* MakeCamera(float minW, float maxW, float minH, float maxH, bool landscape = false) {
        GameObject* go = Inactive("UICam");
        go->AddComponent<Camera>();
        auto* c = go->AddComponent<UICamera>();
        c->minWidth = minW;
        c->maxWidth = maxW;
        c->minHeight = minH;
        c->maxHeight = maxH;
        c->landscape = landscape;
        go->SetActive(true);
        return c;
    }
    // The anchors stretch the bar along one edge of its parent and the zero size delta leaves it
    // no thickness, so a thickness measured later comes from the fit. The pivot lies on that same
    // edge, which makes the bar grow inwards: a left bar with pivot x 0 widens to the right.
    RectTransform* Bar(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
        GameObject* go = CreateUIObject(name, parent);
        auto* r = go->GetComponent<RectTransform>();
        r->SetAnchors(anchorMin, anchorMax);
        r->SetPivot(pivot);
        r->SetSizeDelta({0, 0});
        // Hidden at the start, so a bar found active later must have been shown by the fit.
        go->SetActive(false);
        return r;
    }
    testing_support::TestWorld tw;
    RenderSystem* rendering = nullptr;
};

// The fitted camera: the examples of the design notes (width 1080 fixed, heights 1920 to 2340) and the
// game's own fixed 1080x1920 area on the window shapes it must look right on.
TEST_F(ScreenFittingTest, CameraFitsTheDesignAreaOnEveryShape) {
    // The first four numbers are input: height limits in design pixels, then the screen in pixels.
    // Then come the fitted half width and half height and the orthographic half height in world
    // units, and last the whole visible area in design pixels.
    struct Case {
        float minH, maxH;
        int w, h;
        float width, height, ortho, vw, vh;
    };
    // In the first row the aspect 2400/1080 = 2.22 exceeds 2340/1080 = 2.17, so the fitted half
    // height stops at 11.7 while the camera sees 5.4 * 2.22 = 12. In the second row 1620/1080 =
    // 1.5 is below 1920/1080 = 1.78, so the height holds at 9.6 and the view widens to 1920 / 1.5
    // = 1280.
    const Case cases[] = {
        {1920, 2340, 1080, 2400, 5.4f, 11.7f, 12.0f, 1080, 2400},
        {1920, 2340, 1080, 1620, 5.4f, 9.6f, 9.6f, 1280, 1920},
        {1920, 2340, 1080, 2000, 5.4f, 10.0f, 10.0f, 1080, 2000},
        {1920, 1920, 540, 960, 5.4f, 9.6f, 9.6f, 1080, 1920},
        {1920, 1920, 1080, 2400, 5.4f, 9.6f, 12.0f, 1080, 2400},
        {1920, 1920, 1200, 1200, 5.4f, 9.6f, 9.6f, 1920, 1920},
        {1920, 1920, 1920, 1080, 5.4f, 9.6f, 9.6f, 3413.33f, 1920},
    };
    for (const Case& k : cases) {
        ScreenSize(k.w, k.h);
        UICamera* c = MakeCamera(1080, 1080, k.minH, k.maxH);
        const std::string at = std::to_string(k.w) + "x" + std::to_string(k.h) + " max " + std::to_string(k.maxH);
        EXPECT_TRUE(c->matchWidth) << at;
        // The aspect here is height over width, so 1920 over 1080 gives 1.78 and a taller screen
        // has the larger value.
        EXPECT_NEAR(c->minAspect, k.minH / 1080, 1e-4f) << at;
        EXPECT_NEAR(c->GetWidth(), k.width, 1e-3f) << at;
        EXPECT_NEAR(c->GetHeight(), k.height, 1e-3f) << at;
        EXPECT_NEAR(c->GetComponent<Camera>()->orthographicSize, k.ortho, 1e-3f) << at;
        EXPECT_NEAR(c->virtualWidth, k.vw, 0.05f) << at;
        EXPECT_NEAR(c->virtualHeight, k.vh, 0.05f) << at;
        EXPECT_EQ(UICamera::instance(), c);
        // Destroyed and stepped within the loop, so the next row's camera starts without this one
        // and instance() can be checked against it.
        engine::Destroy(c->gameObject());
        tw.Step();
    }
}

TEST_F(ScreenFittingTest, CameraRefitsWhenTheScreenChangesAndLandscapeMatchesTheHeight) {
    ScreenSize(1080, 1920);
    UICamera* c = MakeCamera(1080, 1080, 1920, 2340);
    int fits = 0;
    // Subscribed after MakeCamera has activated the camera, so a fit made on waking is not counted
    // and the counter begins with the first step.
    c->onScreenSizeChanged.Subscribe([&] { ++fits; });
    tw.Step();
    EXPECT_EQ(fits, 0);  // same size: no refit
    ScreenSize(1080, 2400);
    tw.Step();
    EXPECT_EQ(fits, 1);
    // The width stays fixed at a half extent of 5.4, so the half height seen is 5.4 * 2400 / 1080
    // = 12, past the fitted limit of 11.7.
    EXPECT_NEAR(c->GetComponent<Camera>()->orthographicSize, 12.0f, 1e-3f);

    // Landscape, matching the height (widths differ): 1920..2340 wide over 1080 high.
    UICamera* l = MakeCamera(1920, 2340, 1080, 1080, true);
    // Fit takes the size directly, so the screen itself stays at 1080x2400. The smallest allowed
    // width to height is 1920/1080 = 1.78 and the given one is 1, so the half width holds at 9.6
    // and the orthographic size becomes 9.6 / 1 = 9.6, above the fitted half height of 5.4.
    l->Fit(1200, 1200);  // narrower than allowed: the width decides the size
    EXPECT_FALSE(l->matchWidth);
    EXPECT_NEAR(l->GetHeight(), 5.4f, 1e-4f);
    EXPECT_NEAR(l->GetWidth(), 9.6f, 1e-3f);
    EXPECT_NEAR(l->GetComponent<Camera>()->orthographicSize, 9.6f, 1e-3f);
    EXPECT_NEAR(l->virtualWidth, 1920, 0.05f);
}

// One Cover goes through a sequence of screen sizes, and its bars keep the thickness of earlier
// fits. The order of the sizes is therefore part of the test: moving a step changes the widths and
// heights expected after it.
TEST_F(ScreenFittingTest, CoverShowsBarsWhereTheCameraSeesMoreAndLeavesWhenDestroyed) {
    ScreenSize(1080, 1620);
    UICamera* cam = MakeCamera(1080, 1080, 1920, 2340);
    GameObject* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* holder = Inactive("Cover");
    auto* cover = holder->AddComponent<Cover>();
    cover->left = Bar("L", canvas->transform(), {0, 0}, {0, 1}, {0, 0.5f});
    cover->right = Bar("R", canvas->transform(), {1, 0}, {1, 1}, {1, 0.5f});
    cover->above = Bar("A", canvas->transform(), {0, 1}, {1, 1}, {0.5f, 1});
    cover->below = Bar("B", canvas->transform(), {0, 0}, {1, 0}, {0.5f, 0});
    holder->SetActive(true);
    // Taken after the cover is activated and before the first step. The count rises by one during
    // that step, so the cover subscribes there and not on activation.
    const size_t before = cam->onScreenSizeChanged.size();
    tw.Step();
    EXPECT_EQ(cam->onScreenSizeChanged.size(), before + 1);
    // Wide: side bars of (1280 - 1080) / 2, the ends hidden.
    EXPECT_TRUE(cover->left->gameObject()->activeSelf());
    EXPECT_TRUE(cover->right->gameObject()->activeSelf());
    EXPECT_FALSE(cover->above->gameObject()->activeSelf());
    EXPECT_NEAR(cover->left->rect().width, 100, 1e-3f);
    EXPECT_NEAR(cover->right->rect().width, 100, 1e-3f);
    // A smaller excess than the bars' width: they take the portrait fall-back of 800 and keep it.
    ScreenSize(1080, 1700);
    tw.Step();
    EXPECT_NEAR(cover->left->rect().width, 800, 1e-3f);
    // The excess grows to (1256.7 - 1080) / 2 = 88.4, still below 800, so the bars do not return
    // to an exact width.
    ScreenSize(1080, 1650);
    tw.Step();
    EXPECT_NEAR(cover->left->rect().width, 800, 1e-3f);

    // Tall: the bars above and below show, the sides hide. The earlier fits (no vertical excess, bars
    // of height 0) already gave them the portrait fall-back of 400, past the excess of 30.
    ScreenSize(1080, 2400);
    tw.Step();
    EXPECT_FALSE(cover->left->gameObject()->activeSelf());
    EXPECT_TRUE(cover->above->gameObject()->activeSelf());
    EXPECT_TRUE(cover->below->gameObject()->activeSelf());
    EXPECT_NEAR(cover->above->rect().height, 400, 1e-3f);
    EXPECT_NEAR(cover->below->rect().height, 400, 1e-3f);
    // A fresh cover on the tall screen: bars of exactly the excess.
    GameObject* second = Inactive("Cover2");
    // The left and right bars stay unset, so this also checks that a cover with only two of its
    // bars can be fitted.
    auto* tall = second->AddComponent<Cover>();
    tall->above = Bar("A2", canvas->transform(), {0, 1}, {1, 1}, {0.5f, 1});
    tall->below = Bar("B2", canvas->transform(), {0, 0}, {1, 0}, {0.5f, 0});
    second->SetActive(true);
    tw.Step();
    // The excess is (2400 - 2340) / 2 = 30. It is larger than the height of 0 the new bars start
    // with, so it is taken as it is, unlike on the first cover.
    EXPECT_NEAR(tall->above->rect().height, 30, 1e-3f);
    EXPECT_NEAR(tall->below->rect().height, 30, 1e-3f);
    // This cover must go as well before the listeners are counted, because the number is compared
    // with the one from before either cover had subscribed.
    engine::Destroy(second);

    engine::Destroy(holder);
    tw.Step();
    EXPECT_EQ(cam->onScreenSizeChanged.size(), before);  // no dangling listener
    ScreenSize(1080, 2400);
    tw.Step();  // a refit with the cover gone touches nothing
}

// Two sizes are told apart here: the fitted area, which stops at the camera's limits, and the
// whole visible area, which includes what the letterbox bars would cover.
TEST_F(ScreenFittingTest, RefinersSizeCanvasesAndMarginsPinToTheFittedEdges) {
    ScreenSize(1080, 1620);
    UICamera* cam = MakeCamera(1080, 1080, 1920, 2340);
    GameObject* a = CreateUIObject("Fitted");
    GameObject* b = CreateUIObject("Whole");
    GameObject* host = Inactive("Refine");
    auto* refine = host->AddComponent<RefineCanvas>();
    refine->canvases.push_back(a->GetComponent<RectTransform>());
    refine->screensizeCanvases.push_back(b->GetComponent<RectTransform>());
    GameObject* c = CreateUIObject("Refiner", nullptr);
    // CreateUIObject returns an active object, so it is switched off until isFullScreen is set.
    // Otherwise the component could wake with the default value.
    c->SetActive(false);
    c->AddComponent<CanvasRefiner>()->isFullScreen = true;
    c->SetActive(true);
    host->SetActive(true);

    GameObject* pinned = Inactive("Pinned");
    auto* m = pinned->AddComponent<MarginObject>();
    m->isMarginLeft = m->isMarginTop = true;
    m->marginLeft = 0.5f;
    m->marginTop = 1;
    pinned->transform()->SetPosition({3, 3, 7});
    pinned->SetActive(true);
    tw.Step();
    // Compares the size delta as one vector, so the 0.01 bounds the combined error of width and
    // height.
    auto near = [](GameObject* g, Vector2 want) {
        return (g->GetComponent<RectTransform>()->sizeDelta() - want).magnitude() < 0.01f;
    };
    // At 1080x1620 the fitted area is 1080x1920 and the visible one 1280x1920. The full-screen
    // CanvasRefiner must agree with the screen-size list of RefineCanvas.
    EXPECT_TRUE(near(a, {1080, 1920}));
    EXPECT_TRUE(near(b, {1280, 1920}));
    EXPECT_TRUE(near(c, {1280, 1920}));
    const Vector3 p = pinned->transform()->position();
    // Margins are world units measured inwards from the fitted edges: x = -5.4 + 0.5 = -4.9 and y
    // = 9.6 - 1 = 8.6. Measured from the visible left edge at -6.4, x would be -5.9. The depth of
    // 7 is left alone.
    EXPECT_NEAR(p.x, 0.5f - 5.4f, 1e-4f);
    EXPECT_NEAR(p.y, 9.6f - 1, 1e-4f);
    EXPECT_EQ(p.z, 7);

    ScreenSize(1080, 2400);
    tw.Step();
    // Now the height is the larger side: the fitted area stops at the limit of 2340 while the
    // visible one reaches 2400.
    EXPECT_TRUE(near(a, {1080, 2340}));
    EXPECT_TRUE(near(b, {1080, 2400}));
    const size_t listening = cam->onScreenSizeChanged.size();
    engine::Destroy(host);
    engine::Destroy(c);
    tw.Step();
    // RefineCanvas and CanvasRefiner must each remove one listener when destroyed. The pinned
    // object stays alive, so whatever it holds is in both counts.
    EXPECT_EQ(cam->onScreenSizeChanged.size(), listening - 2);
}

TEST_F(ScreenFittingTest, CameraScaleZoomsOnlyFromTwiceAsTallAndCopyCameraFollows) {
    // The two heights lie on either side of the threshold: 2160 / 1080 is exactly 2 and zooms,
    // 2159 falls just short and must leave both camera and cloud untouched.
    for (auto [h, zoomed] : {std::pair{2160, true}, {2159, false}}) {
        ScreenSize(1080, h);
        GameObject* cloud = GameObject::Create("Cloud");
        GameObject* go = Inactive("Zoom");
        go->AddComponent<Camera>()->orthographicSize = 5;
        go->AddComponent<CameraScale>()->cloud = cloud;
        go->SetActive(true);
        tw.Step();
        EXPECT_EQ(go->GetComponent<Camera>()->orthographicSize, zoomed ? 7.0f : 5.0f) << h;
        EXPECT_EQ(cloud->transform()->position().y, zoomed ? -0.5f : 0.0f) << h;
        // Built after the step in which the source camera zoomed, so the copy has to take over the
        // resulting 7 or 5 and not a value of its own.
        GameObject* copy = Inactive("Copy");
        copy->AddComponent<Camera>();
        copy->AddComponent<CopyCamera>()->target = go->GetComponent<Camera>();
        copy->SetActive(true);
        tw.Step();
        EXPECT_EQ(copy->GetComponent<Camera>()->orthographicSize, go->GetComponent<Camera>()->orthographicSize);
    }
}

TEST_F(ScreenFittingTest, LimitRectSizeAndLimitPositionKeepTheirBounds) {
    GameObject* go = CreateUIObject("Limited");
    go->SetActive(false);
    // Limits are set while the object is inactive. Equal minimum and maximum widths make this the
    // case that matches the width.
    auto* l = go->AddComponent<LimitRectSize>();
    l->minWidth = l->maxWidth = 1080;
    l->minHeight = 1920;
    l->maxHeight = 2340;
    go->SetActive(true);
    tw.Step();
    struct Case {
        int w, h;
        Vector2 size;
    };
    // Portrait, matching the width: narrower than 1920/1080 shrinks the width by the aspect's share.
    for (const Case& k : {Case{1080, 2400, {1080, 2340}}, Case{1080, 2000, {1080, 2000}}, Case{1080, 1620, {911.25f, 1620}}}) {
        // Apply gets the size directly, without changing the screen. For 1080x1620 the share is
        // 1.5 / 1.7778 = 0.84375, so the width becomes 1080 * 0.84375 = 911.25 and the height
        // 911.25 * 1920 / 1080 = 1620.
        l->Apply(k.w, k.h);
        EXPECT_NEAR(go->GetComponent<RectTransform>()->sizeDelta().x, k.size.x, 0.01f) << k.h;
        EXPECT_NEAR(go->GetComponent<RectTransform>()->sizeDelta().y, k.size.y, 0.01f) << k.h;
    }
    GameObject* p = GameObject::Create("Bounded");
    auto* lp = p->AddComponent<LimitPosition>();
    lp->minXAndY = {-1, -2};
    lp->maxXAndY = {1, 2};
    p->transform()->SetPosition({5, -9, 3});
    tw.Step();
    // Each axis is clamped by itself: x drops from 5 to 1, y rises from -9 to -2, and z has no
    // limit and stays 3.
    EXPECT_EQ(p->transform()->position(), Vector3(1, -2, 3));
}

// The canvas game area between the tall and the wide limit.
class ScreenFitTest : public ScreenFittingTest {
protected:
    // The whole tree is built under an inactive canvas and activated last, so ScreenFit wakes with
    // its references set. The safe area is a child of the game area, so its position is relative
    // to it. Tall and wide are used as width to height ratios: {3, 4} works beside {1125, 2436}.
    UI::ScreenFit* Make(Vector2 reference, Vector2 tall, Vector2 wide, bool withSafeArea = true) {
        GameObject* canvas = CreateUIObject("Canvas");
        canvas->SetActive(false);
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->referenceResolution = reference;
        // Expand keeps the canvas at least as large as the reference on both axes. With 1080x1920
        // on a 1200x1200 screen the scale is 1200 / 1920 = 0.625 and the canvas is 1920x1920
        // units.
        scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
        auto* fit = canvas->AddComponent<UI::ScreenFit>();
        fit->Canvas = canvas->GetComponent<Canvas>();
        fit->Tall = tall;
        fit->Wide = wide;
        GameObject* area = CreateUIObject("GameArea", canvas->transform());
        area->GetComponent<RectTransform>()->SetSizeDelta(reference);
        fit->GameArea = area->GetComponent<RectTransform>();
        if (withSafeArea) {
            GameObject* safe = CreateUIObject("SafeArea", area->transform());
            safe->GetComponent<RectTransform>()->SetSizeDelta(reference);
            fit->SafeArea = safe->GetComponent<RectTransform>();
        }
        fit->LeftEdge = Bar("LeftEdge", canvas->transform(), {0, 0}, {0, 1}, {0, 0.5f});
        fit->RightEdge = Bar("RightEdge", canvas->transform(), {1, 0}, {1, 1}, {1, 0.5f});
        fit->TopEdge = Bar("TopEdge", canvas->transform(), {0, 1}, {1, 1}, {0.5f, 1});
        fit->BottomEdge = Bar("BottomEdge", canvas->transform(), {0, 0}, {1, 0}, {0.5f, 0});
        canvas->SetActive(true);
        return fit;
    }
    static bool Shown(const Ref<RectTransform>& r) { return r->gameObject()->activeSelf(); }
};

TEST_F(ScreenFitTest, GameAreaAndEdgeBarsOnATableOfScreens) {
    // Screen sizes are pixels, but the area and the bars are canvas units, so they depend on the
    // scale the reference gives.
    struct Case {
        Vector2 reference, tall, wide;
        int w, h;
        Vector2 area;
        float sideBar, endBar;  // 0: hidden
    };
    const Vector2 phone{1125, 2436}, game{1080, 1920};
    // On 1200x1200 the phone canvas is 2436x2436 and the area is held at 2436 * 3 / 4 = 1827,
    // leaving 304.5 a side, expected as 305. On 1000x3000 the canvas is 1125x3375 and (3375 -
    // 2436) / 2 = 469.5 becomes 470. The last row leaves 1166.67, expected as 1167.
    const Case cases[] = {
        {phone, {1125, 2436}, {3, 4}, 1125, 2436, {1125, 2436}, 0, 0},
        {phone, {1125, 2436}, {3, 4}, 1536, 2048, {1827, 2436}, 0, 0},  // exactly the wide limit
        {phone, {1125, 2436}, {3, 4}, 1200, 1200, {1827, 2436}, 305, 0},
        {phone, {1125, 2436}, {3, 4}, 1000, 3000, {1125, 2436}, 0, 470},
        // The game's own: one 1080x1920 area, bars on every other shape.
        {game, game, game, 540, 960, {1080, 1920}, 0, 0},
        {game, game, game, 1080, 2400, {1080, 1920}, 0, 240},
        {game, game, game, 1200, 1200, {1080, 1920}, 420, 0},
        {game, game, game, 1920, 1080, {1080, 1920}, 1167, 0},
    };
    for (const Case& k : cases) {
        ScreenSize(k.w, k.h);
        UI::ScreenFit* fit = Make(k.reference, k.tall, k.wide);
        tw.Step(2);
        const std::string at = std::to_string(k.w) + "x" + std::to_string(k.h);
        EXPECT_EQ(UI::ScreenFit::Ins(), fit);
        EXPECT_EQ(fit->lastSize, Vector2(static_cast<float>(k.w), static_cast<float>(k.h))) << at;
        EXPECT_NEAR(fit->GameArea->rect().width, k.area.x, 0.5f) << at;
        EXPECT_NEAR(fit->GameArea->rect().height, k.area.y, 0.5f) << at;
        EXPECT_EQ(Shown(fit->LeftEdge), k.sideBar > 0) << at;
        EXPECT_EQ(Shown(fit->RightEdge), k.sideBar > 0) << at;
        EXPECT_EQ(Shown(fit->TopEdge), k.endBar > 0) << at;
        EXPECT_EQ(Shown(fit->BottomEdge), k.endBar > 0) << at;
        if (k.sideBar > 0) {
            // Compared exactly, since the bars get whole units, while the area is allowed half a
            // unit. A hidden bar's size is not checked.
            EXPECT_EQ(fit->RightEdge->rect().width, k.sideBar) << at;
        }
        if (k.endBar > 0) {
            EXPECT_EQ(fit->BottomEdge->rect().height, k.endBar) << at;
        }
        // The desktop's safe area is the whole window: it covers the game area at scale 1.
        EXPECT_EQ(fit->SafeArea->localScale(), Vector3(1, 1, 1)) << at;
        EXPECT_NEAR(fit->SafeArea->rect().width, k.area.x, 0.5f) << at;
        EXPECT_NEAR(fit->SafeArea->rect().height, k.area.y, 0.5f) << at;
        engine::Destroy(fit->gameObject());
        tw.Step();
    }
}

TEST_F(ScreenFitTest, ANotchedSafeAreaShrinksTheSafeRectangleAndBadLimitsAreRefused) {
    ScreenSize(1080, 1920);
    rendering->SetSafeArea(Rect{0, 0, 1080, 1820});  // 100 px notch at the top
    UI::ScreenFit* fit = Make({1080, 1920}, {1080, 1920}, {1080, 1920});
    tw.Step(2);
    // The usable height is 1820 of 1920, a scale of 0.948. It applies to x too, so the rectangle
    // is widened to 1080 / 0.948 = 1139.3 units and still covers 1080 once scaled.
    const float sy = 1820.0f / 1920.0f;
    EXPECT_NEAR(fit->SafeArea->localScale().x, sy, 1e-4f);
    EXPECT_NEAR(fit->SafeArea->rect().width, 1080 / sy, 0.01f);
    // The area loses 100 at the top only, so its centre moves down by half of that.
    EXPECT_NEAR(fit->SafeArea->anchoredPosition().y, -50, 1e-3f);
    // Without the bottom margin a safe area lifted off the bottom reaches down to it.
    fit->BottomMargin = false;
    rendering->SetSafeArea(Rect{0, 80, 1080, 1840});
    // The coordinates start at the centre of the game area. With the margin kept, the rectangle
    // would begin 80 higher, at -880, and be 1840 high. The outer parentheses stop the macro from
    // splitting the braces at their commas.
    EXPECT_EQ(fit->GetSafeAreaRect(1, fit->GameArea->rect()), (Rect{-540, -960, 1080, 1920}));

    // Placed before Check, which is meant to log an error here.
    testing_support::ExpectErrors guard;
    ScreenSize(1200, 1200);
    // The limits are swapped: Tall is now 0.75 and Wide 0.46. Check is called directly, with no
    // step in between, so exactly one message is expected.
    fit->Tall = {3, 4};
    fit->Wide = {1125, 2436};
    fit->Check();
    EXPECT_EQ(testing_support::CountLogs("ScreenFit: Tall rate < Wide rate!", LogLevel::Error), 1);
    // The screen is already 1200x1200, so the old value shows that the refusal came before the new
    // size was recorded.
    EXPECT_EQ(fit->lastSize, Vector2(1080, 1920));  // nothing fitted
}

TEST_F(ScreenFitTest, FullScreenStretchesOverTheGameAreaOrStopsAtTheSafeArea) {
    ScreenSize(1080, 1920);
    rendering->SetSafeArea(Rect{0, 0, 1080, 1820});
    UI::ScreenFit* fit = Make({1080, 1920}, {1080, 1920}, {1080, 1920});
    tw.Step(2);
    GameObject* full = CreateUIObject("Full", fit->GameArea->transform());
    full->SetActive(false);
    auto* fs = full->AddComponent<UI::FullScreen>();
    full->SetActive(true);
    // No step since activation: FullScreen must stretch at the moment it is activated.
    EXPECT_EQ(full->GetComponent<RectTransform>()->rect().size(), Vector2(1080, 1920));
    full->SetActive(false);
    // Changed while inactive. Activating again makes the component lay itself out anew with the
    // new flag.
    fs->ExtendToTop = false;
    full->SetActive(true);
    const Rect r = full->GetComponent<RectTransform>()->rect();
    // The top edge now stops 100 below that of the game area, so the height is 1920 - 100 and the
    // centre sits 50 lower.
    EXPECT_NEAR(r.height, 1820, 0.01f);
    EXPECT_NEAR(full->GetComponent<RectTransform>()->anchoredPosition().y, -50, 0.01f);
}

}  // namespace
