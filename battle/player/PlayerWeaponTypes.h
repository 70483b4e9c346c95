#pragma once
// Registers the weapon, bullet and pool components of the shooting planes with the type registry,
// so templates and scenes can name them. Explicit (static registration in a static library would be
// dropped by the linker); call once at start-up after the engine's and the foundation's types.
// Also registers the physics and render types the bullet templates use.
namespace engine {
class PhysicsWorld2D;
}

namespace Game {

void RegisterPlayerWeaponTypes();

// Tag of the player bullet templates.
inline constexpr const char* kPlayerBulletTag = "PlayerBullet";
// Player bullets do not test each other: their pairs are switched off in the contact filter.
void ConfigurePlayerBulletContacts(engine::PhysicsWorld2D& physics);

}  // namespace Game
