#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"

#include <cstring>

namespace engine {

SpriteRenderer::SpriteRenderer() = default;

Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_->localRect();
    const Vector2 p = sprite_->normalizedPivot();
    return {-p.x * size_.x, -p.y * size_.y, size_.x, size_.y};
}

void SpriteRenderer::RefreshWorld() const {
    const Transform* t = transform();
    if (!lookChanged_ && t == worldTransform_ && t->changeCount() == worldChange_) return;
    // Read the matrix first: it re-arms the change count for the next move.
    const Matrix4x4& world = t->localToWorldMatrix();
    worldTransform_ = t;
    worldChange_ = t->changeCount();
    deviceValid_ = false;
    if (lookChanged_) {
        lookChanged_ = false;
        boundsRect_ = LocalRect();
        if (flipX_) boundsRect_.x = -boundsRect_.xMax();
        if (flipY_) boundsRect_.y = -boundsRect_.yMax();
        localMesh_.Clear();
        if (sprite_) {
            const Rect local = LocalRect();
            switch (drawMode_) {
                case SpriteDrawMode::Simple: MeshBuilder::AddSimple(localMesh_, local, sprite_->frame(), color_); break;
                case SpriteDrawMode::Sliced:
                    MeshBuilder::AddSliced(localMesh_, local, sprite_->frame(), color_, sprite_->pixelsPerUnit());
                    break;
                case SpriteDrawMode::Tiled:
                    MeshBuilder::AddTiled(localMesh_, local, sprite_->frame(), color_, sprite_->pixelsPerUnit());
                    break;
            }
            const float fx = flipX_ ? -1.0f : 1.0f;
            const float fy = flipY_ ? -1.0f : 1.0f;
            for (Vertex& v : localMesh_.vertices) v.position = {v.position.x * fx, v.position.y * fy};
        }
        worldPositions_.resize(localMesh_.vertices.size());
        // Colour and uv as built; the positions are mapped when drawn.
        deviceVertices_ = localMesh_.vertices;
    }

    const size_t n = localMesh_.vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = localMesh_.vertices[i].position;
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
    const size_t n = deviceVertices_.size();
    // The same bits give the same products: a camera that did not move maps nothing again.
    if (!deviceValid_ || std::memcmp(deviceMatrix_.m, worldToDevice.m, sizeof deviceMatrix_.m) != 0) {
        for (size_t i = 0; i < n; ++i) {
            const Vector3 p = worldToDevice.MultiplyPoint(worldPositions_[i]);
            deviceVertices_[i].position = {p.x, p.y};
        }
        deviceMatrix_ = worldToDevice;
        deviceValid_ = true;
    }
    // Appended by copy: growing by resize would first fill the new room with default vertices.
    const int offset = static_cast<int>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), deviceVertices_.begin(), deviceVertices_.end());
    const size_t ibase = out.indices.size();
    out.indices.insert(out.indices.end(), localMesh_.indices.begin(), localMesh_.indices.end());
    if (offset != 0)
        for (size_t i = ibase, ni = out.indices.size(); i < ni; ++i) out.indices[i] += offset;
}

}  // namespace engine
