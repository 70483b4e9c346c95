#pragma once
// PathRegistry: named paths of the current world (the editor paths the game's scenes name), set up by
// code or loaded from JSON data files. One registry per world (World::Service), read and written on
// the main thread; GetPath's pointer stays valid until that name is registered again or cleared.
//
// Data file: one path object, or an array of them:
//   {"name": "wave1", "points": [[0, 5, 0], [2, 3], [0, 1, 0]], "curve": "catmull-rom"}
// "points" holds at least two [x, y] or [x, y, z] arrays; "curve" is "linear" or "catmull-rom"
// (the default). A malformed entry is logged and skipped; the others load.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Math.h"
#include "engine/tween/Path.h"

namespace engine {

class PathRegistry {
public:
    // Adds or replaces a path; false (with an error log) for an empty name or fewer than two points.
    static bool Register(std::string_view name, std::span<const Vector3> points,
                         PathCurve curve = PathCurve::CatmullRom);
    // The path, or null with an error log naming it.
    static const Path* GetPath(std::string_view name);
    static bool Has(std::string_view name);
    static void Clear();
    // JSON text in the format above; `source` names it in log lines. Returns the paths loaded.
    static int LoadJson(std::string_view text, std::string_view source);
    // A JSON file; a missing or unreadable file logs and loads nothing.
    static int LoadFile(const std::string& filePath);

private:
    struct Store {
        std::unordered_map<std::string, Path> paths;
    };
    static Store& Current();
};

}  // namespace engine
