#pragma once
// Registration of the background and cloud component types (MapBGReassign, BGMoveMent,
// CloudMoveMent, CloudMove, GenerateRandomCloud) and their fields in the type registry. Explicit,
// since static registration would be dropped by the linker; the app and tests call it once.
namespace Game {

void RegisterBackgroundTypes();

}  // namespace Game
