#include "foundation/core/LayerUtility.h"

#include <cassert>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace VelUtility {
namespace {
void SetRecursive(engine::GameObject* g, int index) {
    g->SetLayer(index);
    for (engine::Transform* c : g->transform()->children()) SetRecursive(c->gameObject(), index);
}
}  // namespace

int LayerUtility::GetLayerMaskFromIndex(int index) {
    return static_cast<int>(uint32_t{1} << (static_cast<uint32_t>(index) & 31u));
}

int LayerUtility::GetLayerIndex(int layer) {
    if (layer <= 0) {
        engine::Log::Error("layer", "获取layermask的序号时出错");
        return -1;
    }
    int index = 0;
    for (uint32_t m = static_cast<uint32_t>(layer); m > 1; m >>= 1) ++index;
    return index;
}

void LayerUtility::SetLayer(engine::GameObject* g, int layer) {
    assert(g);
    int index = GetLayerIndex(layer);
    if (index >= 0) g->SetLayer(index);
}

void LayerUtility::SetLayerRecursion(engine::GameObject* g, int layer) {
    assert(g);
    int index = GetLayerIndex(layer);
    if (index >= 0) SetRecursive(g, index);
}

void LayerUtility::SetLayerRecursionByIndex(engine::GameObject* g, int layer) {
    assert(g);
    if (layer < 0 || layer > 31) {
        engine::Log::Error("layer", "layer index {} is outside 0..31", layer);
        return;
    }
    SetRecursive(g, layer);
}

}  // namespace VelUtility
