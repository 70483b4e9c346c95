/*
 * Keeps tag names in one vector in which a name's index is its id; names are only appended, so an
 * id keeps its meaning.
 */
#include "engine/physics2d/TagRegistry.h"

#include "engine/core/Log.h"

namespace engine {

TagRegistry::TagRegistry() {
    // Room for the full table up front means no reallocation, so references returned by Name
    // survive later Intern calls.
    names_.reserve(kMaxTags);
    names_.emplace_back("Untagged");
}

TagId TagRegistry::Intern(std::string_view name) {
    const int found = Find(name);
    if (found >= 0) return static_cast<TagId>(found);
    if (names_.size() >= static_cast<size_t>(kMaxTags)) {
        Log::Error("physics2d", "tag table full ({} tags): \"{}\" treated as Untagged", kMaxTags, name);
        return kUntagged;
    }
    names_.emplace_back(name);
    return static_cast<TagId>(names_.size() - 1);
}

int TagRegistry::Find(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& TagRegistry::Name(TagId id) const {
    return id < names_.size() ? names_[id] : names_[kUntagged];
}

}  // namespace engine
