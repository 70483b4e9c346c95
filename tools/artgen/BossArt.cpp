/*
 * Paints the bosses, their shots, the warning sign and the lightning strip, and writes each as a
 * sprite. Boss picks a size and a painter by id, gives the painter a Frame that maps unit
 * coordinates to pixels, and flips the result at the end. Painters work from back to front, then
 * call Outline, and add soft glows after it so that the glows get no ink edge. The shots use plain
 * pixel coordinates, apart from the missile, which has a Frame too. Write and SpritePaths hold the
 * same paths separately and must be kept in step.
 */
#include "tools/artgen/BossArt.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <numbers>

#include "tools/artgen/Frame.h"
#include "tools/artgen/Manifest.h"
#include "tools/artgen/Random.h"
#include "tools/artgen/ResourceWriter.h"

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Near-black ink shared by the outlines and by a few dark details such as the pupil and the
// exclamation mark.
const ColorF kInk = ColorF::Hex(0x140C18);

// Size grows with the id so later bosses look heavier; every boss is drawn nose up in a square
// frame, then flipped (bosses fly down the screen).
int BossSize(int id) { return 300 + 20 * id; }

// Works in Frame units, with y growing towards the nose. The barrel runs from the centre to 2r
// ahead and is painted after the dome, so it lies on top; a turret of radius 0.07 therefore needs
// 0.14 of room in front of it.
void Turret(Canvas& c, const Frame& f, float x, float y, float r, ColorF col) {
    c.Fill(f.Circle(x, y, r), Paint::Radial(f.P(x - r * 0.3f, y + r * 0.3f), f.L(r * 1.2f), col.Lighter(0.5f), col.Darker(0.45f)));
    c.Fill(f.Segment(x, y, x, y + r * 2.0f, r * 0.45f), Paint::Solid(col.Darker(0.6f)));
}

void Core(Canvas& c, const Frame& f, float x, float y, float r, ColorF glow) {
    c.Fill(f.Circle(x, y, r), Paint::Radial(f.P(x, y), f.L(r), ColorF{1, 1, 1, 1}, glow.Darker(0.15f)));
}

// 1: a crab, a wide flat shell with two great pincers reaching forward.
void Crab(Canvas& c, const Frame& f) {
    const ColorF shell = ColorF::Hex(0xC2362B), dark = shell.Darker(0.35f), glow = ColorF::Hex(0xFFD23A);
    // Multiplying x by side draws the left and right limbs from one set of numbers. Limbs come
    // before the shell, so the shell covers the inner ends of the arms.
    for (float side : {-1.0f, 1.0f}) {
        // Legs.
        for (int k = 0; k < 3; ++k) {
            // The legs attach at y -0.1, -0.27 and -0.44, each sloping back by another 0.18.
            const float y = -0.1f - 0.17f * static_cast<float>(k);
            c.Fill(f.Segment(side * 0.45f, y, side * 0.92f, y - 0.18f, 0.05f), Paint::Solid(dark));
        }
        // Arm and claw.
        c.Fill(f.Segment(side * 0.4f, 0.15f, side * 0.62f, 0.55f, 0.09f), Paint::Solid(shell.Darker(0.15f)));
        c.Fill(f.Poly({{side * 0.5f, 0.5f}, {side * 0.82f, 0.62f}, {side * 0.74f, 0.98f}, {side * 0.6f, 0.78f}, {side * 0.52f, 0.95f}, {side * 0.4f, 0.7f}}),
               f.Along(1.0f, 0.45f, shell.Lighter(0.1f)));
    }
    c.Fill(f.Ellipse(0, 0, 0.58f, 0.36f), Paint::Radial(f.P(-0.15f, 0.12f), f.L(0.62f), shell.Lighter(0.35f), shell.Darker(0.3f)));
    c.Fill(f.Ellipse(0, -0.05f, 0.36f, 0.18f), Paint::Solid(dark.WithAlpha(0.6f)));
    for (float x : {-0.2f, 0.2f}) Turret(c, f, x, 0.05f, 0.07f, ColorF::Hex(0x8A8F99));
    // Outline inks around whatever has alpha at this moment. The glowing eyes follow it because
    // their soft edges would otherwise count as part of the silhouette.
    c.Outline(3.5f, kInk);
    for (float x : {-0.12f, 0.12f}) c.Fill(f.Circle(x, 0.32f, 0.06f), f.Glow(x, 0.32f, 0.08f, glow));
}

