/*
 * Keeps named paths in a map held as a service of the current world, and fills it from code or
 * from JSON. LoadFile reads a whole file and hands the text to LoadJson, which passes a single
 * object or each array element to LoadOne. LoadOne checks the entry and ends in Register, so
 * loaded paths and those set up by code meet the same name and point-count rules.
 */
#include "engine/tween/PathRegistry.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"

namespace engine {

// Needs a current world. The store is looked up again on each call, so after a change of world the
// same names refer to that world's own paths.
PathRegistry::Store& PathRegistry::Current() { return World::Current()->Service<Store>(); }

bool PathRegistry::Register(std::string_view name, std::span<const Vector3> points, PathCurve curve) {
    if (name.empty()) {
        Log::Error("tween", "a path needs a name");
        return false;
    }
    if (points.size() < 2) {
        Log::Error("tween", "path \"{}\" needs at least two points, has {}", name, points.size());
        return false;
    }
    // The path is measured here, once, as it is built. Inserting into an unordered_map does not
    // move its other elements, which is why pointers handed out for other names stay valid.
    Current().paths.insert_or_assign(std::string(name), Path(points, curve));
    return true;
}

const Path* PathRegistry::GetPath(std::string_view name) {
    auto& paths = Current().paths;
    auto it = paths.find(std::string(name));
    if (it == paths.end()) {
        Log::Error("tween", "path \"{}\" not found", name);
        return nullptr;
    }
    return &it->second;
}

bool PathRegistry::Has(std::string_view name) { return Current().paths.count(std::string(name)) != 0; }

void PathRegistry::Clear() { Current().paths.clear(); }

namespace {

bool ReadPoint(const json::JsonValue& v, Vector3& out) {
    // Two numbers leave z at 0, so [2, 3] reads as (2, 3, 0). `out` is written only after every
    // number has passed.
    if (!v.IsArray() || (v.size() != 2 && v.size() != 3)) return false;
    float c[3] = {0, 0, 0};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].IsNumber()) return false;
        c[i] = v[i].AsFloat();
    }
    out = {c[0], c[1], c[2]};
    return true;
}

bool LoadOne(const json::JsonValue& e, std::string_view source, size_t index) {
    if (!e.IsObject()) {
        Log::Error("tween", "{}: path entry {} is not an object", source, index);
        return false;
    }
    const std::string& name = e["name"].AsString();
    if (name.empty()) {
        Log::Error("tween", "{}: path entry {} has no \"name\"", source, index);
        return false;
    }
    // The default holds only when "curve" is absent; a value that is present but wrong rejects the
    // whole entry.
    PathCurve curve = PathCurve::CatmullRom;
    if (const json::JsonValue* c = e.Find("curve")) {
        if (!c->IsString() || !Path::ParseCurve(c->AsString(), curve)) {
            Log::Error("tween", "{}: path \"{}\" has an unknown \"curve\" (linear or catmull-rom)", source, name);
            return false;
        }
    }
    const json::JsonValue& pts = e["points"];
    if (!pts.IsArray()) {
        Log::Error("tween", "{}: path \"{}\" has no \"points\" array", source, name);
        return false;
    }
    // An empty array gets through this loop and is refused by Register's two-point minimum.
    std::vector<Vector3> points(pts.size());
    for (size_t i = 0; i < pts.size(); ++i)
        if (!ReadPoint(pts[i], points[i])) {
            Log::Error("tween", "{}: path \"{}\" point {} is not [x, y] or [x, y, z]", source, name, i);
            return false;
        }
    return PathRegistry::Register(name, points, curve);
}

}  // namespace

int PathRegistry::LoadJson(std::string_view text, std::string_view source) {
    json::ParseError err;
    std::optional<json::JsonValue> doc = json::Parse(text, &err);
    if (!doc) {
        Log::Error("tween", "{}: not valid JSON ({})", source, err.Describe());
        return 0;
    }
    int loaded = 0;
    if (doc->IsArray()) {
        // A rejected entry adds 0 and the loop goes on, so three entries with a bad second one
        // return 2. An entry that repeats a name replaces the earlier path and still counts.
        for (size_t i = 0; i < doc->size(); ++i) loaded += LoadOne((*doc)[i], source, i) ? 1 : 0;
    } else {
        loaded += LoadOne(*doc, source, 0) ? 1 : 0;
    }
    return loaded;
}

int PathRegistry::LoadFile(const std::string& filePath) {
    // Binary mode hands the parser the file's bytes without newline translation.
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        Log::Error("tween", "cannot open path file \"{}\"", filePath);
        return 0;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("tween", "cannot read path file \"{}\"", filePath);
        return 0;
    }
    return LoadJson(text.str(), filePath);
}

}  // namespace engine
