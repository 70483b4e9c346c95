/*
 * Keeps a quad's mesh and material in step with its size, colour, texture and transparency. The
 * setters record a value and raise _needUpdate; LateUpdate then rebuilds once, however many values
 * changed in the frame. Start makes the material and mesh, so a change made before it stays
 * marked: LateUpdate returns early while there is no mesh.
 */
#include "battle/effects/PotSprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace QuibPlugin {

void PotSprite::SetTexture(std::shared_ptr<engine::Texture2D> texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    _needUpdate = true;
}

void PotSprite::SetSize(engine::Vector2 size) {
    if (size == _size) return;
    _size = size;
    _needUpdate = true;
}

void PotSprite::SetTransparent(bool transparent) {
    if (transparent == _transparent) return;
    _transparent = transparent;
    _needUpdate = true;
}

std::string_view PotSprite::ShaderName() const {
    return _transparent ? engine::Material::TransparentShader : engine::Material::OpaqueShader;
}

void PotSprite::Start() {
    _material = std::make_shared<engine::Material>(ShaderName());
    gameObject()->GetOrAddComponent<engine::MeshRenderer>()->SetSharedMaterial(_material);
    mesh = std::make_shared<engine::Mesh>();
    gameObject()->GetOrAddComponent<engine::MeshFilter>()->SetMesh(mesh);
    FillQuad();
    // FillQuad covers only the mesh; the mark makes LateUpdate give the new material its texture.
    _needUpdate = true;
}

void PotSprite::FillQuad() {
    const float w = _size.x / PixelsPerUnit;
    const float h = _size.y / PixelsPerUnit;
    vertices.resize(4);
    // Bottom-left, top-left, top-right, bottom-right: the order that uv and triangles rely on. A
    // _size of 100 x 100 gives w = h = 1 and corners at ±0.5.
    vertices[0] = {-w / 2, -h / 2, 0};
    vertices[1] = {-w / 2, h / 2, 0};
    vertices[2] = {w / 2, h / 2, 0};
    vertices[3] = {w / 2, -h / 2, 0};
    colors.assign(4, Color);
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->SetUV(uv);
    mesh->SetColors(colors);
}

void PotSprite::LateUpdate() {
    if (!_needUpdate || !mesh) return;
    FillQuad();
    // The renderer's current material: its own copy once something asked for one (a UVMove that
    // scrolls only this quad), so the texture lands on what is drawn.
    if (auto* renderer = GetComponent<engine::MeshRenderer>(); renderer != nullptr && renderer->sharedMaterial())
        _material = renderer->sharedMaterial();
    if (_material) {
        _material->SetShader(ShaderName());
        _material->SetMainTexture(_texture ? _texture->texture() : nullptr);
    }
    _needUpdate = false;
}

}  // namespace QuibPlugin
