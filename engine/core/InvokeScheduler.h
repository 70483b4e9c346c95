#pragma once
// Delayed and repeated invocation by name, in game time. An invocation whose owner is destroyed is
// dropped; one whose owner's object is inactive waits until it is active again.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

struct TimeState;

class InvokeScheduler {
public:
    explicit InvokeScheduler(TimeState& time) : time_(time) {}
    void Add(ObjectId owner, std::string name, double delay, double repeat, std::function<void()> fn);
    void Cancel(ObjectId owner, std::string_view name);  // empty name: every invocation of the owner
    bool IsInvoking(ObjectId owner, std::string_view name) const;
    void Tick();
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        ObjectId owner;
        std::string name;
        double due;
        double repeat;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    TimeState& time_;
    std::vector<Entry> entries_;
    bool ticking_ = false;
};

}  // namespace engine
