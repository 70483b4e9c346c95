#pragma once
// Physics2D: the static facade of 2D physics for game code, reading the current world's
// Physics2DSystem (see there for the step, the contact rules and pointer events). Settings are
// per world. InstallPhysics2D adds the system's frame hooks to a world; RegisterPhysics2DTypes
// registers the components with the type registry (explicitly: static registration in a static
// library would be dropped by the linker). Main thread only.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace engine {

class World;
class Collider2D;

class Physics2D {
public:
    static constexpr uint32_t kDefaultRaycastLayers = Physics2DSystem::kDefaultRaycastLayers;
    static constexpr uint32_t kAllLayers = Physics2DSystem::kAllLayers;

    static Vector2 gravity();  // default (0, -9.81)
    static void SetGravity(Vector2 g);
    // Colliders on these two layers stop (or start again) reporting contacts with each other.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Queries read the current transforms. The first forms return the first hit (lowest z, then
    // the first created) or null.
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers);
    static int OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results,
                               uint32_t layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kDefaultRaycastLayers);
    static int OverlapCircleAll(Vector2 center, float radius, std::vector<Collider2D*>& results,
                                uint32_t layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t layerMask = kDefaultRaycastLayers);
    static int OverlapBoxAll(Vector2 center, Vector2 size, float angle, std::vector<Collider2D*>& results,
                             uint32_t layerMask = kDefaultRaycastLayers);
    static void SyncTransforms();

    // ---- Pointer events on colliders ----
    // Screen (design pixels, y up) to world; the camera module installs it. Default: identity.
    static void SetScreenToWorld(Physics2DSystem::ScreenToWorld fn);
    // Returns true where a press must not reach colliders (the UI may set it). Default: none, so
    // colliders get presses also under an open dialog.
    static void SetPointerBlocker(Physics2DSystem::PointerBlocker fn);
    // Higher key = nearer the viewer (for instance the renderer's sorting layer and order). Default:
    // none, the lowest z wins.
    static void SetPointerSortKey(Physics2DSystem::PointerSortKey fn);
    static void SetPointerLayerMask(uint32_t mask);

    static Physics2DSystem& System() { return Physics2DSystem::Current(); }
};

// Adds the physics hooks to `world` (fixed step, pointer, end of frame) and registers the types.
void InstallPhysics2D(World& world);
// Registers Collider2D, BoxCollider2D, CircleCollider2D and Rigidbody2D with their fields.
void RegisterPhysics2DTypes();

}  // namespace engine
