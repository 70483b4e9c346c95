/*
 * Paints one top-view plane per level and packs them all into a single atlas. StyleFor turns the
 * level into a hull family, a step within it and colours; PlanePainter then paints that hull in
 * frame units, nose towards y = 1 and centreline at x = 0. PlaneArt::Draw sets the scale and fixes
 * the order: hull, outline, shadow, and last the engine glows, which the hull methods only queue
 * while they paint. Hulls go from wings to body to canopy, so that later parts hide the roots of
 * earlier ones.
 */
#include "tools/artgen/PlaneArt.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <vector>

#include "tools/artgen/Frame.h"
#include "tools/artgen/Manifest.h"
#include "tools/artgen/ResourceWriter.h"

namespace artgen {
namespace {

// Everything about a plane that depends on its level. The family picks the hull, the variant
// decides how many extras it carries, and the colours are shared by all parts.
struct Style {
    ColorF main;
    ColorF accent;
    ColorF outline;
    ColorF glass;
    ColorF flame;
    int family = 0;
    int variant = 0;  // step inside the family, 0..5
    int level = 1;
};

// Main and accent colour of every level, chosen so that neighbours never look alike.
constexpr std::array<std::array<uint32_t, 2>, kPlaneLevels> kColours = {{
    {0xE8ECEF, 0xE04848}, {0xF6C445, 0x2F6FD0}, {0x7CC36A, 0xF4F1E0}, {0x5DADE2, 0xF7D046}, {0xEF6F5E, 0xFFFFFF},
    {0x9BAA5A, 0xF2E3B3}, {0xF39C3D, 0x3A3A55}, {0x3FB8AF, 0xFFE082}, {0x5B6EE1, 0xFFFFFF}, {0xD64550, 0xF7D046},
    {0xC9D1D9, 0x3B7DD8}, {0xA8D84E, 0x2D4A22}, {0x3C9EE8, 0xFFFFFF}, {0x9B6BE0, 0xFFD34D}, {0xE5484D, 0xFFFFFF},
    {0xE3C58B, 0x8B5A2B}, {0x59D2A0, 0x1F5F4A}, {0x3566D6, 0xFFD34D}, {0xD6479A, 0xFFFFFF}, {0xF0A020, 0x5A2D0C},
    {0x6C7A89, 0xF2C94C}, {0x29C5E6, 0x103A5C}, {0x3E9E5A, 0xF2C94C}, {0x7E4FD1, 0x7FF0FF}, {0xD9383A, 0xFFD34D},
    {0x4A5058, 0xFF5A5A}, {0x1F8A8A, 0x9CFFF2}, {0x8E3F8E, 0xFFC2F0}, {0x2E4FA8, 0x9FD4FF}, {0xA8262E, 0xFFD34D},
    {0x7D9BC1, 0xFFFFFF}, {0xC9A66B, 0x5C3B1E}, {0x2FB36E, 0xFFE082}, {0x6A3FD8, 0x7FF0FF}, {0x3A3530, 0xFFD34D},
    {0x9FE7F5, 0x4F7BFF}, {0xFF8A3D, 0xFFF1A8}, {0x6CF06C, 0x1E5E2A}, {0xFF5FB0, 0xFFFFFF}, {0xA970FF, 0x7FF0FF},
    {0xFFD34D, 0xFF6A00},
}};
// The sizes add up to 41, one level for each colour pair above. Only the last family has a sixth
// step, so variant 5 occurs at level 41 alone.
constexpr std::array<int, 8> kFamilySize = {5, 5, 5, 5, 5, 5, 5, 6};

// Walks the families, with first as the first level of the current one. Level 13 passes first = 1
// and 6, then stops at 11 because 13 < 16: family 2, variant 2, colour pair 12. The level has to
// be in range, because it also indexes the colour table; PlaneArt::Draw asserts this.
Style StyleFor(int level) {
    Style s;
    s.level = level;
    int first = 1;
    for (int f = 0; f < static_cast<int>(kFamilySize.size()); ++f) {
        if (level < first + kFamilySize[f]) {
            s.family = f;
            s.variant = level - first;
            break;
        }
        first += kFamilySize[f];
    }
    s.main = ColorF::Hex(kColours[level - 1][0]);
    s.accent = ColorF::Hex(kColours[level - 1][1]);
    // The ink is the hull colour, strongly darkened and blended with a fixed dark blue, so
    // outlines differ slightly from plane to plane yet stay dark even on pale hulls.
    s.outline = s.main.Darker(0.78f).Mix(ColorF::Hex(0x141a2a), 0.45f);
    // Glass changes at family 5 (level 26) and flame at family 6 (level 31), so the later families
    // look more advanced beyond their shape.
    s.glass = s.family >= 5 ? ColorF::Hex(0x6ff3ff) : ColorF::Hex(0x2b5d9c);
    s.flame = s.family >= 6 ? ColorF::Hex(0x5fd8ff) : ColorF::Hex(0xffa23a);
    return s;
}

// Paints one plane onto a canvas it does not own. It keeps references to the canvas, frame and
// style, so all three must outlive it. Call Draw once and DrawGlows afterwards: Draw fills the
// glow list, and a second Draw would queue each glow again.
class PlanePainter {
public:
    PlanePainter(Canvas& c, const Frame& f, const Style& s) : c_(c), f_(f), s_(s) {}

