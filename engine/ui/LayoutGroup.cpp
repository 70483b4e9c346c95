/*
 * Feeds the children of a layout object to LayoutMath as plain numbers and writes the results back
 * as child rects. The horizontal calculation gathers rectChildren_, and the three later steps
 * reuse that list, so it has to run first. Each calculation stores its result in totals_, which
 * the size getters report to the layout above and which row and column groups read again when
 * placing. Property changes, enabling, disabling and resizing all end in SetDirty, which asks
 * LayoutRebuilder for a new pass.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// One enabled ignorer answering true is enough; another answering false does not cancel it. A
// disabled ignorer is passed over, so switching the component off brings the object back into its
// group.
bool IgnoresLayout(const GameObject* go) {
    for (auto& c : go->components()) {
        if (!c->IsAlive()) continue;
        auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get());
        if (!ig) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        if (ig->ignoreLayout()) return true;
    }
    return false;
}
}  // namespace

// ---- LayoutGroup ----

void LayoutGroup::SetPadding(RectOffset p) { SetProperty(padding_, p); }
void LayoutGroup::SetChildAlignment(TextAnchor a) { SetProperty(childAlignment_, a); }

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnEnable() {
    UIBehaviour::OnEnable();
    SetDirty();
}

// Disabling needs a mark too, because a parent group may have sized itself from this group's
// totals.
void LayoutGroup::OnDisable() {
    SetDirty();
    UIBehaviour::OnDisable();
}

// The children were placed for the old size. Marks raised while a pass is running are dropped by
// MarkLayoutForRebuild, so sizes written by the pass itself do not queue another one.
void LayoutGroup::OnRectTransformDimensionsChange() { SetDirty(); }

// Clears before looking for the rect, so an object without one ends up with an empty list. The
// pointers are not owned, and a child may be destroyed before a later step uses the list, hence
// the IsAlive checks where children are placed.
void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    RectTransform* self = rectTransform();
    if (!self) return;
    for (Transform* t : self->children()) {
        if (!t->IsAlive() || !t->gameObject()->activeInHierarchy()) continue;
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || IgnoresLayout(t->gameObject())) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

// Position is an inset from the left or top edge, so a larger value on axis 1 moves the child
// down.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectLayout::Edge::Left : RectLayout::Edge::Top, pos, size);
}

// ---- HorizontalOrVerticalLayoutGroup ----

void HorizontalOrVerticalLayoutGroup::ChildSizes(int axis, std::vector<LayoutChildSize>& sizes,
                                                 std::vector<float>& own) const {
    bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    sizes.clear();
    own.clear();
    for (RectTransform* c : rectChildren_) {
        LayoutChildSize s;
        float current = Along(c->sizeDelta(), axis);
        // An uncontrolled child reports one rigid size: at 80 wide it gives min 80 and preferred
        // 80, so the group neither shrinks nor grows it.
        if (!control) {
            s.min = s.preferred = current;
        } else {
            s.min = LayoutUtility::GetMinSize(c, axis);
            s.preferred = LayoutUtility::GetPreferredSize(c, axis);
            s.flexible = LayoutUtility::GetFlexibleSize(c, axis);
        }
        // Raises a flexible of 0 to 1 but leaves 3 at 3. This holds for uncontrolled children too:
        // they get a larger slot, keep their own size and are aligned inside the slot.
        if (expand) s.flexible = std::max(s.flexible, 1.0f);
        sizes.push_back(s);
        own.push_back(current);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    ChildSizes(axis, sizes_, own_);
    float pad = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    // True when the children are stacked along the axis not being measured. A vertical group gives
    // true for axis 0 (the widest child counts) and false for axis 1 (heights add up).
    bool alongOther = isVertical != (axis == 1);
    LayoutTotals t = LayoutMath::CalcAlongAxis(sizes_.data(), static_cast<int>(sizes_.size()), pad, spacing_, alongOther);
    SetLayoutInputForAxis(t.min, t.preferred, t.flexible, axis);
}

// Needs totals_[axis] from CalcAlongAxis of the same axis, and the rect's final size along it.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* self = rectTransform();
    if (!self) return;
    // sizes_ and own_ are scratch buffers shared by both axes, so they are filled again for this
    // one.
    ChildSizes(axis, sizes_, own_);
    slots_.resize(sizes_.size());
    bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    float pad = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float start = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    bool alongOther = isVertical != (axis == 1);
    LayoutMath::SetAlongAxis(sizes_.data(), own_.data(), static_cast<int>(sizes_.size()), totals_[axis],
                             Along(self->rect().size(), axis), start, pad, spacing_,
                             AlignmentOnAxis(childAlignment_, axis), alongOther, control, slots_.data());
    // The children list may not change while we place them (no callbacks run user code that reparents
    // here), but guard against a child destroyed meanwhile.
    for (size_t i = 0; i < rectChildren_.size() && i < slots_.size(); ++i)
        if (rectChildren_[i]->IsAlive()) SetChildAlongAxis(rectChildren_[i], axis, slots_[i].position, slots_[i].size);
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must precede CalcAlongAxis, which would otherwise measure the children of the previous pass.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- GridLayoutGroup ----

LayoutMath::GridSettings GridLayoutGroup::Settings() const {
    // Padding and alignment live in the base class, so they are put over the copy's own fields;
    // reading grid_ directly would miss them.
    LayoutMath::GridSettings g = grid_;
    g.padding = padding_;
    g.childAlignment = childAlignment_;
    return g;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    float mn = 0, pref = 0;
    LayoutMath::GridWidth(Settings(), static_cast<int>(rectChildren_.size()), mn, pref);
    // The flexible value of -1 means not set: the grid asks for no share of spare width.
    SetLayoutInputForAxis(mn, pref, -1, 0);
}

// With a flexible constraint the row count follows from the rect's width, so this must run after
// the horizontal sizes are applied. Min and preferred height are the same.
void GridLayoutGroup::CalculateLayoutInputVertical() {
    RectTransform* self = rectTransform();
    float h = LayoutMath::GridHeight(Settings(), static_cast<int>(rectChildren_.size()), self ? self->rect().width : 0);
    SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes only; positions need the final height.
    for (RectTransform* c : rectChildren_) {
        if (!c->IsAlive()) continue;
        RectLayout l = c->layout();
        // Both anchors sit on the parent's top-left corner, which makes sizeDelta the cell's
        // actual size.
        l.anchorMin = l.anchorMax = {0, 1};
        l.sizeDelta = grid_.cellSize;
        c->SetLayout(l);
    }
}

// Places both axes at once, since a cell's column and row depend on the final width and height
// together. A child destroyed meanwhile is skipped but keeps its cell, so the others do not shift.
void GridLayoutGroup::SetLayoutVertical() {
    RectTransform* self = rectTransform();
    if (!self) return;
    insets_.resize(rectChildren_.size());
    LayoutMath::GridPlace(Settings(), static_cast<int>(rectChildren_.size()), self->rect().size(), insets_.data());
    for (size_t i = 0; i < rectChildren_.size(); ++i) {
        if (!rectChildren_[i]->IsAlive()) continue;
        SetChildAlongAxis(rectChildren_[i], 0, insets_[i].x, grid_.cellSize.x);
        SetChildAlongAxis(rectChildren_[i], 1, insets_[i].y, grid_.cellSize.y);
    }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (m == horizontalFit_) return;
    horizontalFit_ = m;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (m == verticalFit_) return;
    verticalFit_ = m;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::OnEnable() {
    UIBehaviour::OnEnable();
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    SetDirty();
    UIBehaviour::OnDisable();
}

// Reads the sizes the calculation step has just produced for this axis on the same object.
void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    RectTransform* rt = rectTransform();
    if (mode == FitMode::Unconstrained || !rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectLayout::Axis::Horizontal : RectLayout::Axis::Vertical, size);
}

}  // namespace engine
