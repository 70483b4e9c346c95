#pragma once
// Pooler: a stack of inactive instances of one template (objectTemplate, set on the template that
// carries the component). GetPooledObject pops and activates one, or instantiates the template when
// the stack is empty; Push deactivates an object and keeps it. The component owns only the stack;
// instances destroyed meanwhile are skipped. No allocation in steady state.
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/core/IdMap.h"
#include "foundation/core/TemplateInstantiator.h"

class Pooler : public engine::MonoBehaviour {
public:
    VelUtility::ObjectTemplate objectTemplate;

    // Active instance, or null (with an error log) when there is no template or instantiation fails.
    engine::GameObject* GetPooledObject();
    // Deactivates `obj` and keeps it; a null object logs an error, one already kept is ignored.
    void Push(engine::GameObject* obj);

    size_t pooledCount() const { return pooledObjects_.size(); }

private:
    std::vector<engine::Ref<engine::GameObject>> pooledObjects_;
    VelUtility::IdMap pooled_;  // membership of pooledObjects_
};
