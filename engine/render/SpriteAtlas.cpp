/*
 * Turns a JSON description and one texture into a set of named sprites. LoadFrom reads the
 * description and then the image, and passes both to FromJson, which validates entries one at a
 * time and builds the accepted ones with Sprite::Create. The constructor then indexes the finished
 * list by name for GetSprite, so sprites must carry their names before the atlas is made.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/assets/ResourceSystem.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

// A missing value counts as success, so a required key needs its own null test in the caller, as
// "rect" has.
bool ReadFloats(const json::JsonValue* v, float* out, int n) {
    if (v == nullptr) return true;  // optional: keep the default
    if (!v->IsArray() || static_cast<int>(v->size()) != n) return false;
    for (int i = 0; i < n; ++i)
        if (!(*v)[static_cast<size_t>(i)].IsNumber()) return false;
    for (int i = 0; i < n; ++i) out[i] = (*v)[static_cast<size_t>(i)].AsFloat();
    return true;
}

}  // namespace

// The map holds positions in sprites_, and emplace keeps the first of two equal names. The entries
// must not be null, and renaming a sprite afterwards does not update the index.
SpriteAtlas::SpriteAtlas(TexturePtr texture, std::vector<SpritePtr> sprites)
    : texture_(std::move(texture)), sprites_(std::move(sprites)) {
    for (std::size_t i = 0; i < sprites_.size(); ++i) byName_.emplace(sprites_[i]->name(), i);
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : sprites_[it->second];
}

// Only a missing texture or an unusable document gives null. Faulty entries are skipped, so an
// atlas may end up with few sprites or none.
std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(const std::string& jsonText, TexturePtr texture,
                                                   std::string_view path, std::string_view displayName) {
    if (!texture) return nullptr;
    json::ParseError err;
    auto doc = json::Parse(jsonText, &err);
    if (!doc) {
        Log::Error("render", "{}: {}", displayName, err.Describe());
        return nullptr;
    }
    const json::JsonValue* list = doc->Find("sprites");
    if (!doc->IsObject() || list == nullptr || !list->IsArray()) {
        Log::Error("render", "{}: an atlas needs a \"sprites\" array", displayName);
        return nullptr;
    }
    float atlasPpu = 100.0f;
    if (const auto* v = doc->Find("pixelsPerUnit")) {
        if (v->IsNumber() && v->AsFloat() > 0) atlasPpu = v->AsFloat();
        else Log::Error("render", "{}: \"pixelsPerUnit\" must be a positive number; using 100", displayName);
    }
    // The height also flips the rects: in a 256 pixel high image, [0, 16, 32, 64] measured from
    // the top gets the bottom-left y 256 - 16 - 64 = 176.
    const float th = static_cast<float>(texture->Height());
    const float tw = static_cast<float>(texture->Width());
    std::vector<SpritePtr> sprites;
    std::vector<std::string> names;
    sprites.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json::JsonValue& e = (*list)[i];
        const json::JsonValue* name = e.Find("name");
        // A numeric name is taken as its text; any other kind of value counts as no name.
        std::string label = name && (name->IsString() || name->IsNumber())
                                ? (name->IsString() ? name->AsString() : name->NumberText())
                                : std::string();
        if (label.empty()) {
            Log::Error("render", "{}: sprite #{} has no name; left out", displayName, i);
            continue;
        }
        float r[4] = {0, 0, 0, 0};
        float pivot[2] = {0.5f, 0.5f};
        float border[4] = {0, 0, 0, 0};
        // Starts from the atlas-wide scale. A bad value on a sprite drops that entry, while a bad
        // atlas-wide value falls back to 100.
        float ppu = atlasPpu;
        const json::JsonValue* rect = e.Find("rect");
        bool ok = rect != nullptr && ReadFloats(rect, r, 4) && ReadFloats(e.Find("pivot"), pivot, 2) &&
                  ReadFloats(e.Find("border"), border, 4);
        if (const auto* v = e.Find("pixelsPerUnit")) {
            if (v->IsNumber() && v->AsFloat() > 0) ppu = v->AsFloat();
            else ok = false;
        }
        if (!ok) {
            Log::Error("render", "{}: sprite \"{}\": expected \"rect\": [x, y, w, h] and optional \"pivot\", "
                                 "\"border\", \"pixelsPerUnit\"; left out", displayName, label);
            continue;
        }
        // Stricter than Sprite::Create, which would cut the rect: here y = 60 with height 8 in a
        // 64 pixel high image reaches 68, and the entry is left out.
        if (r[2] <= 0 || r[3] <= 0 || r[0] < 0 || r[1] < 0 || r[0] + r[2] > tw || r[1] + r[3] > th) {
            Log::Error("render", "{}: sprite \"{}\": rect [{}, {}, {}, {}] is empty or outside the {}x{} image; left out",
                       displayName, label, r[0], r[1], r[2], r[3], texture->Width(), texture->Height());
            continue;
        }
        // Only accepted names are in the list, so an entry rejected earlier does not block a later
        // one with the same name.
        if (std::find(names.begin(), names.end(), label) != names.end()) {
            Log::Error("render", "{}: sprite \"{}\" appears twice; the first is kept", displayName, label);
            continue;
        }
        // The file counts rows from the top; sprites count them from the bottom.
        auto sprite = Sprite::Create(texture, {r[0], th - r[1] - r[3], r[2], r[3]}, {pivot[0], pivot[1]}, ppu,
                                     {border[0], border[1], border[2], border[3]});
        if (!sprite) continue;
        sprite->SetName(label);
        // This is the path that the sprite codec writes and later splits at the first '#' to find
        // the sprite again.
        sprite->SetPath(std::string(path) + "#" + label);
        names.push_back(label);
        sprites.push_back(std::move(sprite));
    }
    return std::make_shared<SpriteAtlas>(std::move(texture), std::move(sprites));
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFrom(const LoadRequest& request) {
    std::filesystem::path desc(request.filePath);
    desc.replace_extension(".atlas.json");
    // Carries the same asset path but points at the description, whose file path is also the
    // display name, so FromJson's errors name the JSON file.
    LoadRequest descRequest{request.path, desc.string(), ".json", desc.string()};
    std::error_code ec;
    if (!std::filesystem::exists(desc, ec)) {
        Log::Error("render", "{}: no atlas description {}", request.displayName, desc.string());
        return nullptr;
    }
    std::string text;
    // The description is read before the image, so a failure here costs no texture load.
    if (!descRequest.ReadAll(text)) return nullptr;
    auto image = Texture2D::LoadFrom(request);
    if (!image) return nullptr;
    // The prefix of the sprites' paths is the asset path, not the file path.
    return FromJson(text, image->texture(), request.path, descRequest.displayName);
}

}  // namespace engine
