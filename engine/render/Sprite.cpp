/*
 * Makes sprites out of a texture and a pixel rectangle, and resolves the paths that name them.
 * Creation passes through Create, which checks and adjusts its arguments before the constructor
 * derives the texture coordinates. LoadFrom hands it a whole image with the values of an optional
 * description. Load and the template codec split a path at '#' and ask either for a single sprite
 * or for an atlas, and a lookup that finds nothing ends in a null sprite.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlasManager.h"

#include "engine/assets/ResourceSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Checks the length and each element before writing, so `out` is untouched on false. The length
// must match exactly: with n = 2, both [0.5] and [0.5, 0.5, 0] fail.
bool ReadFloats(const json::JsonValue& v, float* out, int n) {
    if (!v.IsArray() || static_cast<int>(v.size()) != n) return false;
    for (int i = 0; i < n; ++i) {
        if (!v[static_cast<size_t>(i)].IsNumber()) return false;
    }
    for (int i = 0; i < n; ++i) out[i] = v[static_cast<size_t>(i)].AsFloat();
    return true;
}

bool ReadTextFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = std::move(ss).str();
    return !in.bad();
}

}  // namespace

// Needs a non-null texture and a non-zero pixelsPerUnit, which Create ensures. The body reads
// texture_ because the parameter has already been moved from.
Sprite::Sprite(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Borders border)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
    const float tw = static_cast<float>(texture_->Width());
    const float th = static_cast<float>(texture_->Height());
    // Textures are stored top row first: v grows downward while rect.y grows upward.
    frame_.uvMin = {rect_.x / tw, 1.0f - rect_.y / th};
    // For a 100x200 texture and rect (10, 20, 30, 40), uvMin is (0.1, 0.9) and uvMax is (0.4,
    // 0.7): "min" means the rect's bottom-left corner, so its v is the larger one.
    frame_.uvMax = {(rect_.x + rect_.width) / tw, 1.0f - (rect_.y + rect_.height) / th};
    frame_.pixelSize = {rect_.width, rect_.height};
    frame_.border = border;
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Borders border) {
    if (!texture) {
        Log::Error("render", "Sprite::Create without a texture");
        return nullptr;
    }
    const float tw = static_cast<float>(texture->Width());
    const float th = static_cast<float>(texture->Height());
    // Intersects edges rather than sizes: (-10, 0, 50, 50) on a 32x32 texture becomes (0, 0, 32,
    // 32). The pivot stays normalised, so it then refers to the cut rect.
    Rect cut = Rect::MinMax(std::max(rect.xMin(), 0.0f), std::max(rect.yMin(), 0.0f), std::min(rect.xMax(), tw),
                            std::min(rect.yMax(), th));
    // A rect wholly outside comes out negative: x from 40 to 50 on a 32 pixel wide texture gives a
    // width of 32 - 40 = -8.
    if (cut.width <= 0 || cut.height <= 0) {
        Log::Error("render", "Sprite::Create: rect ({}, {}, {}, {}) is empty or outside the {}x{} texture", rect.x,
                   rect.y, rect.width, rect.height, texture->Width(), texture->Height());
        return nullptr;
    }
    if (!(cut == rect))
        Log::Error("render", "Sprite::Create: rect ({}, {}, {}, {}) cut to the {}x{} texture", rect.x, rect.y,
                   rect.width, rect.height, texture->Width(), texture->Height());
    // Written as a negated comparison so that NaN is replaced too; localRect divides by this
    // value.
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Error("render", "Sprite::Create: pixelsPerUnit {} is not positive; using 100", pixelsPerUnit);
        pixelsPerUnit = 100.0f;
    }
    // Borders are limited against the cut size, not the requested one.
    border.left = Mathf::Clamp(border.left, 0.0f, cut.width);
    border.right = Mathf::Clamp(border.right, 0.0f, cut.width);
    border.bottom = Mathf::Clamp(border.bottom, 0.0f, cut.height);
    border.top = Mathf::Clamp(border.top, 0.0f, cut.height);
    return std::make_shared<Sprite>(std::move(texture), cut, pivot, pixelsPerUnit, border);
}

// Moves the pivot to the origin and scales pixels to world units: 200x100 pixels at 100 per unit
// with a centred pivot gives (-1, -0.5, 2, 1).
Rect Sprite::localRect() const {
    const Vector2 p = pivot();
    return {-p.x / pixelsPerUnit_, -p.y / pixelsPerUnit_, rect_.width / pixelsPerUnit_,
            rect_.height / pixelsPerUnit_};
}

// The centre is the origin only for a centred pivot; the depth is zero.
Bounds Sprite::bounds() const {
    const Rect r = localRect();
    const Vector2 c = r.center();
    return Bounds(Vector3(c.x, c.y, 0), Vector3(r.width, r.height, 0));
}

bool Sprite::ReadDescription(const std::string& jsonText, std::string_view displayName, Vector2& pivot,
                             float& pixelsPerUnit, Borders& border) {
    json::ParseError err;
    auto doc = json::Parse(jsonText, &err);
    if (!doc || !doc->IsObject()) {
        Log::Error("render", "{}: not a sprite description: {}", displayName, doc ? "not an object" : err.Describe());
        return false;
    }
    // Parsed values go into copies that are committed together at the end, so one bad key discards
    // the good ones as well. An absent key keeps the caller's value.
    Vector2 p = pivot;
    float ppu = pixelsPerUnit;
    Borders b = border;
    bool ok = true;
    if (const auto* v = doc->Find("pivot"); v && !ReadFloats(*v, &p.x, 2)) ok = false;
    if (const auto* v = doc->Find("pixelsPerUnit")) {
        if (v->IsNumber() && v->AsFloat() > 0) ppu = v->AsFloat();
        else ok = false;
    }
    if (const auto* v = doc->Find("border")) {
        float f[4];
        if (ReadFloats(*v, f, 4)) b = {f[0], f[1], f[2], f[3]};
        else ok = false;
    }
    if (!ok) {
        Log::Error("render", "{}: expected \"pivot\": [x, y], \"pixelsPerUnit\" > 0, \"border\": [l, b, r, t]",
                   displayName);
        return false;
    }
    pivot = p;
    pixelsPerUnit = ppu;
    border = b;
    return true;
}

std::shared_ptr<Sprite> Sprite::LoadFrom(const LoadRequest& request) {
    auto image = Texture2D::LoadFrom(request);
    if (!image) return nullptr;
    Vector2 pivot{0.5f, 0.5f};
    float ppu = 100.0f;
    Borders border;
    std::filesystem::path desc(request.filePath);
    desc.replace_extension(".sprite.json");
    std::error_code ec;
    // The error_code overload does not throw; a check that fails counts as having no description.
    if (std::filesystem::exists(desc, ec)) {
        std::string text;
        if (!ReadTextFile(desc.string(), text))
            Log::Error("render", "{}: cannot read {}", request.displayName, desc.string());
        else
            ReadDescription(text, desc.string(), pivot, ppu, border);  // logs and keeps defaults
    }
    const TexturePtr& tex = image->texture();
    // The sprite covers the full image. Create takes its own reference to the texture, so the
    // texture outlives `image`.
    auto sprite = Create(tex, {0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())}, pivot,
                         ppu, border);
    // "Planes/Plane1" gives the name "Plane1".
    if (sprite) sprite->SetName(std::filesystem::path(request.path).filename().string());
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
    // The first '#' separates atlas from sprite: "Atlas/UpPlane#12" asks the atlas "Atlas/UpPlane"
    // for "12".
    const auto hash = path.find('#');
    if (hash == std::string_view::npos) return Resources::Load<Sprite>(path);
    auto atlas = SpriteAtlasManager::Find(path.substr(0, hash));
    if (!atlas) return nullptr;  // Resources logged it
    auto sprite = atlas->GetSprite(path.substr(hash + 1));
    if (!sprite) Log::Error("render", "sprite \"{}\" not found in atlas \"{}\"", path.substr(hash + 1), path.substr(0, hash));
    return sprite;
}

// False means the value has the wrong kind or the context has no resolver. A path that leads to no
// sprite is reported through the context instead, and still returns true with `out` null.
bool FieldCodec<std::shared_ptr<Sprite>>::Read(const json::JsonValue& v, std::shared_ptr<Sprite>& out,
                                               BindContext& c) {
    if (v.IsNull()) {
        out.reset();
        return true;
    }
    if (!v.IsString()) return false;
    if (!c.resolveAsset) return false;
    const std::string& path = v.AsString();
    const auto hash = path.find('#');
    if (hash == std::string::npos) {
        // The cast also turns an asset of another type into null, which is then reported as not
        // found.
        out = std::dynamic_pointer_cast<Sprite>(c.resolveAsset(path, std::type_index(typeid(Sprite))));
        if (!out) c.Error("sprite \"{}\" not found", path);
        return true;
    }
    const std::string_view tag = std::string_view(path).substr(0, hash);
    // Without a handler the atlas comes from the context's own resolver rather than from Find, so
    // this route does not emit atlasRegistered.
    auto atlas = SpriteAtlasManager::HasHandler()
                     ? SpriteAtlasManager::Find(tag)
                     : std::dynamic_pointer_cast<SpriteAtlas>(c.resolveAsset(tag, std::type_index(typeid(SpriteAtlas))));
    out = atlas ? atlas->GetSprite(std::string_view(path).substr(hash + 1)) : nullptr;
    if (!out) c.Error("sprite \"{}\" not found", path);
    return true;
}

}  // namespace engine
