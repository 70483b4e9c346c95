/*
 * Forwards static calls to the current world's physics system, looked up anew on each call, so
 * settings and results belong to whichever world is current. Layer numbers are checked here before
 * they reach the layer matrix. Installing registers the component types and then hooks the system
 * into the world's frame; registration happens once per process, installation once per world.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
namespace {
bool ValidLayer(int layer) {
    if (layer >= 0 && layer < 32) return true;
    Log::Error("physics2d", "layer {} is outside 0..31", layer);
    return false;
}
}  // namespace

Vector2 Physics2D::gravity() { return System().physics().Gravity(); }
void Physics2D::SetGravity(Vector2 g) { System().physics().SetGravity(g); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // A bad layer is logged and the matrix stays as it was. The test stops at the first bad one,
    // so two bad layers give one message.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    // The matrix stores whether two layers do collide, the opposite of ignore: ignoring layers 3
    // and 5 stores false for that pair.
    System().physics().SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    // An invalid layer reads as not ignored, after the error is logged.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return !System().physics().GetLayerCollision(layerA, layerB);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) { return System().OverlapPoint(point, layerMask); }
// Earlier contents of results are replaced, not appended to, and the returned count is its new
// size.
int Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, uint32_t layerMask) {
    return System().OverlapPointAll(point, results, layerMask);
}
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    return System().OverlapCircle(center, radius, layerMask);
}
int Physics2D::OverlapCircleAll(Vector2 center, float radius, std::vector<Collider2D*>& results, uint32_t layerMask) {
    return System().OverlapCircleAll(center, radius, results, layerMask);
}
Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t layerMask) {
    return System().OverlapBox(center, size, angle, layerMask);
}
int Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, std::vector<Collider2D*>& results,
                             uint32_t layerMask) {
    return System().OverlapBoxAll(center, size, angle, results, layerMask);
}
void Physics2D::SyncTransforms() { System().SyncTransforms(); }

void Physics2D::SetScreenToWorld(Physics2DSystem::ScreenToWorld fn) { System().SetScreenToWorld(std::move(fn)); }
void Physics2D::SetPointerBlocker(Physics2DSystem::PointerBlocker fn) { System().SetPointerBlocker(std::move(fn)); }
void Physics2D::SetPointerSortKey(Physics2DSystem::PointerSortKey fn) { System().SetPointerSortKey(std::move(fn)); }
void Physics2D::SetPointerLayerMask(uint32_t mask) { System().SetPointerLayerMask(mask); }

void InstallPhysics2D(World& world) {
    RegisterPhysics2DTypes();
    world.Service<Physics2DSystem>().Install(world);
}

void RegisterPhysics2DTypes() {
    static bool done = false;
    // Each world's install comes through here, so from the second one on the classes are already
    // known.
    if (done) return;
    done = true;
    TypeRegistry& r = TypeRegistry::Get();
    // Properties are bound to the setters rather than the fields, so a value written through the
    // registry also reaches a live proxy by way of ColliderChanged.
    r.Class<Collider2D>("Collider2D")
        .Base<Behaviour>()
        .Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger)
        .Property("offset", &Collider2D::offset, &Collider2D::SetOffset);
    r.Class<BoxCollider2D>("BoxCollider2D").Base<Collider2D>().Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);
    r.Class<CircleCollider2D>("CircleCollider2D")
        .Base<Collider2D>()
        .Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
    r.Class<Rigidbody2D>("Rigidbody2D")
        .Base<Behaviour>()
        .Property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType)
        .Property("isKinematic", &Rigidbody2D::isKinematic, &Rigidbody2D::SetIsKinematic)
        .Property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale)
        .Property("simulated", &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated)
        .Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::SetVelocity)
        .Property("angularVelocity", &Rigidbody2D::angularVelocity, &Rigidbody2D::SetAngularVelocity);
}

}  // namespace engine