    void Draw() {
        switch (s_.family) {
            case 0: PropTrainer(); break;
            case 1: TwinProp(); break;
            case 2: SweptJet(); break;
            case 3: Delta(); break;
            case 4: TwinTail(); break;
            case 5: FlyingWing(); break;
            case 6: Gunship(); break;
            default: StarFighter(); break;
        }
    }

    // Engine glows go on after the outline: light has no ink line.
    void DrawGlows() {
        for (const auto& g : glows_) c_.Fill(f_.Circle(g.x, g.y, g.r), f_.Glow(g.x, g.y, g.r, s_.flame));
        // The top level also gets a golden halo. Its alpha is 0 up to 0.75 of the radius, peaks at
        // 0.35 near 0.88 and returns to 0 at the edge, so it forms a ring and leaves the middle of
        // the plane clear.
        if (s_.level == kPlaneLevels) {
            c_.Fill(f_.Circle(0, 0.05f, 1.0f),
                    Paint::Radial(f_.P(0, 0.05f), f_.L(1.0f),
                                  {{0, ColorF{1, 0.9f, 0.4f, 0}}, {0.75f, ColorF{1, 0.85f, 0.3f, 0}},
                                   {0.88f, ColorF{1, 0.85f, 0.3f, 0.35f}}, {1, ColorF{1, 0.85f, 0.3f, 0}}}));
        }
    }

private:
    struct Glow {
        float x, y, r;
    };

    // Body shades across the width and Wing along the length, so the caller passes the part's own
    // half width or its top and bottom y; other values would stretch or cut the gradient.
    void Body(const Shape& shape, float halfWidth) { c_.Fill(shape, f_.Across(halfWidth, s_.main)); }
    void Wing(const Shape& shape, float yTop, float yBottom) { c_.Fill(shape, f_.Along(yTop, yBottom, s_.main)); }
    void AccentFill(const Shape& shape) { c_.Fill(shape, Paint::Solid(s_.accent)); }
    void Dark(const Shape& shape, float t = 0.45f) { c_.Fill(shape, Paint::Solid(s_.main.Darker(t))); }
    void Ink(const Shape& shape, float opacity = 0.55f) { c_.Fill(shape, Paint::Solid(s_.outline), opacity); }

    // Both the gradient's centre and the small white highlight are shifted up and to the left by
    // fractions of the radii, so canopies of different sizes appear lit from the same side.
    void Canopy(float y, float rx, float ry) {
        c_.Fill(f_.Ellipse(0, y, rx, ry), Paint::Radial(f_.P(-rx * 0.3f, y + ry * 0.3f), f_.L(ry * 1.6f),
                                                        s_.glass.Lighter(0.55f), s_.glass.Darker(0.35f)));
        c_.Fill(f_.Ellipse(-rx * 0.35f, y + ry * 0.35f, rx * 0.28f, ry * 0.35f), Paint::Solid({1, 1, 1, 0.8f}));
    }

