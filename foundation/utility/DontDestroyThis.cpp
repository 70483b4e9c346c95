/*
 * Hands the object to the current world's keep-across-loads list in Awake.
 */
#include "foundation/utility/DontDestroyThis.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void DontDestroyThis::Awake() { engine::World::Current()->DontDestroyOnLoad(gameObject()); }
