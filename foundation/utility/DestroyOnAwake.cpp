/*
 * Requests destruction of the whole object from Awake, not just this component.
 */
#include "foundation/utility/DestroyOnAwake.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void DestroyOnAwake::Awake() { engine::Destroy(gameObject()); }
