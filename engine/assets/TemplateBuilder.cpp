/*
 * Creates the objects and components of a node tree first and writes their fields later. Build and
 * BuildScene walk the nodes through BuildNode, which hands nodes that name another template to
 * BuildNested; along the way Record queues the field values, split into plain ones and references.
 * Finish then replays both queues, so a reference can point at an object created after the one
 * holding it. A queued value carries the Scope its paths start from and points into the node data,
 * which must therefore outlive Finish. A faulty node or field is left out and the rest is still
 * built.
 */
#include "engine/assets/TemplateBuilder.h"

#include <cstdio>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateValidated.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {
constexpr int kMaxDepth = 64;  // nesting of nodes and templates; deeper is a fault of the data

const TypeInfo* TypeOf(const TemplateComponent& c) {
    return c.type ? c.type : TypeRegistry::Get().Find(c.typeName);
}
}  // namespace

template <class... A>
void TemplateBuilder::Error(const std::string& where, fmt::format_string<A...> f, A&&... a) {
    ++errors_;
    Log::Error("template", "{}: {}", where, fmt::format(f, std::forward<A>(a)...));
}

GameObject* TemplateBuilder::Resolve(const Scope& scope, std::string_view path) {
    // "#obj:<slot>:<generation>": a live object outside the tree being built (a copy's reference to
    // something the original pointed at outside itself).
    if (path.starts_with("#obj:")) {
        unsigned slot = 0, gen = 0;
        if (std::sscanf(std::string(path).c_str(), "#obj:%u:%u", &slot, &gen) != 2) return nullptr;
        Object* o = Object::Resolve({slot, gen});
        if (auto* g = dynamic_cast<GameObject*>(o)) return g;
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
        return nullptr;
    }
    if (scope.root) {
        Transform* t = scope.root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    if (!scope.sceneRoots) return nullptr;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // For "/Canvas/Panel/Title" the leading slash is already gone, first is "Canvas" and rest is
    // "Panel/Title"; a bare "Canvas" leaves rest empty.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (first.empty()) return nullptr;
    for (GameObject* r : *scope.sceneRoots) {
        // Roots may share a name, so a root without the rest of the path does not end the search.
        if (!r->IsAlive() || r->name() != first) continue;
        if (Transform* t = r->transform()->Find(rest)) return t->gameObject();
    }
    return nullptr;
}

GameObject* TemplateBuilder::Build(const Template& t, Transform* parent) {
    // Marks this template as being built, so that BuildNested can refuse a nested use of it
    // further down.
    stack_.push_back(&t);
    GameObject* go = BuildNode(t.root(), parent, Scope{}, 0);
    stack_.pop_back();
    return go;
}

void TemplateBuilder::BuildScene(const std::vector<TemplateNode>& nodes, std::vector<GameObject*>& roots) {
    Scope scope{nullptr, &roots};
    for (const TemplateNode& n : nodes)
        if (GameObject* go = BuildNode(n, nullptr, scope, 0)) roots.push_back(go);
}

GameObject* TemplateBuilder::BuildNode(const TemplateNode& n, Transform* parent, Scope scope, int depth) {
    // A root has depth 0, so depth 64 is still built and 65 is left out.
    if (depth > kMaxDepth) {
        Error(n.where, "nested deeper than {} levels; left out", kMaxDepth);
        return nullptr;
    }
    if (!n.templatePath.empty()) return BuildNested(n, parent, scope, depth);
    // The kind of transform is chosen when the object is created, so the first component is looked
    // at beforehand.
    const TypeInfo* transformType = nullptr;
    if (!n.components.empty())
        if (const TypeInfo* t0 = TypeOf(n.components[0]); t0 && t0->isTransform) transformType = t0;
    GameObject* go = GameObject::Create(n.name, parent, transformType);
    // The first object of a template becomes the start of its reference paths. Scope is passed by
    // value, so this reaches the children below but not the caller.
    if (!scope.root && !scope.sceneRoots) scope.root = go;
    if (n.tag) go->SetTag(*n.tag);
    if (n.layer) go->SetLayer(*n.layer);
    AddComponents(n, go, scope, true);
    for (const TemplateNode& c : n.children) BuildNode(c, go->transform(), scope, depth + 1);
    if (n.active) active_.emplace_back(go, *n.active);
    return go;
}

void TemplateBuilder::AddComponents(const TemplateNode& n, GameObject* go, Scope scope, bool first) {
    for (size_t i = 0; i < n.components.size(); ++i) {
        const TemplateComponent& comp = n.components[i];
        const TypeInfo* t = TypeOf(comp);
        if (!t) {
            Error(n.where, "unknown component \"{}\"", comp.typeName);
            continue;
        }
        Component* c = nullptr;
        if (t->isTransform) {
            const TypeInfo* have = go->transform()->typeInfo();
            // The transform already exists, so it is reused rather than added. On an object's own
            // node it may only stand first; on a nested template's node (first is false) any
            // position will do, as long as the existing transform is of that type.
            if (have && have->IsA(t) && (i == 0 || !first)) {
                c = go->transform();
            } else {
                Error(n.where, "\"{}\" is a transform: it must be the first component", comp.typeName);
                continue;
            }
        } else if (!t->factory) {
            Error(n.where, "\"{}\" is not a component type", comp.typeName);
            continue;
        } else {
            c = go->AddComponent(*t);
            if (!c) continue;
            if (auto* v = dynamic_cast<TemplateValidated*>(c)) validated_.push_back(v);
        }
        if (comp.enabled) {
            if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(*comp.enabled);
            else Error(n.where, "\"{}\" has no enabled flag", comp.typeName);
        }
        for (const TemplateField& f : comp.fields) Record(c, t, f.name, f.value, scope, n.where);
    }
    Transform* tr = go->transform();
    // Queued after the component fields, so a plain value given here wins over one for the same
    // field above.
    if (!n.transformFields.empty() && tr->typeInfo())
        for (const TemplateField& f : n.transformFields) Record(tr, tr->typeInfo(), f.name, f.value, scope, n.where);
}

GameObject* TemplateBuilder::BuildNested(const TemplateNode& n, Transform* parent, Scope outer, int depth) {
    std::shared_ptr<Template> t = Resources::Load<Template>(n.templatePath);
    if (!t) {
        Error(n.where, "nested template \"{}\" not found; left out", n.templatePath);
        return nullptr;
    }
    // By file, so that a copy parsed apart from the cache (the validator's) is recognised too.
    if (std::any_of(stack_.begin(), stack_.end(), [&](const Template* s) { return s->file() == t->file(); })) {
        Error(n.where, "template \"{}\" contains itself; left out", n.templatePath);
        return nullptr;
    }
    // Queued values point into this template's nodes, so it is kept alive for the builder's
    // lifetime.
    held_.push_back(t);
    stack_.push_back(t.get());
    // The empty Scope makes paths inside the nested template start at its own root. Components,
    // overrides and children added by n below use outer instead, so their paths start where those
    // of the surrounding template or scene do.
    GameObject* go = BuildNode(t->root(), parent, Scope{}, depth + 1);
    stack_.pop_back();
    if (!go) return nullptr;
    if (!outer.root && !outer.sceneRoots) outer.root = go;
    if (!n.name.empty()) go->SetName(n.name);
    if (n.tag) go->SetTag(*n.tag);
    if (n.layer) go->SetLayer(*n.layer);
    AddComponents(n, go, outer, false);
    // Overrides follow the nested template's own values in the queue and so replace them. They run
    // before n's children are built, so their object paths cannot reach those children.
    for (const TemplateOverride& o : n.overrides) ApplyOverride(n, o, go, outer);
    for (const TemplateNode& c : n.children) BuildNode(c, go->transform(), outer, depth + 1);
    if (n.active) active_.emplace_back(go, *n.active);
    return go;
}

void TemplateBuilder::ApplyOverride(const TemplateNode& n, const TemplateOverride& o, GameObject* nestedRoot,
                                    Scope outer) {
    // Record keeps the address of this text until Finish, and a deque does not move its elements
    // when it grows at the end.
    const std::string& where = wheres_.emplace_back(fmt::format("{}: set \"{}\"", n.where, o.key));
    Transform* tt = nestedRoot->transform()->Find(o.objectPath);
    if (!tt) {
        Error(where, "no object \"{}\" in \"{}\"", o.objectPath, n.templatePath);
        return;
    }
    GameObject* target = tt->gameObject();
    if (o.typeName.empty()) {
        // Active flags wait for Finish, while a new name takes effect at once, so later overrides
        // have to use it in their paths.
        if (o.field == "active" && o.value.IsBool()) active_.emplace_back(target, o.value.AsBool());
        else if (o.field == "name" && o.value.IsString()) target->SetName(o.value.AsString());
        else if (o.field == "tag" && o.value.IsString()) target->SetTag(o.value.AsString());
        else if (o.field == "layer" && o.value.IsInteger()) target->SetLayer(o.value.AsInt());
        else Error(where, "expected Component.field, or active, name, tag or layer with a value of its type");
        return;
    }
    const TypeInfo* type = TypeRegistry::Get().Find(o.typeName);
    if (!type) {
        Error(where, "unknown component \"{}\"", o.typeName);
        return;
    }
    Component* c = target->GetComponent(*type);
    if (!c) {
        Error(where, "\"{}\" has no component \"{}\"", target->name(), o.typeName);
        return;
    }
    // The component may be of a type derived from the named one, so its own type is preferred for
    // finding the field.
    Record(c, c->typeInfo() ? c->typeInfo() : type, o.field, o.value, outer, where);
}

void TemplateBuilder::Record(Component* c, const TypeInfo* type, const std::string& field, const json::JsonValue& v,
                             Scope scope, const std::string& where) {
    const FieldInfo* f = type->FindField(field);
    if (!f) {
        Error(where, "{} has no field \"{}\"", type->name, field);
        return;
    }
    (f->isReference ? refs_ : plain_).push_back({dynamic_cast<void*>(c), type, f, &v, scope, &where});
}

void TemplateBuilder::Finish() {
    BindContext ctx;
    const Scope* current = nullptr;
    ctx.resolveObject = [&current](std::string_view path) { return current ? Resolve(*current, path) : nullptr; };
    ctx.resolveAsset = [](std::string_view path, std::type_index type) {
        return Resources::System().LoadAsset(path, type);
    };
    for (std::vector<Pending>* list : {&plain_, &refs_}) {
        for (const Pending& p : *list) {
            current = &p.scope;
            ctx.where = *p.where;
            if (!p.field->read(p.object, *p.value, ctx))
                ctx.Error("field {}.{} cannot take the value {}", p.type->name, p.field->name, json::Write(*p.value));
        }
    }
    errors_ += ctx.errors;
    // Runs after both queues, so OnValidate sees plain values and references already set, but
    // active flags not yet applied.
    for (TemplateValidated* v : validated_) v->OnValidate();
    validated_.clear();
    // Only deactivation is applied here; nothing was deactivated during the build, so no
    // activation (which would wake components early) is ever needed.
    for (auto it = active_.rbegin(); it != active_.rend(); ++it) {
        // The last word on an object wins.
        bool later = std::any_of(active_.rbegin(), it, [&](auto& e) { return e.first == it->first; });
        // With entries A off, B off, A on, walking backwards meets A on first and does nothing,
        // then switches B off, then skips A off because a later entry exists. A stays active.
        if (!later && !it->second) it->first->SetActive(false);
    }
}

}  // namespace engine