    // Lengthwise highlight on a body of the given half width.
    void Shine(float yTop, float yBottom, float x, float w) {
        c_.Fill(f_.Ellipse(x, (yTop + yBottom) * 0.5f, w, (yTop - yBottom) * 0.5f), Paint::Solid({1, 1, 1, 0.28f}));
    }

    // A flat translucent ellipse stands for the spinning disc, with one slightly tilted blade and
    // an accent hub over it. Its thickness and blade width all follow from r.
    void Propeller(float x, float y, float r) {
        c_.Fill(f_.Ellipse(x, y, r, r * 0.16f), Paint::Solid({0.85f, 0.9f, 0.95f, 0.45f}));
        c_.Fill(f_.Segment(x - r * 0.92f, y + r * 0.05f, x + r * 0.92f, y - r * 0.05f, r * 0.09f),
                Paint::Solid(s_.outline.WithAlpha(0.85f)));
        c_.Fill(f_.Circle(x, y, r * 0.18f), Paint::Solid(s_.accent));
    }

    void Star(float x, float y, float r, ColorF color) {
        c_.Fill(Shape::Star(f_.P(x, y), f_.L(r), f_.L(r * 0.45f), 5), Paint::Solid(color));
    }

    // Details that grow with the step inside the family. `tipX`, `tipY`: the wing tip; `span`:
    // stripe station range along x.
    void Details(const Shape& wingRight, float stripeA, float stripeB, float tipX, float tipY, float emblemX,
                 float emblemY) {
        // The extras add up, since each test is a lower bound: variant 3 has stripes, tip pods and
        // missiles. ClippedX works in pixels, hence f_.P, and has to come before the mirroring;
        // clipping the mirrored wing at these positions would keep only the right stripe. So
        // wingRight must be the right half alone.
        if (s_.variant >= 1) AccentFill(wingRight.ClippedX(f_.P(stripeA, 0).x, f_.P(stripeB, 0).x).WithMirror(f_.cx()));
        if (s_.variant >= 2) {
            const Shape pods = f_.EllipsePair(tipX, tipY, 0.05f, 0.17f);
            c_.Fill(pods, f_.Along(tipY + 0.17f, tipY - 0.17f, s_.accent));
            Ink(f_.EllipsePair(tipX, tipY - 0.12f, 0.03f, 0.03f), 0.5f);
        }
        if (s_.variant >= 3) {
            // The missile hangs midway between wing tip and emblem, moved 0.05 outward. For the
            // prop trainer that is (0.8 + 0.4) / 2 + 0.05 = 0.65.
            const float mx = (tipX + emblemX) * 0.5f + 0.05f;
            c_.Fill(f_.Pair({{mx - 0.025f, tipY + 0.12f}, {mx, tipY + 0.2f}, {mx + 0.025f, tipY + 0.12f},
                             {mx + 0.025f, tipY - 0.18f}, {mx - 0.025f, tipY - 0.18f}}),
                    Paint::Solid(ColorF::Hex(0xF4F4F4)));
            Ink(f_.Pair({{mx - 0.026f, tipY + 0.12f}, {mx + 0.026f, tipY + 0.12f}, {mx + 0.026f, tipY + 0.09f},
                         {mx - 0.026f, tipY + 0.09f}}),
                0.8f);
        }
        if (s_.variant >= 4) {
            Star(emblemX, emblemY, 0.085f, s_.accent);
            Star(-emblemX, emblemY, 0.085f, s_.accent);
        }
        if (s_.variant >= 5) {
            c_.Fill(f_.Circle(0, -0.2f, 0.09f), Paint::Solid(s_.accent));
            Star(0, -0.2f, 0.07f, ColorF::Hex(0xFFFFFF));
        }
    }

