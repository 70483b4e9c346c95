#include "foundation/utility/CollisionTrigger.h"

// Each callback is copied before the call: it may replace or clear itself while it runs.
void CollisionTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    if (auto fn = onTriggerEnter) fn(other);
}
void CollisionTrigger::OnTriggerExit2D(engine::Collider2D* other) {
    if (auto fn = onTriggerExit) fn(other);
}
void CollisionTrigger::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (auto fn = onCollisionEnter) fn(collision);
}
void CollisionTrigger::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (auto fn = onCollisionExit) fn(collision);
}
