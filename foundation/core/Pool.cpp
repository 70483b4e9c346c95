#include "foundation/core/Pool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace VelUtility {

using engine::GameObject;
using engine::Log;
using engine::ObjectId;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

// ---- PoolObjList ----

GameObject* PoolObjList::Spawn(Vector3 position, Quaternion rotation) {
    while (!despawned_.empty()) {
        Ref<GameObject> ref = despawned_.back();
        despawned_.pop_back();
        GameObject* ins = ref.get();
        if (!ins) {
            Log::Error("pool", "生成物体:{}时出错，回收池中的一个实例为空，你是否手动的销毁了该物体",
                       TemplateInstantiator::TemplateName(*template_));
            continue;
        }
        ins->transform()->SetPositionAndRotation(position, rotation);
        AddSpawned(ins);
        return ins;
    }
    GameObject* ins = TemplateInstantiator::Current().Instantiate(*template_, position, rotation);
    if (ins) AddSpawned(ins);
    return ins;
}

bool PoolObjList::Despawn(GameObject* ins) {
    if (!ins || !spawnedIndex_.Find(ins->id())) return false;
    RemoveSpawned(ins->id());
    if (!ins->IsAlive()) return true;
    despawned_.push_back(ins);
    ins->SetActive(false);
    return true;
}

void PoolObjList::Forget(ObjectId id) { RemoveSpawned(id); }

void PoolObjList::Keep(GameObject* ins) {
    despawned_.push_back(ins);
    ins->SetActive(false);
}

void PoolObjList::Clean(bool destroy) {
    if (destroy) {
        for (auto& r : spawned_)
            if (GameObject* g = r.get()) engine::Destroy(g);
        for (auto& r : despawned_)
            if (GameObject* g = r.get()) engine::Destroy(g);
    }
    spawned_.clear();
    spawnedIndex_.Clear();
    despawned_.clear();
}

void PoolObjList::AddSpawned(GameObject* ins) {
    spawnedIndex_.Set(ins->id(), static_cast<uint32_t>(spawned_.size()));
    spawned_.push_back(ins);
}

void PoolObjList::RemoveSpawned(ObjectId id) {
    uint32_t* at = spawnedIndex_.Find(id);
    if (!at) return;
    uint32_t i = *at;
    spawnedIndex_.Erase(id);
    if (i + 1 != spawned_.size()) {
        spawned_[i] = spawned_.back();
        spawnedIndex_.Set(spawned_[i].id(), i);
    }
    spawned_.pop_back();
}

// ---- Pool ----

GameObject* Pool<void>::Spawn(const ObjectTemplate& tpl) { return Spawn(tpl, Vector3::zero(), Quaternion::identity()); }

GameObject* Pool<void>::Spawn(const ObjectTemplate& tpl, Vector3 position, Quaternion rotation) {
    if (!tpl) {
        Log::Error("pool", "\"{}\": Spawn with a null template", name());
        return nullptr;
    }
    uint32_t index = 0;
    PoolObjList& list = ListFor(tpl, index);
    // Instances destroyed while out would stay listed forever; drop them before the list grows.
    if (!list.Spawned().empty() && list.Spawned().size() == list.Spawned().capacity()) PruneDead(list);
    GameObject* ins = list.Spawn(position, rotation);
    if (!ins) return nullptr;
    insToList_.Set(ins->id(), index);
    if (asParentWhenSpawn) ins->transform()->SetParent(transform());
    ins->SetActive(true);
    return ins;
}

void Pool<void>::Despawn(GameObject* ins) {
    if (!ins) {
        Log::Error("pool", "ins回收实例不能为空");
        return;
    }
    uint32_t* index = insToList_.Find(ins->id());
    if (!index) {
        Log::Error("pool", "{} 没有找到回收实例对应的列表,将会直接销毁该物体{}", ins->name(), ins->GetInstanceID());
        engine::Destroy(ins);
        return;
    }
    PoolObjList& list = *lists_[*index];
    insToList_.Erase(ins->id());
    list.Despawn(ins);
    if (asParentAfterDespawn && ins->IsAlive() && IsAlive()) ins->transform()->SetParent(transform());
}

void Pool<void>::DespawnAll(const ObjectTemplate& tpl) {
    auto it = tpl ? templateToList_.find(tpl.get()) : templateToList_.end();
    if (it == templateToList_.end()) {
        Log::Error("pool", "没有找到prefab对应的实例池{}", tpl ? TemplateInstantiator::TemplateName(*tpl) : "null");
        return;
    }
    PoolObjList& list = *lists_[it->second];
    // Despawning runs OnDisable, which may spawn or despawn: work on a copy.
    scratch_.assign(list.Spawned().begin(), list.Spawned().end());
    for (const Ref<GameObject>& r : scratch_) {
        if (GameObject* g = r.get()) {
            if (insToList_.Find(g->id())) Despawn(g);
        } else {
            insToList_.Erase(r.id());
            list.Forget(r.id());
        }
    }
    scratch_.clear();
}

int Pool<void>::HeldCount(const engine::Template* tpl) const {
    const PoolObjList* list = FindList(tpl);
    if (!list) return 0;
    int n = 0;
    for (const auto& r : list->Spawned()) n += r ? 1 : 0;
    for (const auto& r : list->Despawned()) n += r ? 1 : 0;
    return n;
}

int Pool<void>::Prewarm(const ObjectTemplate& tpl, int count, int atMost) {
    if (!tpl || count <= 0 || atMost <= 0) return 0;
    uint32_t index = 0;
    PoolObjList& list = ListFor(tpl, index);
    PruneDead(list);
    const int held = static_cast<int>(list.Spawned().size() + list.Despawned().size());
    const int make = std::min(count - held, atMost);
    int made = 0;
    for (; made < make; ++made) {
        GameObject* g = TemplateInstantiator::Current().Instantiate(*tpl, transform()->position(), Quaternion::identity());
        if (!g) break;
        if (asParentAfterDespawn) g->transform()->SetParent(transform());
        list.Keep(g);
    }
    return made;
}

void Pool<void>::Clean(bool destroy) {
    for (auto& l : lists_) l->Clean(destroy);
    lists_.clear();
    templateToList_.clear();
    insToList_.Clear();
}

const PoolObjList* Pool<void>::FindList(const engine::Template* tpl) const {
    auto it = templateToList_.find(tpl);
    return it == templateToList_.end() ? nullptr : lists_[it->second].get();
}

bool Pool<void>::IsSpawned(const GameObject* ins) { return ins && insToList_.Find(ins->id()); }

PoolObjList& Pool<void>::ListFor(const ObjectTemplate& tpl, uint32_t& index) {
    auto it = templateToList_.find(tpl.get());
    if (it != templateToList_.end()) {
        index = it->second;
        return *lists_[index];
    }
    index = static_cast<uint32_t>(lists_.size());
    lists_.push_back(std::make_unique<PoolObjList>(tpl));
    templateToList_.emplace(tpl.get(), index);
    return *lists_.back();
}

void Pool<void>::PruneDead(PoolObjList& list) {
    scratch_.clear();
    for (const Ref<GameObject>& r : list.Spawned())
        if (!r) scratch_.push_back(r);
    for (const Ref<GameObject>& r : scratch_) {
        insToList_.Erase(r.id());
        list.Forget(r.id());
    }
    scratch_.clear();
}

}  // namespace VelUtility
