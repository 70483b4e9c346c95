/*
 * Describes the render module's assets and components to the type registry and ties the asset
 * types to the file extensions their loaders take. One guarded function does it in a fixed order:
 * the asset module's types, the render assets and their loaders, then the components, with
 * Renderer ahead of the components that name it as their base. Each component entry pairs a string
 * key with a member, either bound directly as a field or reached through a getter and setter.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/FontAsset.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialCodec.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    static bool done = false;
    // The flag is static to the function, so registration happens once per process however many
    // worlds are created. It is set before the work starts, so a nested call would return at once
    // instead of registering twice.
    if (done) return;
    done = true;
    RegisterAssetTypes();
    TypeRegistry& reg = TypeRegistry::Get();

    // The assets are registered by name alone, without fields, because their content comes from
    // the loaders below and not from field values.
    reg.Class<Texture2D>("Texture2D");
    reg.Class<Sprite>("Sprite");
    reg.Class<SpriteAtlas>("SpriteAtlas");
    reg.Class<AnimatorController>("AnimatorController");
    reg.Class<FontAsset>("FontAsset");
    // An extension does not identify an asset type: .png is listed for Texture2D, Sprite and
    // SpriteAtlas, and .json for both AnimatorController and FontAsset. The type argument is what
    // tells these registrations apart.
    Resources::RegisterLoader<Texture2D>({".png", ".jpg", ".jpeg"}, &Texture2D::LoadFrom);
    Resources::RegisterLoader<Sprite>({".png"}, &Sprite::LoadFrom);
    Resources::RegisterLoader<SpriteAtlas>({".png"}, &SpriteAtlas::LoadFrom);
    Resources::RegisterLoader<AnimatorController>({".json"}, &AnimatorController::LoadFrom);
    Resources::RegisterLoader<FontAsset>({".ttf", ".ttc", ".otf", ".json"}, &FontAsset::LoadFrom);

    // These entries name the members themselves, so no Camera setter is involved when a value
    // arrives by key. A member that must react to a change needs a Property entry with a setter
    // instead.
    reg.Class<Camera>("Camera")
        .Base<Behaviour>()
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("rect", &Camera::rect)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("overlay", &Camera::overlay)
        .Field("overlaySortOrder", &Camera::overlaySortOrder);

    // The two sorting properties are declared once here for the components that name Renderer as
    // their base. The layer travels as a name, and SetSortingLayerName turns it into an id, so an
    // unknown name ends up as id 0 with a warning.
    reg.Class<Renderer>("Renderer")
        .Base<Behaviour>()
        .Property("sortingLayerName", &Renderer::sortingLayerName, &Renderer::SetSortingLayerName)
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder);

    // Every entry goes through an accessor pair, so a value set by key takes the same path as one
    // set from code.
    reg.Class<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite)
        .Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor)
        .Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX)
        .Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY)
        .Property("drawMode", &SpriteRenderer::drawMode, &SpriteRenderer::SetDrawMode)
        .Property("size", &SpriteRenderer::size, &SpriteRenderer::SetSize);

    // Their mesh and material are made by code (a quad builder); templates only place them.
    reg.Class<MeshFilter>("MeshFilter").Base<Component>();
    reg.Class<MeshRenderer>("MeshRenderer")
        .Base<Renderer>()
        .Property("sharedMaterial", &MeshRenderer::GetSharedMaterial, &MeshRenderer::SetSharedMaterial);

    // Only the point list goes through accessors, with SetPositionsField as a setter for this
    // purpose; widths, colors and flags are bound directly.
    reg.Class<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Property("positions", &LineRenderer::GetPositions, &LineRenderer::SetPositionsField)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);

    reg.Class<TrailRenderer>("TrailRenderer")
        .Base<Renderer>()
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting);

    // All settings are direct fields, so a new setting can be reached by key only after a line is
    // added here. The sorting properties come from the Renderer entry and are not repeated.
    reg.Class<ParticleSystem>("ParticleSystem")
        .Base<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("sizeOverLifetimeStart", &ParticleSystem::sizeOverLifetimeStart)
        .Field("sizeOverLifetimeEnd", &ParticleSystem::sizeOverLifetimeEnd)
        .Field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart)
        .Field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("sharedMaterials", &ParticleSystem::sharedMaterials);

    // The controller is assigned through SetController, while speed and updateUnscaled are written
    // in place.
    reg.Class<Animator>("Animator")
        .Base<Behaviour>()
        .Field("speed", &Animator::speed)
        .Field("updateUnscaled", &Animator::updateUnscaled)
        .Property("controller", &Animator::controller, &Animator::SetController);
}

}  // namespace engine