// 2: a manta, one broad swept delta wing with a short tail.
void Manta(Canvas& c, const Frame& f) {
    const ColorF skin = ColorF::Hex(0x5B2E9E), glow = ColorF::Hex(0x4DF0FF);
    // The points describe one half, from the nose on x = 0 out to the wing tip and back to x = 0
    // at the tail; both ends must stay on the axis.
    c.Fill(f.Sym({{0, 0.7f}, {0.25f, 0.45f}, {0.95f, -0.25f}, {0.85f, -0.38f}, {0.35f, -0.25f}, {0.12f, -0.45f}, {0.05f, -0.95f}, {0, -0.95f}}, true),
           f.Along(0.7f, -0.6f, skin));
    c.Fill(f.Sym({{0, 0.55f}, {0.14f, 0.35f}, {0.16f, -0.2f}, {0, -0.3f}}, true), f.Across(0.16f, skin.Lighter(0.25f)));
    // Glowing stripes along the wing.
    for (int k = 0; k < 3; ++k) {
        // The stripes start at x 0.3, 0.5 and 0.7, and the 0.55 * t term moves each one 0.11
        // further back than the last, so the row follows the sweep of the wing.
        const float t = 0.3f + 0.2f * static_cast<float>(k);
        c.Fill(f.Pair({{t, 0.2f - 0.55f * t}, {t + 0.12f, 0.12f - 0.55f * t}, {t + 0.1f, 0.06f - 0.55f * t}, {t - 0.02f, 0.14f - 0.55f * t}}),
               Paint::Solid(glow.WithAlpha(0.8f)));
    }
    c.Outline(3.5f, kInk);
    Core(c, f, 0, 0.12f, 0.1f, glow);
    c.Fill(f.Circle(0, 0.12f, 0.22f), f.Glow(0, 0.12f, 0.22f, glow.WithAlpha(0.5f)));
}

// 3: a saucer, a round disc with a ring of lights and a glass dome.
void Saucer(Canvas& c, const Frame& f) {
    const ColorF metal = ColorF::Hex(0x4F8FB0), glow = ColorF::Hex(0x7CFF6A);
    c.Fill(f.Circle(0, 0, 0.92f), Paint::Radial(f.P(-0.3f, 0.3f), f.L(1.2f), metal.Lighter(0.45f), metal.Darker(0.45f)));
    // Shape::Ring takes pixels, so the centre and radii go through P and L first; the Frame's own
    // helpers take units directly.
    c.Fill(Shape::Ring(f.P(0, 0), f.L(0.78f), f.L(0.66f)), Paint::Solid(metal.Darker(0.5f)));
    for (int k = 0; k < 12; ++k) {
        const float a = 2 * kPi * static_cast<float>(k) / 12.0f;
        // Radius 0.72 is the middle of the dark groove (0.66 to 0.78), and lights of radius 0.045
        // fit inside its half width of 0.06.
        const float x = std::cos(a) * 0.72f, y = std::sin(a) * 0.72f;
        // The colours alternate around the ring; keep the number of lights even, or two of the
        // same colour meet where the circle closes.
        c.Fill(f.Circle(x, y, 0.045f), Paint::Solid(k % 2 ? glow : ColorF::Hex(0xFFF27A)));
    }
    c.Fill(f.Circle(0, 0, 0.42f), Paint::Radial(f.P(-0.12f, 0.15f), f.L(0.45f), ColorF{0.85f, 1, 0.95f, 1}, ColorF::Hex(0x2A7A6A)));
    c.Fill(f.Ellipse(-0.12f, 0.14f, 0.12f, 0.07f), Paint::Solid({1, 1, 1, 0.7f}));
    c.Outline(3.5f, kInk);
}

// 4: twin hulls, two long gold hulls joined by a bridge with a cannon between them.
void TwinHull(Canvas& c, const Frame& f) {
    const ColorF gold = ColorF::Hex(0xD9A21C), glow = ColorF::Hex(0xFF5A2A);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.48f;
        // The gradient runs from x - 0.2 to x + 0.2 in both hulls, so both are lit from the right
        // instead of mirroring each other.
        c.Fill(f.Poly({{x - 0.17f, -0.85f}, {x + 0.17f, -0.85f}, {x + 0.2f, 0.5f}, {x, 0.98f}, {x - 0.2f, 0.5f}}),
               Paint::Linear(f.P(x - 0.2f, 0), f.P(x + 0.2f, 0), gold.Darker(0.3f), gold.Lighter(0.3f)));
        c.Fill(f.Segment(x, -0.75f, x, 0.6f, 0.05f), Paint::Solid(gold.Darker(0.45f)));
        Turret(c, f, x, 0.15f, 0.08f, ColorF::Hex(0x6B5A3A));
    }
    // The bridge reaches 0.35 to each side while the hulls begin near 0.29, so it overlaps them
    // and leaves no gap.
    c.Fill(f.Poly({{-0.35f, 0.2f}, {0.35f, 0.2f}, {0.35f, -0.25f}, {-0.35f, -0.25f}}), f.Across(0.35f, ColorF::Hex(0x7A6A4A)));
    c.Fill(f.Segment(0, -0.05f, 0, 0.7f, 0.12f), Paint::Solid(ColorF::Hex(0x3A3228)));
    c.Outline(3.5f, kInk);
    Core(c, f, 0, -0.05f, 0.13f, glow);
    for (float x : {-0.48f, 0.48f}) c.Fill(f.Circle(x, -0.9f, 0.1f), f.Glow(x, -0.9f, 0.12f, glow));
}

