#pragma once
// Selectable: the base of the controls (Button, Toggle, Slider, InputField). It tracks the pointer
// (inside, pressed), the selection, and whether the control is interactable — its own flag AND every
// CanvasGroup above it — and shows the state through its transition:
//   None       nothing changes;
//   ColorTint  the target graphic's colour times the state's colour (normal, highlighted, pressed,
//              selected, disabled) times colorMultiplier, faded over fadeDuration (unscaled time);
//   Scale      the target graphic's transform (else its own) scaled by the state's factor, eased
//              over the block's duration.
// The tint and scale multiply what the graphic or transform had when the control took it; a colour
// or scale that other code sets later becomes the new base.
// A press selects the control (EventSystem::SetSelectedGameObject) when it is interactable.
//
// Owned by its GameObject. Derived classes that override a hook call the base version first. Any
// handler may destroy or deactivate the control: state is cleared in OnDisable.
#include "engine/math/Math.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Image;

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, Scale };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
        Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
        Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
        Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
        bool operator==(const ColorBlock&) const = default;
    };
    struct ScaleBlock {
        float normalScale = 1;
        float highlightedScale = 1;
        float pressedScale = 0.92f;
        float selectedScale = 1;
        float disabledScale = 1;
        float duration = 0.1f;
        bool operator==(const ScaleBlock&) const = default;
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);
    const ScaleBlock& scales() const { return scales_; }
    void SetScales(const ScaleBlock& s);
    // The graphic the transition acts on (by default the first Graphic of the object, found in Awake).
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);
    // The target graphic as an Image, or null.
    Image* image() const;

    // Interactable, and every CanvasGroup above allows interaction.
    bool IsInteractable() const { return interactable_ && groupsAllowInteraction_; }
    bool IsPressed() const { return IsActive() && isPointerInside_ && isPointerDown_; }
    bool IsHighlighted() const { return IsActive() && isPointerInside_ && !isPointerDown_; }
    SelectionState currentSelectionState() const;
    // Makes this the selected object of the current event system.
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCanvasGroupChanged() override;
    void OnUITransformParentChanged() override;

protected:
    Selectable() = default;
    // Shows `state`; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState(bool instant = false);
    // Forgets the pointer and selection and shows the plain state at once (disable, interactable off).
    void InstantClearState();
    // Interactable flag of the groups above, recomputed.
    void UpdateGroupsAllowInteraction();

private:
    friend void RegisterUIControlTypes();
    Color TintFor(SelectionState s) const;
    float ScaleFor(SelectionState s) const;
    void StartTint(Color target, bool instant);
    void StartScale(float target, bool instant);
    void ApplyTint(Color tint);
    void ApplyScale(float factor);
    Transform* ScaleTarget() const;

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    ScaleBlock scales_;
    Ref<Graphic> targetGraphic_;

    bool groupsAllowInteraction_ = true;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;

    // Colour tint in progress.
    Ref<Graphic> tinted_;
    Color baseColor_ = Color::white();
    Color appliedColor_ = Color::white();
    bool hasBaseColor_ = false;
    Color tintFrom_ = Color::white(), tintTo_ = Color::white(), tint_ = Color::white();
    float tintTime_ = 0, tintDuration_ = 0;
    // Scale in progress.
    Ref<Transform> scaled_;
    Vector3 baseScale_ = Vector3::one();
    Vector3 appliedScale_ = Vector3::one();
    bool hasBaseScale_ = false;
    float scaleFrom_ = 1, scaleTo_ = 1, scale_ = 1;
    float scaleTime_ = 0, scaleDuration_ = 0;
};

}  // namespace engine
