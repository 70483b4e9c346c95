#pragma once
// UIPool: the pool of screen instances by template, the base of the screen stack. Spawn takes the
// instance pooled longest (first in, first out) or instantiates the template under the pool's own
// object, activates it and runs OnUISpawned; Despawn runs OnUIDespawn and then destroys the instance
// or deactivates it and keeps it under the pool's object. Instances are ordinary objects of the
// world: one destroyed by other code is skipped (with an error log) when it would be reused.
//
// The pool owns its bookkeeping and keeps its templates loaded; the world owns the instances. Hooks
// run during Spawn and Despawn may use the pool again.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace QuibUI {

// One template's instances: those out of the pool and the pooled (inactive) ones in the order they
// came back.
class UIPoolObjList {
public:
    explicit UIPoolObjList(std::shared_ptr<engine::Template> tpl) : template_(std::move(tpl)) {}
    const std::shared_ptr<engine::Template>& objectTemplate() const { return template_; }
    std::vector<engine::Ref<engine::GameObject>> _spawned;
    std::vector<engine::Ref<engine::GameObject>> _despawned;

private:
    std::shared_ptr<engine::Template> template_;
};

class UIPool : public engine::MonoBehaviour {
public:
    // An active instance of `tpl` with OnUISpawned run; null (logged) when it cannot be built.
    engine::GameObject* Spawn(const std::shared_ptr<engine::Template>& tpl);
    // Unknown or absent instances are ignored.
    void Despawn(engine::GameObject* ins, bool destroy);
    // Forgets every instance; with `destroy`, destroys them all (pooled and out) first.
    void Clean(bool destroy);

    // Inspection.
    const UIPoolObjList* FindList(const engine::Template* tpl) const;
    bool IsSpawned(const engine::GameObject* ins) const;

protected:
    void Awake() override;

private:
    std::unordered_map<const engine::Template*, std::unique_ptr<UIPoolObjList>> _templateToList;
    // Instance id -> its template's list.
    struct IdHash {
        size_t operator()(engine::ObjectId id) const { return (size_t(id.slot) << 32) ^ id.generation; }
    };
    std::unordered_map<engine::ObjectId, UIPoolObjList*, IdHash> _insToList;
};

// Runs `fn` on every component of `go` (its root only) that implements `I`, in component order; a
// component destroyed by an earlier call is skipped.
template <class I, class F>
void ForEachHook(engine::GameObject* go, F&& fn) {
    std::vector<engine::Ref<engine::Component>> refs;
    for (auto& c : go->components())
        if (c->IsAlive() && dynamic_cast<I*>(c.get())) refs.emplace_back(c.get());
    for (auto& r : refs)
        if (engine::Component* c = r.get()) fn(*dynamic_cast<I*>(c));
}

}  // namespace QuibUI