// 5: a spiked star, an armoured urchin with eight spikes around a green eye.
void SpikedStar(Canvas& c, const Frame& f) {
    const ColorF armour = ColorF::Hex(0x1F8A5A), glow = ColorF::Hex(0xFF3DBE);
    // The outer star is turned by pi / 8, half the angle between two of its eight spikes, so the
    // spikes of the unturned inner star fall in its valleys. Those valleys are at 0.5 and the
    // inner tips reach 0.62.
    c.Fill(Shape::Star(f.P(0, 0), f.L(0.95f), f.L(0.5f), 8, kPi / 8), Paint::Radial(f.P(0, 0), f.L(0.95f), armour.Lighter(0.3f), armour.Darker(0.45f)));
    c.Fill(Shape::Star(f.P(0, 0), f.L(0.62f), f.L(0.4f), 8, 0), Paint::Solid(armour.Darker(0.25f)));
    c.Fill(f.Circle(0, 0, 0.34f), Paint::Radial(f.P(0, 0), f.L(0.34f), ColorF::Hex(0xF4F4E8), ColorF::Hex(0x9AA69A)));
    c.Outline(3.5f, kInk);
    c.Fill(f.Circle(0, 0, 0.2f), Paint::Radial(f.P(0, 0), f.L(0.2f), glow.Lighter(0.5f), glow.Darker(0.4f)));
    c.Fill(f.Circle(0, 0, 0.08f), Paint::Solid(kInk));
    // Painted last at low alpha, so it tints the eye, pupil and plate together.
    c.Fill(f.Circle(0, 0, 0.45f), f.Glow(0, 0, 0.45f, glow.WithAlpha(0.35f)));
}

// 6: a dreadnought, a long dark battleship with side wings and a row of turrets.
void Dreadnought(Canvas& c, const Frame& f) {
    const ColorF hull = ColorF::Hex(0x3A3F4A), trim = ColorF::Hex(0xD02A3A), glow = ColorF::Hex(0xFF8A2A);
    // The wings start at x 0.2, under the hull's half width of about 0.26, so the hull painted
    // next hides the joint.
    c.Fill(f.Pair({{0.2f, 0.1f}, {0.85f, -0.15f}, {0.9f, -0.45f}, {0.55f, -0.4f}, {0.2f, -0.55f}}), f.Along(0.1f, -0.55f, hull.Lighter(0.1f)));
    c.Fill(f.Pair({{0.75f, -0.2f}, {0.88f, -0.25f}, {0.88f, -0.42f}, {0.75f, -0.4f}}), Paint::Solid(trim));
    c.Fill(f.Sym({{0, 0.98f}, {0.12f, 0.8f}, {0.26f, 0.3f}, {0.28f, -0.6f}, {0.18f, -0.95f}, {0, -0.9f}}), f.Across(0.28f, hull));
    c.Fill(f.Sym({{0, 0.9f}, {0.06f, 0.75f}, {0.06f, -0.8f}, {0, -0.8f}}), Paint::Solid(trim));
    // Turrets sit at y 0.55, 0.2, -0.15 and -0.5. Each barrel reaches 0.17 forward and the next
    // turret begins 0.265 ahead, so barrels stay clear of it.
    for (int k = 0; k < 4; ++k) Turret(c, f, 0, 0.55f - 0.35f * static_cast<float>(k), 0.085f, ColorF::Hex(0x7A808C));
    for (float x : {-0.6f, 0.6f}) Turret(c, f, x, -0.3f, 0.07f, ColorF::Hex(0x7A808C));
    c.Outline(3.5f, kInk);
    for (float x : {-0.1f, 0.1f}) c.Fill(f.Circle(x, -0.95f, 0.1f), f.Glow(x, -0.95f, 0.13f, glow));
}

