#pragma once
// MultiPooler: Pooler for several templates, one stack per index of objectTemplates (set on the
// template that carries the component). A bad index logs an error and gives null / does nothing.
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/core/IdMap.h"
#include "foundation/core/TemplateInstantiator.h"

class MultiPooler : public engine::MonoBehaviour {
public:
    std::vector<VelUtility::ObjectTemplate> objectTemplates;

    VelUtility::ObjectTemplate GetObjectTemplate(int index) const;
    engine::GameObject* GetPooledObject(int index);
    void Push(engine::GameObject* obj, int index);

    size_t pooledCount(int index) const;

    void Awake() override;

private:
    bool CheckIndex(int index) const;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> arrayPooledObjects_;
    VelUtility::IdMap pooled_;  // kept object -> its stack index
};
