#pragma once
// HudIconArt: the pictures on the home HUD's round buttons ("Sprites/UI/Icon/<name>": a cart, a
// checklist, a prize wheel, a calendar, a gear, a piggy bank, a speedometer, a question mark, a
// grid of feature tiles), and the HUD's button furniture: the tintable round button, the red point,
// the label plate and the fold arrow. One table holds every icon: a new icon is one drawing
// function and one row.
#include <string>
#include <vector>

namespace artgen {

class ResourceWriter;

class HudIconArt {
public:
    static constexpr int kIconSize = 128;  // pixels; the HUD shows them at 70-90 design pixels

    // "Sprites/UI/Icon/<name>" for every icon, and the furniture's sprites.
    static std::vector<std::string> SpritePaths();
    static void Write(ResourceWriter& out);
};

}  // namespace artgen
