#include "foundation/core/Pooler.h"

#include "engine/core/Log.h"

using engine::GameObject;

GameObject* Pooler::GetPooledObject() {
    while (!pooledObjects_.empty()) {
        engine::Ref<GameObject> r = pooledObjects_.back();
        pooledObjects_.pop_back();
        pooled_.Erase(r.id());
        if (GameObject* g = r.get()) {
            g->SetActive(true);
            return g;
        }
    }
    if (!objectTemplate) {
        engine::Log::Error("pool", "Pooler \"{}\" has no template", name());
        return nullptr;
    }
    return VelUtility::TemplateInstantiator::Current().Instantiate(*objectTemplate, engine::Vector3::zero(),
                                                                   engine::Quaternion::identity());
}

void Pooler::Push(GameObject* obj) {
    if (!obj || !obj->IsAlive()) {
        engine::Log::Error("pool", "Pooler \"{}\": Push of a null or destroyed object", name());
        return;
    }
    obj->SetActive(false);
    if (pooled_.Find(obj->id())) return;
    pooled_.Set(obj->id(), 0);
    pooledObjects_.push_back(obj);
}
