#pragma once
// Material: how a mesh renderer draws: a shader by name, a main texture, a tint colour and texture
// offsets by property name. Shared (std::shared_ptr) by every renderer given it as shared material,
// so a change shows on all of them; MeshRenderer::material() gives a renderer a copy of its own.
// Mutable at any time on the main thread; the next frame draws the new values.
//
// Shaders: "Unlit/Sprite/Transparent" blends by alpha (texel alpha times tint alpha);
// "Unlit/Sprite/Opaque" draws with full vertex alpha: the tint's alpha is ignored. The device blends
// every draw, so texel alpha still shows through an opaque material; give opaque materials opaque
// pictures.
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Material {
public:
    static constexpr std::string_view TransparentShader = "Unlit/Sprite/Transparent";
    static constexpr std::string_view OpaqueShader = "Unlit/Sprite/Opaque";
    // The one texture property the shaders sample.
    static constexpr std::string_view MainTexProperty = "_MainTex";

    // True for the shader names above.
    static bool ShaderExists(std::string_view shader);

    // An unknown shader logs an error and falls back on the transparent one.
    explicit Material(std::string_view shader = TransparentShader);
    // A copy takes every value; the two change independently from then on.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& shader() const { return shader_; }
    // False (with an error log, the shader kept) for an unknown name.
    bool SetShader(std::string_view shader);
    bool transparent() const { return transparent_; }

    const TexturePtr& mainTexture() const { return mainTexture_; }
    void SetMainTexture(TexturePtr texture) { mainTexture_ = std::move(texture); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    // Whether the shaders have a texture property of that name (only MainTexProperty).
    static bool HasTextureProperty(std::string_view name) { return name == MainTexProperty; }
    // Offsets of any property name are kept (zero until set); only the main texture's is drawn. The
    // sampled texture coordinate is the mesh's uv plus the offset, repeating the texture past 0..1.
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 mainTextureOffset() const { return mainOffset_; }
    void SetMainTextureOffset(Vector2 offset) { mainOffset_ = offset; }

private:
    std::string shader_;
    bool transparent_ = true;
    TexturePtr mainTexture_;
    Color color_ = Color::white();
    Vector2 mainOffset_;
    std::vector<std::pair<std::string, Vector2>> otherOffsets_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
