/*
 * Serves small integers from a table of ready-made strings and converts the rest on demand.
 */
#include "foundation/core/FastIntToString.h"

#include <array>

namespace {
const std::array<std::string, FastIntToString::kMax - FastIntToString::kMin + 1>& Table() {
    static const auto table = [] {
        std::array<std::string, FastIntToString::kMax - FastIntToString::kMin + 1> t;
        for (int i = FastIntToString::kMin; i <= FastIntToString::kMax; ++i)
            t[static_cast<size_t>(i - FastIntToString::kMin)] = std::to_string(i);
        return t;
    }();
    return table;
}
}  // namespace

std::string_view FastIntToString::Cached(int i) {
    if (i < kMin || i > kMax) return {};
    // Shifts the range to start at zero: -100 is index 0, 100 is index 200.
    return Table()[static_cast<size_t>(i - kMin)];
}

std::string FastIntToString::ToStringFast(int i) {
    std::string_view c = Cached(i);
    // No table entry is empty, so empty means out of range.
    return c.empty() ? std::to_string(i) : std::string(c);
}
