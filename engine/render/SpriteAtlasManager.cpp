/*
 * Keeps the handler and the event together in one service of the current world, so a lookup uses
 * whichever world is current when it is made.
 */
#include "engine/render/SpriteAtlasManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

namespace {
struct AtlasRequests {
    SpriteAtlasManager::Request request;
    Event<const SpriteAtlas&> registered;
};
// Null without a world, which lets HasHandler and Find work then; the two accessors below need a
// current world.
AtlasRequests* FindRequests() {
    World* world = World::Current();
    return world ? world->FindService<AtlasRequests>() : nullptr;
}
}  // namespace

SpriteAtlasManager::Request& SpriteAtlasManager::atlasRequested() {
    return World::Current()->Service<AtlasRequests>().request;
}

Event<const SpriteAtlas&>& SpriteAtlasManager::atlasRegistered() {
    return World::Current()->Service<AtlasRequests>().registered;
}

bool SpriteAtlasManager::HasHandler() {
    AtlasRequests* r = FindRequests();
    return r && r->request;
}

std::shared_ptr<SpriteAtlas> SpriteAtlasManager::Find(std::string_view tag) {
    AtlasRequests* r = FindRequests();
    // A handler's null is final: Resources is not tried after it.
    std::shared_ptr<SpriteAtlas> atlas = r && r->request ? r->request(tag) : Resources::Load<SpriteAtlas>(tag);
    if (atlas && r) r->registered.Emit(*atlas);
    return atlas;
}

}  // namespace engine
