#pragma once
// ResBundle: the container of a downloaded resource or scene override. A resource override file holds
// the asset under the last part of its resource path ("UI_!_AlphaBG" holds "AlphaBG.json"); a scene
// override holds the scene file ("Main" holds "Main.json"). The extension of an entry picks the loader.
//
// Format (bytes):
//   "SKYBUNDLE 1\n"
//   then per entry: "<asset|scene> <byte count> <file name>\n" <bytes> "\n"
// File names are plain ("AlphaBG.json"): no folder part, no "..", an extension of letters and digits.
// A plain value, parsed whole; nothing is kept open.
#include <string>
#include <string_view>
#include <vector>

class ResBundle {
public:
    enum class Kind { Asset, Scene };
    struct Entry {
        Kind kind = Kind::Asset;
        std::string name;  // file name with extension
        std::string bytes;
        std::string_view stem() const;
        std::string_view extension() const;  // with the dot
    };

    // False, with the reason in `error`, for anything that is not a well-formed bundle.
    static bool Parse(std::string_view data, ResBundle& out, std::string& error);
    static bool ReadFile(const std::string& file, ResBundle& out, std::string& error);
    // The bundle text of `entries` (for patch tools and tests); asserts on names that Parse refuses.
    static std::string Write(const std::vector<Entry>& entries);

    // The first entry of that kind whose name without extension equals `stem`, ignoring letter case.
    const Entry* Find(Kind kind, std::string_view stem) const;
    const std::vector<Entry>& entries() const { return entries_; }

    // A name Parse accepts as an entry name.
    static bool IsEntryName(std::string_view name);

private:
    std::vector<Entry> entries_;
};
