#pragma once
// SpriteRenderer: draws a Sprite at its object's transform, tinted by `color`, optionally mirrored
// around the pivot, at its natural size (Simple) or stretched to `size` in world units with its
// borders kept (Sliced) or repeated (Tiled). A component owned by its GameObject; setters may be
// called at any time, the next frame draws the new values.
#include "engine/render/Animator.h"
#include "engine/render/EnumCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };
struct SpriteDrawModeNames {
    static constexpr std::array<std::string_view, 3> values{"Simple", "Sliced", "Tiled"};
};
// "drawMode": "Sliced" (or 1) in data files.
template <>
struct FieldCodec<SpriteDrawMode> : NamedEnumFieldCodec<SpriteDrawMode, SpriteDrawModeNames> {};

class SpriteRenderer : public Renderer, public AnimatedGraphic {
public:
    SpriteRenderer();

    SpritePtr sprite() const { return sprite_; }
    void SetSprite(SpritePtr s) {
        if (s.get() != sprite_.get()) lookChanged_ = true;
        sprite_ = std::move(s);
    }
    Color color() const { return color_; }
    void SetColor(Color c) {
        if (!(c == color_)) lookChanged_ = true;
        color_ = c;
    }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v) {
        if (v != flipX_) lookChanged_ = true;
        flipX_ = v;
    }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v) {
        if (v != flipY_) lookChanged_ = true;
        flipY_ = v;
    }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode m) {
        if (m != drawMode_) lookChanged_ = true;
        drawMode_ = m;
    }
    // The drawn size in world units for Sliced and Tiled (Simple uses the sprite's own size).
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) {
        if (!(s == size_)) lookChanged_ = true;
        size_ = s;
    }

    // The local rectangle it covers (world units, around the pivot), before flips and the transform.
    Rect LocalRect() const;

    bool HasGeometry() const override { return sprite_ != nullptr; }
    Bounds ComputeBounds() const override;
    const Texture* MainTexture() const override { return sprite_ ? sprite_->texture().get() : nullptr; }
    void AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) override;

    // AnimatedGraphic
    void SetAnimatedSprite(const SpritePtr& s) override { SetSprite(s); }
    Color animatedColor() const override { return color_; }
    void SetAnimatedColor(Color c) override { SetColor(c); }

private:
    // The mesh (local positions, uv and colour) is rebuilt only when what it draws changed (the
    // setters note a change: a colour set to the value it has changes nothing); the world positions
    // and bounds when the object (or a parent) moved, which for bullets is every frame; the device
    // vertices when either of those changed or the camera's matrix differs from the last one they
    // were mapped by. Drawing a sprite that did not move is then a copy.
    void RefreshWorld(const Transform* t) const;

    mutable bool lookChanged_ = true;
    mutable bool deviceValid_ = false;
    mutable const Transform* worldTransform_ = nullptr;  // what worldChange_ counts; null: never mapped
    mutable uint32_t worldChange_ = 0;
    mutable Rect boundsRect_;  // the local rect with the flips applied
    mutable Bounds worldBounds_;
    mutable std::vector<Vector3> worldPositions_;
    mutable MeshData localMesh_;
    mutable std::vector<Vertex> deviceVertices_;  // the mesh's vertices in device pixels
    uint64_t deviceRows_[4] = {};                 // the x and y rows of the camera matrix they were mapped by
    mutable std::vector<int> deviceIndices_;      // the mesh's indices plus deviceOffset_
    mutable int deviceOffset_ = -1;
    SpritePtr sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
};

}  // namespace engine
