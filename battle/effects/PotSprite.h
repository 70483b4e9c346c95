#pragma once
// PotSprite: a textured quad built as a mesh, _size pixels across at 100 pixels per unit, centred on
// its object. When it starts it gives the object's mesh renderer (added when missing) a new material
// of the transparent or opaque sprite shader and the object's mesh filter (added when missing) a new
// mesh; late in every frame in which it is marked it rebuilds the quad and sets the material's shader
// and main texture. The Texture, Size and Transparent setters mark it only when the value changes;
// Color is read at the next rebuild. Owned by its object; the material is shared with its renderer
// (UVMove may scroll it).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <vector>

namespace engine {
class RectTransform;
}

namespace QuibPlugin {

class PotSprite : public engine::MonoBehaviour {
public:
    static constexpr float PixelsPerUnit = 100.0f;

    std::shared_ptr<engine::Texture2D> _texture;
    engine::Color Color = engine::Color::white();
    engine::Vector2 _size{100, 100};
    bool _transparent = false;
    bool _needUpdate = false;
    engine::MeshPtr mesh;
    std::vector<engine::Vector3> vertices = std::vector<engine::Vector3>(4);
    std::vector<int> triangles{0, 1, 2, 2, 3, 0};
    std::vector<engine::Color> colors = std::vector<engine::Color>(4);
    engine::Ref<engine::RectTransform> trans;  // kept; nothing reads it
    std::vector<engine::Vector2> uv{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    engine::MaterialPtr _material;

    std::shared_ptr<engine::Texture2D> Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<engine::Texture2D> texture);
    engine::Vector2 Size() const { return _size; }
    void SetSize(engine::Vector2 size);
    bool Transparent() const { return _transparent; }
    void SetTransparent(bool transparent);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::string_view ShaderName() const;
    void FillQuad();
};

}  // namespace QuibPlugin
