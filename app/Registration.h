#pragma once
// Every class that data files name registers here, once, before the first scene loads. (Static
// registration in static libraries would be dropped by the linker, so each module exposes a function.)
namespace app {

void RegisterGameTypes();

}  // namespace app
