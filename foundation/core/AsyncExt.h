#pragma once
// AsyncExt::ForEachAsync: a sequential asynchronous loop. block(item, next) runs for the first item;
// each call of its `next` runs block for the following item, and after the last item's `next`, cb
// runs once. `next` may be called at once (the following step then runs inside that call) or later,
// from any main-thread callback. A step whose block never calls next ends the loop there without cb.
// Each step's `next` acts once: a second call is ignored with a warning. The loop keeps its own
// copy of the items, so the caller's list may go away.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

class AsyncExt {
public:
    using Next = std::function<void()>;

    template <class T>
    static void ForEachAsync(std::vector<T> list, std::function<void(const T& item, Next next)> block,
                             std::function<void()> cb) {
        auto state = std::make_shared<State<T>>();
        state->items = std::move(list);
        state->block = std::move(block);
        state->cb = std::move(cb);
        Step(state);
    }

private:
    template <class T>
    struct State {
        std::vector<T> items;
        size_t next = 0;  // index of the item the following step takes
        bool finished = false;
        std::function<void(const T&, Next)> block;
        std::function<void()> cb;
    };

    template <class T>
    static void Step(const std::shared_ptr<State<T>>& state) {
        if (state->next >= state->items.size()) {
            state->finished = true;
            if (state->cb) state->cb();
            return;
        }
        size_t index = state->next++;
        // `next` of this step is live only while no later step has begun.
        Next next = [state, index] {
            if (state->next != index + 1 || state->finished) {
                engine::Log::Warning("async", "ForEachAsync: next of step {} called again; ignored", index);
                return;
            }
            Step(state);
        };
        if (state->block) state->block(state->items[index], std::move(next));
    }
};
