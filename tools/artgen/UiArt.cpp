/*
 * Draws the interface sprites in code and hands each to the ResourceWriter under its resource
 * path. Each helper paints one canvas from back to front, so the order of the fills is the
 * layering: base shapes, then shading and details, then gloss, and in most sprites an outline at
 * the end. Helpers for stretchable art also fill in a SpriteMeta border, which has to agree with
 * the corner sizes they draw. Write is the only entry point and fixes the paths, colours and
 * pivots.
 */
#include "tools/artgen/UiArt.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/Frame.h"
#include "tools/artgen/ResourceWriter.h"

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Shared outline colour for the pads, gift boxes, panel, buttons and focus frame; the coin,
// diamond, finger and top bar pick a darker tone of their own.
const ColorF kInk = ColorF::Hex(0x1E2433);

Canvas White() {
    Canvas c(4, 4);
    c.Clear({1, 1, 1, 1});
    return c;
}

// A rounded landing pad seen from above, with corner marks.
Canvas Pad(bool combat) {
    Canvas c(180, 180);
    const ColorF base = combat ? ColorF::Hex(0x5A3D3D) : ColorF::Hex(0x46566A);
    const ColorF mark = combat ? ColorF::Hex(0xFF7A45) : ColorF::Hex(0xF4D35E);
    const Shape outer = Shape::RoundedRect(10, 10, 160, 160, 34);
    c.Fill(outer, Paint::Linear({0, 10}, {0, 170}, base.Lighter(0.18f), base.Darker(0.2f)));
    c.Fill(Shape::RoundedRect(22, 22, 136, 136, 26), Paint::Radial({90, 80}, 100, base.Lighter(0.08f), base.Darker(0.12f)));
    // Corner brackets.
    for (int i = 0; i < 4; ++i) {
        // The signs mirror one bracket into four corners around the centre (90, 90). For i = 0
        // both are +1: the corner is (34, 34) and its arms run inward to (60, 34) and (34, 60).
        // For i = 3 both are -1 and the corner is (146, 146).
        const float sx = (i % 2 == 0) ? 1.0f : -1.0f, sy = (i < 2) ? 1.0f : -1.0f;
        const Vec2 corner{90 - sx * 56, 90 - sy * 56};
        Shape bracket;
        bracket.Add(Shape::Segment(corner, {corner.x + sx * 26, corner.y}, 7));
        bracket.Add(Shape::Segment(corner, {corner.x, corner.y + sy * 26}, 7));
        c.Fill(bracket, Paint::Solid(mark));
    }
    if (combat) {
        // Target ring and cross.
        c.Fill(Shape::Ring({90, 90}, 40, 33), Paint::Solid(mark.WithAlpha(0.9f)));
        Shape cross;
        // Each bar is 20 px long and straddles the ring: the upper one runs from y = 42 to 62,
        // while the ring's band there covers 50 to 57.
        cross.Add(Shape::Segment({90, 42}, {90, 62}, 6)).Add(Shape::Segment({90, 118}, {90, 138}, 6));
        cross.Add(Shape::Segment({42, 90}, {62, 90}, 6)).Add(Shape::Segment({118, 90}, {138, 90}, 6));
        c.Fill(cross, Paint::Solid(mark.WithAlpha(0.9f)));
    } else {
        c.Fill(Shape::Circle({90, 90}, 12), Paint::Solid(mark.WithAlpha(0.55f)));
    }
    c.Fill(Shape::RoundedRect(22, 16, 136, 30, 14), Paint::Solid({1, 1, 1, 0.08f}));
    // Outline is given a width and a colour but no shape, so it comes after the fills that make up
    // the silhouette.
    c.Outline(3, kInk);
    return c;
}

