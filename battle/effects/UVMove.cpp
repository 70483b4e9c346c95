/*
 * Advances a texture offset by game time and writes it to a material each frame.
 */
#include "battle/effects/UVMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

void UVMove::Awake() {
    if (!Renderer) Renderer = GetComponent<engine::MeshRenderer>();
}

void UVMove::Update() {
    if (!Renderer) Renderer = GetComponent<engine::MeshRenderer>();
    // The offset grows even while there is no renderer, so a late one starts at the offset reached
    // by then.
    _offset += Speed * engine::Time::deltaTime();
    engine::MeshRenderer* r = Renderer.get();
    if (r == nullptr) {
        if (!warned_) {
            warned_ = true;
            engine::Log::Warning("effects", "UVMove on \"{}\": no mesh renderer to scroll", name());
        }
        return;
    }
    if (!engine::Material::HasTextureProperty(PropertyName) && !warned_) {
        warned_ = true;
        engine::Log::Warning("effects", "UVMove on \"{}\": the material has no texture \"{}\"; nothing scrolls", name(),
                             PropertyName);
    }
    // material() gives the renderer its own copy, which sharedMaterial() then returns as well;
    // PotSprite relies on this.
    const engine::MaterialPtr& material = SharedMaterial ? r->sharedMaterial() : r->material();
    if (material) material->SetTextureOffset(PropertyName, _offset);
}

}  // namespace Game
