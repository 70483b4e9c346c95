/*
 * Paints five sprites for the meta-game screens directly in pixels, with y growing downward, and
 * writes them out under fixed paths. Each painter returns a finished canvas; the two stretchable
 * ones, the grey button and the bar, also store their slice border in the SpriteMeta passed in.
 */
#include "tools/artgen/MetaDialogArt.h"

#include <numbers>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/ResourceWriter.h"
#include "tools/artgen/Shape.h"

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const ColorF kInk = ColorF::Hex(0x1E2433);

// A five-pointed gold star, point up.
Canvas Star() {
    Canvas c(64, 64);
    // With y down, -kPi / 2 turns the first point up. The centre sits 2 pixels below the middle
    // because such a star reaches 29 up but only about 23.5 down, so it spans roughly 5 to 57.5.
    const Shape star = Shape::Star({32, 34}, 29, 12.5f, 5, -kPi / 2);
    c.Fill(star, Paint::Linear({0, 4}, {0, 62}, ColorF::Hex(0xFFF1A0), ColorF::Hex(0xF2A922)));
    c.Fill(Shape::Star({32, 34}, 15, 6.5f, 5, -kPi / 2), Paint::Solid({1, 1, 1, 0.25f}));
    c.Outline(2.5f, ColorF::Hex(0x7A4A0A));
    return c;
}

// A green check mark in a white disc.
Canvas Tick() {
    Canvas c(96, 96);
    c.Fill(Shape::Circle({48, 48}, 42), Paint::Radial({40, 38}, 50, ColorF::Hex(0xFFFFFF), ColorF::Hex(0xD8F5DC)));
    Shape check;
    check.Add(Shape::Segment({26, 50}, {42, 66}, 12)).Add(Shape::Segment({42, 66}, {72, 32}, 12));
    c.Fill(check, Paint::Linear({0, 30}, {0, 70}, ColorF::Hex(0x5BD66A), ColorF::Hex(0x2C9A3C)));
    c.Outline(2.5f, kInk);
    return c;
}

// A dark plate shows 8 pixels below the face (61 to 69) and reads as the button's thickness. The
// gloss ends at y = 28, just inside the top border, so stretching leaves it alone.
Canvas GreyButton(SpriteMeta& meta) {
    Canvas c(120, 72);
    const ColorF base = ColorF::Hex(0x9AA3AE);
    c.Fill(Shape::RoundedRect(3, 8, 114, 61, 22), Paint::Solid(base.Darker(0.35f)));
    c.Fill(Shape::RoundedRect(3, 3, 114, 58, 22), Paint::Linear({0, 3}, {0, 61}, base.Lighter(0.2f), base.Darker(0.05f)));
    c.Fill(Shape::RoundedRect(12, 8, 96, 20, 10), Paint::Linear({0, 8}, {0, 28}, ColorF{1, 1, 1, 0.3f}, ColorF{1, 1, 1, 0.05f}));
    c.Outline(2.5f, kInk);
    meta.border = {28, 28, 28, 28};
    return c;
}

// A soft warm halo that fades to nothing at its rim.
Canvas Glow() {
    Canvas c(160, 160);
    c.Fill(Shape::Circle({80, 80}, 78), Paint::Radial({80, 80}, 78, ColorF{1, 0.92f, 0.45f, 0.9f}, ColorF{1, 0.75f, 0.2f, 0}));
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        // A two-point star reaches out both ways, so i and i + 4 cover the same line: eight rays,
        // each laid down twice. Halving the loop would make them fainter.
        c.Fill(Shape::Star({80, 80}, 76, 8, 2, a), Paint::Solid({1, 1, 0.8f, 0.25f}));
    }
    return c;
}

// A dark rounded track for progress bars (9-sliced).
Canvas Bar(SpriteMeta& meta) {
    Canvas c(64, 32);
    c.Fill(Shape::RoundedRect(2, 2, 60, 28, 13), Paint::Linear({0, 2}, {0, 30}, ColorF::Hex(0x101826), ColorF::Hex(0x2A3650)));
    c.Outline(2, ColorF::Hex(0x0A0F18));
    meta.border = {15, 15, 15, 15};
    return c;
}

}  // namespace

void MetaDialogArt::Write(ResourceWriter& out) {
    out.WriteSprite("Sprites/UI/Star", Star());
    out.WriteSprite("Sprites/UI/Tick", Tick());
    SpriteMeta meta;
    out.WriteSprite("Sprites/UI/ButtonGrey", GreyButton(meta), meta);
    out.WriteSprite("Sprites/UI/Glow", Glow());
    SpriteMeta bar;
    out.WriteSprite("Sprites/UI/Bar", Bar(bar), bar);
}

}  // namespace artgen
