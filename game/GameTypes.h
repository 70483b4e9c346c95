#pragma once
// The game's composition root: every class that data files name registers here, once, before the
// first scene loads or a template is checked. (Static registration in static libraries would be dropped
// by the linker, so each module exposes a function and this one calls them all.)
namespace game {

void RegisterGameTypes();

}  // namespace game
