#pragma once
// LayerUtility: conversions between layer indices (0..31) and layer masks, and layer setters on
// object trees. Stateless.
#include "engine/core/GameObject.h"

namespace VelUtility {

class LayerUtility {
public:
    // 1 shifted left by `index` taken modulo 32 (index 31 gives the negative mask).
    static int GetLayerMaskFromIndex(int index);
    // The index 0..30 of the highest set bit of `layer`; a zero or negative mask logs an error and
    // gives -1.
    static int GetLayerIndex(int layer);
    // The object's layer = GetLayerIndex(layer); a bad mask (logged) leaves it unchanged.
    static void SetLayer(engine::GameObject* g, int layer);
    // The same for the object and all its descendants.
    static void SetLayerRecursion(engine::GameObject* g, int layer);
    // Sets the layer index 0..31 on the object and all its descendants; another index logs an error.
    static void SetLayerRecursionByIndex(engine::GameObject* g, int layer);
};

}  // namespace VelUtility
