/*
 * Picks an image's sprite for the current language, and supplies atlases that the engine asks for
 * by tag. Both paths end in LResources, which decides between the language's folder and the plain
 * one. The component resolves its sprite when it awakes and again at each ReAssign call, so a
 * language change alone does not alter a sprite already set.
 */
#include "foundation/localization/ImageSpriteReassign.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteAtlasManager.h"
#include "foundation/localization/LResources.h"

namespace QuibPlugin::UI {

void ImageSpriteReassign::Awake() { ReAssign(); }

void ImageSpriteReassign::ReAssign() {
    using QuibPlugin::Localization::LResources;
    // An image set beforehand is kept; otherwise the one on the same object is looked up and
    // remembered for later calls.
    if (!image.get()) image = gameObject()->GetComponent<engine::Image>();
    engine::Image* i = image.get();
    if (!i) return;
    engine::SpritePtr sprite;
    if (atlasPath.empty()) {
        sprite = LResources::Load<engine::Sprite>(spriteName);
    } else if (auto atlas = LResources::Load<engine::SpriteAtlas>(atlasPath)) {
        sprite = atlas->GetSprite(spriteName);
    }
    // The sprite goes in first because the native size is taken from it.
    i->SetSprite(sprite);
    if (autoResize) i->SetNativeSize();
}

}  // namespace QuibPlugin::UI

namespace UI {

void AtlasLoader::Init() {
    engine::SpriteAtlasManager::atlasRequested() = &AtlasLoader::SpriteAtlasManagerOnAtlasRequested;
    // Nothing is done when an atlas is registered.
    engine::SpriteAtlasManager::atlasRegistered().Clear();
    engine::SpriteAtlasManager::atlasRegistered().Subscribe([](const engine::SpriteAtlas&) {});
}

// The tag itself serves as the resource path; the result is null when neither folder has the
// atlas.
std::shared_ptr<engine::SpriteAtlas> AtlasLoader::SpriteAtlasManagerOnAtlasRequested(std::string_view tag) {
    engine::Log::Debug("AtlasLoader", "请求图集{}", tag);
    return QuibPlugin::Localization::LResources::Load<engine::SpriteAtlas>(tag);
}

}  // namespace UI
