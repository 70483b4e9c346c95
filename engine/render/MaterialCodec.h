#pragma once
// Material fields in templates: null for none, or {"shader": name, "color": [r, g, b, a]} for a new
// material of its own (both members optional: the transparent shader, white). An unknown shader is
// reported and the transparent one used; a value of another kind is refused.
#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static bool Read(const json::JsonValue& v, std::shared_ptr<Material>& out, BindContext& c) {
        if (v.IsNull()) {
            out.reset();
            return true;
        }
        if (!v.IsObject()) return false;
        Color color = Color::white();
        if (const json::JsonValue* col = v.Find("color"); col && !FieldCodec<Color>::Read(*col, color, c)) return false;
        std::string shader(Material::TransparentShader);
        if (const json::JsonValue* s = v.Find("shader")) {
            if (!s->IsString()) return false;
            if (Material::ShaderExists(s->AsString())) shader = s->AsString();
            else c.Error("unknown shader \"{}\"", s->AsString());
        }
        out = std::make_shared<Material>(shader);
        out->SetColor(color);
        return true;
    }
    static json::JsonValue Write(const std::shared_ptr<Material>& v) {
        if (!v) return json::JsonValue();
        json::JsonValue o = json::JsonValue::MakeObject();
        o.Set("shader", json::JsonValue(v->shader()));
        o.Set("color", FieldCodec<Color>::Write(v->color()));
        return o;
    }
    static bool Parse(std::string_view, std::shared_ptr<Material>&, BindContext&) { return false; }
};

}  // namespace engine
