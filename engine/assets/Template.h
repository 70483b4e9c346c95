#pragma once
// Template: a tree of objects with their components and field values, loaded from a .json resource
// whose root member is "template" (format: engine/assets/README.md). Shared and immutable once
// loaded. Instantiate builds a live copy: every object and component first (nothing wakes), then the
// plain field values, then the references (by path inside the template), then the creation hooks
// (Awake, OnEnable) parent first, all before Instantiate returns.
//
// Faulty data (unknown component or field, a value of the wrong type, a reference that does not
// resolve, a missing nested template) is logged with the file and the node path, and the rest is
// built. Instantiate may be called from any callback; what it builds joins the frame loop (Start,
// Update) on the next frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/TemplateNode.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

struct LoadRequest;

class Template : public Asset {
public:
    Template(TemplateNode root, std::string file) : root_(std::move(root)), file_(std::move(file)) {}

    // The template in `doc` (an object with a "template" member); null with an error line when it
    // has none. `file` names the source in messages.
    static std::shared_ptr<Template> FromJson(const json::JsonValue& doc, std::string_view file);
    static std::shared_ptr<Template> LoadFrom(const LoadRequest& request);
    // A snapshot of a live object and its subtree: names, tags, layers, active flags and every
    // registered field of registered components. Object references are not carried (see README).
    static std::shared_ptr<Template> FromObject(const GameObject& original);

    const TemplateNode& root() const { return root_; }
    const std::string& file() const { return file_; }

private:
    TemplateNode root_;
    std::string file_;
};

// Builds the template under `parent` (at the root of the active scene when null) with the
// template's local values. Null when not even the root could be built.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
// The same, then places the root at a world position and rotation.
GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// Null template: an error line and null.
GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent = nullptr);
// Loads the template by resource path first.
GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view path, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// A copy of a live object. Under a parent it keeps the original's local values (or its world
// values when `worldPositionStays`); with no parent it takes the original's world values.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// A copy of a component's object; gives the copy's matching component.
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(T* original, Transform* parent = nullptr) {
    if (!original) {
        Log::Error("template", "Instantiate of a null component");
        return nullptr;
    }
    GameObject* src = original->gameObject();
    GameObject* copy = Instantiate(src, parent);
    if (!copy) return nullptr;
    // Components are copied in order, skipping unregistered ones: match by position among T's.
    std::vector<T*> a, b;
    src->GetComponents<T>(a);
    copy->GetComponents<T>(b);
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] == original) return b[i];
    return nullptr;
}

}  // namespace engine