Canvas Boss(int id) {
    const int size = BossSize(id);
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    // One unit is 46% of the side, which leaves a margin for outline and glow: boss 1 is 320
    // pixels wide with a unit of 147.2, so a shape reaching 1.0 ends 12.8 pixels from the edge.
    const Frame f(s * 0.5f, s * 0.5f, s * 0.46f);
    switch (id) {
        case 1: Crab(c, f); break;
        case 2: Manta(c, f); break;
        case 3: Saucer(c, f); break;
        case 4: TwinHull(c, f); break;
        case 5: SpikedStar(c, f); break;
        // Boss 6 is drawn through the default, and so is any other id without a case; a new boss
        // needs its own case or it repeats the dreadnought.
        default: Dreadnought(c, f); break;
    }
    // Has to come after all painting, since it turns the finished pixels nose down, outline and
    // glows included.
    c.FlipVertical();
    return c;
}

// A round glowing shot with a white core.
Canvas Orb(int size, ColorF col) {
    Canvas c(size, size);
    const float r = static_cast<float>(size) * 0.5f;
    // The last stop keeps the hue and drops only the alpha. Colours are mixed before alpha is
    // multiplied in, so fading to transparent black would darken the rim.
    c.Fill(Shape::Circle({r, r}, r - 1), Paint::Radial({r, r}, r - 1, {{0, {1, 1, 1, 1}}, {0.35f, col.Lighter(0.2f)}, {0.7f, col.WithAlpha(0.8f)}, {1, col.WithAlpha(0)}}));
    return c;
}

// The aimed dart: a pointed violet bolt.
Canvas Dart() {
    Canvas c(28, 44);
    const ColorF col = ColorF::Hex(0xC04DFF);
    // The gradient is circular with radius 21 but the ellipse is only 13 wide to each side, so the
    // halo fades out fully at the two ends and still has an alpha of about 0.23 at the sides.
    c.Fill(Shape::Ellipse({14, 22}, 13, 21), Paint::Radial({14, 22}, 21, col.WithAlpha(0.6f), col.WithAlpha(0)));
    c.Fill(Shape::Polygon({{14, 40}, {21, 18}, {14, 4}, {7, 18}}), Paint::Linear({7, 0}, {21, 0}, col.Lighter(0.5f), col));
    c.Fill(Shape::Polygon({{14, 34}, {17, 18}, {14, 10}, {11, 18}}), Paint::Solid({1, 1, 1, 0.95f}));
    return c;
}

// The splitting orb: a big orange ball with a ring that shows it will break apart.
Canvas SplitOrb() {
    Canvas c = Orb(56, ColorF::Hex(0xFF8A1A));
    c.Fill(Shape::Ring({28, 28}, 20, 16), Paint::Solid(ColorF::Hex(0xFFE040, 0.9f)));
    for (int k = 0; k < 6; ++k) {
        const float a = 2 * kPi * static_cast<float>(k) / 6.0f;
        // The dots lie on radius 18, the middle of the ring (16 to 20), and being 6 pixels across
        // they stand out by 1 pixel on both sides of it.
        c.Fill(Shape::Circle({28 + std::cos(a) * 18, 28 + std::sin(a) * 18}, 3), Paint::Solid({1, 1, 1, 1}));
    }
    return c;
}

// The missile: a red-nosed rocket, nose up in the texture (the template turns it 180 degrees).
Canvas Missile() {
    Canvas c(30, 64);
    // One unit is 12 pixels here and the shape goes well past 1: the nose at 2.2 is 26.4 pixels
    // from the origin, so the origin lies above the middle of the 64 pixel canvas to leave room
    // for the exhaust.
    const Frame f(15, 30, 12);
    const ColorF red = ColorF::Hex(0xE0302A);
    c.Fill(f.Pair({{0.35f, -0.7f}, {1.0f, -1.4f}, {1.0f, -1.7f}, {0.35f, -1.45f}}), Paint::Solid(red.Darker(0.2f)));
    c.Fill(f.Sym({{0, 2.2f}, {0.35f, 1.6f}, {0.4f, 0.6f}, {0.4f, -1.5f}, {0, -1.5f}}, true), f.Across(0.4f, ColorF::Hex(0xDDE3EA)));
    c.Fill(f.Sym({{0, 2.2f}, {0.35f, 1.6f}, {0.38f, 1.25f}, {0, 1.25f}}), Paint::Solid(red));
    c.Outline(1.5f, kInk);
    c.Fill(f.Circle(0, -1.9f, 0.6f), f.Glow(0, -1.9f, 0.6f, ColorF::Hex(0xFFB030)));
    return c;
}

