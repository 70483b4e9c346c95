#pragma once
// TemplateNode: one object of a template or scene file as parsed (name, tag, layer, active, its
// components with their field values, its children), or a nested template with overrides. Plain
// values owned by their Template or SceneAsset; the format is described in engine/assets/README.md.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

struct TypeInfo;

struct TemplateField {
    std::string name;
    json::JsonValue value;
};

struct TemplateComponent {
    std::string typeName;
    const TypeInfo* type = nullptr;  // resolved when parsed; looked up again when still unknown
    std::optional<bool> enabled;
    std::vector<TemplateField> fields;
};

// A value set inside a nested template: "Label:Text.text" sets field "text" of the first "Text" on
// the object "Label" below the nested root; "Text.text" on the nested root itself; "Label:active"
// (no component) sets one of the object's own values: active, name, tag, layer.
struct TemplateOverride {
    std::string key;
    std::string objectPath;
    std::string typeName;
    std::string field;
    json::JsonValue value;
};

struct TemplateNode {
    std::string name;  // empty only for a nested template that keeps its own root name
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::string templatePath;  // a nested template's resource path; empty for a plain node
    std::vector<TemplateComponent> components;
    std::vector<TemplateField> transformFields;  // node-level localPosition/localRotation/localScale
    std::vector<TemplateOverride> overrides;
    std::vector<TemplateNode> children;
    std::string where;  // "UI/Shop.json: /Shop/List/Item", the prefix of this node's messages

    // Parses one node; `file` and `parentPath` name it in messages. Structural faults are logged
    // (category "template") and the faulty part left out.
    static TemplateNode Parse(const json::JsonValue& v, std::string_view file, std::string_view parentPath);
    // The node path part of `where` ("/Shop/List/Item").
    std::string_view path() const;
    size_t Count() const;  // this node and every node below it (nested templates count as one)
};

}  // namespace engine
