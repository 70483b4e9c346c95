#pragma once
// Material and shader-value setters of the effect set: MulMatParticle gives its particle renderer its
// materials when its values are loaded from data (at run time it does nothing); AtsMobileVegatation
// drives the global wind colours "_Wind" and "_GrassWind" that vegetation shaders read. Components
// owned by their GameObjects; main thread only.
#include <memory>
#include <vector>

#include "engine/assets/TemplateValidated.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Game {

class MulMatParticle : public engine::MonoBehaviour, public engine::TemplateValidated {
public:
    std::vector<engine::MaterialPtr> mats;

    // Without a particle renderer on its object it logs and changes nothing.
    void OnValidate() override;
};

class AtsMobileVegatation : public engine::MonoBehaviour {
public:
    static constexpr const char* kWind = "_Wind";
    static constexpr const char* kGrassWind = "_GrassWind";

    engine::Color VertexLitTranslucencyColor{0.73f, 0.85f, 0.4f, 1};  // not read
    float ShadowStrength = 0.8f;                                      // not read
    engine::Vector4 Wind{0.85f, 0.075f, 0.4f, 0.5f};
    float WindFrequency = 0.75f;
    float GrassWindFrequency = 1.5f;

protected:
    void Start() override;
    // With t the real time since start-up: each wind is Wind.xyz × sin(t × its frequency), Wind.w.
    void Update() override;
};

}  // namespace Game
