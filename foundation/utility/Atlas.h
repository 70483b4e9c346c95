#pragma once
// Atlas: a named-sprite data asset. Loaded with Resources::Load<Atlas>(path) (or UResources) from
//   <path>.json  {"type": "Atlas", "SpriteAtlas": "Atlas/UpPlane",
//                 "Sprites": ["Atlas/UpPlane#1", ...], "SpriteNames": ["1", ...]}
// or, when there is no such file, straight from the packed atlas at <path> (<path>.png with
// <path>.atlas.json): its sprites under their own names, in file order. Shared and immutable once
// loaded; main thread only.
//
// After loading, the lookup is rebuilt from Sprites and SpriteNames (same order): a missing sprite
// logs "null sprite for <name>" and is left out, and of two sprites with one name the first wins.
// When Sprites is empty and SpriteAtlas is set, the packed atlas's sprites stand in for both lists.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

class Atlas : public engine::DataAsset {
public:
    std::shared_ptr<engine::SpriteAtlas> SpriteAtlas;
    std::vector<engine::SpritePtr> Sprites;
    std::vector<std::string> SpriteNames;

    // The sprite of that name, or null.
    engine::SpritePtr GetSprite(std::string_view spriteName) const;
    int spriteCount() const { return static_cast<int>(Sprites.size()); }
    const std::unordered_map<std::string, engine::SpritePtr>& Dics() const { return dics_; }

    // Rebuilds the lookup from the fields (loading does it; code that fills an Atlas calls it).
    void Rebuild();
    // An Atlas over a packed atlas (null for a null atlas).
    static std::shared_ptr<Atlas> FromSpriteAtlas(std::shared_ptr<engine::SpriteAtlas> atlas);

    // Registers the data asset and the packed-atlas fallback loader; idempotent.
    static void Register();

protected:
    void OnAfterLoad() override { Rebuild(); }

private:
    std::unordered_map<std::string, engine::SpritePtr> dics_;
};
