#pragma once
// Sprite: a rectangle of a texture with a pivot, a scale (pixels per world unit) and slicing
// borders. Shared and immutable once made; made by Sprite::Create, by the sprite loader (a .png plus
// an optional <path>.sprite.json) or by a SpriteAtlas. Main thread only.
//
// Units: rect() is in texture pixels with its origin at the texture's bottom-left corner (y up);
// pivot() in pixels from the rect's bottom-left corner; bounds() in world units around the pivot.
//
// Paths: "Planes/Plane1" is a single sprite (Planes/Plane1.png); "Atlas/UpPlane#12" is sprite "12"
// of the atlas "Atlas/UpPlane" (Atlas/UpPlane.png + Atlas/UpPlane.atlas.json). Sprite::Load and
// sprite fields of templates (FieldCodec below) understand both.
//
// <path>.sprite.json: {"pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [left, bottom, right, top]}
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct LoadRequest;

class Sprite : public Asset {
public:
    // A sprite over `rect` (pixels, bottom-left origin) of `texture`; `pivot` normalised in the rect.
    // A rect reaching outside the texture is cut to it and a pixelsPerUnit <= 0 becomes 100 (both
    // logged). Null (logged) without a texture or with an empty rect.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Borders border = {});

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    const TexturePtr& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Rect textureRect() const { return rect_; }
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    Vector2 normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Borders border() const { return frame_.border; }
    // Local bounds in world units (the pivot at the origin).
    Bounds bounds() const;
    // The local rectangle (world units, y up) that the sprite covers at its natural size.
    Rect localRect() const;
    // What the mesh builders take: texture coordinates, pixel size and borders.
    const SpriteFrame& frame() const { return frame_; }

    // A sprite by path, with the "Atlas#name" form; null with one error line when missing.
    static std::shared_ptr<Sprite> Load(std::string_view path);
    // The loader of single sprites (.png plus optional .sprite.json).
    static std::shared_ptr<Sprite> LoadFrom(const LoadRequest& request);

    // Reads the optional sprite description next to a .png; false (logged) when it is malformed, in
    // which case the outputs keep what they held.
    static bool ReadDescription(const std::string& jsonText, std::string_view displayName, Vector2& pivot,
                                float& pixelsPerUnit, Borders& border);

    Sprite(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Borders border);

private:
    TexturePtr texture_;
    std::string name_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    SpriteFrame frame_;
};

using SpritePtr = std::shared_ptr<Sprite>;

// Sprite fields in templates: a resource path, "Atlas#name" for a sprite of an atlas, or null.
template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static bool Read(const json::JsonValue& v, std::shared_ptr<Sprite>& out, BindContext& c);
    static json::JsonValue Write(const std::shared_ptr<Sprite>& v) {
        return v ? json::JsonValue(v->path()) : json::JsonValue();
    }
    static bool Parse(std::string_view t, std::shared_ptr<Sprite>& out, BindContext& c) {
        return Read(json::JsonValue(t), out, c);
    }
};

}  // namespace engine