    void PropTrainer() {
        const Shape wingR = f_.Poly({{0, 0.34f}, {0.78f, 0.32f}, {0.9f, 0.27f}, {0.92f, 0.17f}, {0.86f, 0.08f}, {0.74f, 0.05f}, {0, 0.03f}});
        // The same points as wingR, mirrored into one full wing. Keep the two lists equal, because
        // the stripe is cut from wingR and would otherwise leave the wing's edge.
        const Shape wings = f_.Sym({{0, 0.34f}, {0.78f, 0.32f}, {0.9f, 0.27f}, {0.92f, 0.17f}, {0.86f, 0.08f}, {0.74f, 0.05f}, {0, 0.03f}});
        Wing(wings, 0.34f, 0.03f);
        Wing(f_.Sym({{0, -0.52f}, {0.3f, -0.58f}, {0.36f, -0.66f}, {0.33f, -0.74f}, {0, -0.74f}}), -0.52f, -0.74f);
        Details(wingR, 0.55f, 0.68f, 0.8f, 0.18f, 0.4f, 0.18f);
        const Shape body = f_.Sym({{0, 0.9f}, {0.08f, 0.86f}, {0.12f, 0.7f}, {0.13f, 0.35f}, {0.11f, -0.2f}, {0.07f, -0.7f}, {0.03f, -0.86f}, {0, -0.87f}}, true);
        Body(body, 0.13f);
        Shine(0.75f, -0.5f, -0.04f, 0.025f);
        AccentFill(f_.Sym({{0, 0.82f}, {0.1f, 0.8f}, {0.12f, 0.72f}, {0, 0.72f}}));
        Canopy(0.42f, 0.075f, 0.15f);
        Ink(f_.Segment(0, -0.5f, 0, -0.82f, 0.035f), 0.45f);
        Propeller(0, 0.93f, 0.32f);
    }

    void TwinProp() {
        const Shape wingR = f_.Poly({{0, 0.26f}, {0.9f, 0.2f}, {0.98f, 0.14f}, {0.97f, 0.05f}, {0.88f, 0.0f}, {0, -0.06f}});
        Wing(f_.Sym({{0, 0.26f}, {0.9f, 0.2f}, {0.98f, 0.14f}, {0.97f, 0.05f}, {0.88f, 0.0f}, {0, -0.06f}}), 0.26f, -0.06f);
        Wing(f_.Sym({{0, -0.58f}, {0.42f, -0.63f}, {0.46f, -0.72f}, {0.42f, -0.8f}, {0, -0.8f}}), -0.58f, -0.8f);
        // Twin fins at the tailplane ends.
        Dark(f_.EllipsePair(0.42f, -0.7f, 0.035f, 0.12f), 0.3f);
        Details(wingR, 0.66f, 0.76f, 0.9f, 0.1f, 0.62f, 0.1f);
        const Shape nacelles = f_.Pair(
            {{0.38f, 0.52f}, {0.44f, 0.48f}, {0.46f, 0.3f}, {0.45f, -0.05f}, {0.41f, -0.28f}, {0.38f, -0.3f}, {0.35f, -0.28f}, {0.31f, -0.05f}, {0.3f, 0.3f}, {0.32f, 0.48f}});
        // One gradient spans both nacelles; its half width of 0.5 reaches just past their outer
        // edge at 0.46.
        c_.Fill(nacelles, f_.Across(0.5f, s_.main.Darker(0.08f)));
        AccentFill(f_.Pair({{0.32f, 0.46f}, {0.44f, 0.46f}, {0.45f, 0.38f}, {0.31f, 0.38f}}));
        Body(f_.Sym({{0, 0.86f}, {0.1f, 0.8f}, {0.14f, 0.6f}, {0.14f, 0.1f}, {0.1f, -0.5f}, {0.05f, -0.85f}, {0, -0.86f}}, true), 0.14f);
        Shine(0.7f, -0.4f, -0.045f, 0.028f);
        Canopy(0.6f, 0.08f, 0.14f);
        // The propellers share the nacelles' centre x and come last, so the blades lie over them.
        // The inner blade tips reach 0.38 - 0.24 = 0.14, which is the fuselage's half width, so a
        // larger radius would overlap it.
        Propeller(0.38f, 0.56f, 0.24f);
        Propeller(-0.38f, 0.56f, 0.24f);
    }

