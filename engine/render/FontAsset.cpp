/*
 * Turns a load request into a font file path and a face index, without opening the font. A JSON
 * description is searched in list order for the first file that exists.
 */
#include "engine/render/FontAsset.h"

#include <filesystem>
#include <optional>

#include "engine/assets/ResourceSystem.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace engine {

std::shared_ptr<FontAsset> FontAsset::LoadFrom(const LoadRequest& request) {
    // Any other extension is taken to be the font itself, at face 0.
    if (request.extension != ".json") return std::make_shared<FontAsset>(request.filePath, 0);
    std::string text;
    if (!request.ReadAll(text)) return nullptr;
    json::ParseError err;
    std::optional<json::JsonValue> doc = json::Parse(text, &err);
    const json::JsonValue* files = doc && doc->IsObject() ? doc->Find("files") : nullptr;
    if (!files || !files->IsArray()) {
        Log::Error("render", "{}: not a font description (no \"files\" list)", request.displayName);
        return nullptr;
    }
    // A face that is missing, not an integer or outside 0..63 leaves 0 without a message: 64 gives
    // face 0.
    int face = 0;
    if (const json::JsonValue* f = doc->Find("face"); f && f->IsInteger() && f->AsInt64() >= 0 && f->AsInt64() < 64)
        face = static_cast<int>(f->AsInt64());
    const std::filesystem::path beside = std::filesystem::path(request.filePath).parent_path();
    for (const json::JsonValue& v : files->Items()) {
        if (!v.IsString() || v.AsString().empty()) continue;
        std::filesystem::path p(v.AsString());
        if (p.is_relative()) p = beside / p;
        // With an error_code a path that cannot be examined counts as absent instead of throwing,
        // and the search goes on.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return std::make_shared<FontAsset>(p.string(), face);
    }
    Log::Error("render", "{}: none of its font files exists", request.displayName);
    return nullptr;
}

}  // namespace engine
