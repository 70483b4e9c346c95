// Strip geometry of lines and trails, built with an identity mapping so positions read in world units.
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class Strips : public testing_support::WorldTest {
protected:
    void SetUp() override { InstallRendering(world(), nullptr); }
    MeshData Build(Renderer& r) {
        MeshData m;
        r.AppendGeometry(m, Matrix4x4::Identity());
        return m;
    }
};

TEST_F(Strips, LineWidthsAndColoursRunFromStartToEndByLength) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    line->SetWidth(0.2f, 1.0f);
    line->SetColors(Color::red(), Color::blue());
    const MeshData m = Build(*line);
    ASSERT_EQ(m.vertices.size(), 6u);
    EXPECT_EQ(m.indices.size(), 12u);
    EXPECT_NEAR(m.vertices[0].position.y, 0.1f, 1e-6f);
    EXPECT_NEAR(m.vertices[1].position.y, -0.1f, 1e-6f);
    EXPECT_NEAR(m.vertices[2].position.y, 0.2f, 1e-6f);  // a quarter of the length: width 0.4
    EXPECT_NEAR(m.vertices[4].position.y, 0.5f, 1e-6f);
    EXPECT_NEAR(m.vertices[4].position.x, 4.0f, 1e-6f);
    EXPECT_EQ(m.vertices[0].color, Color::red());
    EXPECT_EQ(m.vertices[5].color, Color::blue());
    const Bounds b = line->bounds();
    EXPECT_NEAR(b.max().x, 4.5f, 1e-6f);
    EXPECT_NEAR(b.min().y, -0.5f, 1e-6f);
}

TEST_F(Strips, LoopClosesTheSquareAndLocalSpaceFollowsTheObject) {
    GameObject* go = GameObject::Create("Square");
    go->transform()->SetPosition({10, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    line->loop = true;
    line->useWorldSpace = false;
    line->SetWidth(0.2f, 0.2f);
    const MeshData m = Build(*line);
    ASSERT_EQ(m.vertices.size(), 8u);
    EXPECT_EQ(m.indices.size(), 24u);
    // The last segment joins point 3 back to point 0.
    EXPECT_EQ(m.indices[18], 6);
    EXPECT_EQ(m.indices[20], 0);
    // A corner's vertices lie on its diagonal, half the width from the point.
    const float d = 0.1f / std::sqrt(2.0f);
    EXPECT_NEAR(m.vertices[0].position.x, 10 + d, 1e-5f);
    EXPECT_NEAR(m.vertices[0].position.y, d, 1e-5f);
    EXPECT_NEAR(m.vertices[1].position.x, 10 - d, 1e-5f);
    EXPECT_NEAR(m.vertices[1].position.y, -d, 1e-5f);
    line->SetPositionCount(1);
    EXPECT_FALSE(line->HasGeometry());
}

TEST_F(Strips, TrailRecordsMovementAndForgetsOldPoints) {
    GameObject* go = GameObject::Create("Bullet");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.1f;  // six frames
    trail->minVertexDistance = 0.1f;
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
    Step();
    EXPECT_EQ(trail->positionCount(), 1);
    go->transform()->SetPosition({0.05f, 0, 0});
    Step();
    EXPECT_EQ(trail->positionCount(), 1);  // closer than minVertexDistance
    for (int i = 1; i <= 3; ++i) {
        go->transform()->SetPosition({0.5f * static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_EQ(trail->positionCount(), 4);
    const MeshData m = Build(*trail);
    ASSERT_EQ(m.vertices.size(), 8u);  // the head replaces the newest point
    EXPECT_NEAR(m.vertices[0].position.x, 1.5f, 1e-6f);
    EXPECT_NEAR(std::fabs(m.vertices[0].position.y), 0.2f, 1e-6f);  // start width at the object
    EXPECT_LT(std::fabs(m.vertices[6].position.y), 0.2f);  // narrower toward the tail
    Step(6);  // not moving: every recorded point expires except the one made at the resting place
    EXPECT_LE(trail->positionCount(), 1);
    trail->emitting = false;
    Step(7);
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_FALSE(trail->HasGeometry());
    trail->emitting = true;
    go->transform()->SetPosition({5, 0, 0});
    Step();
    go->transform()->SetPosition({6, 0, 0});
    Step();
    EXPECT_EQ(trail->positionCount(), 2);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    // Re-enabling (a pooled bullet coming back) starts without the old ribbon.
    Step();
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
