#pragma once
// StaticBatching: combining the renderers below an object into static batches. The engine's render
// system already merges consecutive draws that share a texture but has no static-batch step, so the
// step is an interface: Combine collects the renderers and hands them to the combiner installed in
// the current world (a world service). Without one they stay as they are. Main thread only.
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

class StaticBatching {
public:
    // Receives the root and its live renderers (the root's own first, then its children's, depth
    // first); the pointers are valid during the call.
    using Combiner = std::function<void(engine::GameObject* root, const std::vector<engine::Renderer*>& renderers)>;

    static void SetCombiner(Combiner combiner);
    // Collects the live renderers of `root`'s active subtree and hands them to the combiner; the
    // number collected (0 for a null or destroyed root).
    static int Combine(engine::GameObject* root);

private:
    static StaticBatching& Current();
    Combiner combiner_;
    std::vector<engine::Renderer*> scratch_;
};
