/*
 * Turns a camera's transform, orthographicSize and viewport rect into the matrices and point
 * conversions between world, viewport, screen and device space. Screen size is asked of the
 * current world's RenderSystem on each call, so a resize needs no notification here. The
 * camera-to-world matrix and its inverse are cached, and the conversions reach them through
 * RefreshView. Becoming live or not adds the camera to the RenderSystem or removes it.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// With no current world or no RenderSystem, the default size stands in, so conversions still give
// usable numbers.
Rect ScreenRect() {
    World* w = World::Current();
    RenderSystem* rs = w ? w->FindService<RenderSystem>() : nullptr;
    if (rs == nullptr) return {0, 0, static_cast<float>(kDefaultScreenWidth), static_cast<float>(kDefaultScreenHeight)};
    return {0, 0, static_cast<float>(rs->ScreenWidth()), static_cast<float>(rs->ScreenHeight())};
}

}  // namespace

Rect Camera::pixelRect() const {
    const Rect s = ScreenRect();
    return {rect.x * s.width, rect.y * s.height, rect.width * s.width, rect.height * s.height};
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
    const Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

// The matrix is built with unit scale, so scaling the camera's object does not zoom the view; only
// orthographicSize does.
void Camera::RefreshView() const {
    const Transform* t = gameObject()->transform();
    if (t == viewTransform_ && t->changeCount() == viewChange_) return;
    // Reading the world values first re-arms the change count for the next move.
    toWorld_ = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
    toCamera_ = toWorld_.inverse();
    viewTransform_ = t;
    viewChange_ = t->changeCount();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    RefreshView();
    return toWorld_;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    RefreshView();
    return toCamera_;
}

// Transforms the four corners and takes their bounds, so a rotated view yields a larger rectangle.
// With size 5, aspect 2 and seenShare (0.5, 1), both half extents are 5; turned 45 degrees, they
// become about 7.07. The projection itself ignores seenShare.
Rect Camera::ViewRect() const {
    const float hh = orthographicSize * std::clamp(seenShare.y, 0.0f, 1.0f);
    const float hw = orthographicSize * aspect() * std::clamp(seenShare.x, 0.0f, 1.0f);
    const Matrix4x4 m = cameraToWorldMatrix();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = m.MultiplyPoint({(i & 1) ? hw : -hw, (i & 2) ? hh : -hh, 0});
        if (i == 0 || p.x < minX) minX = p.x;
        if (i == 0 || p.x > maxX) maxX = p.x;
        if (i == 0 || p.y < minY) minY = p.y;
        if (i == 0 || p.y > maxY) maxY = p.y;
    }
    return Rect::MinMax(minX, minY, maxX, maxY);
}

// On a full 800x600 viewport with size 3, hh is 3 and hw is 4, giving 100 pixels per unit; a point
// at (1, 1) in camera space lands on device pixel (500, 200).
Matrix4x4 Camera::WorldToDeviceMatrix() const {
    const Rect p = pixelRect();
    const float screenH = ScreenRect().height;
    // Keeps the divisions below finite when the size is zero or negative.
    const float hh = orthographicSize > 0 ? orthographicSize : 1e-4f;
    const float hw = hh * aspect();
    Matrix4x4 proj;
    proj.at(0, 0) = p.width / (2.0f * hw);
    proj.at(1, 1) = -p.height / (2.0f * hh);
    proj.at(0, 3) = p.x + p.width * 0.5f;
    // The viewport's centre is measured from the bottom, so it is flipped: a lower half of a
    // 600-pixel screen centres at 150, which becomes 450.
    proj.at(1, 3) = screenH - (p.y + p.height * 0.5f);
    return proj * worldToCameraMatrix();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 c = worldToCameraMatrix().MultiplyPoint(world);
    const float hh = orthographicSize;
    const float hw = hh * aspect();
    return {c.x / (2.0f * hw) + 0.5f, c.y / (2.0f * hh) + 0.5f, c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const float hh = orthographicSize;
    const float hw = hh * aspect();
    return cameraToWorldMatrix().MultiplyPoint({(v.x - 0.5f) * 2.0f * hw, (v.y - 0.5f) * 2.0f * hh, v.z});
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

// An empty viewport maps to 0 on that axis instead of dividing by zero.
Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect p = pixelRect();
    return {p.width > 0 ? (s.x - p.x) / p.width : 0.0f, p.height > 0 ? (s.y - p.y) / p.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Camera* Camera::main() {
    World* w = World::Current();
    RenderSystem* rs = w ? w->FindService<RenderSystem>() : nullptr;
    return rs ? rs->MainCamera() : nullptr;
}

int Camera::allCamerasCount() {
    World* w = World::Current();
    RenderSystem* rs = w ? w->FindService<RenderSystem>() : nullptr;
    return rs ? static_cast<int>(rs->cameras().size()) : 0;
}

void Camera::EnabledChanged(bool nowLive) {
    RenderSystem& rs = RenderSystem::Get();
    if (nowLive) rs.AddCamera(this);
    else rs.RemoveCamera(this);
}

}  // namespace engine
