#pragma once
// Canvas: the root of a UI tree drawn over the scene (screen space overlay). Its RectTransform covers
// the screen divided by the scale factor (set by a CanvasScaler), so children are laid out in design
// units while vertices land on screen pixels. A canvas collects its graphics in hierarchy order
// (parents before children, siblings in order), keeps each graphic's mesh until it is dirty, and
// batches consecutive graphics of one texture and clip rect into one draw call.
//
// Nested canvases: a nested canvas with overrideSorting draws on its own at its sortingOrder; one
// without draws inline as part of its parent canvas.
//
// Owned by its GameObject. What changes the draw list (a graphic enabled or disabled, a group's alpha,
// a mask, a material, the sibling order) calls SetDirty: the list is collected again and the batches
// rebuilt once, before the next draw. What changes only where or how a graphic draws (a moved or
// resized rect, new vertices) calls SetGeometryDirty, and the graphic's rect reports its entry
// (EntryChanged): only the reported graphics are transformed again, in place, as long as their vertex
// and index counts, texture and clipping stay; otherwise the batches are rebuilt from the kept list.
// So an unchanged canvas costs next to nothing a frame, and a changed one what its changed graphics do.
#include <optional>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class RectTransform;
class RenderDevice;
class Texture;

enum class RenderMode { ScreenSpaceOverlay };

class Canvas : public UIBehaviour {
public:
    Kind uiKind() const final { return Kind::Canvas; }
    // One graphic as the canvas last collected it (draw order), with what its ancestors impose.
    struct Entry {
        Ref<Graphic> graphic;
        std::optional<Rect> clip;  // screen pixels, y up; none = unclipped
        float alpha = 1;           // CanvasGroup alpha product
        bool blocksRaycasts = true;
        bool interactable = true;
        bool visible = true;  // false for a Mask's graphic that is not shown
        bool raycast = false;           // a raycast target that blocks raycasts, as collected
        RectTransform* rect = nullptr;  // the graphic's rect as collected (it reports its changes)
        bool queued = false;            // in the list of changed entries
    };

    RenderMode renderMode() const { return RenderMode::ScreenSpaceOverlay; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v);
    // Design units to screen pixels; CanvasScaler sets it.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas whose draw list holds this one's graphics (this, or the nearest drawing ancestor).
    Canvas* renderCanvas();
    // The screen rect the canvas covers, in pixels.
    Rect pixelRect() const;

    // Something below changed: the batches are rebuilt before the next draw or raycast.
    void SetDirty();
    // A graphic below moved or changed its vertices: it is transformed again before the next draw.
    void SetGeometryDirty();
    bool dirty() const { return dirty_ || geometryDirty_; }
    // The graphic of entry `index`, drawn from `rect`, moved or changed its mesh (RectTransform calls
    // it); a report that no longer matches the list is ignored.
    void EntryChanged(int index, const RectTransform* rect);

    // ---- Frame (UISystem) ----
    // Root canvases: fit the screen. Called before layout.
    void FitScreen(Vector2 screen);
    // The draw list in draw order (recollected if dirty).
    const std::vector<Entry>& entries();
    // Every entry's changes reach this canvas (EntryChanged), as of the last collection.
    bool reportsChanges() const { return !unreported_; }
    // Rebuilds batches when dirty, for a device of `outputHeight` pixels.
    void Rebuild(float outputHeight);
    void Draw(RenderDevice& device);
    int batchCount() const { return static_cast<int>(batches_.size()); }
    // How often the batches were built from the whole list (not only patched), for tests and benches.
    long fullRebuilds() const { return fullRebuilds_; }
    uint64_t enableOrder() const { return enableOrder_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUITransformParentChanged() override;

private:
    friend void RegisterUITypes();
    struct WalkState {
        std::optional<Rect> clip;
        float alpha = 1;
        bool blocksRaycasts = true;
        bool interactable = true;
    };
    struct Batch {
        const Texture* texture;
        std::optional<Rect> clip;  // device pixels, y down
        bool grey;                 // drawn with the grey copy of the texture
        int firstVertex, vertexCount, firstIndex, indexCount;
        int entryCount;
    };
    // What the batches hold of one entry (same index), and what it was built from.
    struct Slot {
        enum State : uint8_t {
            Hidden,  // not drawn whatever its mesh (inactive, invisible, transparent, clipped to nothing)
            Culled,  // not drawn for its geometry (empty mesh, wholly clipped away)
            Drawn,
        };
        State state = Hidden;
        bool active = false;
        uint32_t meshVersion = 0;
        uint32_t transformChange = 0;
        const Texture* texture = nullptr;
        int batch = -1;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    // A RectMask2D or Mask whose world rect clips entries, as the list was collected.
    struct ClipSource {
        Ref<Transform> transform;
        Rect worldRect;
        uint32_t transformChange;  // unchanged with the layout version: the world rect is too
        uint32_t layoutVersion;
    };
    void Collect();
    void Walk(Transform* t, WalkState state, bool isRoot);
    void RebuildAll(float outputHeight);
    // Re-transforms the entries whose graphic changed; false when the batches must be rebuilt.
    bool Patch(float outputHeight);
    bool PatchEntry(size_t ei, const Matrix4x4& flip);
    void ClearQueue();
    // Writes entry `ei`'s device vertices at `out` (as many as its mesh has) and returns their bounds.
    Rect TransformEntry(const Entry& e, const MeshData& m, const Matrix4x4& flip, Vertex* out) const;

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    bool dirty_ = true;
    bool listDirty_ = true;
    bool geometryDirty_ = false;
    long fullRebuilds_ = 0;
    uint32_t collectedStamp_ = 0;  // the UI's hierarchy stamp when the list was collected
    uint64_t checkedDestroys_ = 0;  // Object::destroyedCount() when no entry was found destroyed
    float builtHeight_ = -1;
    uint64_t enableOrder_ = 0;
    Vector2 fittedScreen_{-1, -1};
    float fittedScale_ = -1;

    std::vector<Entry> entries_;
    MeshData vertices_;  // every batch's vertices and indices, batch-relative indices
    std::vector<Batch> batches_;
    std::vector<Slot> slots_;
    std::vector<ClipSource> clipSources_;
    std::vector<int> changed_;    // entries reported since the last build or patch
    std::vector<int> patchWork_;  // the queue being patched (reports made meanwhile wait)
    bool unreported_ = false;     // an entry has no rect to report it: patches look at every entry
};

}  // namespace engine
