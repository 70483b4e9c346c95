// The UI mesh effects: the disc and ring geometry of circle images and their shaped hit test, the
// corner-moving and corner-cutting vertex effects (simple images only), and the grey material on
// disabled buttons, kept apart from "no material".
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMaterial.h"
#include "engine/ui/UIModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "ui/UiTypes.h"
#include "ui/effects/MeshEffects.h"
#include "ui/widgets/GraphicGrey.h"

namespace {
using namespace engine;

// Gives each test a new world with the UI installed and one canvas, under which Graphic() places
// the image being tested.
class MeshEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUiTypes();
        InstallUI(*tw.world);
        canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    template <class T>
    T* Graphic(const char* name, Vector2 size) {
        GameObject* go = CreateUIObject(name, canvas->transform());
        go->GetComponent<RectTransform>()->SetSizeDelta(size);
        return go->AddComponent<T>();
    }
    // The corners as a set, so a comparison ignores their order and thus the winding. A triangle
    // that repeats a corner has fewer than three members and matches no expected one.
    static std::set<int> Triangle(const MeshData& m, size_t t) {
        return {m.indices[t * 3], m.indices[t * 3 + 1], m.indices[t * 3 + 2]};
    }
    testing_support::TestWorld tw;
    GameObject* canvas = nullptr;
};

TEST_F(MeshEffectsTest, CircleImageDrawsDiscsAndRingsOfItsSegments) {
    struct Case {
        float fillPercent;
        bool fill;
        size_t vertices, triangles;
        bool closed;
    };
    // A full circle has 20 segments. A disc adds one centre vertex: 20 + 1 = 21, with a triangle
    // per segment. A ring has an outer and an inner vertex per segment, 40 in all, and two
    // triangles per segment. Half a ring has 10 pairs with 9 gaps between them, so 18 triangles.
    // At zero fill only the disc's centre is left.
    const Case cases[] = {
        {1.0f, true, 21, 20, true},
        {0.5f, true, 11, 9, false},  // a half disc: 10 segment vertices, no closing triangle
        {1.0f, false, 40, 40, true},
        {0.5f, false, 20, 18, false},
        {0.0f, true, 1, 0, false},
    };
    for (const Case& k : cases) {
        auto* c = Graphic<CircleImage>("Circle", {200, 200});
        c->fillPercent = k.fillPercent;
        c->fill = k.fill;
        MeshData m;
        c->BuildMesh(m);
        const std::string at = std::to_string(k.fillPercent) + (k.fill ? " disc" : " ring");
        ASSERT_EQ(m.vertices.size(), k.vertices) << at;
        ASSERT_EQ(m.indices.size(), k.triangles * 3) << at;
        // Outer vertices lie on the radius (width x pivot), inner ones thickness inside it.
        for (const Vector3& v : c->outterVertices) EXPECT_NEAR(Vector2(v.x, v.y).magnitude(), 100, 1e-3f) << at;
        // The default thickness is 5, so the inner radius is 100 - 5 = 95.
        for (const Vector3& v : c->innerVertices) EXPECT_NEAR(Vector2(v.x, v.y).magnitude(), 95, 1e-3f) << at;
        EXPECT_EQ(c->outterVertices.size(), k.fill ? k.vertices - 1 : k.vertices / 2) << at;
        EXPECT_EQ(c->innerVertices.size(), k.fill ? 0u : k.vertices / 2) << at;
        // Nothing more to check without triangles, and the unsigned k.triangles - 1 below would
        // wrap around at zero.
        if (k.triangles == 0) continue;
        const size_t last = k.triangles - 1;
        // The number of outer vertices: 20 for a full circle, 10 for a half.
        const int n = static_cast<int>(k.fill ? k.vertices - 1 : k.vertices / 2);
        if (k.fill) {
            EXPECT_EQ(Triangle(m, 0), (std::set<int>{1, 0, 2})) << at;
            // Vertex 0 is the centre and 1 to n the outline. Only a full disc ends with the
            // triangle that joins the last outline vertex to the first, {20, 0, 1}; a half disc
            // must not have it.
            EXPECT_EQ(Triangle(m, last) == (std::set<int>{n, 0, 1}), k.closed) << at;
        } else {
            EXPECT_EQ(Triangle(m, 0), (std::set<int>{1, 0, 3})) << at;
            // Ring vertices are numbered in pairs, so the last pair starts at 2n - 2. A full ring
            // closes back onto the first pair with {38, 0, 1}; in a half ring {18, 0, 1} would
            // wrongly bridge the open side.
            EXPECT_EQ(Triangle(m, last) == (std::set<int>{2 * n - 2, 0, 1}), k.closed) << at;
        }
        for (const Vertex& v : m.vertices) EXPECT_EQ(v.color, c->color()) << at;
        engine::Destroy(c->gameObject());
        tw.Step();
    }
}

