#pragma once
// ImageSpriteReassign: gives the image it drives its sprite in the current language when it is
// created: `spriteName` loaded through LResources (the language's folder first) when `atlasPath` is
// empty, else that sprite of the atlas at `atlasPath` (also through LResources). The sprite is set
// even when it is missing (the image then shows none); `autoResize` gives the image the sprite's
// native size. Owned by its object; main thread only.
#include <string>

#include "engine/core/GameObject.h"
#include <memory>
#include <string_view>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"

namespace QuibPlugin::UI {

class ImageSpriteReassign : public engine::MonoBehaviour {
public:
    std::string atlasPath;
    std::string spriteName;
    bool autoResize = true;
    engine::Ref<engine::Image> image;

    void Awake() override;
    void ReAssign();
};

}  // namespace QuibPlugin::UI

namespace UI {

// Answers the engine's atlas requests (sprites named "Atlas#name") with the atlas LResources finds
// for the tag, so that atlases too come from the language's folder first. Init installs the answer
// in the current world; start-up calls it once per world.
class AtlasLoader {
public:
    static void Init();
    static std::shared_ptr<engine::SpriteAtlas> SpriteAtlasManagerOnAtlasRequested(std::string_view tag);
};

}  // namespace UI
