#pragma once
// TextAsset: the bytes of a text or binary resource (.txt, .json, .xml, .csv, .bytes). Shared and
// immutable once loaded; owned by whoever holds it (the resource cache among them).
#include <string>
#include <string_view>

#include "engine/core/TypeRegistry.h"

namespace engine {

class TextAsset : public Asset {
public:
    explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}
    // The file's bytes as read.
    const std::string& bytes() const { return bytes_; }
    // The bytes as UTF-8 text, without a leading byte-order mark.
    std::string_view text() const;

private:
    std::string bytes_;
};

}  // namespace engine
