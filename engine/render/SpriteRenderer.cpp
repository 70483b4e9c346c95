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
    const WorldKey key{sprite_.get(), color_, size_, drawMode_, flipX_, flipY_, t->changeCount()};
    if (worldValid_ && key == worldKey_) return;
    // Read the matrix first: it re-arms the change count for the next move.
    const Matrix4x4& world = t->localToWorldMatrix();
    worldKey_ = key;
    worldKey_.change = t->changeCount();
    worldValid_ = true;

    Rect r = LocalRect();
    if (flipX_) r.x = -r.xMax();
    if (flipY_) r.y = -r.yMax();
    worldBounds_ = Bounds(world.MultiplyPoint({r.x, r.y, 0}), Vector3::zero());
    worldBounds_.Encapsulate(world.MultiplyPoint({r.xMax(), r.y, 0}));
    worldBounds_.Encapsulate(world.MultiplyPoint({r.x, r.yMax(), 0}));
    worldBounds_.Encapsulate(world.MultiplyPoint({r.xMax(), r.yMax(), 0}));

    worldMesh_.Clear();
    worldPositions_.clear();
    if (!sprite_) return;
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
    for (const Vertex& v : worldMesh_.vertices) worldPositions_.push_back(world.MultiplyPoint({v.position.x * fx, v.position.y * fy, 0}));
}

Bounds SpriteRenderer::ComputeBounds() const {
    RefreshWorld();
    return worldBounds_;
}

void SpriteRenderer::AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) {
    if (!sprite_) return;
    RefreshWorld();
    const int base = static_cast<int>(out.vertices.size());
    for (std::size_t i = 0; i < worldMesh_.vertices.size(); ++i) {
        Vertex v = worldMesh_.vertices[i];
        const Vector3 p = worldToDevice.MultiplyPoint(worldPositions_[i]);
        v.position = {p.x, p.y};
        out.vertices.push_back(v);
    }
    for (int i : worldMesh_.indices) out.indices.push_back(base + i);
}

}  // namespace engine
