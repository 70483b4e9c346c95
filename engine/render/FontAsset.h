#pragma once
// FontAsset: a font face that text elements may draw with instead of the rasterizer's default font.
// Loaded by Resources::Load<FontAsset>(path) from <path>.ttf / .ttc / .otf, or from <path>.json, a
// description that names the file among candidates (the first that exists is used):
//   {"files": ["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"], "face": 0}
// Relative names are taken beside the description. A description none of whose files exists loads
// as null with an error. Shared and immutable; the rasterizer opens the file per size and style.
#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"

namespace engine {

struct LoadRequest;

class FontAsset : public Asset {
public:
    FontAsset(std::string file, int face) : file_(std::move(file)), face_(face) {}

    const std::string& file() const { return file_; }
    int face() const { return face_; }

    static std::shared_ptr<FontAsset> LoadFrom(const LoadRequest& request);

private:
    std::string file_;
    int face_;
};

using FontAssetPtr = std::shared_ptr<const FontAsset>;

}  // namespace engine
