#pragma once
// JsonAsset: a .json resource parsed to a document. Shared and immutable once loaded. A file that is
// not valid JSON does not load: the loader logs the file with the line and column of the fault.
#include <memory>
#include <string_view>

#include "engine/core/TypeRegistry.h"
#include "engine/json/Json.h"

namespace engine {

struct LoadRequest;

class JsonAsset : public Asset {
public:
    explicit JsonAsset(json::JsonValue root) : root_(std::move(root)) {}
    const json::JsonValue& root() const { return root_; }

    // Reads and parses the request's file; null with one error line (file, line, column) on failure.
    static std::shared_ptr<JsonAsset> LoadFrom(const LoadRequest& request);
    // Parses `text`; `displayName` names it in the error line.
    static std::shared_ptr<JsonAsset> Parse(std::string_view text, std::string_view displayName);

private:
    json::JsonValue root_;
};

}  // namespace engine