TEST_F(MeshEffectsTest, RingHitsBetweenItsRadiiAndThicknessStaysWithinHalfTheWidth) {
    auto* c = Graphic<CircleImage>("Ring", {200, 200});
    c->fill = false;
    c->thickness = 30;
    MeshData m;
    c->BuildMesh(m);
    struct Case {
        Vector2 p;
        bool hit;
    };
    // With thickness 30 the ring lies between radii 70 and 100. The point (-60, 60) is about 85
    // from the centre and hits; (40, 10), at about 41, falls in the hole, and (80, 80), at about
    // 113, lies outside although it is within the 200 x 200 rectangle.
    for (const Case& k : {Case{{85, 0.5f}, true}, Case{{0, -90}, true}, Case{{-60, 60}, true}, Case{{0, 0}, false},
                          Case{{40, 10}, false}, Case{{120, 0}, false}, Case{{80, 80}, false}})
        EXPECT_EQ(CircleImage::Contains(k.p, c->outterVertices, c->innerVertices), k.hit) << k.p.x << "," << k.p.y;
    // A disc hits anywhere inside its outline.
    EXPECT_TRUE(CircleImage::Contains({10, 10}, c->outterVertices, {}));
    // The last argument is a count to add to: a ray from the centre leaves the convex outline
    // once, so 3 becomes 4.
    EXPECT_EQ(CircleImage::RayCrossing({0, 0}, c->outterVertices, 3), 4);
    // Without a sprite the whole rectangle answers.
    EXPECT_TRUE(c->IsRaycastLocationValid({0, 0}));

    // A thickness written directly is brought into range by the next frame, here 0 to 100, half
    // the width of 200.
    c->thickness = 500;
    tw.Step();
    EXPECT_EQ(c->thickness, 100);
    c->thickness = -4;
    tw.Step();
    EXPECT_EQ(c->thickness, 0);
}

