/*
 * Makes live objects from templates and templates from live objects. The Instantiate overloads
 * lead to the local Build, which creates the tree, fills its fields, places the root and wakes it,
 * in that order. Copying a live object takes the same road: Snapshot first writes it out as
 * TemplateNode data, with references turned into text that TemplateBuilder::Resolve can read back,
 * and Build then treats that data like a loaded template. The template must stay alive until Build
 * returns, because the builder keeps pointers into its nodes.
 */
#include "engine/assets/Template.h"

#include <optional>
#include <vector>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// The path of `target` relative to `root` ("" for the root), or nothing when it lies outside.
std::optional<std::string> PathBelow(const GameObject& root, const GameObject& target) {
    // Names are gathered while climbing from the target and joined in reverse. With root "Car" and
    // a target at Car/Body/Wheel, parts holds Wheel, Body and the result is "Body/Wheel"; the
    // root's own name is not part of it. Running out of parents means the target lies outside.
    std::vector<const std::string*> parts;
    for (const Transform* t = target.transform(); t; t = t->parent()) {
        if (t == root.transform()) {
            std::string path;
            for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
                if (!path.empty()) path += '/';
                path += **it;
            }
            return path;
        }
        parts.push_back(&t->gameObject()->name());
    }
    return std::nullopt;
}

// A reference field written so that the copy points inside itself where the original did, and at
// the same live object elsewhere.
json::JsonValue ReferenceValue(const GameObject& root, const FieldInfo& f, const void* object) {
    std::vector<ObjectId> ids;
    f.refTargets(object, ids);
    auto one = [&](ObjectId id) -> json::JsonValue {
        Object* o = Object::Resolve(id);
        const GameObject* g = dynamic_cast<const GameObject*>(o);
        if (!g)
            if (auto* c = dynamic_cast<const Component*>(o)) g = c->gameObject();
        // An id that no longer resolves to an object or component is written as JSON null.
        if (!g) return json::JsonValue();
        if (auto path = PathBelow(root, *g)) return json::JsonValue(*path);
        // Slot 12 with generation 3 becomes "#obj:12:3", the form TemplateBuilder::Resolve parses.
        return json::JsonValue(fmt::format("#obj:{}:{}", id.slot, id.generation));
    };
    // A single Ref writes one value; a list of refs, an array.
    json::JsonValue written = f.write(object);
    // The written value serves only to tell a list from a single reference; the targets come from
    // ids.
    if (!written.IsArray()) return ids.empty() ? json::JsonValue() : one(ids[0]);
    json::JsonValue arr = json::JsonValue::MakeArray();
    for (ObjectId id : ids) arr.Append(one(id));
    return arr;
}

// Copies one object into a node and recurses into its live children. root stays the top of the
// copied tree at each level, since reference paths are measured from it, while parentPath grows
// only for the message text in where.
TemplateNode Snapshot(const GameObject& root, const GameObject& g, const std::string& file,
                      const std::string& parentPath) {
    TemplateNode n;
    n.name = g.name();
    n.tag = g.tag();
    n.layer = g.layer();
    n.active = g.activeSelf();
    std::string path = parentPath + "/" + g.name();
    n.where = fmt::format("{}: {}", file, path);
    for (const auto& c : g.components()) {
        if (!c->IsAlive()) continue;
        const TypeInfo* t = c->typeInfo();
        // A transform passes without a factory, because the builder gets it from
        // GameObject::Create rather than AddComponent.
        if (!t || (!t->factory && !t->isTransform)) {
            const Component& comp = *c;
            Log::Warning("template", "{}: a component of unregistered type {} is not copied", n.where,
                         typeid(comp).name());
            continue;
        }
        TemplateComponent comp;
        comp.typeName = t->name;
        comp.type = t;
        // Left unset for anything but a Behaviour: the builder reports an error for an enabled
        // flag on other components.
        if (auto* b = dynamic_cast<const Behaviour*>(c.get())) comp.enabled = b->enabled();
        std::vector<const FieldInfo*> fields;
        t->CollectFields(fields);
        // Casting to void gives the address of the most derived object, the same address
        // TemplateBuilder::Record stores for reading fields back.
        const void* object = dynamic_cast<const void*>(c.get());
        for (const FieldInfo* f : fields) {
            if (f->isReference) {
                if (f->refTargets) comp.fields.push_back({f->name, ReferenceValue(root, *f, object)});
                continue;
            }
            comp.fields.push_back({f->name, f->write(object)});
        }
        n.components.push_back(std::move(comp));
    }
    for (Transform* child : g.transform()->children())
        if (child->gameObject()->IsAlive()) n.children.push_back(Snapshot(root, *child->gameObject(), file, path));
    return n;
}

