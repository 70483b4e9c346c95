#pragma once
// A multicast event. Listeners may subscribe or unsubscribe (themselves or others) while the event is
// being emitted: a listener removed during emission is not called afterwards; one added during
// emission is called from the next emission on.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint32_t;

    Id Subscribe(Listener fn) {
        Id id = ++nextId_;
        listeners_.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }
    void Unsubscribe(Id id) {
        for (auto& l : listeners_)
            if (l.id == id) {
                l.id = 0;
                dirty_ = true;
            }
        if (depth_ == 0) Compact();
    }
    void Emit(Args... args) {
        ++depth_;
        size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            if (listeners_[i].id == 0) continue;
            // Keep the closure alive: the listener may unsubscribe itself (no copy of the function).
            std::shared_ptr<Listener> fn = listeners_[i].fn;
            (*fn)(args...);
        }
        --depth_;
        if (depth_ == 0) Compact();
    }
    size_t size() const {
        size_t n = 0;
        for (auto& l : listeners_) n += l.id != 0;
        return n;
    }
    void Clear() {
        for (auto& l : listeners_) l.id = 0;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Listener> fn;
    };
    void Compact() {
        if (!dirty_) return;
        std::erase_if(listeners_, [](const Entry& e) { return e.id == 0; });
        dirty_ = false;
    }
    std::vector<Entry> listeners_;
    Id nextId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
