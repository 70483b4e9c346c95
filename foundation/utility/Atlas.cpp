/*
 * Fills a name-to-sprite map from two parallel lists and answers lookups from it. Rebuild is the
 * one place that writes the map, reached after a data-asset load or through FromSpriteAtlas, which
 * the fallback loader uses to wrap a packed atlas. Lookups before a Rebuild find nothing.
 */
#include "foundation/utility/Atlas.h"

#include <algorithm>

#include "engine/assets/ResourceSystem.h"
#include "engine/core/Log.h"

namespace {
constexpr std::string_view kCat = "utility";
}

engine::SpritePtr Atlas::GetSprite(std::string_view spriteName) const {
    auto it = dics_.find(std::string(spriteName));
    return it == dics_.end() ? nullptr : it->second;
}

void Atlas::Rebuild() {
    dics_.clear();
    // Filled lists win over the packed atlas, so a second Rebuild keeps the copied sprites and
    // does not read the atlas again.
    if (Sprites.empty() && SpriteAtlas) {
        Sprites = SpriteAtlas->sprites();
        SpriteNames.clear();
        // A null sprite still gets an empty name, which keeps both lists aligned by index.
        for (const engine::SpritePtr& s : Sprites) SpriteNames.push_back(s ? s->name() : std::string());
    }
    if (Sprites.size() != SpriteNames.size())
        engine::Log::Error(kCat, "atlas {}: {} sprites but {} names; the extra entries are left out",
                           path().empty() ? std::string_view("(made in code)") : std::string_view(path()),
                           Sprites.size(), SpriteNames.size());
    const size_t n = std::min(Sprites.size(), SpriteNames.size());
    for (size_t i = 0; i < n; ++i) {
        // Skipped before the insert, so a null entry does not claim its name: a later valid sprite
        // can still take it.
        if (!Sprites[i]) {
            engine::Log::Error(kCat, "null sprite for {}", SpriteNames[i]);
            continue;
        }
        dics_.emplace(SpriteNames[i], Sprites[i]);  // keeps the first of a name
    }
}

std::shared_ptr<Atlas> Atlas::FromSpriteAtlas(std::shared_ptr<engine::SpriteAtlas> atlas) {
    if (!atlas) return nullptr;
    auto a = std::make_shared<Atlas>();
    // The path is read before the move below leaves the pointer null.
    a->SetPath(atlas->path());
    a->SpriteAtlas = std::move(atlas);
    a->Rebuild();
    return a;
}

void Atlas::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::DataAsset::Register<Atlas>("Atlas")
        .Field("SpriteAtlas", &Atlas::SpriteAtlas)
        .Field("Sprites", &Atlas::Sprites)
        .Field("SpriteNames", &Atlas::SpriteNames);
    // After the data asset's ".json": a path with no Atlas file reads the packed atlas itself.
    engine::Resources::RegisterLoader<Atlas>(
        {".png"},
        [](const engine::LoadRequest& r) -> std::shared_ptr<Atlas> {
            std::shared_ptr<engine::SpriteAtlas> packed = engine::Resources::Load<engine::SpriteAtlas>(r.path);
            if (!packed) {
                engine::Log::Error(kCat, "{}: neither an Atlas file nor a packed atlas", r.displayName);
                return nullptr;
            }
            return FromSpriteAtlas(std::move(packed));
        },
        "Atlas");
}
