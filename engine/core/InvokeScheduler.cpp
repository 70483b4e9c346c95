/*
 * Keeps a flat list of named, timed callbacks and runs the due ones on each Tick against the
 * shared game clock. Cancel only marks entries while a pass is running, and Tick erases them at
 * its end, so the indices of the pass stay valid.
 */
#include "engine/core/InvokeScheduler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void InvokeScheduler::Add(ObjectId owner, std::string name, double delay, double repeat, std::function<void()> fn) {
    entries_.push_back({owner, std::move(name), time_.time + delay, repeat, std::move(fn)});
}

void InvokeScheduler::Cancel(ObjectId owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.owner == owner && (name.empty() || e.name == name)) e.cancelled = true;
    if (!ticking_) std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

bool InvokeScheduler::IsInvoking(ObjectId owner, std::string_view name) const {
    for (auto& e : entries_)
        if (!e.cancelled && e.owner == owner && (name.empty() || e.name == name)) return true;
    return false;
}

void InvokeScheduler::Tick() {
    ticking_ = true;
    // Invocations added during this pass wait for the next one.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].cancelled) continue;
        auto* owner = static_cast<Component*>(Object::Resolve(entries_[i].owner));
        if (!owner) {
            entries_[i].cancelled = true;
            continue;
        }
        if (!owner->gameObject()->activeInHierarchy()) continue;
        if (time_.time + 1e-6 < entries_[i].due) continue;
        // Counts from the old due time, not from now, so the rate does not drift: due 1.0 with
        // repeat 0.5, run at 1.2, is next due at 1.5. One pass makes at most one call per entry.
        if (entries_[i].repeat >= 0) entries_[i].due += std::max(entries_[i].repeat, 1e-3);
        else entries_[i].cancelled = true;
        // The callback may add entries (reallocating the vector): call a copy.
        std::function<void()> fn = entries_[i].fn;
        fn();
    }
    ticking_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
