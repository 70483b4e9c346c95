/*
 * Draws the small battle and menu sprites in code and hands each finished canvas to the
 * ResourceWriter under a fixed path. Each helper builds and returns a canvas of its own, so no
 * pixels are shared between sprites and the order of the writes carries no data. Inside a helper
 * the order does matter: later fills cover earlier ones, and Outline comes last because it works
 * from the alpha already on the canvas. Coordinates are pixels with y growing downwards, so a
 * smaller y is higher in the picture.
 */
#include "tools/artgen/BattleArt.h"

#include <cmath>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/ResourceWriter.h"

namespace artgen {
namespace {

constexpr float kPi = 3.14159265f;

// A round token with a glossy rim in `base`; every item stands on one, so items read as pick-ups.
Canvas Token(ColorF base) {
    Canvas c(96, 96);
    // The gradient centre lies up and left of the disc centre, which puts the light side there.
    // Its radius of 60 is larger than the disc's 44 because the far rim is about 58 pixels from
    // that centre (14.4 + 44), so the shading still changes right up to the rim.
    c.Fill(Shape::Circle({48, 48}, 44), Paint::Radial({40, 36}, 60, base.Lighter(0.45f), base.Darker(0.35f)));
    c.Fill(Shape::Ring({48, 48}, 44, 38), Paint::Linear({0, 4}, {0, 92}, ColorF::Hex(0xFFFFFF, 0.9f), base.Darker(0.5f)));
    c.Fill(Shape::Ellipse({36, 26}, 16, 8, -0.5f), Paint::Solid({1, 1, 1, 0.35f}));
    return c;
}

// Weapon-up: two stacked chevrons pointing up, with a bullet.
Canvas WeaponItem() {
    Canvas c = Token(ColorF::Hex(0xE8631A));
    for (int i = 0; i < 2; ++i) {
        // The first chevron has its tip at y 50 and its arm ends at y 66; the second is 18 pixels
        // higher, at 32 and 48.
        const float y = 56.0f - i * 18.0f;
        Shape chev;
        // Both arms go into one Shape so that their overlap at the tip is blended once.
        chev.Add(Shape::Segment({28, y + 10}, {48, y - 6}, 9)).Add(Shape::Segment({48, y - 6}, {68, y + 10}, 9));
        c.Fill(chev, Paint::Solid(ColorF::Hex(0xFFF3C4)));
    }
    c.Fill(Shape::RoundedRect(43, 62, 10, 20, 5), Paint::Solid(ColorF::Hex(0xFFE066)));
    return c;
}

// HP: a white cross on red.
Canvas HpItem() {
    Canvas c = Token(ColorF::Hex(0xD62839));
    c.Fill(Shape::RoundedRect(40, 22, 16, 52, 4), Paint::Solid(ColorF::Hex(0xFFFFFF)));
    c.Fill(Shape::RoundedRect(22, 40, 52, 16, 4), Paint::Solid(ColorF::Hex(0xFFFFFF)));
    return c;
}

// Shell: a shield on blue.
Canvas ShellItem() {
    Canvas c = Token(ColorF::Hex(0x1D7FD6));
    // Only the right half is listed. Its points start and end on x = 48, the axis given to MirrorX
    // below, so keep both ends there when reshaping the shield.
    const Shape half = Shape::Polygon(Shape::Smooth({{48, 18}, {70, 26}, {72, 30}, {70, 54}, {60, 70}, {48, 80}}, 5));
    c.Fill(Shape::MirrorX(half.contours()[0], 48), Paint::Linear({0, 18}, {0, 80}, ColorF::Hex(0xE6F7FF), ColorF::Hex(0x8FD3FF)));
    c.Fill(Shape::Segment({48, 28}, {48, 70}, 5), Paint::Solid(ColorF::Hex(0x1D7FD6, 0.8f)));
    return c;
}

// Coins: three gold coins stacked on green.
Canvas CoinItem() {
    Canvas c = Token(ColorF::Hex(0x2E9E4F));
    for (int i = 0; i < 3; ++i) {
        // Coins are painted from the bottom up (y 64, 52, 40), so each one covers the back of the
        // coin below it. The dark ellipse shows as a 3 pixel edge under the lighter face.
        const float y = 64.0f - i * 12.0f;
        c.Fill(Shape::Ellipse({48, y}, 22, 9), Paint::Solid(ColorF::Hex(0xA86B00)));
        c.Fill(Shape::Ellipse({48, y - 3}, 22, 9), Paint::Linear({26, 0}, {70, 0}, ColorF::Hex(0xFFE27A), ColorF::Hex(0xE0A100)));
    }
    return c;
}

// Magnet: a red horseshoe with silver tips on purple.
Canvas MagnetItem() {
    Canvas c = Token(ColorF::Hex(0x6A3FB5));
    c.Fill(Shape::Arc({48, 44}, 24, 12, 0, kPi), Paint::Solid(ColorF::Hex(0xE63946)));
    c.Fill(Shape::RoundedRect(24, 44, 12, 18, 2), Paint::Solid(ColorF::Hex(0xE63946)));
    c.Fill(Shape::RoundedRect(60, 44, 12, 18, 2), Paint::Solid(ColorF::Hex(0xE63946)));
    // The tips start at y 60 while the red legs end at y 62, so they overlap and leave no gap at
    // the join.
    c.Fill(Shape::RoundedRect(24, 60, 12, 10, 2), Paint::Solid(ColorF::Hex(0xE8EEF2)));
    c.Fill(Shape::RoundedRect(60, 60, 12, 10, 2), Paint::Solid(ColorF::Hex(0xE8EEF2)));
    return c;
}

// Diamond: a cut gem on teal.
Canvas DiamondItem() {
    Canvas c = Token(ColorF::Hex(0x138A8A));
    c.Fill(Shape::Polygon({{30, 38}, {40, 26}, {56, 26}, {66, 38}, {48, 72}}), Paint::Linear({30, 26}, {66, 72}, ColorF::Hex(0xE0FBFF), ColorF::Hex(0x3FC1F0)));
    // Translucent, so the gradient beneath still shows; it covers just the part below y 38 and
    // leaves the top facet brighter.
    c.Fill(Shape::Polygon({{30, 38}, {66, 38}, {48, 72}}), Paint::Solid(ColorF::Hex(0x2AA8E0, 0.6f)));
    return c;
}

// A glowing circle line. The faint band is painted first, then the line inside it, which ends up
// width - 1 pixels thick: size 200, width 8 and glow 10 give a glow from radius 99 to 82 and a
// line from 94 to 87. A glow of 0 skips the band. Keep width + glow below half the size, or the
// inner radius of the band is no longer positive.
Canvas Ring(int size, float width, ColorF color, float glow) {
    Canvas c(size, size);
    const float r = size * 0.5f;
    if (glow > 0) c.Fill(Shape::Ring({r, r}, r - 1, r - width - glow), Paint::Solid(color.WithAlpha(0.25f)));
    c.Fill(Shape::Ring({r, r}, r - glow * 0.5f - 1, r - glow * 0.5f - width), Paint::Solid(color));
    return c;
}

// The shell: a translucent bubble with a bright rim.
Canvas Shell() {
    Canvas c(220, 220);
    c.Fill(Shape::Circle({110, 110}, 106), Paint::Radial({110, 110}, 106, {{0, ColorF::Hex(0x8FE3FF, 0.05f)}, {0.8f, ColorF::Hex(0x8FE3FF, 0.2f)}, {1, ColorF::Hex(0xC9F3FF, 0.8f)}}));
    c.Fill(Shape::Ring({110, 110}, 106, 100), Paint::Solid(ColorF::Hex(0xDFF8FF, 0.9f)));
    c.Fill(Shape::Ellipse({76, 60}, 30, 12, -0.6f), Paint::Solid({1, 1, 1, 0.4f}));
    return c;
}

Canvas Lock() {
    Canvas c(64, 64);
    c.Fill(Shape::Arc({32, 28}, 16, 10, kPi, 2 * kPi), Paint::Solid(ColorF::Hex(0xC9CED6)));
    // Painted after the shackle and starting at y 26, so the body hides the shackle's ends near y
    // 28.
    c.Fill(Shape::RoundedRect(12, 26, 40, 30, 6), Paint::Linear({0, 26}, {0, 56}, ColorF::Hex(0xFFD166), ColorF::Hex(0xC98A00)));
    c.Fill(Shape::Circle({32, 38}, 5), Paint::Solid(ColorF::Hex(0x5A3A00)));
    c.Fill(Shape::RoundedRect(30, 38, 4, 10, 2), Paint::Solid(ColorF::Hex(0x5A3A00)));
    return c;
}

// The boss mark of a level cell: a horned red skull.
Canvas BossMark() {
    Canvas c(72, 72);
    c.Fill(Shape::Polygon({{14, 28}, {6, 6}, {26, 20}}), Paint::Solid(ColorF::Hex(0xF2E9DC)));
    c.Fill(Shape::Polygon({{58, 28}, {66, 6}, {46, 20}}), Paint::Solid(ColorF::Hex(0xF2E9DC)));
    // The head goes over the horns to hide their bases, and the jaw and eyes go over the head.
    c.Fill(Shape::Circle({36, 34}, 24), Paint::Radial({30, 26}, 34, ColorF::Hex(0xFF6B6B), ColorF::Hex(0xA4161A)));
    c.Fill(Shape::RoundedRect(24, 50, 24, 14, 4), Paint::Solid(ColorF::Hex(0xA4161A)));
    c.Fill(Shape::Ellipse({27, 34}, 6, 7), Paint::Solid(ColorF::Hex(0x1B1B1B)));
    c.Fill(Shape::Ellipse({45, 34}, 6, 7), Paint::Solid(ColorF::Hex(0x1B1B1B)));
    c.Outline(2, ColorF::Hex(0x2B0000));
    return c;
}

Canvas Arrow(bool right) {
    Canvas c(80, 100);
    const float s = right ? 1.0f : -1.0f;
    // The direction only mirrors x around 40: right gives a back edge at 20 and a tip at 62, left
    // gives 60 and 18. Mirroring also reverses the order in which the points run, which
    // Canvas::Fill evens out from the signed area.
    const float x0 = 40 - s * 20, x1 = 40 + s * 22;
    c.Fill(Shape::Polygon({{x0, 12}, {x1, 50}, {x0, 88}, {x0 + s * 10, 50}}), Paint::Linear({0, 12}, {0, 88}, ColorF::Hex(0xFFF3B0), ColorF::Hex(0xF4A300)));
    c.Outline(3, ColorF::Hex(0x6B3E00));
    return c;
}

Canvas Heart() {
    Canvas c(64, 60);
    Shape h;
    // Two circles and a triangle in one Shape are filled as a union, so one gradient spans the
    // whole heart with no seams.
    h.Add(Shape::Circle({20, 20}, 15)).Add(Shape::Circle({44, 20}, 15)).Add(Shape::Polygon({{6, 26}, {58, 26}, {32, 56}}));
    c.Fill(h, Paint::Radial({22, 16}, 44, ColorF::Hex(0xFF8A8A), ColorF::Hex(0xC1121F)));
    return c;
}

Canvas Bolt() {
    Canvas c(56, 72);
    c.Fill(Shape::Polygon({{32, 2}, {8, 40}, {26, 40}, {20, 70}, {48, 28}, {30, 28}}), Paint::Linear({0, 2}, {0, 70}, ColorF::Hex(0xFFF59D), ColorF::Hex(0xF9A825)));
    c.Outline(2, ColorF::Hex(0x6D4C00));
    return c;
}

Canvas BonusStar() {
    Canvas c(96, 96);
    c.Fill(Shape::Star({48, 50}, 44, 20, 5), Paint::Radial({42, 40}, 50, ColorF::Hex(0xFFF9C4), ColorF::Hex(0xFFB300)));
    c.Outline(2, ColorF::Hex(0x8D5A00));
    return c;
}

}  // namespace

// The path is what tells the sprites apart: the item "Shell" is the shield token, while the battle
// "Shell" is the bubble.
void BattleArt::Write(ResourceWriter& out) {
    out.WriteSprite("Sprites/Item/Up_Weapon", WeaponItem());
    out.WriteSprite("Sprites/Item/Up_HP", HpItem());
    out.WriteSprite("Sprites/Item/Shell", ShellItem());
    out.WriteSprite("Sprites/Item/Add_Coin", CoinItem());
    out.WriteSprite("Sprites/Item/Magnet", MagnetItem());
    out.WriteSprite("Sprites/Item/Diamond", DiamondItem());
    out.WriteSprite("Sprites/Battle/Shell", Shell());
    out.WriteSprite("Sprites/Battle/WaitCircle", Ring(200, 8, ColorF::Hex(0xFFFFFF, 0.9f), 10));
    out.WriteSprite("Sprites/Battle/MagnetRing", Ring(400, 6, ColorF::Hex(0xB388FF, 0.7f), 14));
    out.WriteSprite("Sprites/UI/Lock", Lock());
    out.WriteSprite("Sprites/UI/BossMark", BossMark());
    out.WriteSprite("Sprites/UI/ArrowLeft", Arrow(false));
    out.WriteSprite("Sprites/UI/ArrowRight", Arrow(true));
    out.WriteSprite("Sprites/UI/Heart", Heart());
    out.WriteSprite("Sprites/UI/Energy", Bolt());
    out.WriteSprite("Sprites/UI/BonusStar", BonusStar());
}

}  // namespace artgen