// The straight line bolt: a long green capsule.
Canvas LineBolt() {
    Canvas c(20, 48);
    const ColorF col = ColorF::Hex(0x5CFF7A);
    c.Fill(Shape::Ellipse({10, 24}, 9, 23), Paint::Radial({10, 24}, 23, col.WithAlpha(0.7f), col.WithAlpha(0)));
    c.Fill(Shape::Segment({10, 10}, {10, 38}, 8), Paint::Solid(col));
    c.Fill(Shape::Segment({10, 12}, {10, 36}, 4), Paint::Solid({1, 1, 1, 1}));
    return c;
}

// The warning sign: a red-bordered triangle with an exclamation mark between two chevron rows.
Canvas Warning() {
    Canvas c(320, 120);
    const ColorF red = ColorF::Hex(0xFF2A2A), yellow = ColorF::Hex(0xFFD21F);
    for (float x0 : {10.0f, 250.0f})
        for (int k = 0; k < 2; ++k) {
            // Chevrons are 36 wide and 28 apart, so the rows cover x 10 to 74 and 250 to 314 and
            // stay clear of the triangle (102 to 218).
            const float x = x0 + 28.0f * static_cast<float>(k);
            c.Fill(Shape::Polygon({{x, 30}, {x + 18, 30}, {x + 36, 60}, {x + 18, 90}, {x, 90}, {x + 18, 60}}), Paint::Solid(yellow));
        }
    c.Fill(Shape::Polygon({{160, 6}, {218, 112}, {102, 112}}), Paint::Solid(red));
    // A smaller triangle over the red one; what stays visible of the red forms the border.
    c.Fill(Shape::Polygon({{160, 26}, {202, 104}, {118, 104}}), Paint::Solid(yellow));
    c.Fill(Shape::RoundedRect(153, 44, 14, 38, 6), Paint::Solid(kInk));
    c.Fill(Shape::Circle({160, 94}, 7), Paint::Solid(kInk));
    c.Outline(2.5f, kInk);
    return c;
}

// A strip of lightning for line renderers: a bright core with a blue halo, repeating along x.
Canvas Lightning() {
    Canvas c(64, 32);
    const ColorF blue = ColorF::Hex(0x7AB8FF);
    // The colour changes only along y, so all columns are equal and the strip can repeat along x
    // without a seam. The polygon fills the canvas exactly, which keeps the left and right columns
    // fully covered.
    c.Fill(Shape::Polygon({{0, 0}, {64, 0}, {64, 32}, {0, 32}}),
           Paint::Linear({0, 0}, {0, 32}, {{0, blue.WithAlpha(0)}, {0.3f, blue.WithAlpha(0.5f)}, {0.5f, {1, 1, 1, 1}}, {0.7f, blue.WithAlpha(0.5f)}, {1, blue.WithAlpha(0)}}));
    return c;
}

}  // namespace

// Nothing ties this list to Write: a sprite added, renamed or removed there must be changed here
// as well.
std::vector<std::string> BossArt::SpritePaths() {
    std::vector<std::string> paths;
    for (int i = 1; i <= kBossCount; ++i) paths.push_back(fmt::format("Sprites/Boss/Boss_{}", i));
    for (const char* p : {"Sprites/Boss/BulletAimed", "Sprites/Boss/BulletSplit", "Sprites/Boss/BulletFragment",
                          "Sprites/Boss/Missile", "Sprites/Boss/BulletLine", "Sprites/Boss/Warning",
                          "Sprites/Effects/Lightning"})
        paths.emplace_back(p);
    return paths;
}

// Each boss is painted again from its id on every call; nothing is cached between sprites.
void BossArt::Write(ResourceWriter& out) {
    for (int id = 1; id <= kBossCount; ++id) out.WriteSprite(fmt::format("Sprites/Boss/Boss_{}", id), Boss(id));
    out.WriteSprite("Sprites/Boss/BulletAimed", Dart());
    out.WriteSprite("Sprites/Boss/BulletSplit", SplitOrb());
    out.WriteSprite("Sprites/Boss/BulletFragment", Orb(20, ColorF::Hex(0xFFC21A)));
    out.WriteSprite("Sprites/Boss/Missile", Missile());
    out.WriteSprite("Sprites/Boss/BulletLine", LineBolt());
    out.WriteSprite("Sprites/Boss/Warning", Warning());
    out.WriteSprite("Sprites/Effects/Lightning", Lightning());
}

}  // namespace artgen
