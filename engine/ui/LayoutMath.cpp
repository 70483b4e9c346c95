/*
 * Turns child sizes into group totals, and a given rect size into child positions, without keeping
 * any state. For rows and columns, CalcAlongAxis yields the totals that SetAlongAxis needs to
 * decide between shrinking, aligning and stretching. For grids, GridWidth and GridHeight give the
 * size to request, and GridPlace then fits the cells into the size received. Totals include
 * padding, and spacing counts only between neighbours.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

LayoutTotals LayoutMath::CalcAlongAxis(const LayoutChildSize* c, int n, float paddingTotal, float spacing,
                                       bool alongOtherAxis) {
    // Starting from the padding gives an empty group exactly its padding as min and preferred
    // size.
    LayoutTotals t{paddingTotal, paddingTotal, 0};
    for (int i = 0; i < n; ++i) {
        if (alongOtherAxis) {
            t.min = std::max(c[i].min + paddingTotal, t.min);
            t.preferred = std::max(c[i].preferred + paddingTotal, t.preferred);
            t.flexible = std::max(c[i].flexible, t.flexible);
        } else {
            // Adds one spacing per child, and the last one is taken off after the loop. Children
            // of min 10 and 20 with padding 4 and spacing 5 give 4 + 15 + 25 - 5 = 39.
            t.min += c[i].min + spacing;
            t.preferred += c[i].preferred + spacing;
            t.flexible += c[i].flexible;
        }
    }
    if (!alongOtherAxis && n > 0) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    // A child may report a preferred size below its min; the total must not, as SetAlongAxis
    // interpolates from min up to preferred.
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

void LayoutMath::SetAlongAxis(const LayoutChildSize* c, const float* own, int n, const LayoutTotals& totals,
                              float size, float paddingStart, float paddingTotal, float spacing, float alignment,
                              bool alongOtherAxis, bool controlSize, LayoutSlot* out) {
    // Takes the content length without padding. With size 200, padding 10 on both sides, content
    // 100 and alignment 0.5, the surplus is 80 and the start 10 + 40 = 50.
    auto startOffset = [&](float required) {
        float surplus = size - (required + paddingTotal);
        return paddingStart + surplus * alignment;
    };
    if (alongOtherAxis) {
        float inner = size - paddingTotal;
        for (int i = 0; i < n; ++i) {
            float hi = c[i].flexible > 0 ? size : c[i].preferred;
            // The upper bound is raised to min because std::clamp requires low <= high. With inner
            // 80, min 30 and preferred 50, a child gets 50, or 80 if flexible; with inner 20 it
            // gets 30 and overflows.
            float required = std::clamp(inner, c[i].min, std::max(c[i].min, hi));
            float start = startOffset(required);
            if (controlSize) {
                out[i] = {start, required};
            } else {
                out[i] = {start + (required - own[i]) * alignment, own[i]};
            }
        }
        return;
    }
    float pos = paddingStart;
    float flexMultiplier = 0;
    // Space beyond the preferred total either shifts the whole block by the alignment, when nobody
    // is flexible, or is shared by flexible weight: 60 spare with weights 1 and 2 adds 20 and 40.
    float surplus = size - totals.preferred;
    if (surplus > 0) {
        if (totals.flexible == 0) pos = startOffset(totals.preferred - paddingTotal);
        else if (totals.flexible > 0) flexMultiplier = surplus / totals.flexible;
    }
    float minMaxLerp = 0;
    // The check avoids dividing by zero. With min 100 and preferred 200, a size of 150 puts each
    // child halfway between its two sizes; below 100 the factor stays 0 and the children overflow
    // at min size.
    if (totals.min != totals.preferred) minMaxLerp = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    for (int i = 0; i < n; ++i) {
        float childSize = Mathf::Lerp(c[i].min, c[i].preferred, minMaxLerp) + c[i].flexible * flexMultiplier;
        if (controlSize) out[i] = {pos, childSize};
        else out[i] = {pos + (childSize - own[i]) * alignment, own[i]};
        // Advances by the slot's size even when the child keeps its own, so uncontrolled children
        // cannot pull later slots out of place.
        pos += childSize + spacing;
    }
}

void LayoutMath::GridWidth(const GridSettings& g, int count, float& minWidth, float& preferredWidth) {
    int minColumns, preferredColumns;
    if (g.constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = std::max(1, g.constraintCount);
    } else if (g.constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 cells in 3 rows need 3. The 0.001 keeps a quotient a hair
        // above a whole number from adding a column.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(std::max(1, g.constraintCount)) - 0.001f));
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 cells prefer 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(g.padding.horizontal());
    // Counts a spacing for each column and removes the extra one: 3 columns of 100 with spacing 10
    // take 330 - 10 = 320.
    minWidth = pad + (g.cellSize.x + g.spacing.x) * static_cast<float>(minColumns) - g.spacing.x;
    preferredWidth = pad + (g.cellSize.x + g.spacing.x) * static_cast<float>(preferredColumns) - g.spacing.x;
}

float LayoutMath::GridHeight(const GridSettings& g, int count, float width) {
    int minRows;
    if (g.constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(std::max(1, g.constraintCount)) - 0.001f));
    } else if (g.constraint == Constraint::FixedRowCount) {
        minRows = std::max(1, g.constraintCount);
    } else {
        float step = g.cellSize.x + g.spacing.x;
        // Adding one spacing lets the last column go without a gap: width 320, cell 100 and
        // spacing 10 give 330 / 110 = 3 columns. The 0.001 stops rounding error from flooring an
        // exact fit to 2. At least one column is used, however narrow the rect.
        int cellCountX = step > 0 ? std::max(1, static_cast<int>(std::floor(
                                                    (width - static_cast<float>(g.padding.horizontal()) + g.spacing.x + 0.001f) / step)))
                                  : 1;
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    return static_cast<float>(g.padding.vertical()) + (g.cellSize.y + g.spacing.y) * static_cast<float>(minRows) - g.spacing.y;
}

void LayoutMath::GridPlace(const GridSettings& g, int count, Vector2 size, Vector2* out) {
    // Also keeps the clamps below valid, since their upper bound comes from count and must not
    // fall under 1.
    if (count <= 0) return;
    int cellCountX = 1, cellCountY = 1;
    int k = std::max(1, g.constraintCount);
    if (g.constraint == Constraint::FixedColumnCount) {
        cellCountX = k;
        // Integer division rounded up: 7 cells in 3 columns make 2 + 1 = 3 rows.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (g.constraint == Constraint::FixedRowCount) {
        cellCountY = k;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        auto fit = [](float avail, float pad, float cell, float spacing) {
            if (cell + spacing <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((avail - pad + spacing + 0.001f) / (cell + spacing))));
        };
        cellCountX = fit(size.x, static_cast<float>(g.padding.horizontal()), g.cellSize.x, g.spacing.x);
        cellCountY = fit(size.y, static_cast<float>(g.padding.vertical()), g.cellSize.y, g.spacing.y);
    }
    // Relies on the order of the Corner values: odd ones are on the right, and those from 2 up are
    // at the bottom.
    int cornerX = static_cast<int>(g.startCorner) % 2;
    int cornerY = static_cast<int>(g.startCorner) / 2;
    int perMain, actualX, actualY;
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    if (g.startAxis == GridAxis::Horizontal) {
        perMain = cellCountX;
        // Counts only the columns in use, so that alignment works on the visible block: 2 cells
        // where 5 would fit are centred as 2.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, ceilDiv(count, perMain));
    } else {
        perMain = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, ceilDiv(count, perMain));
    }
    Vector2 required{static_cast<float>(actualX) * g.cellSize.x + static_cast<float>(actualX - 1) * g.spacing.x,
                     static_cast<float>(actualY) * g.cellSize.y + static_cast<float>(actualY - 1) * g.spacing.y};
    float startX = static_cast<float>(g.padding.left) +
                   (size.x - required.x - static_cast<float>(g.padding.horizontal())) * AlignmentOnAxis(g.childAlignment, 0);
    float startY = static_cast<float>(g.padding.top) +
                   (size.y - required.y - static_cast<float>(g.padding.vertical())) * AlignmentOnAxis(g.childAlignment, 1);
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (g.startAxis == GridAxis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors the index within the used columns: with 3 columns, cell 0 goes to column 2.
        // Positions are still measured from the left and top.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        out[i] = {startX + (g.cellSize.x + g.spacing.x) * static_cast<float>(px),
                  startY + (g.cellSize.y + g.spacing.y) * static_cast<float>(py)};
    }
}

}  // namespace engine
