#include "tools/artgen/EnemyArt.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "tools/artgen/Frame.h"
#include "tools/artgen/Manifest.h"
#include "tools/artgen/ResourceWriter.h"

namespace artgen {
namespace {

const ColorF kInk = ColorF::Hex(0x1A1020);

constexpr std::array<uint32_t, kEnemyCount> kEnemyColours = {
    0xC0392B, 0x8E44AD, 0x2C3E50, 0xD35400, 0x16A085, 0x7F8C8D,
    0xB03A6E, 0x5D4037, 0x1F618D, 0x6C3483, 0x922B21, 0x117864,
};
constexpr std::array<uint32_t, kBossCount> kBossColours = {0x8E2A2A, 0x4A2A7A, 0x2A4A6A, 0x6A5A1A, 0x1A5A4A, 0x5A1A3A};

void Wings(Canvas& c, const Frame& f, int kind, ColorF col) {
    const Paint p = f.Along(0.4f, -0.6f, col.Darker(0.1f));
    switch (kind) {
        case 0: c.Fill(f.Pair({{0.15f, 0.3f}, {0.9f, -0.1f}, {0.8f, -0.4f}, {0.15f, -0.2f}}), p); break;  // swept
        case 1:  // bat wing with scallops
            c.Fill(f.Pair({{0.12f, 0.35f}, {0.6f, 0.45f}, {0.95f, 0.1f}, {0.8f, -0.2f}, {0.62f, -0.05f}, {0.45f, -0.3f}, {0.3f, -0.1f}, {0.12f, -0.35f}}), p);
            break;
        case 2:  // forward-swept blades
            c.Fill(f.Pair({{0.12f, 0.0f}, {0.85f, 0.55f}, {0.92f, 0.42f}, {0.5f, -0.2f}, {0.12f, -0.4f}}), p);
            break;
        default:  // ring
            c.Fill(Shape::Ring(f.P(0, -0.05f), f.L(0.82f), f.L(0.6f)), p);
            break;
    }
}

void Hull(Canvas& c, const Frame& f, int kind, ColorF col, ColorF glow) {
    const Paint p = f.Across(0.3f, col);
    switch (kind) {
        case 0: c.Fill(f.Sym({{0, 0.85f}, {0.18f, 0.4f}, {0.2f, -0.4f}, {0.1f, -0.7f}, {0, -0.65f}}, true), p); break;
        case 1: c.Fill(f.Circle(0, 0, 0.42f), Paint::Radial(f.P(-0.12f, 0.12f), f.L(0.5f), col.Lighter(0.35f), col.Darker(0.35f))); break;
        default: c.Fill(f.Sym({{0, 0.7f}, {0.3f, 0.3f}, {0.32f, -0.3f}, {0.12f, -0.7f}, {0, -0.7f}}), p); break;
    }
    // Glowing eye.
    c.Fill(f.Ellipse(0, 0.3f, 0.1f, 0.07f), Paint::Radial(f.P(0, 0.3f), f.L(0.1f), ColorF{1, 1, 1, 1}, glow));
}

Canvas Enemy(int id) {
    Canvas c(160, 160);
    const Frame f(80, 80, 68);
    const ColorF col = ColorF::Hex(kEnemyColours[static_cast<size_t>(id - 1)]);
    const ColorF glow = ColorF::Hsv(0.15f + 0.07f * static_cast<float>(id), 0.7f, 1.0f);
    const int wingKind = (id - 1) % 4;
    const int hullKind = (id - 1) / 4;
    Wings(c, f, wingKind, col);
    // Side guns on the later ids.
    if (id > 6) c.Fill(f.Pair({{0.3f, 0.55f}, {0.36f, 0.55f}, {0.36f, 0.0f}, {0.3f, 0.0f}}), Paint::Solid(col.Darker(0.5f)));
    Hull(c, f, hullKind, col, glow);
    c.Fill(f.Pair({{0.05f, -0.2f}, {0.12f, -0.2f}, {0.1f, -0.5f}, {0.06f, -0.5f}}), Paint::Solid(col.Lighter(0.4f)), 0.7f);
    c.Outline(2.5f, kInk);
    c.Fill(f.CirclePair(0.1f, -0.7f, 0.1f), f.Glow(0.1f, -0.7f, 0.1f, glow));
    c.FlipVertical();  // enemies fly down
    return c;
}

Canvas Boss(int id) {
    const int size = 300 + 20 * id;
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    const Frame f(s * 0.5f, s * 0.5f, s * 0.46f);
    const ColorF col = ColorF::Hex(kBossColours[static_cast<size_t>(id - 1)]);
    const ColorF glow = ColorF::Hsv(0.02f + 0.16f * static_cast<float>(id), 0.8f, 1.0f);
    const float spread = 0.75f + 0.04f * static_cast<float>(id);
    // Outer armour wings, more layers on later bosses.
    for (int layer = 0; layer < 1 + id / 2; ++layer) {
        const float k = 1.0f - 0.16f * static_cast<float>(layer);
        const ColorF lc = col.Lighter(0.1f * static_cast<float>(layer));
        c.Fill(f.Sym({{0, 0.5f * k}, {spread * k, 0.2f * k}, {(spread + 0.2f) * k, -0.3f * k}, {0.7f * k, -0.55f * k}, {0.4f * k, -0.3f * k}, {0.2f * k, -0.7f * k}, {0, -0.5f * k}}),
               f.Along(0.5f, -0.7f, lc));
    }
    // Hull.
    c.Fill(f.Sym({{0, 0.95f}, {0.22f, 0.7f}, {0.32f, 0.2f}, {0.3f, -0.5f}, {0.14f, -0.85f}, {0, -0.8f}}, true), f.Across(0.32f, col.Lighter(0.15f)));
    c.Fill(f.Sym({{0, 0.75f}, {0.12f, 0.55f}, {0.16f, 0.1f}, {0.1f, -0.4f}, {0, -0.45f}}, true), f.Across(0.16f, col.Darker(0.25f)));
    // Turrets.
    const int turrets = 1 + id;
    for (int i = 0; i < turrets; ++i) {
        const float t = turrets == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(turrets - 1);
        const float x = 0.25f + 0.5f * t * (spread - 0.2f), y = 0.05f - 0.25f * t;
        for (float side : {-1.0f, 1.0f}) {
            c.Fill(f.Circle(side * x, y, 0.07f), Paint::Radial(f.P(side * x - 0.02f, y + 0.02f), f.L(0.08f), col.Lighter(0.5f), col.Darker(0.4f)));
            c.Fill(f.Segment(side * x, y, side * x, y + 0.14f, 0.03f), Paint::Solid(col.Darker(0.6f)));
        }
    }
    // Core and eyes.
    c.Fill(f.Circle(0, 0.1f, 0.15f), Paint::Radial(f.P(0, 0.1f), f.L(0.15f), ColorF{1, 1, 1, 1}, glow.Darker(0.2f)));
    c.Fill(f.EllipsePair(0.1f, 0.62f, 0.05f, 0.03f), Paint::Solid(glow));
    c.Outline(3.5f, kInk);
    c.Fill(f.Circle(0, 0.1f, 0.28f), f.Glow(0, 0.1f, 0.28f, glow.WithAlpha(0.5f)));
    for (float x : {0.1f, -0.1f}) c.Fill(f.Circle(x, -0.86f, 0.12f), f.Glow(x, -0.86f, 0.12f, glow));
    c.FlipVertical();
    return c;
}

}  // namespace

void EnemyArt::Write(ResourceWriter& out) {
    for (int id = 1; id <= kEnemyCount; ++id) out.WriteSprite(fmt::format("Sprites/Enemy/Enemy_{}", id), Enemy(id));
    for (int id = 1; id <= kBossCount; ++id) out.WriteSprite(fmt::format("Sprites/Boss/Boss_{}", id), Boss(id));
}

}  // namespace artgen
