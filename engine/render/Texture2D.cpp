/*
 * Loads an image file as a Texture2D asset through the render device of the current world.
 */
#include "engine/render/Texture2D.h"

#include "engine/assets/ResourceSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace engine {

std::shared_ptr<Texture2D> Texture2D::LoadFrom(const LoadRequest& request) {
    World* world = World::Current();
    // World, service and device can each be absent; a null passes down the chain, so the single
    // test on the device covers all three.
    RenderSystem* system = world ? world->FindService<RenderSystem>() : nullptr;
    RenderDevice* device = system ? system->device() : nullptr;
    if (device == nullptr) {
        Log::Error("render", "{}: cannot load a texture without a render device (InstallRendering)",
                   request.displayName);
        return nullptr;
    }
    TexturePtr texture = device->LoadTexture(request.filePath);
    if (!texture) return nullptr;  // LoadTexture logged why
    return std::make_shared<Texture2D>(std::move(texture));
}

}  // namespace engine
