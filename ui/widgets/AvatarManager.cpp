/*
 * Turns a number or a URL into an avatar sprite. GetAvatar answers numbers from the atlas and
 * known URLs from the store; other URLs are downloaded, decoded through a temporary file, stored
 * and then delivered. SetAvatarForImage builds on it, showing the default sprite until the answer
 * comes. Both sprite maps live in one AvatarStore service of the current world, so the static
 * methods share them.
 */
#include "ui/widgets/AvatarManager.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/Application.h"
#include "engine/assets/ResourceSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "foundation/http/HttpManager.h"
#include "foundation/update/ResManager.h"
#include "foundation/update/UResources.h"

namespace UI {

namespace {
constexpr std::string_view kCat = "ui";

// Sprites keyed by URL. Atlas sprites and failed downloads are not put in here.
struct AvatarStore {
    std::map<std::string, engine::SpritePtr> keepAvatars;
    std::map<std::string, engine::SpritePtr> cleanableAvatars;
    bool atlasMissingLogged = false;
};
// Looked up on each call, so the result follows whichever world is current.
AvatarStore& Store() { return engine::World::Current()->Service<AvatarStore>(); }

engine::SpritePtr AtlasSprite(int n) {
    std::shared_ptr<engine::SpriteAtlas> atlas = UResources::Load<engine::SpriteAtlas>(AvatarManager::kAtlas);
    if (!atlas) {
        AvatarStore& s = Store();
        // The flag silences repeats, since a missing atlas would otherwise be reported for each
        // avatar asked for.
        if (!s.atlasMissingLogged) engine::Log::Warning(kCat, "the avatar atlas \"Avatars\" is not in the resources");
        s.atlasMissingLogged = true;
        return nullptr;
    }
    return atlas->GetSprite(std::to_string(n));
}

// The picture in `bytes` as a sprite over the whole texture, pivot in the middle; null when it is no image.
engine::SpritePtr SpriteFromBytes(const std::string& url, const std::string& bytes) {
    namespace fs = std::filesystem;
    // The texture loader is given a file path, so the downloaded bytes go to disk first. The file
    // is named from the URL and removed again after loading; the lasting copy is the sprite in the
    // store.
    const std::string dir = engine::Application::persistentDataPath() + "/AvatarCache/";
    std::error_code ec;
    fs::create_directories(dir, ec);
    const std::string file = ResManager::UrlCacheFile(dir, url) + ".png";
    // The stream is a temporary: it closes at the end of this statement, so the bytes are flushed
    // before the loader opens the file.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    engine::LoadRequest request{url, file, ".png", url};
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::LoadFrom(request);
    // Removed before the texture is checked, so a picture that fails to decode leaves no file
    // behind.
    fs::remove(file, ec);
    if (!texture || !texture->texture()) return nullptr;
    return engine::Sprite::Create(texture->texture(),
                                  engine::Rect(0, 0, static_cast<float>(texture->width()),
                                               static_cast<float>(texture->height())),
                                  {0.5f, 0.5f});
}
}  // namespace

engine::SpritePtr AvatarManager::TryGetAvatar(const std::string& url) {
    AvatarStore& s = Store();
    if (auto it = s.keepAvatars.find(url); it != s.keepAvatars.end()) return it->second;
    if (auto it = s.cleanableAvatars.find(url); it != s.cleanableAvatars.end()) return it->second;
    return nullptr;
}

void AvatarManager::GetAvatar(const QuibPlugin::Data::Json::JTokenPtr& urlOrNum, OnAvatar onDone, bool keep) {
    if (urlOrNum && urlOrNum->IsNumber()) {
        if (onDone) onDone(AtlasSprite(urlOrNum->OptInt(0)));
        return;
    }
    if (!urlOrNum || !urlOrNum->IsString()) {
        // onDone is not called on this path, so a caller must not wait for it after passing a null
        // or unsupported token.
        engine::Log::Error(kCat, "参数只能是整数或url:{}", urlOrNum ? urlOrNum->ToString() : std::string("null"));
        return;
    }
    const std::string url = urlOrNum->OptString("");
    if (engine::SpritePtr stored = TryGetAvatar(url)) {
        if (onDone) onDone(stored);
        return;
    }
    // The lambda owns copies of url and keep and takes over onDone, because the answer can come
    // after this call has returned.
    QuibPlugin::Http::HttpManager::SimpleGet(url, [url, keep, onDone = std::move(onDone)](
                                                      const QuibPlugin::Http::HttpError& error,
                                                      const engine::net::WebRequest& www) {
        // On an error the body is not decoded at all. A null sprite below therefore means either a
        // failed request or bytes that are no image, and the warning tells which.
        engine::SpritePtr sprite = error ? nullptr : SpriteFromBytes(url, www.bytes());
        if (!sprite) {
            engine::Log::Warning(kCat, "avatar {} not loaded: {}", url, error ? *error : std::string("not an image"));
            // The default goes to the caller but not into the store, so a later request for this
            // URL tries the download again.
            if (onDone) onDone(AtlasSprite(0));
            return;
        }
        AvatarStore& s = Store();
        (keep ? s.keepAvatars : s.cleanableAvatars)[url] = sprite;
        if (onDone) onDone(sprite);
    });
}

void AvatarManager::SetAvatarForImage(engine::Image* image, const QuibPlugin::Data::Json::JTokenPtr& urlOrNum,
                                      std::function<void()> onDone, bool keep) {
    if (!image) return;
    // Set before the request, since a stored URL or a number may answer inside GetAvatar and must
    // not be overwritten. It also stays in place when the token is refused.
    image->SetSprite(AtlasSprite(0));
    engine::Ref<engine::Image> target(image);
    GetAvatar(urlOrNum, [target, onDone = std::move(onDone)](engine::SpritePtr sprite) {
        engine::Image* img = target.get();
        // With the image gone there is nothing to show, and onDone is skipped as well.
        if (!img) return;
        img->SetSprite(std::move(sprite));
        if (onDone) onDone();
    }, keep);
}

// Kept sprites stay. A URL dropped here is downloaded again when next asked for.
void AvatarManager::cleanAvatars() { Store().cleanableAvatars.clear(); }

size_t AvatarManager::storedCount() {
    AvatarStore& s = Store();
    // A URL present in both maps counts twice.
    return s.keepAvatars.size() + s.cleanableAvatars.size();
}

}  // namespace UI
