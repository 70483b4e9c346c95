#pragma once
// IconArt: rank badges ("Atlas/RankIcon": tiers 1-4 by metal, steps 1-10 by chevrons and stars,
// plus the plain ranks "1".."14") and weapon medals ("Atlas/MedalIcon").
namespace artgen {

class ResourceWriter;

class IconArt {
public:
    static void Write(ResourceWriter& out);
};

}  // namespace artgen
