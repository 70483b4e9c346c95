/*
 * Paints the player's bullets, the enemy shots, the beam pieces and the explosion frames, and
 * passes them to the ResourceWriter. Write splits each weapon number into a kind, which picks the
 * painter, and a tier, which picks the colour and the size or extra detail. The painters return
 * separate canvases and share only the tier colours. Explosion depends on its frame number alone,
 * as it seeds its own random generator on each call.
 */
#include "tools/artgen/BulletArt.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/artgen/Frame.h"
#include "tools/artgen/Manifest.h"
#include "tools/artgen/Random.h"
#include "tools/artgen/ResourceWriter.h"

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Tier colours: warm, cold, violet.
const std::array<ColorF, 3> kTierColour = {ColorF::Hex(0xFFB020), ColorF::Hex(0x3FD8FF), ColorF::Hex(0xE060FF)};

// Tiers 0, 1 and 2 give widths of 24, 30 and 36, a coloured bar of 8, 10 and 12 and a white core
// of 4, 5 and 6. The halo goes first so the bar and core stay crisp on top.
Canvas Bolt(ColorF c, int tier) {
    const int w = 24 + 6 * tier, h = 64;
    Canvas cv(w, h);
    const float cx = static_cast<float>(w) * 0.5f;
    cv.Fill(Shape::Ellipse({cx, 32}, cx - 1, 31), Paint::Radial({cx, 32}, 31, c.WithAlpha(0.7f), c.WithAlpha(0)));
    cv.Fill(Shape::Segment({cx, 10}, {cx, 54}, 8.0f + 2.0f * tier), Paint::Solid(c.Lighter(0.2f)));
    cv.Fill(Shape::Segment({cx, 12}, {cx, 48}, 4.0f + tier), Paint::Solid({1, 1, 1, 1}));
    return cv;
}

// A vertical beam piece that repeats seamlessly along y.
Canvas Beam(ColorF c, int width, int height) {
    Canvas cv(width, height);
    const float w = static_cast<float>(width);
    // The colour depends on x alone, so all rows are equal and pieces join along y. Stops are
    // fractions of the width and mirror around 0.5; keep them paired, or the beam looks lopsided.
    cv.Fill(Shape::Polygon({{0, 0}, {w, 0}, {w, static_cast<float>(height)}, {0, static_cast<float>(height)}}),
            Paint::Linear({0, 0}, {w, 0},
                          {{0, c.WithAlpha(0)}, {0.2f, c.WithAlpha(0.5f)}, {0.38f, c.Lighter(0.3f)}, {0.5f, {1, 1, 1, 1}},
                           {0.62f, c.Lighter(0.3f)}, {0.8f, c.WithAlpha(0.5f)}, {1, c.WithAlpha(0)}}));
    return cv;
}

Canvas Missile(ColorF c, int tier) {
    Canvas cv(32, 72);
    const Frame f(16, 34, 14);
    cv.Fill(f.Pair({{0.3f, -0.6f}, {0.9f, -1.2f}, {0.9f, -1.5f}, {0.3f, -1.3f}}), Paint::Solid(c.Darker(0.2f)));
    cv.Fill(f.Sym({{0, 2.0f}, {0.3f, 1.5f}, {0.35f, 0.5f}, {0.35f, -1.4f}, {0, -1.4f}}, true), f.Across(0.35f, ColorF::Hex(0xE8EEF4)));
    cv.Fill(f.Sym({{0, 2.0f}, {0.3f, 1.5f}, {0.33f, 1.2f}, {0, 1.2f}}), Paint::Solid(c));
    // Tiers 1 and 2 both get the body band, so only the colour separates those two.
    if (tier > 0) cv.Fill(f.Poly({{-0.35f, 0.2f}, {0.35f, 0.2f}, {0.35f, -0.1f}, {-0.35f, -0.1f}}), Paint::Solid(c));
    cv.Outline(1.5f, ColorF::Hex(0x1E2433));
    cv.Fill(f.Circle(0, -1.75f, 0.55f), f.Glow(0, -1.75f, 0.55f, ColorF::Hex(0xFF9A30)));
    return cv;
}

