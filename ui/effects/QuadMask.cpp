/*
 * Covers a camera's view with a frame-shaped mesh around a movable hole. Start measures the view
 * and builds eight vertices, the outer corners at 0 to 3 and the hole's at 4 to 7, with triangles
 * that never change afterwards. Set and SetByWorld turn pixels into world units, and UpdateMesh
 * rewrites the hole's corners. Set depends on the scale measured in Start and does nothing until
 * Start has finished.
 */
#include "ui/effects/QuadMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MaterialCodec.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"

namespace QuibPlugin {

const std::array<engine::Vector3, 4>& QuadMask::GetWorldCorners(const engine::Camera* cam, float depth,
                                                                 const engine::Transform* relativeTo) {
    if (!cam) {
        mSides = {};
        return mSides;
    }
    const engine::Transform* t = cam->transform();
    const float sw = static_cast<float>(engine::Screen::width());
    const float sh = static_cast<float>(engine::Screen::height());
    const float s = cam->orthographicSize;
    // The screen's aspect times that of the camera's viewport rect; zero heights count as 1. A
    // 1920 by 1080 screen with a full rect gives about 1.78, so an orthographicSize of 5 makes the
    // half width about 8.89.
    const float a = (sh > 0 ? sw / sh : 1) * (cam->rect.height > 0 ? cam->rect.width / cam->rect.height : 1);
    const engine::Vector3 local[4] = {{-a * s, -s, depth}, {-a * s, s, depth}, {a * s, s, depth}, {a * s, -s, depth}};
    for (int i = 0; i < 4; ++i) {
        // Applies rotation and position but not the camera's scale.
        engine::Vector3 p = t->rotation() * local[i] + t->position();
        if (relativeTo) p = relativeTo->InverseTransformPoint(p);
        mSides[static_cast<size_t>(i)] = p;
    }
    return mSides;
}

void QuadMask::Start() {
    if (!Camera) Camera = GetComponent<engine::Camera>();
    engine::Camera* cam = Camera.get();
    if (!cam) {
        engine::Log::Error("ui", "camera not found");
        return;
    }
    // Local x and y are zeroed so that a mask parented to the camera sits at the view's centre,
    // the origin that Set measures from.
    if (UseCameraZ) transform()->SetLocalPosition({0, 0, cam->nearClipPlane});
    const engine::Vector3 me = transform()->position();
    const auto& corners = GetWorldCorners(cam, cam->nearClipPlane, nullptr);
    for (size_t i = 0; i < 4; ++i) {
        engine::Vector3 c = corners[i] - me;
        c.z = 0;
        verts[i] = c;
        verts[i + 4] = c;  // the hole starts as the whole view
    }
    cornerScreen = {(verts[2] - verts[1]).magnitude(), (verts[1] - verts[0]).magnitude()};
    // A view 1920 pixels and 17.78 units wide gives about 108 pixels per unit.
    screenRate = cornerScreen.x > 0 ? static_cast<float>(cam->pixelWidth()) / cornerScreen.x : 1;
    mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(verts);
    // Two triangles for each side of the frame, between an outer edge and the matching hole edge.
    // While the hole equals the view they have no area, so nothing is covered yet.
    mesh->SetTriangles({5, 4, 0, 5, 0, 1, 6, 5, 1, 6, 1, 2, 7, 6, 2, 7, 2, 3, 4, 7, 3, 4, 3, 0});
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    filter->SetMesh(mesh);
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(Material);
    rect = {verts[0].x, verts[0].y, cornerScreen.x, cornerScreen.y};
    ready_ = true;
}

void QuadMask::Set(const engine::Rect& screenRect) {
    engine::Camera* cam = Camera.get();
    if (!cam || !ready_) return;
    const engine::Vector3 v = cam->ScreenToViewportPoint({screenRect.x, screenRect.y, cam->nearClipPlane});
    // Viewport coordinates run from 0 to 1, so subtracting 0.5 moves the origin to the centre.
    // Pixel x 480 of 1920 gives -0.25 * 17.78, about -4.44 units; a width of 216 pixels at 108 per
    // unit is 2 units.
    rect = {cornerScreen.x * (v.x - 0.5f), (v.y - 0.5f) * cornerScreen.y, screenRect.width / screenRate,
            screenRect.height / screenRate};
    UpdateMesh();
}

void QuadMask::SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh) {
    engine::Camera* cam = Camera.get();
    if (!cam) return;
    const engine::Vector3 s = cam->WorldToScreenPoint(worldPos);
    // Set takes the lower left corner, so half the size comes off the centre point.
    Set({s.x - wh.x / 2, s.y - wh.y / 2, wh.x, wh.y});
}

void QuadMask::UpdateMesh() {
    if (!mesh) return;
    // Same corner order as vertices 0 to 3, which the fixed triangle list relies on.
    verts[4] = {rect.x, rect.y, 0};
    verts[5] = {rect.x, rect.y + rect.height, 0};
    verts[6] = {rect.x + rect.width, rect.y + rect.height, 0};
    verts[7] = {rect.x + rect.width, rect.y, 0};
    mesh->SetVertices(verts);
}

}  // namespace QuibPlugin

void RegisterQuadMaskTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    if (r.Find("QuadMask")) return;
    r.Class<QuibPlugin::QuadMask>("QuadMask")
        .Base<engine::MonoBehaviour>()
        .Field("Camera", &QuibPlugin::QuadMask::Camera)
        .Field("Material", &QuibPlugin::QuadMask::Material)
        .Field("UseCameraZ", &QuibPlugin::QuadMask::UseCameraZ);
}