TEST_F(MeshEffectsTest, VertexEffectsReshapeSimpleImagesAndRefuseOthers) {
    auto* img = Graphic<Image>("Simple", {100, 200});
    auto* move = img->gameObject()->AddComponent<ClipImageByMoveVert>();
    move->LB = {1, 2};
    move->LT = {3, 4};
    move->RT = {5, 6};
    move->RB = {7, 8};
    const MeshData& moved = img->mesh();
    ASSERT_EQ(moved.vertices.size(), 6u);
    // Each corner moves by its own offset: the lower left (-50, -100) plus (1, 2) gives (-49,
    // -98). The two triangles each hold their own copy of the upper right and lower left corners,
    // so both copies must move or the image would tear along its diagonal.
    const Vector2 want[6] = {{-49, -98}, {-47, 104}, {55, 106}, {55, 106}, {57, -92}, {-49, -98}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(moved.vertices[static_cast<size_t>(i)].position, want[i]) << i;

    // Two quads (as a sliced or tiled image has): logged, left as it was.
    MeshData two;
    // Eight vertices instead of the six of a simple image. The position (9, 9) is a marker that
    // would show if the refused mesh were changed after all.
    two.vertices.resize(8);
    two.indices = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    two.vertices[5].position = {9, 9};
    {
        testing_support::ExpectErrors guard;
        move->ModifyMesh(two);
        EXPECT_EQ(testing_support::CountLogs("这个组件只能用在simple的image上", LogLevel::Error), 1);
    }
    EXPECT_EQ(two.vertices.size(), 8u);
    EXPECT_EQ(two.indices.size(), 12u);
    EXPECT_EQ(two.vertices[5].position, Vector2(9, 9));

    // The hexagon: a quarter cut off the lower left and upper right corners, texture kept in place.
    engine::Destroy(move);
    // The moving effect must be gone before the next one is checked, since the corners expected
    // below carry none of its offsets.
    tw.Step();
    img->gameObject()->AddComponent<SoulStoneClipEffect>();
    const MeshData& hex = img->mesh();
    ASSERT_EQ(hex.vertices.size(), 8u);
    EXPECT_EQ(hex.indices, (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    // A quarter of 100 x 200 is 25 across and 50 up. The lower left corner (-50, -100) gives way
    // to (-50, -50) and (-25, -100), the upper right (50, 100) to (25, 100) and (50, 50). The two
    // quads meet along the line from (25, 100) to (-25, -100).
    const Vector2 corners[8] = {{-50, -50}, {-50, 100}, {25, 100}, {-25, -100},
                                {25, 100}, {50, 50}, {50, -100}, {-25, -100}};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(hex.vertices[static_cast<size_t>(i)].position, corners[i]) << i;
}

TEST_F(MeshEffectsTest, DisabledButtonsAreGreyAndEnabledOnesGetTheDefaultMaterial) {
    GraphicGrey::Init();
    auto* back = Graphic<Image>("Button", {200, 80});
    auto* btn = back->gameObject()->AddComponent<Button>();
    GameObject* iconObj = CreateUIObject("Icon", back->transform());
    auto* icon = iconObj->AddComponent<Image>();
    GameObject* hiddenObj = CreateUIObject("Hidden", back->transform());
    auto* hidden = hiddenObj->AddComponent<Image>();
    hiddenObj->SetActive(false);
    icon->SetMaterial(UIMaterial::Grey());  // a material of its own
    // Replaces the grey set just before, so the icon starts out neither grey nor default. After
    // the button is enabled again it has the default material: the custom one is not restored.
    icon->SetMaterial(std::make_shared<UIMaterial>("Custom", false));

    // The second argument is the enabled state, so false both disables the button and greys its
    // images.
    GraphicGrey::SetBtnDisableGrey(btn, false);
    EXPECT_FALSE(btn->interactable());
    EXPECT_TRUE(GraphicGrey::IsGrey(back));
    EXPECT_TRUE(GraphicGrey::IsGrey(icon));
    EXPECT_FALSE(GraphicGrey::IsGrey(hidden));  // inactive images are left alone

    GraphicGrey::SetBtnDisableGrey(btn, true);
    EXPECT_TRUE(btn->interactable());
    for (const engine::Graphic* g : {static_cast<engine::Graphic*>(back), static_cast<engine::Graphic*>(icon)}) {
        EXPECT_FALSE(GraphicGrey::IsGrey(g));
        EXPECT_TRUE(g->material()->IsDefault());
        EXPECT_TRUE(g->hasOwnMaterial());  // the default set, not "none"
    }
    // "None" is the toolkit's default too, but not set.
    GraphicGrey::SetGreyMaterail(icon, false);
    // material() gives a default either way, so only hasOwnMaterial() tells a cleared material
    // from a default that was set.
    EXPECT_FALSE(icon->hasOwnMaterial());
    EXPECT_TRUE(icon->material()->IsDefault());
    GraphicGrey::SetGreyMaterail(icon, true);
    EXPECT_TRUE(GraphicGrey::IsGrey(icon));
}

}  // namespace
