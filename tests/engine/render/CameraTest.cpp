/*
 * Checks how a camera converts between world, screen, viewport and device coordinates, how it
 * keeps its matrices current, and how the main camera and screen size are chosen. Expected values
 * follow from the headless screen and the orthographic size, so each can be recomputed by hand.
 * Screen and viewport points have their origin at the bottom left and carry the distance in front
 * of the camera as z; device pixels run downwards from the top left.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// Headless: the screen is the RenderSystem's 1080 x 1920; at orthographic size 9.6 a world unit is
// 100 screen pixels.
class CameraConversions : public testing_support::WorldTest {
protected:
    void SetUp() override { InstallRendering(world(), nullptr); }
    // Creates a camera tagged as main, rotated only about z. An orthographic size of 9.6 is half
    // the view height, so a full viewport shows 19.2 units by 10.8.
    Camera* Make(Vector3 position, float zRotation = 0, Rect viewport = {0, 0, 1, 1}) {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles({0, 0, zRotation});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = 9.6f;
        cam->rect = viewport;
        return cam;
    }
};

// Compares each component with a tolerance of 0.001, which absorbs the rounding of converting
// there and back.
void ExpectNear(Vector3 got, Vector3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

TEST_F(CameraConversions, WorldScreenAndViewportTable) {
    struct Row {
        const char* name;
        Vector3 cameraPos;
        float zRotation;
        Rect viewport;
        Vector3 world;
        Vector3 screen;
        Vector3 viewportPoint;
    };
    // For the quarter point, -2.7 / 10.8 + 0.5 = 0.25 and 4.8 / 19.2 + 0.5 = 0.75, giving pixels
    // 270 and 1440. The right half viewport covers pixels 540 to 1080, so its centre is 810 and
    // its view is only 5.4 units wide. With the camera turned 90 degrees, one unit along world x
    // becomes one unit down on screen, 960 - 100 = 860.
    const Row rows[] = {
        {"centre", {1, 2, -10}, 0, {0, 0, 1, 1}, {1, 2, 0}, {540, 960, 10}, {0.5f, 0.5f, 10}},
        {"top-right corner", {1, 2, -10}, 0, {0, 0, 1, 1}, {6.4f, 11.6f, 0}, {1080, 1920, 10}, {1, 1, 10}},
        {"bottom-left corner", {1, 2, -10}, 0, {0, 0, 1, 1}, {-4.4f, -7.6f, 0}, {0, 0, 10}, {0, 0, 10}},
        {"quarter point", {0, 0, -10}, 0, {0, 0, 1, 1}, {-2.7f, 4.8f, 0}, {270, 1440, 10}, {0.25f, 0.75f, 10}},
        {"depth in front", {0, 0, -10}, 0, {0, 0, 1, 1}, {0, 0, 5}, {540, 960, 15}, {0.5f, 0.5f, 15}},
        {"right half viewport", {0, 0, -10}, 0, {0.5f, 0, 0.5f, 1}, {0, 0, 0}, {810, 960, 10}, {0.5f, 0.5f, 10}},
        {"right half viewport edge", {0, 0, -10}, 0, {0.5f, 0, 0.5f, 1}, {2.7f, 0, 0}, {1080, 960, 10}, {1, 0.5f, 10}},
        {"rotated 90", {1, 2, -10}, 90, {0, 0, 1, 1}, {2, 2, 0}, {540, 860, 10}, {0.5f, 0.5f - 1.0f / 19.2f, 10}},
    };
    for (const Row& r : rows) {
        Camera* cam = Make(r.cameraPos, r.zRotation, r.viewport);
        SCOPED_TRACE(r.name);
        ExpectNear(cam->WorldToScreenPoint(r.world), r.screen, "WorldToScreenPoint");
        // Going back needs the depth in z: a camera at z -10 and a depth of 10 restore world z 0.
        ExpectNear(cam->ScreenToWorldPoint(r.screen), r.world, "ScreenToWorldPoint");
        ExpectNear(cam->WorldToViewportPoint(r.world), r.viewportPoint, "WorldToViewportPoint");
        ExpectNear(cam->ViewportToWorldPoint(r.viewportPoint), r.world, "ViewportToWorldPoint");
        ExpectNear(cam->ScreenToViewportPoint(r.screen), r.viewportPoint, "ScreenToViewportPoint");
        ExpectNear(cam->ViewportToScreenPoint(r.viewportPoint), r.screen, "ViewportToScreenPoint");
        // Removes this row's camera before the next row creates its own.
        Destroy(cam->gameObject());
        world().FlushDestroyed();
    }
}

// World up is device down, so the view's top-left corner, not its bottom-left, must land on pixel
// (0, 0).
TEST_F(CameraConversions, DeviceMatrixMapsTheViewToDevicePixelsWithYDown) {
    Camera* cam = Make({1, 2, -10});
    const Matrix4x4 m = cam->WorldToDeviceMatrix();
    ExpectNear(m.MultiplyPoint({1, 2, 0}), {540, 960, 10}, "centre");
    ExpectNear(m.MultiplyPoint({-4.4f, 11.6f, 0}), {0, 0, 10}, "top-left is device origin");
    ExpectNear(m.MultiplyPoint({6.4f, -7.6f, 0}), {1080, 1920, 10}, "bottom-right");
    // The view is centred on the camera at (1, 2): its left edge is 1 - 5.4 = -4.4 and its top 2 +
    // 9.6 = 11.6.
    const Rect view = cam->ViewRect();
    EXPECT_NEAR(view.xMin(), -4.4f, 1e-4f);
    EXPECT_NEAR(view.yMax(), 11.6f, 1e-4f);
    EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-6f);
    EXPECT_EQ(cam->pixelWidth(), 1080);
}

// Compares exactly, with no tolerance: a kept matrix must equal a freshly computed one in every
// element.
void ExpectSameMatrix(const Matrix4x4& got, const Matrix4x4& want, const char* what) {
    for (int i = 0; i < 16; ++i) EXPECT_EQ(got.m[i], want.m[i]) << what << " element " << i;
}

// The camera keeps its view matrices between frames: after any move, of itself or of a parent, and
// whatever was read before, they are what its world position and rotation give now.
TEST_F(CameraConversions, ViewMatricesFollowEveryMoveWhateverWasReadBefore) {
    struct Case {
        const char* name;
        std::function<void(Transform& camera, Transform& parent)> move;
    };
    // Covers changes to the camera's own transform, changes that reach it only through the parent,
    // and a change of parent.
    const Case cases[] = {
        {"nothing", [](Transform&, Transform&) {}},
        {"moved", [](Transform& c, Transform&) { c.SetPosition({3, -1, -10}); }},
        {"turned", [](Transform& c, Transform&) { c.SetEulerAngles({0, 0, 30}); }},
        {"translated", [](Transform& c, Transform&) { c.Translate({0, 2, 0}); }},
        {"parent moved", [](Transform&, Transform& p) { p.SetPosition({-5, 4, 0}); }},
        {"parent turned", [](Transform&, Transform& p) { p.SetLocalEulerAngles({0, 0, -45}); }},
        {"parent scaled (the view keeps no scale)", [](Transform&, Transform& p) { p.SetLocalScale({2, 2, 1}); }},
        {"moved and back", [](Transform& c, Transform&) {
             const Vector3 at = c.position();
             c.SetPosition({9, 9, -10});
             // Reading the matrix at the far position gives anything kept a chance to be refreshed
             // there, so the move back must be noticed too.
             c.localToWorldMatrix();
             c.SetPosition(at);
         }},
        {"left its parent", [](Transform& c, Transform&) { c.SetParent(nullptr, false); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject* parent = GameObject::Create("Rig");
        parent->transform()->SetPosition({1, 1, 0});
        Camera* cam = Make({1, 2, -10}, 10);
        // Keeps the world pose while attaching, so every case starts with the camera at (1, 2,
        // -10) whatever the parent's position.
        cam->transform()->SetParent(parent->transform(), true);
        // Everything read once, so that whatever is kept is there.
        cam->WorldToDeviceMatrix();
        cam->ViewRect();
        k.move(*cam->transform(), *parent->transform());
        const Transform* t = cam->transform();
        // The expected matrix uses unit scale, because a scaled parent may move the camera but
        // must not stretch its view.
        const Matrix4x4 toWorld = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
        ExpectSameMatrix(cam->cameraToWorldMatrix(), toWorld, "camera to world");
        ExpectSameMatrix(cam->worldToCameraMatrix(), toWorld.inverse(), "world to camera");
        // Takes a point fixed in camera space out to the world, so its viewport position is the
        // same for every case: 2 / 10.8 + 0.5 = 0.685 across and -3 / 19.2 + 0.5 = 0.344 up.
        const Vector3 p = toWorld.MultiplyPoint({2, -3, 10});
        ExpectNear(cam->WorldToViewportPoint(p), {2 / (2 * 9.6f * 0.5625f) + 0.5f, -3 / (2 * 9.6f) + 0.5f, 10},
                   "a point in front");
        Destroy(parent);
        // Destroyed separately because one case detaches the camera from the parent.
        Destroy(cam->gameObject());
    }
}

// Cameras are created directly here, since the fixture's helper would tag them all as main.
TEST_F(CameraConversions, MainCameraPrefersTheTaggedOneThenLowestDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* a = GameObject::Create("A");
    auto* ca = a->AddComponent<Camera>();
    ca->depth = 5;
    GameObject* b = GameObject::Create("B");
    auto* cb = b->AddComponent<Camera>();
    cb->depth = 1;
    EXPECT_EQ(Camera::main(), cb);  // untagged: lowest depth
    a->SetTag("MainCamera");
    // The tag outranks depth: this camera wins with depth 5 against 1.
    EXPECT_EQ(Camera::main(), ca);
    // A disabled camera is passed over even when tagged, and is left out of the count.
    ca->SetEnabled(false);
    EXPECT_EQ(Camera::main(), cb);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    Destroy(b);
    EXPECT_EQ(Camera::main(), nullptr);  // destroyed reads as gone at once
}

// Until a safe area is set, it equals the whole screen. Screen reads the render system's current
// values, so a new safe area or headless size shows at once.
TEST_F(CameraConversions, ScreenIsTheOutputAndSafeAreaDefaultsToIt) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
    RenderSystem::Get().SetSafeArea(Rect{0, 60, 1080, 1800});
    EXPECT_EQ(Screen::safeArea(), Rect(0, 60, 1080, 1800));
    RenderSystem::Get().SetHeadlessScreenSize(720, 1280);
    EXPECT_EQ(Screen::width(), 720);
}

}  // namespace
