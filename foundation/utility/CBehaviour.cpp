/*
 * Checks for null before asking whether the transform is alive, then destroys its whole object.
 */
#include "foundation/utility/CBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void CBehaviour::DestroyIfExist(engine::Transform* objTransform) {
    if (!objTransform || !objTransform->IsAlive()) return;
    engine::Destroy(objTransform->gameObject());
}
