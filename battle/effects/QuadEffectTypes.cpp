/*
 * Makes PotSprite and UVMove known to the type registry by name, so that their values can be set
 * from data. A field entry points at a member directly, while a property entry goes through the
 * getter and setter and so raises PotSprite's rebuild mark.
 */
#include "battle/effects/QuadEffectTypes.h"

#include "battle/effects/PotSprite.h"
#include "battle/effects/UVMove.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"

namespace Game {

void RegisterQuadEffectTypes() {
    engine::RegisterRenderTypes();  // MeshRenderer, referred to by UVMove
    auto& reg = engine::TypeRegistry::Get();
    // PotSprite is registered first, so finding it means an earlier call has been through here and
    // UVMove needs no check of its own.
    if (reg.Of<QuibPlugin::PotSprite>()) return;
    using QuibPlugin::PotSprite;
    // The fields are read before the component starts; the properties mark a live quad for rebuild.
    reg.Class<PotSprite>("PotSprite")
        .Base<engine::MonoBehaviour>()
        .Field("_texture", &PotSprite::_texture)
        .Field("Color", &PotSprite::Color)
        .Field("_size", &PotSprite::_size)
        .Field("_transparent", &PotSprite::_transparent)
        .Property("Texture", &PotSprite::Texture, &PotSprite::SetTexture)
        .Property("Size", &PotSprite::Size, &PotSprite::SetSize)
        .Property("Transparent", &PotSprite::Transparent, &PotSprite::SetTransparent);
    reg.Class<UVMove>("UVMove")
        .Base<engine::MonoBehaviour>()
        .Field("Speed", &UVMove::Speed)
        .Field("PropertyName", &UVMove::PropertyName)
        .Field("Renderer", &UVMove::Renderer)
        .Field("SharedMaterial", &UVMove::SharedMaterial)
        .Field("_offset", &UVMove::_offset);
}

}  // namespace Game