Canvas GiftBox(bool higher) {
    Canvas c(160, 160);
    const ColorF box = higher ? ColorF::Hex(0x8E44D9) : ColorF::Hex(0xE8534A);
    const ColorF ribbon = higher ? ColorF::Hex(0xFFD34D) : ColorF::Hex(0xFFE08A);
    // The glow goes first so that the box covers its middle, and it fades to alpha 0 at its own
    // radius to leave no hard rim.
    if (higher) c.Fill(Shape::Circle({80, 86}, 78), Paint::Radial({80, 86}, 78, ColorF{1, 0.9f, 0.4f, 0.55f}, ColorF{1, 0.9f, 0.4f, 0}));
    // Body and lid.
    c.Fill(Shape::RoundedRect(28, 70, 104, 72, 8), Paint::Linear({28, 0}, {132, 0},
                                                                 {{0, box.Lighter(0.2f)}, {0.5f, box}, {1, box.Darker(0.3f)}}));
    // The lid is 8 px wider than the body on each side (20 to 140 against 28 to 132) and overlaps
    // its top by 8 px, so no gap can open between them.
    c.Fill(Shape::RoundedRect(20, 50, 120, 28, 8), Paint::Linear({0, 50}, {0, 78}, box.Lighter(0.3f), box.Darker(0.1f)));
    // One ribbon strip crosses lid and body, from y = 50 down to 142, where the body ends; it must
    // follow both fills.
    c.Fill(Shape::RoundedRect(70, 50, 20, 92, 3), Paint::Linear({70, 0}, {90, 0}, ribbon.Lighter(0.3f), ribbon.Darker(0.2f)));
    // Bow.
    const Shape bow = Shape::Ellipse({62, 40}, 20, 12, -0.5f).Add(Shape::Ellipse({98, 40}, 20, 12, 0.5f));
    c.Fill(bow, Paint::Solid(ribbon));
    // Smaller, darker ellipses with the same centres and tilt make the loops look hollow. The knot
    // drawn next hides where the loops meet.
    c.Fill(Shape::Ellipse({62, 40}, 9, 5, -0.5f).Add(Shape::Ellipse({98, 40}, 9, 5, 0.5f)), Paint::Solid(ribbon.Darker(0.3f)));
    c.Fill(Shape::Circle({80, 46}, 9), Paint::Solid(ribbon.Darker(0.1f)));
    if (higher) {
        for (int i = 0; i < 3; ++i)
            c.Fill(Shape::Star({48.0f + 32.0f * i, 108}, 11, 5, 5), Paint::Solid(ColorF::Hex(0xFFF1A8)));
    }
    c.Fill(Shape::RoundedRect(34, 74, 30, 8, 4), Paint::Solid({1, 1, 1, 0.3f}));
    c.Outline(3, kInk);
    return c;
}

Canvas Coin() {
    Canvas c(96, 96);
    const ColorF gold = ColorF::Hex(0xF7B500);
    c.Fill(Shape::Circle({48, 48}, 42), Paint::Linear({10, 10}, {86, 86}, gold.Lighter(0.35f), gold.Darker(0.25f)));
    // The gradient runs the opposite way to the outer disc's, so the centre looks sunken inside a
    // raised rim.
    c.Fill(Shape::Circle({48, 48}, 32), Paint::Linear({86, 86}, {10, 10}, gold.Lighter(0.3f), gold.Darker(0.15f)));
    // The same star is drawn twice, dark at y = 49 and light at y = 47, which leaves a 2 px shadow
    // under the upper one.
    c.Fill(Shape::Star({48, 49}, 20, 9, 5), Paint::Solid(gold.Darker(0.3f)));
    c.Fill(Shape::Star({48, 47}, 20, 9, 5), Paint::Solid(gold.Lighter(0.5f)));
    // Radii 34 to 38 keep the highlight on the rim, between the inner disc's 32 and the outer 42.
    c.Fill(Shape::Arc({48, 48}, 38, 34, -1.9f, -0.5f), Paint::Solid({1, 1, 1, 0.6f}));
    c.Outline(2.5f, gold.Darker(0.65f));
    return c;
}

