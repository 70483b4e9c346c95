#pragma once
// MapArt: the battle and home backgrounds "Map/0".."Map/6" (tall textures that repeat seamlessly
// along y: sea, fields, desert, snow, lava, city, space), their round icons "MapIcon/<n>", and
// two clouds.
#include "tools/artgen/Canvas.h"

namespace artgen {

class ResourceWriter;

class MapArt {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 1020;  // 10.2 units at 100 pixels per unit: the strip's tile

    static Canvas Draw(int index);
    // "Map/<index>" and "MapIcon/<index>".
    static void WriteMap(ResourceWriter& out, int index);
    static void WriteClouds(ResourceWriter& out);
};

}  // namespace artgen
