/*
 * Gathers renderers into a vector whose storage is reused between calls, then passes them to a
 * replaceable callback.
 */
#include "foundation/utility/StaticBatching.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

StaticBatching& StaticBatching::Current() { return engine::World::Current()->Service<StaticBatching>(); }

void StaticBatching::SetCombiner(Combiner combiner) { Current().combiner_ = std::move(combiner); }

int StaticBatching::Combine(engine::GameObject* root) {
    if (!root || !root->IsAlive()) return 0;
    StaticBatching& s = Current();
    // A combiner that batches again from inside its call gets a list of its own.
    std::vector<engine::Renderer*> renderers;
    // Takes over the storage kept from the last call and leaves the member empty.
    renderers.swap(s.scratch_);
    renderers.clear();
    root->GetComponentsInChildren<engine::Renderer>(renderers);
    const int count = static_cast<int>(renderers.size());
    if (s.combiner_) {
        // Copied, so a combiner that calls SetCombiner does not destroy the function being run.
        Combiner fn = s.combiner_;
        fn(root, renderers);
    }
    Current().scratch_.swap(renderers);
    return count;
}
