#pragma once
// SpriteAtlasManager: where sprites named "Atlas#name" (templates, Sprite::Load) find their atlas.
// The current world's request handler answers with the atlas for a tag (the atlas path); without one
// the atlas loads from Resources at that path. Each atlas handed out is announced on atlasRegistered.
// A world service: a new world starts without a handler. Main thread only.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class SpriteAtlas;

class SpriteAtlasManager {
public:
    using Request = std::function<std::shared_ptr<SpriteAtlas>(std::string_view tag)>;
    static Request& atlasRequested();
    static Event<const SpriteAtlas&>& atlasRegistered();
    static bool HasHandler();
    // The handler's answer when one is set, else Resources::Load<SpriteAtlas>(tag); null when missing.
    static std::shared_ptr<SpriteAtlas> Find(std::string_view tag);
};

}  // namespace engine