    void SweptJet() {
        const Shape wingR = f_.Poly({{0.08f, 0.32f}, {0.86f, -0.18f}, {0.9f, -0.3f}, {0.72f, -0.3f}, {0.08f, -0.1f}});
        // The wing starts at x = 0.08, so mirroring leaves a gap along the centreline. The body,
        // 0.13 wide on each side, is painted later and covers it.
        Wing(wingR.WithMirror(f_.cx()), 0.32f, -0.3f);
        Wing(f_.Pair({{0.08f, -0.52f}, {0.4f, -0.76f}, {0.42f, -0.86f}, {0.08f, -0.78f}}), -0.52f, -0.86f);
        Details(wingR, 0.5f, 0.62f, 0.84f, -0.2f, 0.45f, -0.07f);
        Body(f_.Sym({{0, 1.0f}, {0.05f, 0.88f}, {0.1f, 0.62f}, {0.13f, 0.25f}, {0.13f, -0.6f}, {0.1f, -0.84f}, {0, -0.84f}}, true), 0.13f);
        Shine(0.75f, -0.55f, -0.045f, 0.025f);
        Dark(f_.EllipsePair(0.13f, 0.32f, 0.03f, 0.1f), 0.6f);
        AccentFill(f_.Sym({{0, 1.0f}, {0.05f, 0.88f}, {0.07f, 0.8f}, {0, 0.8f}}));
        Canopy(0.5f, 0.07f, 0.17f);
        Ink(f_.Segment(0, -0.35f, 0, -0.8f, 0.04f), 0.5f);
        Dark(f_.Ellipse(0, -0.84f, 0.07f, 0.03f), 0.7f);
        // Queued rather than painted, and placed slightly behind the nozzle at -0.84 so that the
        // light trails off the tail.
        glows_.push_back({0, -0.92f, 0.13f});
    }

    void Delta() {
        const Shape wingR = f_.Poly({{0.08f, 0.55f}, {0.84f, -0.55f}, {0.84f, -0.68f}, {0.3f, -0.64f}, {0.08f, -0.72f}});
        Wing(wingR.WithMirror(f_.cx()), 0.55f, -0.7f);
        // Canards.
        Wing(f_.Pair({{0.1f, 0.5f}, {0.34f, 0.34f}, {0.34f, 0.28f}, {0.1f, 0.34f}}), 0.5f, 0.28f);
        Details(wingR, 0.52f, 0.62f, 0.82f, -0.48f, 0.44f, -0.4f);
        Body(f_.Sym({{0, 1.0f}, {0.04f, 0.9f}, {0.09f, 0.6f}, {0.12f, 0.1f}, {0.12f, -0.72f}, {0.09f, -0.8f}, {0, -0.8f}}, true), 0.12f);
        Shine(0.7f, -0.6f, -0.04f, 0.022f);
        // Fin seen from above.
        Dark(f_.Poly({{-0.02f, -0.2f}, {0.02f, -0.2f}, {0.025f, -0.82f}, {-0.025f, -0.82f}}), 0.45f);
        AccentFill(f_.Sym({{0, 1.0f}, {0.04f, 0.9f}, {0.06f, 0.82f}, {0, 0.82f}}));
        Canopy(0.55f, 0.065f, 0.17f);
        Dark(f_.Ellipse(0, -0.8f, 0.08f, 0.035f), 0.7f);
        glows_.push_back({0, -0.88f, 0.15f});
    }

