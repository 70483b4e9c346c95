#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cstring>

namespace engine {

SpriteRenderer::SpriteRenderer() = default;

Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_->localRect();
    const Vector2 p = sprite_->normalizedPivot();
    return {-p.x * size_.x, -p.y * size_.y, size_.x, size_.y};
}

namespace {

// The rows of a matrix that give a point's x and y, as bits: equal bits map every point the same.
void XYRows(const Matrix4x4& m, uint64_t (&out)[4]) {
    for (int c = 0; c < 4; ++c) std::memcpy(&out[c], m.m + c * 4, sizeof(uint64_t));
}

}  // namespace

void SpriteRenderer::RefreshWorld(const Transform* t) const {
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
        deviceIndices_.clear();
        deviceOffset_ = -1;
    }

    const size_t n = localMesh_.vertices.size();
    const Vertex* local = localMesh_.vertices.data();
    Vector3* out = worldPositions_.data();
    // A simple quad's corners are the bounds' corners (the common case, written out).
    if (drawMode_ == SpriteDrawMode::Simple && n == 4) {
        const Vector3 p0 = world.MultiplyPoint({local[0].position.x, local[0].position.y, 0});
        const Vector3 p1 = world.MultiplyPoint({local[1].position.x, local[1].position.y, 0});
        const Vector3 p2 = world.MultiplyPoint({local[2].position.x, local[2].position.y, 0});
        const Vector3 p3 = world.MultiplyPoint({local[3].position.x, local[3].position.y, 0});
        out[0] = p0;
        out[1] = p1;
        out[2] = p2;
        out[3] = p3;
        const Vector3 mn{std::min(std::min(p0.x, p1.x), std::min(p2.x, p3.x)),
                         std::min(std::min(p0.y, p1.y), std::min(p2.y, p3.y)),
                         std::min(std::min(p0.z, p1.z), std::min(p2.z, p3.z))};
        const Vector3 mx{std::max(std::max(p0.x, p1.x), std::max(p2.x, p3.x)),
                         std::max(std::max(p0.y, p1.y), std::max(p2.y, p3.y)),
                         std::max(std::max(p0.z, p1.z), std::max(p2.z, p3.z))};
        worldBounds_ = Bounds::MinMax(mn, mx);
        return;
    }
    for (size_t i = 0; i < n; ++i) out[i] = world.MultiplyPoint({local[i].position.x, local[i].position.y, 0});
    const Rect& r = boundsRect_;
    worldBounds_ = Bounds(world.MultiplyPoint({r.x, r.y, 0}), Vector3::zero());
    worldBounds_.Encapsulate(world.MultiplyPoint({r.xMax(), r.y, 0}));
    worldBounds_.Encapsulate(world.MultiplyPoint({r.x, r.yMax(), 0}));
    worldBounds_.Encapsulate(world.MultiplyPoint({r.xMax(), r.yMax(), 0}));
}

Bounds SpriteRenderer::ComputeBounds() const {
    const Transform* t = gameObject()->transform();
    if (lookChanged_ || t != worldTransform_ || t->changeCount() != worldChange_) RefreshWorld(t);
    return worldBounds_;
}

void SpriteRenderer::AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) {
    if (!sprite_) return;
    const Transform* t = gameObject()->transform();
    if (lookChanged_ || t != worldTransform_ || t->changeCount() != worldChange_) RefreshWorld(t);
    const size_t n = deviceVertices_.size();
    // The same bits give the same products: a camera that did not move maps nothing again.
    uint64_t rows[4];
    XYRows(worldToDevice, rows);
    if (!deviceValid_ || ((rows[0] ^ deviceRows_[0]) | (rows[1] ^ deviceRows_[1]) | (rows[2] ^ deviceRows_[2]) |
                          (rows[3] ^ deviceRows_[3])) != 0) {
        for (size_t i = 0; i < n; ++i) {
            const Vector3 p = worldToDevice.MultiplyPoint(worldPositions_[i]);
            deviceVertices_[i].position = {p.x, p.y};
        }
        std::memcpy(deviceRows_, rows, sizeof rows);
        deviceValid_ = true;
    }
    // Appended by copy (growing by resize would first fill the new room with defaults). The indices
    // are kept with the batch offset they last had: a sprite usually lands where it did last frame.
    const int offset = static_cast<int>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), deviceVertices_.begin(), deviceVertices_.end());
    const size_t ni = localMesh_.indices.size();
    if (offset != deviceOffset_ || deviceIndices_.size() != ni) {
        deviceIndices_.resize(ni);
        for (size_t i = 0; i < ni; ++i) deviceIndices_[i] = offset + localMesh_.indices[i];
        deviceOffset_ = offset;
    }
    out.indices.insert(out.indices.end(), deviceIndices_.begin(), deviceIndices_.end());
}

}  // namespace engine
