#pragma once
// MeshBuilder: the meshes of images and sprites (simple, 9-sliced, tiled, filled), pure arithmetic.
// Each function appends to a caller-owned MeshData, so a builder used every frame allocates nothing once
// the mesh's capacity is reached; the caller clears it.
//
// Space: builders work in the caller's local space with y up (rect.x/y is the bottom-left corner), as
// sprites and UI rectangles are laid out; fill origins (Bottom, Left...) and "clockwise" are meant in
// that space. `SpriteFrame::uvMin`/`uvMax` are the texture coordinates at the rect's min and max
// corners, so a y-down texture passes uvMin = (u0, vBottom), uvMax = (u1, vTop). TransformVertices maps
// the result to device pixels.
#include "engine/math/Math.h"
#include "engine/render/MeshData.h"

#include <cstddef>

namespace engine {

// Border widths of a sliced sprite, in the sprite's texture pixels.
struct Borders {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const Borders&) const = default;
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// The part of a texture one sprite occupies.
struct SpriteFrame {
    Vector2 uvMin{0, 1};     // texture coordinate at the rect's min corner (bottom-left)
    Vector2 uvMax{1, 0};     // texture coordinate at the rect's max corner (top-right)
    Vector2 pixelSize{1, 1};  // the sprite's size in texture pixels
    Borders border;
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Origins, one enum per method; a fill takes the origin as an int as images store it.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1.0f;  // clamped to [0, 1]
    bool clockwise = true;
};

class MeshBuilder {
public:
    // One quad over `rect` mapping uvMin..uvMax.
    static void AddQuad(MeshData& out, const Rect& rect, Vector2 uvMin, Vector2 uvMax, Color color);
    static void AddSimple(MeshData& out, const Rect& rect, const SpriteFrame& sprite, Color color) {
        AddQuad(out, rect, sprite.uvMin, sprite.uvMax, color);
    }
    // Nine cells: corners keep their size (border / pixelsPerUnit rect units), edges stretch along one
    // axis, the centre along both. Borders wider than the rect shrink in proportion. fillCenter false
    // leaves the centre out.
    static void AddSliced(MeshData& out, const Rect& rect, const SpriteFrame& sprite, Color color,
                          float pixelsPerUnit = 1.0f, bool fillCenter = true);
    // Repeats the sprite (its centre, when it has borders, with the borders sliced around it) from the
    // rect's min corner at its natural size (pixelSize / pixelsPerUnit); the last row and column are
    // cut with their texture coordinates. Very small tiles are enlarged to at most MaxTiles per cell.
    static void AddTiled(MeshData& out, const Rect& rect, const SpriteFrame& sprite, Color color,
                         float pixelsPerUnit = 1.0f, bool fillCenter = true);
    // The part of the sprite that a fill shows (borders ignored). Radial fills sweep from the origin's
    // direction around the pivot (a corner for 90, an edge's middle for 180, the centre for 360), in
    // the rect's normalised space, so on a non-square rect 0.125 of Radial360 reaches a corner.
    static void AddFilled(MeshData& out, const Rect& rect, const SpriteFrame& sprite, Color color,
                          const FillSettings& fill);

    // Applies `m` to the positions of vertices [first, end) (local space to device pixels).
    static void TransformVertices(MeshData& mesh, std::size_t first, const Matrix4x4& m);
    // The matrix from a y-up space to device pixels whose height is `outputHeight` (y' = height - y).
    static Matrix4x4 FlipY(float outputHeight);

    static constexpr int MaxTiles = 4096;
};

}  // namespace engine
