#pragma once
// The arithmetic of the layout groups, on plain numbers (the components feed it their children's
// sizes and apply the results). Positions are insets from the parent's left edge (horizontal) or top
// edge (vertical), as layout groups place children.
#include "engine/math/Math.h"
#include "engine/ui/UITypes.h"

namespace engine {

// One child's sizes along one axis, as its group sees them: for a child whose size the group does not
// control, min = preferred = its current size and flexible 0; a forced expand raises flexible to 1.
struct LayoutChildSize {
    float min = 0, preferred = 0, flexible = 0;
};
struct LayoutTotals {
    float min = 0, preferred = 0, flexible = 0;
};
struct LayoutSlot {
    float position = 0;  // inset from the start edge
    float size = 0;
};

class LayoutMath {
public:
    // The group's own sizes along an axis. `alongOtherAxis`: children are stacked along the other axis
    // (so along this one the largest child counts, not the sum).
    static LayoutTotals CalcAlongAxis(const LayoutChildSize* children, int count, float paddingTotal, float spacing,
                                      bool alongOtherAxis);
    // Places children in a rect of `size`. `ownSizes[i]` is a child's current size, used (with the
    // alignment) when the group does not control sizes.
    static void SetAlongAxis(const LayoutChildSize* children, const float* ownSizes, int count,
                             const LayoutTotals& totals, float size, float paddingStart, float paddingTotal,
                             float spacing, float alignment, bool alongOtherAxis, bool controlSize, LayoutSlot* out);

    // ---- Grid ----
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class GridAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct GridSettings {
        Vector2 cellSize{100, 100};
        Vector2 spacing;
        RectOffset padding;
        Corner startCorner = Corner::UpperLeft;
        GridAxis startAxis = GridAxis::Horizontal;
        TextAnchor childAlignment = TextAnchor::UpperLeft;
        Constraint constraint = Constraint::Flexible;
        int constraintCount = 2;
    };
    // The grid's min and preferred width (flexible: one column min, sqrt(count) preferred).
    static void GridWidth(const GridSettings& g, int count, float& minWidth, float& preferredWidth);
    // The grid's height for a rect of `width` (min = preferred).
    static float GridHeight(const GridSettings& g, int count, float width);
    // Cell insets (x from the left edge, y from the top edge) for `count` cells in a rect of `size`.
    static void GridPlace(const GridSettings& g, int count, Vector2 size, Vector2* outInsets);
};

}  // namespace engine
