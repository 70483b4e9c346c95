/*
 * Draws the enemy sprites and hands each to the writer under its numbered path. An id alone
 * decides the colour, glow hue, wing form and hull form. These are layered on one canvas, later
 * fills covering earlier ones, with the nose up until a final flip.
 */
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

// Indexed by id - 1. If kEnemyCount grows without a new entry here, the missing colours are zero
// and those craft come out black.
constexpr std::array<uint32_t, kEnemyCount> kEnemyColours = {
    0xC0392B, 0x8E44AD, 0x2C3E50, 0xD35400, 0x16A085, 0x7F8C8D,
    0xB03A6E, 0x5D4037, 0x1F618D, 0x6C3483, 0x922B21, 0x117864,
};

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

// Expects an id from 1 to kEnemyCount: id - 1 indexes the colour table unchecked.
Canvas Enemy(int id) {
    Canvas c(160, 160);
    const Frame f(80, 80, 68);
    const ColorF col = ColorF::Hex(kEnemyColours[static_cast<size_t>(id - 1)]);
    // The hue runs from 0.22 for id 1 to 0.99 for id 12, so it stays within one turn and does not
    // repeat.
    const ColorF glow = ColorF::Hsv(0.15f + 0.07f * static_cast<float>(id), 0.7f, 1.0f);
    const int wingKind = (id - 1) % 4;
    // Four wings times three hulls give twelve different shapes: id 7 gets wing 2 and hull 1. An
    // id 13 would fall to the default hull and repeat the shape of id 9.
    const int hullKind = (id - 1) / 4;
    Wings(c, f, wingKind, col);
    // Side guns on the later ids.
    if (id > 6) c.Fill(f.Pair({{0.3f, 0.55f}, {0.36f, 0.55f}, {0.36f, 0.0f}, {0.3f, 0.0f}}), Paint::Solid(col.Darker(0.5f)));
    Hull(c, f, hullKind, col, glow);
    c.Fill(f.Pair({{0.05f, -0.2f}, {0.12f, -0.2f}, {0.1f, -0.5f}, {0.06f, -0.5f}}), Paint::Solid(col.Lighter(0.4f)), 0.7f);
    c.Outline(2.5f, kInk);
    // Filled after the outline so that the ink does not ring the glow.
    c.Fill(f.CirclePair(0.1f, -0.7f, 0.1f), f.Glow(0.1f, -0.7f, 0.1f, glow));
    c.FlipVertical();  // enemies fly down
    return c;
}

}  // namespace

void EnemyArt::Write(ResourceWriter& out) {
    for (int id = 1; id <= kEnemyCount; ++id) out.WriteSprite(fmt::format("Sprites/Enemy/Enemy_{}", id), Enemy(id));
}

}  // namespace artgen
