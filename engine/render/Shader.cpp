/*
 * Keeps named colours in a small list searched from the front, and connects the static Shader
 * calls to the current world's list.
 */
#include "engine/render/Shader.h"

#include "engine/core/World.h"

namespace engine {

void ShaderGlobals::SetColor(std::string_view name, Color value) {
    for (auto& [n, c] : colors_)
        if (n == name) {
            c = value;
            return;
        }
    colors_.emplace_back(std::string(name), value);
}

bool ShaderGlobals::TryGetColor(std::string_view name, Color& out) const {
    for (const auto& [n, c] : colors_)
        if (n == name) {
            out = c;
            return true;
        }
    return false;
}

void Shader::SetGlobalColor(std::string_view name, Color value) {
    // Without a current world the value is dropped.
    if (World* w = World::Current()) w->Service<ShaderGlobals>().SetColor(name, value);
}

Color Shader::GetGlobalColor(std::string_view name) {
    Color c = Color::clear();
    World* w = World::Current();
    // With no world, no ShaderGlobals or no such name, c keeps the clear colour set above.
    if (const ShaderGlobals* g = w ? w->FindService<ShaderGlobals>() : nullptr) g->TryGetColor(name, c);
    return c;
}

}  // namespace engine
