#pragma once
// UIMaterial: how a graphic is shaded. Two exist: the default one ("UI/Default") and the grey one
// ("UI/Default-Grey"), which desaturates the graphic's vertex colours (the mesh's colours and tint)
// and, through the render device's grey copy of a file texture, its texels. Shared, immutable; looked up by name.
// A graphic with no material of its own uses Default(); code can tell the two apart (`IsDefault`).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

class UIMaterial : public Asset {
public:
    UIMaterial(std::string name, bool grey);
    const std::string& name() const { return name_; }
    bool grey() const { return grey_; }
    bool IsDefault() const { return this == Default().get(); }

    static const std::shared_ptr<UIMaterial>& Default();
    static const std::shared_ptr<UIMaterial>& Grey();
    // By name ("UI/Default", "UI/Default-Grey"); null for another name.
    static std::shared_ptr<UIMaterial> Find(std::string_view name);

    // The colour as the material shows it.
    Color Apply(Color c) const;
    // Luminance grey of a colour, alpha kept.
    static Color Desaturate(Color c);

private:
    std::string name_;
    bool grey_;
};

using UIMaterialPtr = std::shared_ptr<UIMaterial>;

// Material fields in templates: the material's name, or null for the default.
template <>
struct FieldCodec<std::shared_ptr<UIMaterial>> {
    static bool Read(const json::JsonValue& v, std::shared_ptr<UIMaterial>& out, BindContext& c) {
        if (v.IsNull()) {
            out.reset();
            return true;
        }
        if (!v.IsString()) return false;
        out = UIMaterial::Find(v.AsString());
        if (!out) c.Error("unknown UI material \"{}\"", v.AsString());
        return true;
    }
    static json::JsonValue Write(const std::shared_ptr<UIMaterial>& v) {
        return v ? json::JsonValue(v->name()) : json::JsonValue();
    }
    static bool Parse(std::string_view t, std::shared_ptr<UIMaterial>& out, BindContext& c) {
        return Read(json::JsonValue(t), out, c);
    }
};

}  // namespace engine
