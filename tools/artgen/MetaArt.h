#pragma once
// MetaArt: the pictures of the meta-game's dialogs: the close button, the buff shop's four buff
// icons, its tintable level arrow, lock and owned marks, the video badge, the diamond packs of the
// diamond shop ("IAPImage/Diamond1".."Diamond6", more stones for bigger packs), the lucky-spin wheel
// with its six sectors and pointer, and the tab and list-card plates. One table holds them all.
#include <string>
#include <vector>

namespace artgen {

class ResourceWriter;

class MetaArt {
public:
    static constexpr int kPackCount = 6;
    // The wheel's sector centres, counter-clockwise from the top, in degrees: 30 + 60 i.
    static constexpr int kWheelSectors = 6;
    static constexpr int kWheelSize = 640;

    static std::vector<std::string> SpritePaths();
    static void Write(ResourceWriter& out);
};

}  // namespace artgen
