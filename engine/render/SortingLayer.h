#pragma once
// SortingLayer: the process-wide list of sorting layers, in draw order (first drawn first).
// "Default" always exists with id 0 and is the only layer until the game sets its own list at
// start-up with SetLayers. A layer's id stays the same for the process whatever the order; its
// value (position in the order) is what sorting compares.
// Main thread only; change the list between frames, not during drawing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // The id of a layer by name; -1 when there is no such layer.
    static int NameToID(std::string_view name);
    // The name of a layer id; "" for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The position of the layer in the draw order (0 for an unknown id, like Default's place).
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);

    // Replaces the order. "Default" is put first when the list leaves it out; repeated names count
    // once. Layers left out keep their ids but sort with Default.
    static void SetLayers(const std::vector<std::string>& namesInOrder);
    static std::vector<std::string> layers();
    static void ResetToDefaults();
    // Moves whenever the order is set again (layer values may have changed), for those that keep a
    // layer's value between frames.
    static uint32_t generation();
};

}  // namespace engine
