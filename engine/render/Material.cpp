/*
 * Holds the shader choice and texture offsets of a material. The shader name and the transparency
 * flag change together in SetShader, so the two agree.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {

bool Material::ShaderExists(std::string_view shader) { return shader == TransparentShader || shader == OpaqueShader; }

Material::Material(std::string_view shader) : shader_(TransparentShader) {
    // shader_ already holds a valid name here, which SetShader keeps if this one is unknown.
    if (shader != TransparentShader) SetShader(shader);
}

bool Material::SetShader(std::string_view shader) {
    if (!ShaderExists(shader)) {
        Log::Error("render", "unknown shader \"{}\"; the material keeps \"{}\"", shader, shader_);
        return false;
    }
    if (shader_ != shader) shader_.assign(shader);
    transparent_ = shader == TransparentShader;
    return true;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    // The main texture's offset has its own field, so reading it needs no search.
    if (name == MainTexProperty) return mainOffset_;
    for (const auto& [n, offset] : otherOffsets_)
        if (n == name) return offset;
    return {};
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    if (name == MainTexProperty) {
        mainOffset_ = offset;
        return;
    }
    // Overwriting an existing entry keeps names unique, so the getter's first match is the only
    // one.
    for (auto& [n, o] : otherOffsets_)
        if (n == name) {
            o = offset;
            return;
        }
    otherOffsets_.emplace_back(std::string(name), offset);
}

}  // namespace engine
