#pragma once
// Global shader values: named colours that every material of the current world may read (wind for
// vegetation, a fog colour), kept by the world's ShaderGlobals service and read through the static
// Shader facade. Names are few; a name once set keeps its slot, so setting it again every frame
// allocates nothing. Main thread only.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

// Four floats, as shaders take vectors.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vector4&) const = default;
};

template <>
struct FieldCodec<Vector4> {
    static bool Read(const json::JsonValue& v, Vector4& out, BindContext&) {
        return detail::ReadFloatArray(v, &out.x, 4);
    }
    static json::JsonValue Write(const Vector4& v) { return detail::FloatArray(&v.x, 4); }
    static bool Parse(std::string_view, Vector4&, BindContext&) { return false; }
};

class ShaderGlobals {
public:
    void SetColor(std::string_view name, Color value);
    // False (and `out` left alone) for a name never set.
    bool TryGetColor(std::string_view name, Color& out) const;
    std::size_t size() const { return colors_.size(); }

private:
    std::vector<std::pair<std::string, Color>> colors_;
};

class Shader {
public:
    static void SetGlobalColor(std::string_view name, Color value);
    static void SetGlobalVector(std::string_view name, Vector4 v) { SetGlobalColor(name, {v.x, v.y, v.z, v.w}); }
    // Clear (all zero) for a name never set, as a shader reads an unset global.
    static Color GetGlobalColor(std::string_view name);
    static Vector4 GetGlobalVector(std::string_view name) {
        const Color c = GetGlobalColor(name);
        return {c.r, c.g, c.b, c.a};
    }
};

}  // namespace engine