Canvas Diamond() {
    Canvas c(96, 96);
    const ColorF gem = ColorF::Hex(0x3FC8F4);
    const Vec2 top[5] = {{22, 30}, {36, 14}, {60, 14}, {74, 30}, {48, 86}};
    // The whole silhouette is filled first, so any seam between the facets above it shows gem
    // colour and not a transparent line.
    c.Fill(Shape::Polygon({top[0], top[1], top[2], top[3], top[4]}), Paint::Solid(gem));
    // Facets: crown light, pavilion in two tones.
    c.Fill(Shape::Polygon({{22, 30}, {36, 14}, {60, 14}, {74, 30}}), Paint::Linear({0, 14}, {0, 30}, gem.Lighter(0.6f), gem.Lighter(0.2f)));
    // The two pavilion halves share the edge from (48, 30) to the tip (48, 86); moving the tip
    // means changing both, the glint below and top[4].
    c.Fill(Shape::Polygon({{22, 30}, {48, 30}, {48, 86}}), Paint::Solid(gem.Lighter(0.1f)));
    c.Fill(Shape::Polygon({{48, 30}, {74, 30}, {48, 86}}), Paint::Solid(gem.Darker(0.25f)));
    c.Fill(Shape::Polygon({{36, 30}, {48, 14}, {60, 30}}), Paint::Solid(gem.Lighter(0.75f)));
    c.Fill(Shape::Polygon({{36, 30}, {48, 86}, {42, 30}}), Paint::Solid({1, 1, 1, 0.35f}));
    c.Fill(Shape::Star({70, 18}, 9, 2.5f, 4), Paint::Solid({1, 1, 1, 0.95f}));
    c.Outline(2.5f, ColorF::Hex(0x12405C));
    return c;
}

// A pointing hand, index finger up; the tip is the sprite's pivot.
Canvas Finger() {
    Canvas c(110, 140);
    const ColorF skin = ColorF::Hex(0xFFE0C2);
    // All parts of the hand go into one shape and are filled once, so a single gradient runs
    // across it and no edges show where fingers meet the palm.
    Shape hand;
    hand.Add(Shape::RoundedRect(40, 8, 24, 80, 12));        // index finger
    hand.Add(Shape::RoundedRect(26, 60, 62, 60, 20));       // palm
    hand.Add(Shape::RoundedRect(62, 52, 20, 42, 10));       // middle finger (bent)
    hand.Add(Shape::RoundedRect(76, 60, 18, 38, 9));        // ring finger
    hand.Add(Shape::Ellipse({26, 84}, 12, 22, -0.5f));      // thumb
    c.Fill(hand, Paint::Linear({20, 0}, {95, 0}, skin.Lighter(0.3f), skin.Darker(0.15f)));
    c.Fill(Shape::RoundedRect(44, 12, 10, 30, 5), Paint::Solid({1, 1, 1, 0.45f}));
    // The cuff starts at y = 118, 2 px above the palm's lower edge at 120, so the two join without
    // a gap.
    c.Fill(Shape::RoundedRect(30, 118, 58, 18, 6), Paint::Linear({0, 118}, {0, 136}, ColorF::Hex(0x4F8DF5), ColorF::Hex(0x2F5FC0)));
    c.Outline(3, ColorF::Hex(0x5A3A2A));
    return c;
}

Canvas Sparkle() {
    Canvas c(128, 128);
    c.Fill(Shape::Circle({64, 64}, 62), Paint::Radial({64, 64}, 62, ColorF{1, 0.95f, 0.7f, 0.7f}, ColorF{1, 0.9f, 0.5f, 0}));
    c.Fill(Shape::Star({64, 64}, 60, 8, 4), Paint::Radial({64, 64}, 60, ColorF{1, 1, 1, 1}, ColorF{1, 0.9f, 0.5f, 0.1f}));
    // Turned by an eighth of a circle, the shorter star's points fall between those of the long
    // one. There is no outline, which would harden the soft glow.
    c.Fill(Shape::Star({64, 64}, 34, 6, 4, kPi / 4), Paint::Radial({64, 64}, 34, ColorF{1, 1, 1, 0.95f}, ColorF{1, 0.95f, 0.6f, 0.1f}));
    c.Fill(Shape::Circle({64, 64}, 9), Paint::Solid({1, 1, 1, 1}));
    return c;
}

