#pragma once
// UiArt: home-board and HUD sprites: parking and combat pads, gift boxes, coin, diamond, the
// tutorial finger, the merge sparkle, a white 4x4 sprite for tinted fills, and the 9-sliceable
// panel, buttons and top bar.
namespace artgen {

class ResourceWriter;

class UiArt {
public:
    static void Write(ResourceWriter& out);
};

}  // namespace artgen