    void TwinTail() {
        const Shape wingR = f_.Poly({{0.16f, 0.3f}, {0.86f, -0.16f}, {0.88f, -0.36f}, {0.18f, -0.32f}});
        Wing(wingR.WithMirror(f_.cx()), 0.3f, -0.36f);
        Wing(f_.Pair({{0.16f, -0.5f}, {0.5f, -0.74f}, {0.5f, -0.88f}, {0.14f, -0.84f}}), -0.5f, -0.88f);
        // Leading-edge extensions.
        Wing(f_.Pair({{0.06f, 0.62f}, {0.2f, 0.3f}, {0.2f, 0.1f}, {0.1f, 0.2f}}), 0.62f, 0.1f);
        Details(wingR, 0.56f, 0.68f, 0.86f, -0.26f, 0.5f, -0.16f);
        Body(f_.Sym({{0, 1.0f}, {0.05f, 0.86f}, {0.1f, 0.6f}, {0.19f, 0.3f}, {0.2f, -0.72f}, {0.14f, -0.84f}, {0, -0.82f}}, true), 0.2f);
        Shine(0.7f, -0.6f, -0.07f, 0.03f);
        // Twin fins, canted outwards.
        c_.Fill(f_.Pair({{0.12f, -0.36f}, {0.16f, -0.38f}, {0.26f, -0.74f}, {0.22f, -0.76f}}), Paint::Solid(s_.main.Darker(0.35f)));
        AccentFill(f_.Pair({{0.2f, -0.6f}, {0.24f, -0.62f}, {0.26f, -0.74f}, {0.22f, -0.76f}}));
        Dark(f_.EllipsePair(0.17f, 0.28f, 0.04f, 0.1f), 0.6f);
        Canopy(0.55f, 0.075f, 0.17f);
        Dark(f_.EllipsePair(0.08f, -0.84f, 0.055f, 0.03f), 0.7f);
        glows_.push_back({0.08f, -0.9f, 0.12f});
        glows_.push_back({-0.08f, -0.9f, 0.12f});
    }

    void FlyingWing() {
        // The wing is a single shape, and its fold comes from the gradient alone: the stops at
        // 0.49 and 0.51 jump from a lighter to a darker tone, which gives a nearly hard edge at
        // the centre.
        const Shape wing = f_.Sym({{0, 0.86f}, {0.3f, 0.46f}, {0.96f, -0.26f}, {0.92f, -0.4f}, {0.66f, -0.34f}, {0.5f, -0.5f}, {0.32f, -0.3f}, {0.16f, -0.48f}, {0, -0.34f}});
        // Faceted: the left half lit, the right half in shade.
        c_.Fill(wing, Paint::Linear(f_.P(-0.9f, 0.4f), f_.P(0.9f, -0.3f),
                                    {{0, s_.main.Lighter(0.3f)}, {0.49f, s_.main.Lighter(0.08f)}, {0.51f, s_.main.Darker(0.15f)}, {1, s_.main.Darker(0.4f)}}));
        // This hull does not call Details but repeats its ladder with shapes fitted to the wing:
        // an edge band, tip pods, missiles and then stars, each kept by the later variants.
        if (s_.variant >= 1) {
            // Leading-edge band instead of a stripe.
            AccentFill(f_.Pair({{0.3f, 0.46f}, {0.96f, -0.26f}, {0.9f, -0.28f}, {0.28f, 0.4f}}));
        }
        if (s_.variant >= 2) {
            c_.Fill(f_.EllipsePair(0.82f, -0.22f, 0.045f, 0.15f), f_.Along(-0.07f, -0.37f, s_.accent));
        }
        if (s_.variant >= 3) {
            c_.Fill(f_.Pair({{0.56f, 0.0f}, {0.58f, 0.06f}, {0.6f, 0.0f}, {0.6f, -0.26f}, {0.56f, -0.26f}}), Paint::Solid(ColorF::Hex(0xF4F4F4)));
        }
        if (s_.variant >= 4) {
            Star(0.38f, 0.05f, 0.08f, s_.accent);
            Star(-0.38f, 0.05f, 0.08f, s_.accent);
        }
        // Centre body hump.
        c_.Fill(f_.Sym({{0, 0.78f}, {0.12f, 0.5f}, {0.16f, 0.0f}, {0.1f, -0.3f}, {0, -0.3f}}, true), f_.Across(0.16f, s_.main.Lighter(0.05f)));
        Ink(f_.Segment(0, 0.7f, 0, -0.28f, 0.018f), 0.35f);
        Canopy(0.45f, 0.07f, 0.14f);
        glows_.push_back({0.2f, -0.38f, 0.11f});
        glows_.push_back({-0.2f, -0.38f, 0.11f});
    }

