#pragma once
// PlaneArt: the player's planes, levels 1..41, top-down with the nose up. Eight silhouette
// families of five or six levels; size grows with the level, every level has its own colours, and
// each step inside a family adds details (wing stripes, tip pods, missiles, emblems).
#include "tools/artgen/Canvas.h"

namespace artgen {

class ResourceWriter;

class PlaneArt {
public:
    static constexpr int kCell = 200;  // pixels of one plane sprite (square)
    static constexpr float kPixelsPerUnit = 160.0f;
    // Half-extent of the first and the last level's plane, as a share of half the cell.
    static constexpr float kFirstFill = 0.84f;
    static constexpr float kLastFill = 0.96f;

    // One plane, `level` 1..41, on a transparent kCell x kCell canvas.
    static Canvas Draw(int level);
    // The atlas "Atlas/UpPlane".
    static void Write(ResourceWriter& out);
};

}  // namespace artgen
