#include "engine/assets/Template.h"

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/World.h"

namespace engine {
namespace {
TemplateNode Snapshot(const GameObject& g, const std::string& file, const std::string& parentPath) {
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
        if (!t || (!t->factory && !t->isTransform)) {
            Log::Warning("template", "{}: a component of unregistered type {} is not copied", n.where,
                         typeid(*c).name());
            continue;
        }
        TemplateComponent comp;
        comp.typeName = t->name;
        comp.type = t;
        if (auto* b = dynamic_cast<const Behaviour*>(c.get())) comp.enabled = b->enabled();
        std::vector<const FieldInfo*> fields;
        t->CollectFields(fields);
        const void* object = dynamic_cast<const void*>(c.get());
        for (const FieldInfo* f : fields) {
            // The binder writes no reference back as a path; such fields are left at their defaults.
            if (f->isReference) continue;
            comp.fields.push_back({f->name, f->write(object)});
        }
        n.components.push_back(std::move(comp));
    }
    for (Transform* child : g.transform()->children())
        if (child->gameObject()->IsAlive()) n.children.push_back(Snapshot(*child->gameObject(), file, path));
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
    return std::make_shared<Template>(Snapshot(original, file, ""), file);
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
    if (parent && !worldPositionStays) return Instantiate(*t, parent);
    Transform* src = original->transform();
    return Build(*t, parent, [&](Transform* copy) {
        copy->SetPositionAndRotation(src->position(), src->rotation());
        // World scale: the original's lossy scale over the new parent's.
        Vector3 s = src->lossyScale();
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
    return Instantiate(*Template::FromObject(*original), position, rotation, parent);
}

}  // namespace engine