// The size grows from 32 to 40 to 48 with the tier, and only tier 2 gets the extra white ring.
Canvas Orb(ColorF c, int tier) {
    const int size = 32 + 8 * tier;
    Canvas cv(size, size);
    const float r = static_cast<float>(size) * 0.5f;
    cv.Fill(Shape::Circle({r, r}, r - 1), Paint::Radial({r, r}, r - 1, {{0, {1, 1, 1, 1}}, {0.35f, c.Lighter(0.3f)}, {0.6f, c.WithAlpha(0.7f)}, {1, c.WithAlpha(0)}}));
    if (tier == 2) cv.Fill(Shape::Ring({r, r}, r * 0.78f, r * 0.68f), Paint::Solid({1, 1, 1, 0.7f}));
    return cv;
}

Canvas Shard(ColorF c, int tier) {
    Canvas cv(32 + 4 * tier, 56 + 4 * tier);
    // Measurements are taken from the canvas so that the crystal stretches with the tier, from 32
    // x 56 up to 40 x 64.
    const float w = static_cast<float>(cv.width()), h = static_cast<float>(cv.height());
    cv.Fill(Shape::Ellipse({w / 2, h / 2}, w / 2 - 1, h / 2 - 1), Paint::Radial({w / 2, h / 2}, h / 2, c.WithAlpha(0.6f), c.WithAlpha(0)));
    cv.Fill(Shape::Polygon({{w / 2, 4}, {w * 0.8f, h * 0.45f}, {w / 2, h - 4}, {w * 0.2f, h * 0.45f}}), Paint::Linear({w * 0.2f, 0}, {w * 0.8f, 0}, c.Lighter(0.6f), c));
    cv.Fill(Shape::Polygon({{w / 2, 8}, {w * 0.6f, h * 0.45f}, {w / 2, h - 10}, {w * 0.4f, h * 0.45f}}), Paint::Solid({1, 1, 1, 0.9f}));
    return cv;
}

Canvas EnemyBullet(int size, ColorF c) {
    Canvas cv(size, size);
    const float r = static_cast<float>(size) * 0.5f;
    cv.Fill(Shape::Circle({r, r}, r - 1), Paint::Radial({r, r}, r - 1, {{0, {1, 1, 1, 1}}, {0.4f, c.Lighter(0.2f)}, {0.7f, c}, {1, c.WithAlpha(0)}}));
    // A darker band inside the soft edge, so the shot keeps a visible contour on bright
    // backgrounds.
    cv.Fill(Shape::Ring({r, r}, r * 0.72f, r * 0.6f), Paint::Solid(c.Darker(0.3f).WithAlpha(0.8f)));
    return cv;
}