    void Gunship() {
        const Shape wingR = f_.Poly({{0.1f, 0.32f}, {0.96f, 0.14f}, {0.99f, 0.06f}, {0.96f, -0.02f}, {0.1f, -0.06f}});
        Wing(wingR.WithMirror(f_.cx()), 0.32f, -0.06f);
        Wing(f_.Sym({{0, -0.58f}, {0.44f, -0.66f}, {0.46f, -0.78f}, {0, -0.78f}}), -0.58f, -0.78f);
        // The stripe at 0.78 to 0.86 lies outboard of the engine pods, whose outer edge is at 0.62
        // + 0.065 = 0.685, so the pods painted next do not cover it.
        Details(wingR, 0.78f, 0.86f, 0.97f, 0.05f, 0.5f, -0.1f);
        // Four engine pods.
        for (float x : {0.34f, 0.62f}) {
            // Pair also paints the mirrored pod, so two x values give four engines. Glows are not
            // mirrored, which is why both signs are queued below.
            c_.Fill(f_.Pair({{x, 0.5f}, {x + 0.06f, 0.44f}, {x + 0.065f, 0.0f}, {x + 0.04f, -0.16f}, {x - 0.04f, -0.16f}, {x - 0.065f, 0.0f}, {x - 0.06f, 0.44f}}),
                    f_.Across(0.8f, s_.main.Darker(0.05f)));
            AccentFill(f_.Pair({{x - 0.06f, 0.44f}, {x + 0.06f, 0.44f}, {x + 0.064f, 0.36f}, {x - 0.064f, 0.36f}}));
            Dark(f_.EllipsePair(x, 0.47f, 0.045f, 0.02f), 0.7f);
            glows_.push_back({x, -0.2f, 0.09f});
            glows_.push_back({-x, -0.2f, 0.09f});
        }
        Body(f_.Sym({{0, 0.96f}, {0.1f, 0.88f}, {0.16f, 0.64f}, {0.17f, -0.5f}, {0.1f, -0.86f}, {0, -0.9f}}, true), 0.17f);
        Shine(0.8f, -0.6f, -0.06f, 0.03f);
        Canopy(0.72f, 0.09f, 0.12f);
        // Turrets along the spine.
        for (float y : {0.3f, -0.3f}) {
            // The turrets sit on the spine and so follow the body. The barrel runs from the centre
            // to y + 0.17, past the dome's radius of 0.085, and therefore points forward.
            c_.Fill(f_.Circle(0, y, 0.085f), Paint::Radial(f_.P(-0.03f, y + 0.03f), f_.L(0.1f), s_.accent.Lighter(0.3f), s_.accent.Darker(0.3f)));
            Ink(f_.Segment(0, y, 0, y + 0.17f, 0.03f), 0.9f);
        }
    }

