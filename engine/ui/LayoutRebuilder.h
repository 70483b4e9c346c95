#pragma once
// LayoutRebuilder: runs layout passes. A change that may move things (a child added or resized, a text
// changed, a layout field set) marks its rect; the layout root is the topmost ancestor in an unbroken
// chain of enabled layout groups above it (or the rect itself when it has a layout controller). Roots
// are rebuilt once, before the canvases draw (UISystem::PrepareFrame), or at once on demand.
// Marks made during a pass are ignored (a pass sets sizes, which would mark again).
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds the layout under `rect` now (and whatever is queued above it stays queued).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // One full pass over the tree of `root`: horizontal input, horizontal control, vertical input,
    // vertical control.
    static void Rebuild(RectTransform* root);
};

}  // namespace engine
