#pragma once
// UVMove: scrolls a renderer's texture: every frame _offset grows by Speed x frame time (game time)
// and becomes the texture offset of PropertyName on the renderer's shared material (SharedMaterial:
// every user of that material scrolls) or on the renderer's own copy of it. Renderer defaults to the
// mesh renderer of its own object, looked up when it wakes and, while there is none, every frame (a
// PotSprite adds its renderer when it starts). Owned by its object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

#include <string>

namespace engine {
class MeshRenderer;
}

namespace Game {

class UVMove : public engine::MonoBehaviour {
public:
    engine::Vector2 Speed;
    std::string PropertyName = "_MainTex";
    engine::Ref<engine::MeshRenderer> Renderer;
    bool SharedMaterial = true;
    engine::Vector2 _offset;

protected:
    void Awake() override;
    void Update() override;

private:
    bool warned_ = false;
};

}  // namespace Game
