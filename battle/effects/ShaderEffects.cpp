/*
 * Hands a material list to a particle system and swings two global wind colours as sines of real
 * time, so the wind does not follow the game's time scale.
 */
#include "battle/effects/ShaderEffects.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace Game {

void MulMatParticle::OnValidate() {
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (!particles) {
        engine::Log::Error("MulMatParticle", "\"{}\" has no particle renderer: its materials are not given", name());
        return;
    }
    particles->sharedMaterials = mats;
}

void AtsMobileVegatation::Start() {
    const engine::Color wind{Wind.x, Wind.y, Wind.z, Wind.w};
    // Full wind stands only until the first Update overwrites it.
    engine::Shader::SetGlobalColor(kWind, wind);
    engine::Shader::SetGlobalColor(kGrassWind, wind);
}

void AtsMobileVegatation::Update() {
    const float t = engine::Time::realtimeSinceStartup();
    const float wind = std::sin(t * WindFrequency);
    const float grass = std::sin(t * GrassWindFrequency);
    // Only x, y and z swing; w stays constant. At the default 0.75 a full swing takes 2π / 0.75,
    // about 8.4 s.
    engine::Shader::SetGlobalColor(kWind, {Wind.x * wind, Wind.y * wind, Wind.z * wind, Wind.w});
    engine::Shader::SetGlobalColor(kGrassWind, {Wind.x * grass, Wind.y * grass, Wind.z * grass, Wind.w});
}

}  // namespace Game
