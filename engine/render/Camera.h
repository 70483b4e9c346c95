#pragma once
// Camera: an orthographic 2D camera. It looks along +z from its transform's position (its z rotation
// turns the view); orthographicSize is half the view's height in world units and the width follows
// the aspect of its viewport. A component owned by its GameObject; while enabled and active it is
// listed by the RenderSystem and draws every frame. Depth (z) is not clipped.
//
// An overlay camera draws among the overlay drawers (the UI) instead of in the camera pass, so that
// world sprites can show above a screen-space canvas (a dialog's live model). It keeps its culling
// mask and viewport, never clears the frame and is never the main camera.
//
// Coordinates: screen points are design pixels with the origin at the bottom-left (as Input gives
// them) and z = distance in front of the camera; viewport points are 0..1 over the camera's rect;
// "device" pixels are what a RenderDevice draws to (y down).
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Camera : public Behaviour {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 1.0f};
    // Cameras draw in ascending depth; the main camera's background clears the frame.
    float depth = 0.0f;
    // Bit i set: draws objects of layer i.
    int cullingMask = -1;
    // The viewport, normalised over the screen (origin bottom-left).
    Rect rect{0, 0, 1, 1};
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Drawn with the overlay drawers: after every drawer of a lower or equal overlaySortOrder, before
    // those of a higher one; overlay cameras of one order draw by depth.
    bool overlay = false;
    int overlaySortOrder = 0;
    // The share of the view's width and height, around its centre, in which renderers count as seen
    // (drawn, and told they became visible). A camera fitted to a design area narrower than the
    // window sets it to that area: what the letterbox bars hide is not seen.
    Vector2 seenShare{1, 1};

    bool orthographic() const { return true; }
    float aspect() const;
    // The viewport in screen pixels (origin bottom-left).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // The visible world rectangle (axis-aligned around a rotated view), within seenShare.
    Rect ViewRect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // World to device pixels (y down) for the current screen; what renderers and the UI draw with.
    Matrix4x4 WorldToDeviceMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The main camera of the current world (see RenderSystem::MainCamera), or null.
    static Camera* main();
    static int allCamerasCount();

    uint64_t sequence() const { return sequence_; }


protected:
    void EnabledChanged(bool nowLive) override;

private:
    friend class RenderSystem;
    // cameraToWorldMatrix and its inverse, made again only when the transform moved.
    void RefreshView() const;
    uint64_t sequence_ = 0;
    mutable const Transform* viewTransform_ = nullptr;  // what viewChange_ counts; null: not made yet
    mutable uint32_t viewChange_ = 0;
    mutable Matrix4x4 toWorld_;
    mutable Matrix4x4 toCamera_;
};

}  // namespace engine
