#pragma once
// Registration of the textured quad (QuibPlugin::PotSprite) and the texture scroller (UVMove) with
// their fields in the type registry. Explicit, since static registration would be dropped by the
// linker; the app and tests call it once (later calls do nothing).
namespace Game {

void RegisterQuadEffectTypes();

}  // namespace Game
