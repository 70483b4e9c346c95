#pragma once
// Registration of the render module's types: the resource loaders of Texture2D (.png, .jpg), Sprite
// (.png + optional .sprite.json), SpriteAtlas (.png + .atlas.json) and AnimatorController (.json with
// an "animator" root), and the components Camera, SpriteRenderer, LineRenderer, TrailRenderer,
// ParticleSystem and Animator with their fields in the type registry. Static registration would be
// dropped by the linker from a static library, so the app calls this at start-up (InstallRendering
// and the RenderSystem also call it; repeated calls do nothing).
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