// 9-sliceable rounded frame: `radius` corners plus outline stay fixed.
Canvas Panel(int w, int h, float radius, ColorF fill, ColorF rim, SpriteMeta& meta) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    c.Fill(Shape::RoundedRect(3, 3, fw - 6, fh - 6, radius), Paint::Solid(rim));
    // The face sits 6 px further in than the rim and its radius is 6 smaller, so the corners stay
    // concentric and the rim is evenly wide. The radius passed in must therefore exceed 6.
    c.Fill(Shape::RoundedRect(9, 9, fw - 18, fh - 18, radius - 6), Paint::Linear({0, 9}, {0, fh - 9}, fill.Lighter(0.15f), fill));
    c.Outline(3, kInk);
    // A corner ends at 3 + radius, so this border clears it by 3 px: radius 26 ends at 29 and
    // gives 32. Width and height must each exceed twice the border to leave a middle to stretch.
    const int b = static_cast<int>(radius) + 6;
    meta.border = {b, b, b, b};
    return c;
}

Canvas Button(ColorF base, SpriteMeta& meta) {
    Canvas c(120, 72);
    // Face, darker lip below, gloss above: all corners and rims inside the 28 px border.
    c.Fill(Shape::RoundedRect(3, 8, 114, 61, 22), Paint::Solid(base.Darker(0.35f)));
    // The face is drawn over the lip and ends at y = 61 while the lip goes on to 69; those 8 px
    // give the button its thickness.
    c.Fill(Shape::RoundedRect(3, 3, 114, 58, 22), Paint::Linear({0, 3}, {0, 61}, base.Lighter(0.3f), base.Darker(0.05f)));
    c.Fill(Shape::RoundedRect(12, 8, 96, 20, 10), Paint::Linear({0, 8}, {0, 28}, ColorF{1, 1, 1, 0.45f}, ColorF{1, 1, 1, 0.08f}));
    c.Outline(2.5f, kInk);
    // Leaves a middle of 64 by 16 px to stretch on the 120 by 72 canvas.
    meta.border = {28, 28, 28, 28};
    return c;
}

Canvas CircleButton() {
    Canvas c(96, 96);
    const ColorF base = ColorF::Hex(0x3D8BF2);
    // Same radius as the face but 4 px lower, so only a thin crescent shows below it. This sprite
    // has no slice border and is written without a SpriteMeta.
    c.Fill(Shape::Circle({48, 51}, 43), Paint::Solid(base.Darker(0.35f)));
    c.Fill(Shape::Circle({48, 47}, 43), Paint::Linear({0, 4}, {0, 90}, base.Lighter(0.3f), base.Darker(0.05f)));
    c.Fill(Shape::Ellipse({48, 28}, 28, 14), Paint::Linear({0, 14}, {0, 42}, ColorF{1, 1, 1, 0.5f}, ColorF{1, 1, 1, 0.05f}));
    c.Outline(2.5f, kInk);
    return c;
}

