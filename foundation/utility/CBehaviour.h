#pragma once
// CBehaviour: a behaviour base with one helper, DestroyIfExist. Owned by its object like any
// component; the helper may be called from any callback.
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class CBehaviour : public engine::MonoBehaviour {
public:
    // Destroys the object of `objTransform`; nothing for null or an object already destroyed.
    static void DestroyIfExist(engine::Transform* objTransform);
};
