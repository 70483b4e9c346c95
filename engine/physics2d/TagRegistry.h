#pragma once
// TagRegistry: maps object tag names to small ids (0..kMaxTags-1) for contact filtering and fast
// tag tests in contact callbacks. Owned by PhysicsWorld2D. Id 0 is "Untagged", the only name known
// up front; any other name gets the next free id when first interned (the game interns its own
// tags at start-up, so that their ids are stable).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using TagId = uint8_t;

class TagRegistry {
public:
    static constexpr int kMaxTags = 64;
    static constexpr TagId kUntagged = 0;

    TagRegistry();

    // The id of `name`, registering it when new. When the table is full: logs an error and
    // returns kUntagged.
    TagId Intern(std::string_view name);
    // -1 when `name` was never registered.
    int Find(std::string_view name) const;
    // The name of a registered id; "Untagged" for an unknown one.
    const std::string& Name(TagId id) const;
    int Count() const { return static_cast<int>(names_.size()); }

private:
    std::vector<std::string> names_;
};

}  // namespace engine
