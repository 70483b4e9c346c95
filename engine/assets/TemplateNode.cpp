/*
 * Turns one JSON object of a template or scene into a tree of TemplateNode values. Parse calls
 * itself for the entries of "children" and hands down the path built so far, so that every node
 * carries its own message prefix in `where`. A fault is logged and the faulty part skipped, and
 * the caller still gets a node back. Transform values, component fields and overrides are kept as
 * raw JSON; their types are not checked here.
 */
#include "engine/assets/TemplateNode.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {
bool IsTransformKey(std::string_view k) { return k == "localPosition" || k == "localRotation" || k == "localScale"; }

// Splits the key from the right: the last ':' ends the object path, then the last '.' of the
// remainder parts type from field. "Label:Text.text" gives "Label", "Text" and "text";
// "Label:active" leaves typeName empty. Cutting at the colon first keeps dots in the object path
// out of the second split.
TemplateOverride ParseOverride(const std::string& key, const json::JsonValue& value) {
    TemplateOverride o;
    o.key = key;
    o.value = value;
    std::string_view rest = key;
    if (size_t colon = rest.rfind(':'); colon != std::string_view::npos) {
        o.objectPath = std::string(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    if (size_t dot = rest.rfind('.'); dot != std::string_view::npos) {
        o.typeName = std::string(rest.substr(0, dot));
        o.field = std::string(rest.substr(dot + 1));
    } else {
        o.field = std::string(rest);
    }
    return o;
}
}  // namespace

// Adding 2 skips the colon and the space but keeps the slash. The result is a view into `where`,
// so it is valid only while this node lives and `where` is unchanged.
std::string_view TemplateNode::path() const {
    std::string_view w = where;
    size_t sep = w.rfind(": /");
    return sep == std::string_view::npos ? w : w.substr(sep + 2);
}

size_t TemplateNode::Count() const {
    size_t n = 1;
    for (auto& c : children) n += c.Count();
    return n;
}

TemplateNode TemplateNode::Parse(const json::JsonValue& v, std::string_view file, std::string_view parentPath) {
    TemplateNode n;
    // Captures n by reference and reads n.where at the time of the call, so `where` must be filled
    // in before the first fail().
    auto fail = [&](std::string_view msg) { Log::Error("template", "{}: {}", n.where, msg); };
    if (!v.IsObject()) {
        n.name = "GameObject";
        n.where = fmt::format("{}: {}/?", file, parentPath);
        fail("a node must be a JSON object");
        return n;
    }
    // "template" and "name" are looked up ahead of the member loop because the message path and
    // the check on "set" depend on them, wherever they stand in the object.
    const json::JsonValue* nested = v.Find("template");
    if (nested && nested->IsString()) n.templatePath = nested->AsString();
    if (const json::JsonValue* name = v.Find("name"); name && name->IsString()) n.name = name->AsString();
    else if (n.templatePath.empty()) n.name = "GameObject";
    // An unnamed nested template is shown by its resource path in brackets. With file
    // "UI/Shop.json", parent path "/Shop" and name "List", `where` becomes "UI/Shop.json:
    // /Shop/List".
    std::string shown = n.name.empty() ? "[" + n.templatePath + "]" : n.name;
    n.where = fmt::format("{}: {}/{}", file, parentPath, shown);
    std::string myPath = fmt::format("{}/{}", parentPath, shown);
    if (nested && !nested->IsString()) fail("\"template\" must be a resource path text");

    for (auto& [key, value] : v.Members()) {
        if (key == "template") continue;
        if (key == "name") {
            if (!value.IsString()) fail("\"name\" must be text");
        } else if (key == "tag") {
            if (value.IsString()) n.tag = value.AsString();
            else fail("\"tag\" must be text");
        } else if (key == "layer") {
            if (value.IsInteger()) n.layer = value.AsInt();
            else fail("\"layer\" must be an integer");
        } else if (key == "active") {
            if (value.IsBool()) n.active = value.AsBool();
            else fail("\"active\" must be true or false");
        } else if (IsTransformKey(key)) {
            n.transformFields.push_back({key, value});
        } else if (key == "components") {
            if (!value.IsArray()) {
                fail("\"components\" must be an array");
                continue;
            }
            for (const json::JsonValue& c : value.Items()) {
                const json::JsonValue* type = c.IsObject() ? c.Find("type") : nullptr;
                // A component without a usable type is dropped whole, while one whose type name is
                // unknown to the registry is still kept by name.
                if (!type || !type->IsString()) {
                    fail("a component needs a \"type\" naming its class");
                    continue;
                }
                TemplateComponent comp;
                comp.typeName = type->AsString();
                comp.type = TypeRegistry::Get().Find(comp.typeName);
                for (auto& [fk, fv] : c.Members()) {
                    if (fk == "type") continue;
                    if (fk == "enabled") {
                        if (fv.IsBool()) comp.enabled = fv.AsBool();
                        else fail(fmt::format("\"{}.enabled\" must be true or false", comp.typeName));
                        continue;
                    }
                    comp.fields.push_back({fk, fv});
                }
                n.components.push_back(std::move(comp));
            }
        } else if (key == "children") {
            if (!value.IsArray()) {
                fail("\"children\" must be an array");
                continue;
            }
            // A child that is not an object still adds a placeholder node, so the child count
            // matches the array.
            for (const json::JsonValue& c : value.Items()) n.children.push_back(Parse(c, file, myPath));
        } else if (key == "set") {
            if (n.templatePath.empty()) {
                fail("\"set\" applies to nested templates only");
                continue;
            }
            if (!value.IsObject()) {
                fail("\"set\" must be an object");
                continue;
            }
            for (auto& [ok, ov] : value.Members()) n.overrides.push_back(ParseOverride(ok, ov));
        } else {
            fail(fmt::format("unknown key \"{}\"", key));
        }
    }

    // Paths name objects; two siblings of one name make a path ambiguous.
    for (size_t i = 0; i < n.children.size(); ++i) {
        const std::string& a = n.children[i].name;
        if (a.empty()) continue;
        // Looks only at earlier siblings and stops at the first match, so each later duplicate
        // gives one warning: three children named "Item" give two.
        for (size_t j = 0; j < i; ++j)
            if (n.children[j].name == a) {
                Log::Warning("template", "{}: two children named \"{}\"; a path to them is ambiguous", n.where, a);
                break;
            }
    }
    return n;
}

}  // namespace engine
