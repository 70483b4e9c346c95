/*
 * Keeps one registry of layer names for the process, created on first use. Ids index `names` and
 * `values`, while `order` lists ids by position; setting a new order rewrites values but only
 * appends names, so ids hold until a reset.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {
namespace {

struct Registry {
    std::vector<std::string> names;  // by id
    std::vector<int> values;         // by id; position in the order
    std::vector<int> order;          // ids in draw order
    uint32_t generation = 0;

    Registry() { Reset(); }
    // Forgets the names, so ids other than 0 may be given out anew. The generation still goes up,
    // not back to zero.
    void Reset() {
        names.clear();
        values.clear();
        order.clear();
        // "Default" keeps id 0: what a renderer starts on.
        Apply({"Default"});
    }
    int Find(std::string_view name) const {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
        return -1;
    }
    // From the initial state, {"Back", "Default", "Front"} gives Back id 1 and Front id 2; the
    // order becomes 1, 0, 2 and the values by id 1, 0, 2.
    void Apply(const std::vector<std::string>& list) {
        ++generation;
        order.clear();
        // Layers missing from the new list keep this zero.
        std::fill(values.begin(), values.end(), 0);
        auto add = [&](std::string_view n) {
            int id = Find(n);
            if (id < 0) {
                id = static_cast<int>(names.size());
                names.emplace_back(n);
                values.push_back(0);
            }
            // A repeated name keeps its first position.
            if (std::find(order.begin(), order.end(), id) != order.end()) return;
            values[static_cast<std::size_t>(id)] = static_cast<int>(order.size());
            order.push_back(id);
        };
        if (std::find(list.begin(), list.end(), "Default") == list.end()) add("Default");
        for (const auto& n : list) add(n);
    }
};

Registry& Get() {
    static Registry r;
    return r;
}

}  // namespace

int SortingLayer::NameToID(std::string_view name) { return Get().Find(name); }

std::string SortingLayer::IDToName(int id) {
    return IsValid(id) ? Get().names[static_cast<std::size_t>(id)] : std::string();
}

bool SortingLayer::IsValid(int id) { return id >= 0 && id < static_cast<int>(Get().names.size()); }

int SortingLayer::GetLayerValueFromID(int id) { return IsValid(id) ? Get().values[static_cast<std::size_t>(id)] : 0; }

int SortingLayer::GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }

void SortingLayer::SetLayers(const std::vector<std::string>& namesInOrder) { Get().Apply(namesInOrder); }

std::vector<std::string> SortingLayer::layers() {
    std::vector<std::string> out;
    for (int id : Get().order) out.push_back(Get().names[static_cast<std::size_t>(id)]);
    return out;
}

void SortingLayer::ResetToDefaults() { Get().Reset(); }

uint32_t SortingLayer::generation() { return Get().generation; }

}  // namespace engine