// Frame `i` of `n`: a fireball that swells, brightens, then breaks into smoke and sparks.
Canvas Explosion(int i, int n) {
    Canvas cv(128, 128);
    // Runs from 0 in the first frame to 1 in the last. It needs n of at least 2, since n = 1 would
    // divide zero by zero.
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    const Vec2 c{64, 64};
    Random rng(77);  // same blobs in every frame, so the sequence reads as one explosion
    // The fire is gone once t passes about 0.77, so the last frames hold smoke and fading sparks.
    const float fire = std::max(0.0f, 1.0f - t * 1.3f);
    // The square root makes the blast grow fast at first: radius 14 at t = 0, already 37 at t =
    // 0.25, and 60 at t = 1.
    const float radius = 14 + 46 * std::sqrt(t);
    // Smoke puffs.
    for (int k = 0; k < 7; ++k) {
        // Each puff draws the same three random numbers in every frame. Adding a draw that depends
        // on t would shift all later values and make the puffs and sparks jump between frames.
        const float a = rng.Range(0, 2 * kPi), d = rng.Range(0.3f, 0.8f) * radius;
        const float pr = radius * rng.Range(0.35f, 0.55f);
        const Vec2 p{c.x + std::cos(a) * d, c.y + std::sin(a) * d};
        // The smoke alpha is 0 at t = 0, peaks at 0.27 near t = 0.6 and is still 0.15 at the end.
        cv.Fill(Shape::Circle(p, pr), Paint::Radial(p, pr, ColorF{0.35f, 0.32f, 0.3f, 0.75f * t * (1.2f - t)}, ColorF{0.3f, 0.3f, 0.3f, 0}));
    }
    // Fireball.
    if (fire > 0) {
        cv.Fill(Shape::Circle(c, radius), Paint::Radial(c, radius, {{0, ColorF{1, 1, 0.9f, fire}}, {0.35f, ColorF{1, 0.85f, 0.3f, fire}},
                                                                    {0.7f, ColorF{1, 0.45f, 0.1f, fire * 0.85f}}, {1, ColorF{0.8f, 0.15f, 0.05f, 0}}}));
    }
    // Sparks fly outwards.
    for (int k = 0; k < 10; ++k) {
        // Sparks start further out as t grows while they shorten, thin and fade, reaching alpha 0
        // in the last frame.
        const float a = rng.Range(0, 2 * kPi), d0 = radius * (0.6f + 0.5f * t), len = 8 * (1 - t) + 2;
        const Vec2 p0{c.x + std::cos(a) * d0, c.y + std::sin(a) * d0};
        const Vec2 p1{c.x + std::cos(a) * (d0 + len), c.y + std::sin(a) * (d0 + len)};
        cv.Fill(Shape::Segment(p0, p1, 3.0f * (1 - t) + 1), Paint::Solid(ColorF{1, 0.9f, 0.5f, 1 - t}));
    }
    if (i == 0) cv.Fill(Shape::Star(c, 40, 8, 4, 0.3f), Paint::Solid({1, 1, 0.85f, 0.9f}));
    return cv;
}

}  // namespace

void BulletArt::Write(ResourceWriter& out) {
    for (int w = kFirstWeapon; w <= kLastWeapon; ++w) {
        const int kind = (w - kFirstWeapon) % 5;  // Line, Laser, Trace, Circle, ShapeI
        // With a first weapon of 2001, weapon 2008 has offset 7, so kind 2 and tier 1: a missile
        // in the second colour. Three tier colours of five kinds allow 15 weapons; a longer range
        // would index past the array.
        const int tier = (w - kFirstWeapon) / 5;
        const ColorF c = kTierColour[static_cast<size_t>(tier)];
        Canvas img;
        SpriteMeta meta;
        switch (kind) {
            case 0: img = Bolt(c, tier); break;
            case 1: img = Beam(c, 40 + 12 * tier, 64); break;
            case 2: img = Missile(c, tier); break;
            case 3: img = Orb(c, tier); break;
            default: img = Shard(c, tier); break;
        }
        out.WriteSprite(fmt::format("Sprites/Bullet/Bullet_{}", w), img, meta);
    }
    out.WriteSprite("Sprites/Bullet/EnemyBullet", EnemyBullet(28, ColorF::Hex(0xFF3D6E)));
    out.WriteSprite("Sprites/Bullet/EnemyBulletBig", EnemyBullet(48, ColorF::Hex(0xFF7A1A)));
    SpriteMeta beam;
    beam.pivot = {0.5f, 0.0f};  // beams grow upwards from their base
    out.WriteSprite("Sprites/Bullet/LaserBeam", Beam(ColorF::Hex(0x3FD8FF), 48, 64), beam);
    SpriteMeta boss;
    boss.pivot = {0.5f, 1.0f};  // boss beams hang down from the boss
    out.WriteSprite("Sprites/Bullet/BossLaser", Beam(ColorF::Hex(0xFF3030), 72, 64), boss);
    std::vector<AtlasEntry> frames;
    // Frames are named by their index, "0" upwards, and added in playing order.
    for (int i = 0; i < kExplosionFrames; ++i) frames.push_back({std::to_string(i), Explosion(i, kExplosionFrames), {}});
    out.WriteAtlas("Atlas/Explosion", frames);
}

}  // namespace artgen
