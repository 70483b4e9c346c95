#include "foundation/core/MultiPooler.h"

#include "engine/core/Log.h"

using engine::GameObject;

void MultiPooler::Awake() { arrayPooledObjects_.resize(objectTemplates.size()); }

bool MultiPooler::CheckIndex(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < objectTemplates.size()) return true;
    engine::Log::Error("pool", "MultiPooler \"{}\": template index {} out of range (0..{})", name(), index,
                       static_cast<int>(objectTemplates.size()) - 1);
    return false;
}

VelUtility::ObjectTemplate MultiPooler::GetObjectTemplate(int index) const {
    return CheckIndex(index) ? objectTemplates[static_cast<size_t>(index)] : nullptr;
}

GameObject* MultiPooler::GetPooledObject(int index) {
    if (!CheckIndex(index)) return nullptr;
    // Templates may be set after creation: keep one stack per template.
    if (arrayPooledObjects_.size() < objectTemplates.size()) arrayPooledObjects_.resize(objectTemplates.size());
    auto& stack = arrayPooledObjects_[static_cast<size_t>(index)];
    while (!stack.empty()) {
        engine::Ref<GameObject> r = stack.back();
        stack.pop_back();
        pooled_.Erase(r.id());
        if (GameObject* g = r.get()) {
            g->SetActive(true);
            return g;
        }
    }
    const auto& tpl = objectTemplates[static_cast<size_t>(index)];
    if (!tpl) {
        engine::Log::Error("pool", "MultiPooler \"{}\": template {} is not set", name(), index);
        return nullptr;
    }
    return VelUtility::TemplateInstantiator::Current().Instantiate(*tpl, engine::Vector3::zero(),
                                                                   engine::Quaternion::identity());
}

void MultiPooler::Push(GameObject* obj, int index) {
    if (!CheckIndex(index)) return;
    if (!obj || !obj->IsAlive()) {
        engine::Log::Error("pool", "MultiPooler \"{}\": Push of a null or destroyed object", name());
        return;
    }
    if (arrayPooledObjects_.size() < objectTemplates.size()) arrayPooledObjects_.resize(objectTemplates.size());
    obj->SetActive(false);
    if (pooled_.Find(obj->id())) return;
    pooled_.Set(obj->id(), static_cast<uint32_t>(index));
    arrayPooledObjects_[static_cast<size_t>(index)].push_back(obj);
}

size_t MultiPooler::pooledCount(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= arrayPooledObjects_.size()) return 0;
    return arrayPooledObjects_[static_cast<size_t>(index)].size();
}