// Builds, lets `place` move the root (before any creation hook runs), then wakes the tree.
template <class Place>
GameObject* Build(const Template& t, Transform* parent, Place place) {
    if (parent && !parent->IsAlive()) {
        Log::Error("template", "{}: Instantiate under a destroyed parent \"{}\"", t.file(), parent->name());
        return nullptr;
    }
    World* w = World::Current();
    GameObject* root = nullptr;
    {
        World::BuildScope scope(*w);
        TemplateBuilder b;
        root = b.Build(t, parent);
        if (!root) return nullptr;
        b.Finish();
        // Placing comes after Finish, which would otherwise overwrite the position with the
        // template's own transform fields.
        place(root->transform());
    }
    w->AwakeSubtree(root);
    return root;
}

void Stay(Transform*) {}
}  // namespace

std::shared_ptr<Template> Template::FromJson(const json::JsonValue& doc, std::string_view file) {
    const json::JsonValue* root = doc.IsObject() ? doc.Find("template") : nullptr;
    if (!root) {
        Log::Error("template", "{}: not a template (no \"template\" member at the top)", file);
        return nullptr;
    }
    return std::make_shared<Template>(TemplateNode::Parse(*root, file, ""), std::string(file));
}

std::shared_ptr<Template> Template::LoadFrom(const LoadRequest& request) {
    auto doc = JsonAsset::LoadFrom(request);
    return doc ? FromJson(doc->root(), request.displayName) : nullptr;
}

std::shared_ptr<Template> Template::FromObject(const GameObject& original) {
    std::string file = fmt::format("copy of \"{}\"", original.name());
    return std::make_shared<Template>(Snapshot(original, original, file, ""), file);
}

GameObject* Instantiate(const Template& original, Transform* parent) { return Build(original, parent, Stay); }

GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Build(original, parent, [&](Transform* t) { t->SetPositionAndRotation(position, rotation); });
}

GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent) {
    if (!original) {
        Log::Error("template", "Instantiate of a null template");
        return nullptr;
    }
    return Instantiate(*original, parent);
}

GameObject* Instantiate(std::string_view path, Transform* parent) {
    std::shared_ptr<Template> t = Resources::Load<Template>(path);
    return t ? Instantiate(*t, parent) : nullptr;
}

GameObject* Instantiate(std::string_view path, Vector3 position, Quaternion rotation, Transform* parent) {
    std::shared_ptr<Template> t = Resources::Load<Template>(path);
    return t ? Instantiate(*t, position, rotation, parent) : nullptr;
}

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->IsAlive()) {
        Log::Error("template", "Instantiate of a null or destroyed object");
        return nullptr;
    }
    std::shared_ptr<Template> t = Template::FromObject(*original);
    // A copy that keeps its local values needs no placing, since the snapshot already holds the
    // fields of the original's transform.
    if (parent && !worldPositionStays) return Instantiate(*t, parent);
    Transform* src = original->transform();
    return Build(*t, parent, [&](Transform* copy) {
        copy->SetPositionAndRotation(src->position(), src->rotation());
        // World scale: the original's lossy scale over the new parent's.
        Vector3 s = src->lossyScale();
        // Per axis, world scale 6 under a parent of scale 2 gives local 3. A parent scale of 0
        // cannot be divided by, so that axis takes the original's world scale as it is.
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        copy->SetLocalScale(Vector3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y,
                                    ps.z != 0 ? s.z / ps.z : s.z));
    });
}

GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!original || !original->IsAlive()) {
        Log::Error("template", "Instantiate of a null or destroyed object");
        return nullptr;
    }
    // The temporary template lives until the end of this full expression, so it outlasts the build
    // that points into it.
    return Instantiate(*Template::FromObject(*original), position, rotation, parent);
}

}  // namespace engine
