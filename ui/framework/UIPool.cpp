/*
 * Hands out and takes back screen instances, using two maps kept in step: template to its list,
 * and instance id to that same list. Spawn enters an instance in both, Despawn uses the id to find
 * the list without being told the template, and Clean empties both. Spawn and Despawn settle this
 * bookkeeping before they run the instance's hooks, because a hook may call back into the pool.
 */
#include "ui/framework/UIPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/core/TemplateInstantiator.h"
#include "ui/framework/IUIStackBehaviour.h"

namespace QuibUI {

void UIPool::Awake() {
    _templateToList.clear();
    _insToList.clear();
}

engine::GameObject* UIPool::Spawn(const std::shared_ptr<engine::Template>& tpl) {
    if (!tpl) {
        engine::Log::Error("ui", "UIPool.Spawn: no template");
        return nullptr;
    }
    auto& slot = _templateToList[tpl.get()];
    // The list sits behind a unique_ptr, so the raw pointers in _insToList stay valid when the map
    // rehashes.
    if (!slot) slot = std::make_unique<UIPoolObjList>(tpl);
    UIPoolObjList* list = slot.get();

    engine::GameObject* ins = nullptr;
    // Entries whose object has died are dropped until a live one turns up; with [dead, B, C] B is
    // reused and [C] remains.
    while (!list->_despawned.empty() && !ins) {
        ins = list->_despawned.front().get();
        list->_despawned.erase(list->_despawned.begin());
        if (!ins)
            engine::Log::Error("ui", "生成物体:{0}时出错，回收池中的一个实例为空，你是否手动的销毁了该物体",
                               VelUtility::TemplateInstantiator::TemplateName(*tpl));
    }
    if (!ins) {
        ins = engine::Instantiate(*tpl, transform());
        if (!ins) {
            engine::Log::Error("ui", "screen template \"{}\" could not be built",
                               VelUtility::TemplateInstantiator::TemplateName(*tpl));
            return nullptr;
        }
    }
    list->_spawned.emplace_back(ins);
    _insToList[ins->id()] = list;
    engine::Ref<engine::GameObject> keep(ins);
    ins->SetActive(true);
    if (!keep) return nullptr;  // destroyed by its own OnEnable
    ForEachHook<IUIPoolBehaviour>(ins, [](IUIPoolBehaviour& b) { b.OnUISpawned(); });
    return keep.get();
}

void UIPool::Despawn(engine::GameObject* ins, bool destroy) {
    if (!ins) return;
    auto it = _insToList.find(ins->id());
    if (it == _insToList.end()) return;
    UIPoolObjList* list = it->second;
    auto& out = list->_spawned;
    out.erase(std::remove_if(out.begin(), out.end(),
                             [&](const engine::Ref<engine::GameObject>& r) { return r.id() == ins->id(); }),
              out.end());
    if (!destroy) list->_despawned.emplace_back(ins);
    // With the id gone, a hook that despawns the same instance again finds nothing and returns.
    _insToList.erase(it);
    engine::Ref<engine::GameObject> keep(ins);
    ForEachHook<IUIPoolBehaviour>(ins, [](IUIPoolBehaviour& b) { b.OnUIDespawn(); });
    ins = keep.get();
    if (!ins) return;
    if (destroy) {
        engine::Destroy(ins);
    } else {
        ins->SetActive(false);
        // Deactivating can run code that destroys the object, hence the second look at keep.
        if (keep) keep->transform()->SetParent(transform(), true);
    }
}

// Without destroy the instances stay in the world but are unknown here, so a later Despawn of one
// does nothing.
void UIPool::Clean(bool destroy) {
    for (auto& [tpl, list] : _templateToList) {
        if (destroy) {
            for (auto& r : list->_spawned)
                if (engine::GameObject* go = r.get()) engine::Destroy(go);
            for (auto& r : list->_despawned)
                if (engine::GameObject* go = r.get()) engine::Destroy(go);
        }
        list->_spawned.clear();
        list->_despawned.clear();
    }
    _templateToList.clear();
    _insToList.clear();
}

const UIPoolObjList* UIPool::FindList(const engine::Template* tpl) const {
    auto it = _templateToList.find(tpl);
    return it == _templateToList.end() ? nullptr : it->second.get();
}

bool UIPool::IsSpawned(const engine::GameObject* ins) const {
    return ins && _insToList.count(ins->id()) != 0;
}

}  // namespace QuibUI
