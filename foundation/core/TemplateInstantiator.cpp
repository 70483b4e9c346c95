/*
 * Builds template instances through the installed factory, or through the engine's own Instantiate
 * when factory_ is empty. Callers reach the shared instance through Current, which needs a current
 * world.
 */
#include "foundation/core/TemplateInstantiator.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace VelUtility {

TemplateInstantiator& TemplateInstantiator::Current() {
    engine::World* w = engine::World::Current();
    assert(w && "no world");
    return w->Service<TemplateInstantiator>();
}

engine::GameObject* TemplateInstantiator::Instantiate(const engine::Template& tpl, engine::Vector3 position,
                                                      engine::Quaternion rotation) const {
    engine::GameObject* go =
        factory_ ? factory_(tpl, position, rotation) : engine::Instantiate(tpl, position, rotation);
    // Both routes report failure here, and the null still reaches the caller, who must check it.
    if (!go) engine::Log::Error("pool", "instantiating \"{}\" failed", TemplateName(tpl));
    return go;
}

std::string TemplateInstantiator::TemplateName(const engine::Template& tpl) {
    const std::string& p = tpl.path();
    if (p.empty()) return tpl.root().name;
    size_t slash = p.find_last_of('/');
    // "pools/Coin" gives "Coin"; a path without a slash is returned whole.
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

}  // namespace VelUtility
