#pragma once
// FastIntToString: decimal text of an int, from a table for -100..100 (filled on first use; the
// table is read-only afterwards) and by ordinary conversion otherwise.
#include <string>
#include <string_view>

class FastIntToString {
public:
    static std::string ToStringFast(int i);
    // The table's text for -100..100; empty outside it (no conversion, no allocation).
    static std::string_view Cached(int i);
    static constexpr int kMin = -100;
    static constexpr int kMax = 100;
};
