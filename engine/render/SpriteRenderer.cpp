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

void SpriteRenderer::RefreshWorld() const {
    Transform* t = transform();
    const LookKey look{sprite_.get(), color_, size_, drawMode_, flipX_, flipY_};
    const bool sameLook = worldValid_ && look == look_;
    if (sameLook && t->changeCount() == worldChange_) return;
    // Read the matrix first: it re-arms the change count for the next move.
    const Matrix4x4& world = t->localToWorldMatrix();
    worldChange_ = t->changeCount();
    if (!sameLook) {
        look_ = look;
        worldValid_ = true;
        boundsRect_ = LocalRect();
        if (flipX_) boundsRect_.x = -boundsRect_.xMax();
        if (flipY_) boundsRect_.y = -boundsRect_.yMax();
        worldMesh_.Clear();
        if (sprite_) {
            const Rect local = LocalRect();
            switch (drawMode_) {
                case SpriteDrawMode::Simple: MeshBuilder::AddSimple(worldMesh_, local, sprite_->frame(), color_); break;
                case SpriteDrawMode::Sliced:
                    MeshBuilder::AddSliced(worldMesh_, local, sprite_->frame(), color_, sprite_->pixelsPerUnit());
                    break;
                case SpriteDrawMode::Tiled:
                    MeshBuilder::AddTiled(worldMesh_, local, sprite_->frame(), color_, sprite_->pixelsPerUnit());
                    break;
            }
            const float fx = flipX_ ? -1.0f : 1.0f;
            const float fy = flipY_ ? -1.0f : 1.0f;
            for (Vertex& v : worldMesh_.vertices) v.position = {v.position.x * fx, v.position.y * fy};
        }
        worldPositions_.resize(worldMesh_.vertices.size());
    }

    const size_t n = worldMesh_.vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = worldMesh_.vertices[i].position;
        worldPositions_[i] = world.MultiplyPoint({p.x, p.y, 0});
    }
    // An unflipped simple quad's corners are the bounds' corners, the same numbers: reuse them
    // (bounds corner order: min, +x, +y, max; the quad's: min, +y, max, +x).
    if (drawMode_ == SpriteDrawMode::Simple && !flipX_ && !flipY_ && n == 4) {
        worldBounds_ = Bounds(worldPositions_[0], Vector3::zero());
        worldBounds_.Encapsulate(worldPositions_[3]);
        worldBounds_.Encapsulate(worldPositions_[1]);
        worldBounds_.Encapsulate(worldPositions_[2]);
        return;
    }
    const Rect& r = boundsRect_;
    worldBounds_ = Bounds(world.MultiplyPoint({r.x, r.y, 0}), Vector3::zero());
    worldBounds_.Encapsulate(world.MultiplyPoint({r.xMax(), r.y, 0}));
    worldBounds_.Encapsulate(world.MultiplyPoint({r.x, r.yMax(), 0}));
    worldBounds_.Encapsulate(world.MultiplyPoint({r.xMax(), r.yMax(), 0}));
}

Bounds SpriteRenderer::ComputeBounds() const {
    RefreshWorld();
    return worldBounds_;
}

void SpriteRenderer::AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) {
    if (!sprite_) return;
    RefreshWorld();
    const size_t base = out.vertices.size(), n = worldMesh_.vertices.size();
    out.vertices.resize(base + n);
    Vertex* dst = out.vertices.data() + base;
    for (size_t i = 0; i < n; ++i) {
        dst[i] = worldMesh_.vertices[i];
        const Vector3 p = worldToDevice.MultiplyPoint(worldPositions_[i]);
        dst[i].position = {p.x, p.y};
    }
    const size_t ibase = out.indices.size(), ni = worldMesh_.indices.size();
    out.indices.resize(ibase + ni);
    int* idx = out.indices.data() + ibase;
    const int offset = static_cast<int>(base);
    for (size_t i = 0; i < ni; ++i) idx[i] = offset + worldMesh_.indices[i];
}

}  // namespace engine
