#pragma once
// AvatarManager: a store of avatar sprites. A number n gives the sprite named "n" of the atlas
// "Avatars"; a text is a URL, fetched once through the HTTP manager (20 s time-out, 1 MiB cap) and
// kept under it: in the kept store when asked to keep it, else in the cleanable store that
// cleanAvatars() empties. A failed download gives the default avatar (the atlas sprite "0"); a token
// that is neither logs an error and never answers. A missing atlas gives null sprites (logged once).
// The stores belong to the world (the run). Main thread only; callbacks run on the frame loop (a
// number or a stored URL at once).
#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/json/JToken.h"

namespace UI {

class AvatarManager {
public:
    using OnAvatar = std::function<void(engine::SpritePtr)>;
    static constexpr const char* kAtlas = "Avatars";

    static void GetAvatar(const QuibPlugin::Data::Json::JTokenPtr& urlOrNum, OnAvatar onDone, bool keep = false);
    // The stored sprite of `url` (kept first, then cleanable), or null.
    static engine::SpritePtr TryGetAvatar(const std::string& url);
    // The default avatar at once, then `urlOrNum` when it arrives and the image still exists.
    static void SetAvatarForImage(engine::Image* image, const QuibPlugin::Data::Json::JTokenPtr& urlOrNum,
                                  std::function<void()> onDone = {}, bool keep = false);
    static void cleanAvatars();
    static size_t storedCount();
};

}  // namespace UI
