/*
 * Boils the pointer, selection and interactable flags down to one state, and moves the target's
 * tint or scale factor toward the value set for that state. Handlers change one flag and call
 * EvaluateAndTransitionToSelectionState, which passes the resulting state to DoStateTransition.
 * From there StartTint and StartScale either apply the value at once or record a fade that Update
 * advances frame by frame. Both ways end in ApplyTint or ApplyScale, which multiply a remembered
 * base value, so repeated transitions do not compound.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {
// With no current world the step is 0, so a running fade holds its place.
float UnscaledDelta() {
    World* w = World::Current();
    return w ? static_cast<float>(w->time().unscaledDeltaTime) : 0.0f;
}
// Ease out (quadratic): a press shrinks quickly and settles.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.get()); }

// The pointer flags are left alone, since Disabled takes precedence over them. Turning the control
// back on under a resting pointer therefore shows Highlighted again.
void Selectable::SetInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    if (!v)
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTransition(Transition t) {
    if (t == transition_) return;
    // Leaving a transition gives the graphic and transform back their own values.
    if (transition_ == Transition::ColorTint) ApplyTint(Color::white());
    if (transition_ == Transition::Scale) ApplyScale(1);
    // A zero duration ends a running fade, so Update cannot write the old transition's values over
    // the restored ones.
    tintDuration_ = scaleDuration_ = 0;
    transition_ = t;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::SetColors(const ColorBlock& c) {
    if (c == colors_) return;
    colors_ = c;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetScales(const ScaleBlock& s) {
    if (s == scales_) return;
    scales_ = s;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    if (g == targetGraphic_.get()) return;
    // The old graphic must get its own colour and scale back before targetGraphic_ changes,
    // because ApplyTint and ScaleTarget look the target up through it.
    if (transition_ == Transition::ColorTint) ApplyTint(Color::white());
    if (transition_ == Transition::Scale) ApplyScale(1);
    // Forces the next apply to read its base from the new target.
    hasBaseColor_ = hasBaseScale_ = false;
    targetGraphic_ = g;
    EvaluateAndTransitionToSelectionState(true);
}

// The order of the tests is the precedence. A press normally selects the control too, so Pressed
// has to come before Selected or it would not show. Unlike IsPressed(), this does not ask whether
// the pointer is still inside.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // A request made while a selection change is under way is dropped, not queued.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // Taken before Select(), because afterwards only the Ref can tell whether this object still
    // exists.
    Ref<Selectable> self = this;
    if (IsInteractable()) Select();
    if (!self || !IsActive()) return;  // the selection's handlers may have ended us
    // Recorded even when the control is not interactable; the state then still resolves to
    // Disabled.
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    UIBehaviour::Awake();
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UIBehaviour::OnEnable();
    UpdateGroupsAllowInteraction();
    EventSystem* es = EventSystem::current();
    // Read from the event system, as the object may have become selected, or lost the selection,
    // while this component was disabled and its flag cleared.
    hasSelection_ = es && es->currentSelectedGameObject() == gameObject();
    isPointerDown_ = false;
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    InstantClearState();
    UIBehaviour::OnDisable();
}

// Returns to white and factor 1, which are the target's own look, not normalColor or normalScale.
// It calls StartTint and StartScale directly, so an override of DoStateTransition is not told.
void Selectable::InstantClearState() {
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    tintDuration_ = scaleDuration_ = 0;
    if (transition_ == Transition::ColorTint) StartTint(Color::white(), true);
    if (transition_ == Transition::Scale) StartScale(1, true);
}

void Selectable::Update() {
    const bool tinting = tintTime_ < tintDuration_;
    const bool scaling = scaleTime_ < scaleDuration_;
    if (!tinting && !scaling) return;
    const float dt = UnscaledDelta();
    if (tinting) {
        tintTime_ += dt;
        // Capped at 1 so a long frame cannot overshoot; tintTime_ has then reached the duration
        // and the next Update leaves the tint alone.
        float t = tintTime_ >= tintDuration_ ? 1.0f : tintTime_ / tintDuration_;
        ApplyTint(Color::Lerp(tintFrom_, tintTo_, t));
    }
    if (scaling) {
        scaleTime_ += dt;
        float t = scaleTime_ >= scaleDuration_ ? 1.0f : scaleTime_ / scaleDuration_;
        // Half of the time gives 0.75 of the way: from 1 to 0.92 the factor is already 0.94.
        ApplyScale(Mathf::LerpUnclamped(scaleFrom_, scaleTo_, EaseOut(t)));
    }
}

void Selectable::UpdateGroupsAllowInteraction() {
    groupsAllowInteraction_ = CanvasGroup::IsInteractableInHierarchy(gameObject());
}

void Selectable::OnCanvasGroupChanged() {
    bool before = groupsAllowInteraction_;
    UpdateGroupsAllowInteraction();
    // Group changes that leave the combined flag as it was start no transition.
    if (before != groupsAllowInteraction_) EvaluateAndTransitionToSelectionState();
}

void Selectable::OnUITransformParentChanged() {
    UpdateGroupsAllowInteraction();
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
    // An inactive control keeps its look; OnEnable shows the current state when it comes back.
    if (!IsActive()) return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition_) {
        case Transition::None: break;
        case Transition::ColorTint: StartTint(TintFor(state), instant); break;
        case Transition::Scale: StartScale(ScaleFor(state), instant); break;
    }
}

Color Selectable::TintFor(SelectionState s) const {
    Color c = colors_.normalColor;
    switch (s) {
        case SelectionState::Normal: c = colors_.normalColor; break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
    }
    return c * colors_.colorMultiplier;
}

float Selectable::ScaleFor(SelectionState s) const {
    switch (s) {
        case SelectionState::Normal: return scales_.normalScale;
        case SelectionState::Highlighted: return scales_.highlightedScale;
        case SelectionState::Pressed: return scales_.pressedScale;
        case SelectionState::Selected: return scales_.selectedScale;
        case SelectionState::Disabled: return scales_.disabledScale;
    }
    return 1;
}

void Selectable::StartTint(Color target, bool instant) {
    if (!targetGraphic_) return;
    // An inactive control does not wait for Update to carry a fade, so the target is applied now,
    // as it is for a zero or negative duration.
    if (instant || colors_.fadeDuration <= 0 || !IsActive()) {
        tintDuration_ = tintTime_ = 0;
        tintFrom_ = tintTo_ = target;
        ApplyTint(target);
        return;
    }
    if (target == tintTo_ && tintTime_ < tintDuration_) return;  // already on its way
    // Starts from the tint now shown, so interrupting a fade halfway causes no jump.
    tintFrom_ = tint_;
    tintTo_ = target;
    tintTime_ = 0;
    tintDuration_ = colors_.fadeDuration;
}

void Selectable::StartScale(float target, bool instant) {
    // Needs no test for a target graphic, unlike StartTint, since ScaleTarget falls back to the
    // control's own transform.
    if (instant || scales_.duration <= 0 || !IsActive()) {
        scaleDuration_ = scaleTime_ = 0;
        scaleFrom_ = scaleTo_ = target;
        ApplyScale(target);
        return;
    }
    // Restarting here would reset the clock each time the same state is reported during the
    // animation.
    if (target == scaleTo_ && scaleTime_ < scaleDuration_) return;
    scaleFrom_ = scale_;
    scaleTo_ = target;
    scaleTime_ = 0;
    scaleDuration_ = scales_.duration;
}

void Selectable::ApplyTint(Color tint) {
    // Kept even when there is no graphic, as the next fade starts from it.
    tint_ = tint;
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    // A colour set by other code since our last write is the graphic's own colour now.
    if (!hasBaseColor_ || tinted_.get() != g || g->color() != appliedColor_) {
        baseColor_ = g->color();
        tinted_ = g;
        hasBaseColor_ = true;
    }
    // Built from the base, not from the colour on screen: a channel of 0.8 tinted by 0.5 becomes
    // 0.4, and a later tint of 1 brings back 0.8.
    appliedColor_ = baseColor_ * tint;
    g->SetColor(appliedColor_);
}

Transform* Selectable::ScaleTarget() const {
    if (Graphic* g = targetGraphic_.get()) return g->transform();
    return transform();
}

void Selectable::ApplyScale(float factor) {
    scale_ = factor;
    Transform* t = ScaleTarget();
    if (!t) return;
    // A scale differing from our last write was set elsewhere and becomes the base. With base 2
    // and factor 0.92 we write 1.84; if other code then sets 3, the next call with 0.92 writes
    // 2.76. A changed target is caught by the same test.
    if (!hasBaseScale_ || scaled_.get() != t || t->localScale() != appliedScale_) {
        baseScale_ = t->localScale();
        scaled_ = t;
        hasBaseScale_ = true;
    }
    appliedScale_ = baseScale_ * factor;
    t->SetLocalScale(appliedScale_);
}

}  // namespace engine