// The remote-control focus indicator: a bright double frame with white corners, sliced so that it
// fits any button; unlike any button face and unlike the guide's pointing hand.
Canvas FocusFrame(SpriteMeta& meta) {
    Canvas c(112, 112);
    // A band between two rounded rectangles; the middle stays empty so the button's face shows.
    auto band = [](float inset, float width, float radius) {
        Shape s = Shape::RoundedRect(inset, inset, 112 - 2 * inset, 112 - 2 * inset, radius);
        Shape inner = Shape::RoundedRect(inset + width, inset + width, 112 - 2 * (inset + width),
                                         112 - 2 * (inset + width), radius - width);
        // The inner outline becomes a hole in the outer one. The width must stay below the radius,
        // or the inner corners would get a radius of zero or less.
        for (const Contour& k : inner.contours()) s.AddHole(k);
        return s;
    };
    const ColorF glow = ColorF::Hex(0x35E0FF);
    // Inset plus radius is 38 in all three bands (2 + 36, 5 + 33, 8 + 30), so their corners share
    // a centre, and the 40 px border just clears them. The wide translucent band goes first to
    // show as a halo around the narrower ones.
    c.Fill(band(2, 13, 36), Paint::Solid(ColorF{0.2f, 0.9f, 1, 0.35f}));
    c.Fill(band(5, 9, 33), Paint::Solid(glow));
    c.Fill(band(8, 3, 30), Paint::Solid(ColorF{1, 1, 1, 1}));
    c.Outline(2.0f, kInk);
    meta.border = {40, 40, 40, 40};
    return c;
}

Canvas TopBar(SpriteMeta& meta) {
    Canvas c(160, 64);
    const ColorF base = ColorF::Hex(0x24324A);
    c.Fill(Shape::RoundedRect(3, 3, 154, 58, 29), Paint::Linear({0, 3}, {0, 61}, base.Lighter(0.15f), base.Darker(0.2f)));
    c.Fill(Shape::RoundedRect(8, 7, 144, 18, 9), Paint::Solid({1, 1, 1, 0.1f}));
    c.Outline(2.5f, ColorF::Hex(0x0E1522));
    // The bar's radius of 29 is half its height, which makes the ends round; 32 is the 3 px inset
    // plus that radius. The two 30s leave 4 of the 64 rows to stretch.
    meta.border = {32, 30, 32, 30};
    return c;
}

}  // namespace

void UiArt::Write(ResourceWriter& out) {
    out.WriteSprite("Sprites/White", White());
    out.WriteSprite("Sprites/ParkingPad", Pad(false));
    out.WriteSprite("Sprites/CombatPad", Pad(true));
    out.WriteSprite("Sprites/GiftBox", GiftBox(false));
    out.WriteSprite("Sprites/GiftBoxHigher", GiftBox(true));
    out.WriteSprite("Sprites/Coin", Coin());
    out.WriteSprite("Sprites/Diamond", Diamond());
    // The finger has its own SpriteMeta so that its pivot does not carry over to the sliced
    // sprites, which share the one below.
    SpriteMeta finger;
    // On the 110 by 140 canvas this is x = 51.7 and 5.6 px below the top, at the end of the index
    // finger, which spans x = 40 to 64 and starts at y = 8. Redrawing the finger means adjusting
    // it.
    finger.pivot = {0.47f, 0.96f};  // fingertip, from the bottom-left
    out.WriteSprite("Sprites/Finger", Finger(), finger);
    out.WriteSprite("Sprites/MergeSparkle", Sparkle());
    SpriteMeta meta;
    out.WriteSprite("Sprites/UI/Panel", Panel(128, 128, 26, ColorF::Hex(0xF2F5FA), ColorF::Hex(0x5B8BD9), meta), meta);
    out.WriteSprite("Sprites/UI/ButtonGreen", Button(ColorF::Hex(0x4CC25A), meta), meta);
    out.WriteSprite("Sprites/UI/ButtonYellow", Button(ColorF::Hex(0xF7C231), meta), meta);
    out.WriteSprite("Sprites/UI/ButtonBlue", Button(ColorF::Hex(0x3D8BF2), meta), meta);
    out.WriteSprite("Sprites/UI/CircleButton", CircleButton());
    out.WriteSprite("Sprites/UI/TopBar", TopBar(meta), meta);
    out.WriteSprite("Sprites/UI/FocusFrame", FocusFrame(meta), meta);
}

}  // namespace artgen
