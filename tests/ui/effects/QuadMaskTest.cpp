// The screen mask with a rectangular hole: the view's corners, the hole set in screen pixels and
// around a world point, a whole-screen hole that leaves no cover, and a mask without a camera.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "ui/UiTypes.h"
#include "ui/effects/QuadMask.h"

namespace {
using namespace engine;
using QuibPlugin::QuadMask;

class QuadMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUiTypes();
        InstallRendering(*tw.world, nullptr);  // a 1080x1920 screen
        GameObject* camObj = GameObject::Create("Cam");
        camObj->transform()->SetPosition({1, 2, -10});
        cam = camObj->AddComponent<Camera>();
        cam->orthographicSize = 5;
        GameObject* maskObj = GameObject::Create("Mask", camObj->transform());
        maskObj->SetActive(false);
        mask = maskObj->AddComponent<QuadMask>();
        mask->Camera = cam;
        mask->Material = std::make_shared<Material>();
        maskObj->SetActive(true);
        tw.Step();
    }
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
    testing_support::TestWorld tw;
    Camera* cam = nullptr;
    QuadMask* mask = nullptr;
};

TEST_F(QuadMaskTest, CoversTheViewAroundAHoleSetInPixelsOrAroundAWorldPoint) {
    // In front of the camera at its near plane; the view is 5.625 x 10 units, 192 pixels a unit.
    ExpectNear(mask->transform()->localPosition(), {0, 0, cam->nearClipPlane});
    EXPECT_NEAR(mask->cornerScreen.x, 5.625f, 1e-3f);
    EXPECT_NEAR(mask->cornerScreen.y, 10.0f, 1e-3f);
    EXPECT_NEAR(mask->screenRate, 192.0f, 1e-3f);
    ExpectNear(mask->verts[0], {-2.8125f, -5, 0});
    ExpectNear(mask->verts[2], {2.8125f, 5, 0});
    ASSERT_NE(mask->GetComponent<MeshFilter>(), nullptr);
    ASSERT_NE(mask->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(mask->GetComponent<MeshFilter>()->mesh()->triangles().size(), 24u);

    // A 192-pixel square in the middle of the screen: a one-unit hole around the view's centre.
    mask->Set({540 - 96, 960 - 96, 192, 192});
    ExpectNear(mask->verts[4], {-0.5f, -0.5f, 0});
    ExpectNear(mask->verts[5], {-0.5f, 0.5f, 0});
    ExpectNear(mask->verts[6], {0.5f, 0.5f, 0});
    ExpectNear(mask->verts[7], {0.5f, -0.5f, 0});
    EXPECT_EQ(mask->GetComponent<MeshFilter>()->mesh()->vertices()[6], mask->verts[6]);

    // Around a world point: the camera's centre (1, 2) shifted by one unit to the right.
    mask->SetByWorld({2, 2, 0}, {96, 96});
    ExpectNear(mask->verts[4], {0.75f, -0.25f, 0});
    ExpectNear(mask->verts[6], {1.25f, 0.25f, 0});

    // The whole screen as the hole: the inner corners meet the outer ones, nothing is covered.
    mask->Set({0, 0, 1080, 1920});
    for (size_t i = 0; i < 4; ++i) ExpectNear(mask->verts[i + 4], mask->verts[i]);
}

TEST_F(QuadMaskTest, TheViewCornersFollowTheCameraAndAMaskWithoutOneLogs) {
    const auto& corners = QuadMask::GetWorldCorners(cam, 1, nullptr);
    ExpectNear(corners[0], {1 - 2.8125f, -3, -9});
    ExpectNear(corners[2], {1 + 2.8125f, 7, -9});
    const auto& local = QuadMask::GetWorldCorners(cam, 1, cam->transform());
    ExpectNear(local[1], {-2.8125f, 5, 1});

    testing_support::ExpectErrors guard;
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<QuadMask>();
    tw.Step();
    EXPECT_EQ(testing_support::CountLogs("camera not found", LogLevel::Error), 1);
    bare->GetComponent<QuadMask>()->Set({0, 0, 10, 10});  // not set up: nothing happens
}

}  // namespace
