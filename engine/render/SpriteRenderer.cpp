#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

SpriteRenderer::SpriteRenderer() = default;

Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_->localRect();
    const Vector2 p = sprite_->normalizedPivot();
    return {-p.x * size_.x, -p.y * size_.y, size_.x, size_.y};
}

Bounds SpriteRenderer::ComputeBounds() const {
    Rect r = LocalRect();
    if (flipX_) r.x = -r.xMax();
    if (flipY_) r.y = -r.yMax();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Bounds b(m.MultiplyPoint({r.x, r.y, 0}), Vector3::zero());
    b.Encapsulate(m.MultiplyPoint({r.xMax(), r.y, 0}));
    b.Encapsulate(m.MultiplyPoint({r.x, r.yMax(), 0}));
    b.Encapsulate(m.MultiplyPoint({r.xMax(), r.yMax(), 0}));
    return b;
}

void SpriteRenderer::AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) {
    if (!sprite_) return;
    const std::size_t first = out.vertices.size();
    const Rect r = LocalRect();
    switch (drawMode_) {
        case SpriteDrawMode::Simple: MeshBuilder::AddSimple(out, r, sprite_->frame(), color_); break;
        case SpriteDrawMode::Sliced:
            MeshBuilder::AddSliced(out, r, sprite_->frame(), color_, sprite_->pixelsPerUnit());
            break;
        case SpriteDrawMode::Tiled:
            MeshBuilder::AddTiled(out, r, sprite_->frame(), color_, sprite_->pixelsPerUnit());
            break;
    }
    Matrix4x4 local = transform()->localToWorldMatrix();
    if (flipX_ || flipY_) {
        Matrix4x4 flip;
        flip.at(0, 0) = flipX_ ? -1.0f : 1.0f;
        flip.at(1, 1) = flipY_ ? -1.0f : 1.0f;
        local = local * flip;
    }
    MeshBuilder::TransformVertices(out, first, worldToDevice * local);
}

}  // namespace engine
