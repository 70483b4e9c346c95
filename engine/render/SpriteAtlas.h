#pragma once
// SpriteAtlas: named sprites cut from one texture. Loaded by Resources::Load<SpriteAtlas>(path) from
// <path>.png plus <path>.atlas.json; shared and immutable. Its sprites' paths read "<path>#<name>".
//
// <path>.atlas.json:
//   {"pixelsPerUnit": 100,
//    "sprites": [{"name": "1", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": [l, b, r, t]}]}
// rect is in pixels from the image's top-left corner; pivot (default [0.5, 0.5]), border (default
// none) and a per-sprite "pixelsPerUnit" are optional. A faulty entry is logged and left out.
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct LoadRequest;

class SpriteAtlas : public Asset {
public:
    SpriteAtlas(TexturePtr texture, std::vector<SpritePtr> sprites);

    // The sprite of that name, or null.
    SpritePtr GetSprite(std::string_view name) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // Appends every sprite, in file order.
    void GetSprites(std::vector<SpritePtr>& out) const { out.insert(out.end(), sprites_.begin(), sprites_.end()); }
    const std::vector<SpritePtr>& sprites() const { return sprites_; }
    const TexturePtr& texture() const { return texture_; }

    // Builds an atlas from its description over `texture`; sprites' paths become "<path>#<name>".
    // Null (logged) when the description is not valid JSON or has no "sprites" array.
    static std::shared_ptr<SpriteAtlas> FromJson(const std::string& jsonText, TexturePtr texture,
                                                 std::string_view path, std::string_view displayName);
    static std::shared_ptr<SpriteAtlas> LoadFrom(const LoadRequest& request);

private:
    TexturePtr texture_;
    std::vector<SpritePtr> sprites_;
    std::unordered_map<std::string, std::size_t> byName_;
};

}  // namespace engine
