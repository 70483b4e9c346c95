// Render components built from template data through the type registry.
#include "engine/assets/Template.h"
#include "engine/json/Json.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Rendering is installed with a null device, so these tests look at component fields, written
// records and sort keys and read no pixels.
class RenderTypes : public testing_support::WorldTest {
protected:
    void SetUp() override { InstallRendering(world(), nullptr); }
    // Takes JSON text to live objects in three steps: parse, template, instantiate. A rejected
    // template gives null, so callers assert on the result before they reach into its components.
    GameObject* Build(const char* text) {
        auto doc = json::Parse(text);
        EXPECT_TRUE(doc.has_value());
        auto tpl = Template::FromJson(*doc, "Test.json");
        EXPECT_NE(tpl, nullptr);
        return tpl ? Instantiate(*tpl) : nullptr;
    }
};

TEST_F(RenderTypes, TemplatesSetRendererCameraAndParticleFieldsByName) {
    // The layer list is in place before Build runs, because the template refers to "Enemy" by
    // name.
    render_test::ScopedSortingLayers layers({"Default", "Enemy"});
    // One template mixes the accepted forms of a value: enums by name ("Sliced") and by number
    // (simulationSpace 1), vectors as arrays, a colour as hex text, and points of two or three
    // numbers.
    GameObject* root = Build(R"({"template": {"name": "Boss", "components": [
        {"type": "SpriteRenderer", "drawMode": "Sliced", "size": [2, 3], "color": "#FF000080",
         "flipY": true, "sortingLayerName": "Enemy", "sortingOrder": 4}],
      "children": [
        {"name": "Cam", "components": [{"type": "Camera", "orthographicSize": 7, "depth": -1,
                                         "backgroundColor": [0, 0, 0], "rect": [0, 0, 0.5, 1]}]},
        {"name": "Fx", "components": [{"type": "ParticleSystem", "shape": "Circle", "startSpeed": [1, 2],
                                        "bursts": [{"time": 0, "count": 5}], "stopAction": "Destroy",
                                        "simulationSpace": 1, "looping": false, "rateOverTime": 0}]},
        {"name": "Line", "components": [{"type": "LineRenderer", "positions": [[0, 0], [1, 1, 0]], "loop": true}]},
        {"name": "Trail", "components": [{"type": "TrailRenderer", "time": 0.3, "emitting": false}]}]}})");
    ASSERT_NE(root, nullptr);
    auto* sr = root->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    EXPECT_EQ(sr->drawMode(), SpriteDrawMode::Sliced);
    EXPECT_EQ(sr->size(), Vector2(2, 3));
    // The last two hex digits of #FF000080 are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(sr->color().a, 128.0f / 255.0f, 1e-4f);
    EXPECT_TRUE(sr->flipY());
    EXPECT_EQ(sr->sortingLayerName(), "Enemy");
    EXPECT_EQ(sr->sortingOrder(), 4);
    auto* cam = root->transform()->Find("Cam")->gameObject()->GetComponent<Camera>();
    EXPECT_EQ(cam->orthographicSize, 7);
    EXPECT_EQ(cam->rect, Rect(0, 0, 0.5f, 1));
    // The template gives this camera no tag, yet it is found as the main one.
    EXPECT_EQ(Camera::main(), cam);
    auto* ps = root->transform()->Find("Fx")->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->shape, ParticleShape::Circle);
    EXPECT_EQ(ps->startSpeed, ParticleRange(1, 2));
    EXPECT_EQ(ps->stopAction, ParticleStopAction::Destroy);
    // The template wrote the number 1 here, not a name, and it lands on World.
    EXPECT_EQ(ps->simulationSpace, ParticleSimulationSpace::World);
    // With rateOverTime at 0, the burst of 5 at time 0 is the one source of particles, so the
    // count is exact although no frame has been stepped.
    EXPECT_EQ(ps->particleCount(), 5);  // fields were set before it woke and played
    auto* line = root->transform()->Find("Line")->gameObject()->GetComponent<LineRenderer>();
    // The point written as [0, 0] counts the same as the three-number [1, 1, 0].
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_TRUE(line->loop);
    EXPECT_FALSE(root->transform()->Find("Trail")->gameObject()->GetComponent<TrailRenderer>()->emitting);

    // Writing goes the other way: the enum comes back as its name, in the same form the template
    // used.
    const json::JsonValue rec = TypeRegistry::Get().WriteRecord(*sr);
    EXPECT_EQ(rec["drawMode"].AsString(), "Sliced");
    EXPECT_EQ(rec["sortingLayerName"].AsString(), "Enemy");
}

TEST_F(RenderTypes, BadEnumNamesAreReportedWithTheNodePath) {
    // The guard has to stand before Build, since the bad name is reported while the template is
    // being built.
    testing_support::ExpectErrors guard;
    GameObject* root = Build(R"({"template": {"name": "X", "components": [
        {"type": "SpriteRenderer", "drawMode": "Stretched"}]}})");
    ASSERT_NE(root, nullptr);
    // A bad name costs just its own field: the object and its component are still made, and
    // drawMode reads Simple.
    EXPECT_EQ(root->GetComponent<SpriteRenderer>()->drawMode(), SpriteDrawMode::Simple);
    EXPECT_TRUE(testing_support::LogContains("drawMode"));
}

TEST_F(RenderTypes, SortKeyFollowsLayerThenOrder) {
    render_test::ScopedSortingLayers layers({"Background", "Default", "Plane"});
    auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
    a->SetSortingLayerName("Background");
    a->SetSortingOrder(1000);
    b->SetSortingLayerName("Plane");
    b->SetSortingOrder(-1000);
    // The layer outweighs the order: 1000 in Background still sorts below -1000 in Plane.
    EXPECT_LT(a->sortKey(), b->sortKey());
    b->SetSortingLayerName("Background");
    // Once both share a layer the order decides, 1000 against -1000. The key follows the setter at
    // once, with no frame between.
    EXPECT_GT(a->sortKey(), b->sortKey());
}

}  // namespace
