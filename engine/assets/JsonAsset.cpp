/*
 * Reads a JSON file and parses it into a shared document, giving null if either step fails.
 */
#include "engine/assets/JsonAsset.h"

#include "engine/assets/ResourceSystem.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<JsonAsset> JsonAsset::LoadFrom(const LoadRequest& request) {
    std::string text;
    if (!request.ReadAll(text)) return nullptr;
    return Parse(text, request.displayName);
}

std::shared_ptr<JsonAsset> JsonAsset::Parse(std::string_view text, std::string_view displayName) {
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.remove_prefix(3);
    json::ParseError err;
    std::optional<json::JsonValue> doc = json::Parse(text, &err);
    if (!doc) {
        Log::Error("json", "{}: line {}, column {}: {}", displayName, err.line, err.column, err.message);
        return nullptr;
    }
    return std::make_shared<JsonAsset>(std::move(*doc));
}

}  // namespace engine
