#pragma once
// CanvasGroup: alpha and input flags for a whole subtree. Alphas multiply down the tree and the flags
// combine with AND, unless a group sets ignoreParentGroups, which starts afresh from it. blocksRaycasts
// false lets the pointer pass through the subtree's graphics to what lies below; interactable false
// is read by controls (CanvasGroup::IsInteractableInHierarchy).
// Owned by its GameObject; setters mark the canvas dirty.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour {
public:
    Kind uiKind() const final { return Kind::CanvasGroup; }
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v);

    // What the groups on `go` and above allow (all true and alpha 1 without groups).
    struct Combined {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Combined Evaluate(const GameObject* go);
    static bool IsInteractableInHierarchy(const GameObject* go) { return Evaluate(go).interactable; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterUITypes();
    // `flags`: interactable or raycast blocking changed (alpha alone only redraws).
    void Changed(bool flags);
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
