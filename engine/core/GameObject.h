#pragma once
// GameObject: a named node of the world with a Transform and components. The world owns every
// GameObject; a GameObject owns its components. Create objects with GameObject::Create (or by
// instantiating a template) and end them with World::Destroy.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;
class World;
struct TypeInfo;

enum class HideFlags : uint8_t { None = 0, HideAndDontSave = 1 };

class GameObject final : public Object {
public:
    // A new active object at the origin, under `parent` or at the root of the active scene. Its
    // transform is of type `transformType` when given (e.g. RectTransform's registered type).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr,
                              const TypeInfo* transformType = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }
    HideFlags hideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags f) { hideFlags_ = f; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && IsAlive(); }
    // Runs OnEnable/OnDisable (and a first Awake) of the affected components before it returns.
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // ---- Components ----
    template <class T> T* AddComponent();
    // By registered class name; null (with an error log) for an unknown or non-component name.
    Component* AddComponent(const TypeInfo& type);
    template <class T> T* GetComponent() const;
    template <class T> T* GetOrAddComponent() {
        if (T* c = GetComponent<T>()) return c;
        return AddComponent<T>();
    }
    template <class T> void GetComponents(std::vector<T*>& out) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    Component* GetComponent(const TypeInfo& type) const;
    // Live components in order (the transform first).
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Every hook bit (HookBits) some MonoBehaviour ever added to it overrides: when a bit is
    // missing, no component of this object has that hook.
    uint32_t hookUnion() const { return hookUnion_; }

    // Calls the registered no-argument method `method` on every component that has it.
    // Returns how many received it.
    int SendMessage(std::string_view method);

    // First active object with this name (searching all loaded scenes), or a path "a/b".
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> c, const TypeInfo* type);
    void SetActiveInHierarchy(bool value);
    void CollectSubtree(std::vector<GameObject*>& out);
    bool CanQuery(bool includeInactive) const { return IsAlive() && (includeInactive || activeInHierarchy()); }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    HideFlags hideFlags_ = HideFlags::None;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    size_t storeIndex_ = 0;
    uint32_t hookUnion_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T> T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    static_assert(!std::is_base_of_v<Transform, T> || std::is_same_v<T, Transform>,
                  "create transform subclasses with GameObject::Create(name, parent, type)");
    return static_cast<T*>(Attach(MakeComponent<T>(), nullptr));
}

template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (c->IsAlive())
            if (T* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T> void GameObject::GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
        if (c->IsAlive())
            if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!CanQuery(includeInactive)) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!CanQuery(includeInactive)) return;
    GetComponents<T>(out);
    for (Transform* child : transform_->children()) child->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (t->gameObject()->CanQuery(false))
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace engine
