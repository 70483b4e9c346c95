/*
 * Builds objects, attaches components, spreads activity changes through the hierarchy and looks
 * objects up by name, path or tag. Create hands a new object to the current world and gives it its
 * transform, while later components go through Attach, which registers and may wake them.
 * SetActive works out the effective state, and SetActiveInHierarchy carries a change down the
 * subtree before it runs hooks. Since hooks and messages can destroy components, both loops that
 * call them hold ids and resolve each one just before use.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

// Needs a current world, which takes ownership before the transform exists. The activity flag is
// set directly, without hooks, because the object holds nothing but its transform at this point.
// Under an inactive parent it starts with activeSelf_ true but inactive in the hierarchy.
GameObject* GameObject::Create(std::string name, Transform* parent, const TypeInfo* transformType) {
    World* w = World::Current();
    assert(w && "GameObjects live in a world");
    GameObject* go = w->Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    std::unique_ptr<Component> t;
    if (transformType && transformType->factory && transformType->isTransform) t = transformType->factory();
    else t = std::make_unique<Transform>();
    t->gameObject_ = go;
    t->typeInfo_ = transformType ? transformType : TypeRegistry::Get().Of<Transform>();
    go->transform_ = static_cast<Transform*>(t.get());
    // The transform goes in first, so it stays ahead of components appended by Attach.
    go->components_.push_back(std::move(t));
    go->scene_ = parent ? parent->gameObject()->scene() : &w->activeScene();
    go->activeInHierarchy_ = !parent || parent->gameObject()->activeInHierarchy();
    go->transform_->AttachTo(parent, -1);
    return go;
}

Component* GameObject::Attach(std::unique_ptr<Component> c, const TypeInfo* type) {
    if (!IsAlive()) {
        Log::Error("object", "component added to destroyed object \"{}\"", name_);
        return nullptr;
    }
    // Taken before the move below, which empties c.
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->typeInfo_ = type;  // else looked up on first use
    components_.push_back(std::move(c));
    World* w = World::Current();
    if (raw->isMonoBehaviour()) {
        auto* mb = static_cast<MonoBehaviour*>(raw);
        // Bits are only added here, so the union may cover more than the components still alive.
        hookUnion_ |= mb->hooks();
        w->RegisterBehaviour(mb);
    }
    // Waking comes last, so code run by it already finds the component in the list and registered.
    // While the world is building, nothing is woken here.
    if (!w->building() && raw->isBehaviour()) World::Wake(static_cast<Behaviour*>(raw));
    return raw;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.factory) {
        Log::Error("object", "\"{}\" is not a component type that can be added", type.name);
        return nullptr;
    }
    if (type.isTransform) {
        Log::Error("object", "a transform of type \"{}\" is given at creation, not added", type.name);
        return nullptr;
    }
    return Attach(type.factory(), &type);
}

// Also matches types derived from the given one and returns the first in component order, whether
// or not the object is active.
Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (c->IsAlive() && c->typeInfo() && c->typeInfo()->IsA(&type)) return c.get();
    return nullptr;
}

void GameObject::SetActive(bool value) {
    if (!IsAlive() || activeSelf_ == value) return;
    activeSelf_ = value;
    Transform* p = transform_->parent();
    bool now = value && (!p || p->gameObject()->activeInHierarchy());
    // Under an inactive parent only activeSelf_ changes: SetActive(true) there gives now == false,
    // equal to the current state, so no hook runs.
    if (now == activeInHierarchy_) return;
    SetActiveInHierarchy(now);
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    // Breadth-first: out is both result and queue. Starting at the last element leaves entries
    // already in out unexpanded.
    for (size_t i = out.size() - 1; i < out.size(); ++i)
        for (Transform* c : out[i]->transform_->children()) out.push_back(c->gameObject());
}

void GameObject::SetActiveInHierarchy(bool now) {
    // Pooled objects flip activity many times a frame: the work lists are leased from the world
    // (nested activations from hooks take the next ones), so no call allocates once warm.
    World::ActivationScratch& scratch = World::Current()->LeaseActivationScratch();
    struct Release {
        ~Release() { World::Current()->ReturnActivationScratch(); }
    } release;
    std::vector<GameObject*>& affected = scratch.objects;
    std::vector<ObjectId>& ids = scratch.ids;
    // First flip the flags of the whole affected subtree, then call the hooks, so a hook sees the
    // final state everywhere.
    affected.push_back(this);
    activeInHierarchy_ = now;
    // Indexed because the list grows during the scan, which could invalidate iterators.
    for (size_t i = 0; i < affected.size(); ++i) {
        for (Transform* c : affected[i]->transform_->children()) {
            GameObject* g = c->gameObject();
            if (!g->activeSelf_ || !g->IsAlive()) continue;  // stays inactive; its subtree too
            g->activeInHierarchy_ = now;
            affected.push_back(g);
        }
    }
    for (GameObject* g : affected)
        for (auto& c : g->components_)
            if (c->isBehaviour()) ids.push_back(c->id());
    for (ObjectId id : ids) {
        auto* b = static_cast<Behaviour*>(Object::Resolve(id));
        if (!b) continue;  // destroyed by an earlier hook
        if (now) {
            World::Wake(b);
        } else {
            // Cleared before the call, so a nested deactivation from the hook does not report the
            // same change twice. The hierarchy state is read again afterwards: if a hook has
            // reactivated the object, its routines keep running.
            if (b->live_) {
                b->live_ = false;
                b->EnabledChanged(false);
            }
            // Deactivation ends the object's routines.
            if (b->isMonoBehaviour() && !b->gameObject()->activeInHierarchy())
                static_cast<MonoBehaviour*>(b)->StopAllCoroutines();
        }
    }
}

int GameObject::SendMessage(std::string_view method) {
    // A snapshot: components added by a called method do not receive this message, and destroyed
    // ones are skipped.
    std::vector<ObjectId> ids;
    for (auto& c : components_)
        if (c->IsAlive()) ids.push_back(c->id());
    int n = 0;
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        if (!c) continue;
        const TypeInfo* t = c->typeInfo();
        const std::function<void(void*)>* m = t ? t->FindMethod(method) : nullptr;
        if (!m) continue;
        (*m)(c);
        ++n;
    }
    return n;
}

namespace {
GameObject* FindIn(Scene& s, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : s.roots()) {
        if (!r->IsAlive()) continue;
        if (slash == std::string_view::npos) {
            if (r->activeInHierarchy() && r->name() == path) return r;
            continue;
        }
        if (r->name() != first) continue;
        // For "a/b/c", a root named "a" is asked for "b/c". On a miss the loop goes on, as another
        // root may share the name.
        if (Transform* t = r->transform()->Find(path.substr(slash + 1)))
            if (t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    if (slash != std::string_view::npos) return nullptr;
    // A bare name matches any active object at any depth.
    std::vector<GameObject*> stack(s.roots().rbegin(), s.roots().rend());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeInHierarchy()) continue;
        if (g->name() == path) return g;
        auto& ch = g->transform()->children();
        // Pushed in reverse so the first child is popped first. Inactive objects are dropped with
        // their whole subtree.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World* w = World::Current();
    if (!w) return nullptr;
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    // The active scene wins over the persistent one when both have a match.
    if (GameObject* g = FindIn(w->activeScene(), nameOrPath)) return g;
    return FindIn(w->persistentScene(), nameOrPath);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* w = World::Current();
    if (!w) return nullptr;
    GameObject* found = nullptr;
    w->ForEachObject([&](GameObject* g) {
        // The visit cannot stop early, so the null check keeps the first match.
        if (!found && g->activeInHierarchy() && g->CompareTag(tag)) found = g;
    });
    return found;
}

}  // namespace engine
