#pragma once
// Layout groups: components that size and place their children (HorizontalLayoutGroup,
// VerticalLayoutGroup, GridLayoutGroup), and report their own sizes to the layout above. Children are
// the active RectTransform children not marked ignoreLayout, in sibling order. The group sets the
// children's anchors, positions and (where it controls them) sizes during the layout pass; other code
// should not set those on a controlled child.
// Owned by its GameObject; setters mark the layout dirty.
#include <vector>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"

namespace engine {

class RectTransform;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totals_[0].min; }
    float preferredWidth() const override { return totals_[0].preferred; }
    float flexibleWidth() const override { return totals_[0].flexible; }
    float minHeight() const override { return totals_[1].min; }
    float preferredHeight() const override { return totals_[1].preferred; }
    float flexibleHeight() const override { return totals_[1].flexible; }

    // The children the last pass laid out (valid during the pass).
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void SetDirty();
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

protected:
    LayoutGroup() = default;
    void CollectChildren();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) { totals_[axis] = {min, preferred, flexible}; }
    // Anchors the child to the top-left along `axis` and places it `pos` in, `size` long.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    template <class T>
    void SetProperty(T& field, const T& v) {
        if (field == v) return;
        field = v;
        SetDirty();
    }
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    LayoutTotals totals_[2];

private:
    friend void RegisterUITypes();
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float v) { SetProperty(spacing_, v); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool v) { SetProperty(childForceExpandWidth_, v); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool v) { SetProperty(childForceExpandHeight_, v); }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool v) { SetProperty(childControlWidth_, v); }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool v) { SetProperty(childControlHeight_, v); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    friend void RegisterUITypes();
    void ChildSizes(int axis, std::vector<LayoutChildSize>& sizes, std::vector<float>& own) const;
    float spacing_ = 0;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    std::vector<LayoutChildSize> sizes_;
    std::vector<float> own_;
    std::vector<LayoutSlot> slots_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    using Corner = LayoutMath::Corner;
    using Axis = LayoutMath::GridAxis;
    using Constraint = LayoutMath::Constraint;

    Vector2 cellSize() const { return grid_.cellSize; }
    void SetCellSize(Vector2 v) { SetProperty(grid_.cellSize, v); }
    Vector2 spacing() const { return grid_.spacing; }
    void SetSpacing(Vector2 v) { SetProperty(grid_.spacing, v); }
    Corner startCorner() const { return grid_.startCorner; }
    void SetStartCorner(Corner c) { SetProperty(grid_.startCorner, c); }
    Axis startAxis() const { return grid_.startAxis; }
    void SetStartAxis(Axis a) { SetProperty(grid_.startAxis, a); }
    Constraint constraint() const { return grid_.constraint; }
    void SetConstraint(Constraint c) { SetProperty(grid_.constraint, c); }
    int constraintCount() const { return grid_.constraintCount; }
    // At least 1.
    void SetConstraintCount(int n) { SetProperty(grid_.constraintCount, n < 1 ? 1 : n); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    friend void RegisterUITypes();
    LayoutMath::GridSettings Settings() const;
    LayoutMath::GridSettings grid_;
    std::vector<Vector2> insets_;
};

// ContentSizeFitter: sizes its own rect to its layout's min or preferred size along each axis
// (Unconstrained leaves the axis alone). Typical use: a text that grows with its content, a list
// content that grows with its rows.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void SetDirty();
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    friend void RegisterUITypes();
    void Fit(int axis);
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
