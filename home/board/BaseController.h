#pragma once
// BaseController<T>: the scene singleton base of the home screen's controller, with the music the
// scene object names for its screen. Nothing in the game reads `music`: the home music follows the
// speed-x2 events. Owned by its object; main thread only.
#include "foundation/core/Singleton.h"
#include "home/audio/Music.h"

template <class T>
class BaseController : public Singleton<T> {
public:
    Music::Type music = Music::Type::None;
};
