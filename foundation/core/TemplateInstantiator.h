#pragma once
// TemplateInstantiator: how the pools and poolers make a new instance of an object template. One per
// world (a world service). By default it builds the template with the engine's Instantiate; a test
// or a tool may install another factory (SetFactory(nullptr) restores the default).
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace VelUtility {

// An object template as the pools key it: a loaded template (shared, immutable).
using ObjectTemplate = std::shared_ptr<engine::Template>;

class TemplateInstantiator {
public:
    // Builds an active instance of `tpl` at the world position and rotation, at the root of the
    // active scene, with its creation hooks run; null on failure.
    using Factory = std::function<engine::GameObject*(const engine::Template& tpl, engine::Vector3 position,
                                                      engine::Quaternion rotation)>;

    // The current world's instantiator.
    static TemplateInstantiator& Current();

    void SetFactory(Factory f) { factory_ = std::move(f); }
    // Null (with an error log) when the template could not be built.
    engine::GameObject* Instantiate(const engine::Template& tpl, engine::Vector3 position,
                                    engine::Quaternion rotation) const;

    // The name a template goes by in logs: the last part of its resource path, else its root's name.
    static std::string TemplateName(const engine::Template& tpl);

private:
    Factory factory_;
};

}  // namespace VelUtility