    void StarFighter() {
        c_.Fill(f_.Pair({{0.12f, 0.1f}, {0.55f, 0.2f}, {0.86f, 0.62f}, {0.94f, 0.56f}, {0.84f, 0.05f}, {0.62f, -0.46f}, {0.18f, -0.4f}}, true),
                Paint::Linear(f_.P(0, 0.6f), f_.P(0, -0.46f), s_.main.Lighter(0.35f), s_.main.Darker(0.3f)));
        // Like the flying wing, this hull has its own ladder of extras. They are painted before
        // the body, so the ring added at variant 3 passes beneath the fuselage.
        if (s_.variant >= 1) AccentFill(f_.Pair({{0.55f, 0.2f}, {0.86f, 0.62f}, {0.94f, 0.56f}, {0.9f, 0.4f}, {0.62f, 0.1f}}));
        if (s_.variant >= 2) {
            c_.Fill(f_.EllipsePair(0.9f, 0.46f, 0.04f, 0.14f), f_.Along(0.6f, 0.3f, s_.accent));
        }
        if (s_.variant >= 3) {
            c_.Fill(Shape::Ring(f_.P(0, -0.05f), f_.L(0.5f), f_.L(0.44f)), Paint::Solid(s_.accent.WithAlpha(0.9f)));
        }
        if (s_.variant >= 4) {
            Star(0.52f, -0.08f, 0.085f, s_.accent);
            Star(-0.52f, -0.08f, 0.085f, s_.accent);
        }
        // Engine pods with glowing cores.
        c_.Fill(f_.EllipsePair(0.44f, -0.3f, 0.09f, 0.2f), f_.Across(0.6f, s_.main.Darker(0.15f)));
        Body(f_.Sym({{0, 1.0f}, {0.07f, 0.82f}, {0.16f, 0.4f}, {0.19f, 0.0f}, {0.15f, -0.58f}, {0.06f, -0.72f}, {0, -0.72f}}), 0.19f);
        c_.Fill(f_.Sym({{0, 0.96f}, {0.04f, 0.84f}, {0.08f, 0.6f}, {0, 0.6f}}), Paint::Solid(s_.accent));
        Shine(0.7f, -0.5f, -0.06f, 0.03f);
        // Crystal core.
        c_.Fill(f_.Poly({{0, 0.2f}, {0.08f, 0.05f}, {0, -0.12f}, {-0.08f, 0.05f}}),
                Paint::Radial(f_.P(0, 0.05f), f_.L(0.12f), ColorF::Hex(0xFFFFFF), s_.glass));
        Canopy(0.5f, 0.07f, 0.15f);
        if (s_.variant >= 5) {
            // The last plane wears a crown of points on its nose.
            c_.Fill(f_.Poly({{-0.12f, 0.7f}, {-0.08f, 0.82f}, {-0.04f, 0.74f}, {0, 0.86f}, {0.04f, 0.74f}, {0.08f, 0.82f}, {0.12f, 0.7f}}),
                    Paint::Solid(ColorF::Hex(0xFFF1A8)));
        }
        // One glow just behind each side pod, whose lower end is at -0.5, and a smaller one behind
        // the tail at -0.72.
        glows_.push_back({0.44f, -0.52f, 0.13f});
        glows_.push_back({-0.44f, -0.52f, 0.13f});
        glows_.push_back({0, -0.78f, 0.1f});
    }

    Canvas& c_;
    const Frame& f_;
    const Style& s_;
    // Filled by the hull methods and read by DrawGlows, in frame units. It stays empty for the two
    // propeller families.
    std::vector<Glow> glows_;
};

}  // namespace

// Builds one finished sprite in a square cell of kCell pixels; each call starts from a fresh
// canvas, so levels can be drawn in any order.
Canvas PlaneArt::Draw(int level) {
    assert(level >= 1 && level <= kPlaneLevels);
    const Style style = StyleFor(level);
    Canvas canvas(kCell, kCell);
    // Runs from 0 at the first level to 1 at the last; with 41 levels, level 21 gives 20 / 40 =
    // 0.5.
    const float grow = static_cast<float>(level - 1) / static_cast<float>(kPlaneLevels - 1);
    // The gunship is long and the star fighter compact: even out their extents.
    const float familyScale = style.family == 6 ? 0.97f : (style.family == 7 ? 1.04f : 1.0f);
    // Every level nearly fills its cell, so even the first reads clearly on its pad; higher levels
    // still grow a little.
    const float unit = kCell * 0.5f * (kFirstFill + (kLastFill - kFirstFill) * grow) * familyScale;
    const Frame frame(kCell * 0.5f, kCell * 0.5f - 2.0f, unit);
    PlanePainter painter(canvas, frame, style);
    painter.Draw();
    // The order matters: the outline has to follow the finished hull but come before the glows, or
    // they would get an ink line too. The shadow's first two lengths scale with the plane, while
    // the line keeps a fixed width at every level.
    canvas.Outline(2.6f, style.outline);
    canvas.DropShadow(unit * 0.07f, unit * 0.12f, 3.0f, ColorF{0.05f, 0.08f, 0.15f, 0.28f});
    painter.DrawGlows();
    return canvas;
}

// Collects the sprites of all levels, in ascending order, before the single WriteAtlas call, so
// every cell is in memory at once.
void PlaneArt::Write(ResourceWriter& out) {
    std::vector<AtlasEntry> entries;
    for (int level = 1; level <= kPlaneLevels; ++level) entries.push_back({PlaneSpriteName(level), Draw(level), {}});
    out.WriteAtlas("Atlas/UpPlane", entries, kPixelsPerUnit);
}

}  // namespace artgen
