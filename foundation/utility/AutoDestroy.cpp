/*
 * Start launches one coroutine that picks its clock when it begins, waits out the delay, then
 * destroys the object.
 */
#include "foundation/utility/AutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void AutoDestroy::Start() { StartCoroutine(DestroyLater()); }

engine::Routine AutoDestroy::DestroyLater() {
    if (ignoreTimeScale) co_await engine::WaitForSecondsRealtime(delay);
    else co_await engine::WaitForSeconds(delay);
    engine::Destroy(gameObject());
}
