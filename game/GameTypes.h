#pragma once
// The game's composition root: every class that data files name registers here, once, before the
// first scene loads or a template is checked. (Static registration in static libraries would be dropped
// by the linker, so each module exposes a function and this one calls them all.)
namespace engine {
class World;
}

namespace game {

void RegisterGameTypes();
// The game's rules for one world, once its physics is installed: the collider tags in their fixed
// order and the contact rules (player bullets pass through each other), and the economy's ads links.
void ConfigureWorld(engine::World& world);
// The screens the platform layer shows (toast, busy indicator, QR code, ad-feed and account dialogs),
// from the UI layer; part of ConfigureWorld.
void InstallPlatformScreens(engine::World& world);

}  // namespace game
