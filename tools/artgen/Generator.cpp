#include "tools/artgen/Generator.h"

#include "tools/artgen/BulletArt.h"
#include "tools/artgen/EnemyArt.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/MapArt.h"
#include "tools/artgen/PlaneArt.h"
#include "tools/artgen/ResourceWriter.h"
#include "tools/artgen/SoundArt.h"
#include "tools/artgen/UiArt.h"

namespace artgen {

void Generator::Generate(ResourceWriter& out) {
    PlaneArt::Write(out);
    IconArt::Write(out);
    UiArt::Write(out);
    EnemyArt::Write(out);
    BulletArt::Write(out);
    MapArt::Write(out);
    SoundArt::Write(out);
}

}  // namespace artgen
