/*
 * Collects the art and sound writers plus one job per map, then runs each on its own thread
 * against the one shared writer, returning when all are done.
 */
#include "tools/artgen/Generator.h"

#include <functional>
#include <thread>
#include <vector>

#include "tools/artgen/BattleArt.h"
#include "tools/artgen/BossArt.h"
#include "tools/artgen/BulletArt.h"
#include "tools/artgen/EnemyArt.h"
#include "tools/artgen/HudIconArt.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/Manifest.h"
#include "tools/artgen/MapArt.h"
#include "tools/artgen/PlaneArt.h"
#include "tools/artgen/ResourceWriter.h"
#include "tools/artgen/SoundArt.h"
#include "tools/artgen/MetaArt.h"
#include "tools/artgen/UiArt.h"
#include "tools/artgen/MetaDialogArt.h"

namespace artgen {

void Generator::Generate(ResourceWriter& out) {
    std::vector<std::function<void(ResourceWriter&)>> jobs = {
        PlaneArt::Write, IconArt::Write, UiArt::Write, HudIconArt::Write, BattleArt::Write, EnemyArt::Write, BulletArt::Write, MapArt::WriteClouds, SoundArt::Write,
        MetaArt::Write,
        BossArt::Write,
        MetaDialogArt::Write,
    };
    // The index is copied because the job runs after this loop has ended.
    for (int i = 0; i < kMapCount; ++i) jobs.push_back([i](ResourceWriter& w) { MapArt::WriteMap(w, i); });
    // Every job draws into its own canvases and writes its own files: they run side by side.
    std::vector<std::jthread> threads;
    threads.reserve(jobs.size());
    // Each thread holds a reference into jobs, so the list must not change from here on. The
    // threads are declared after it, so their destructors join before the jobs are destroyed.
    for (auto& job : jobs) threads.emplace_back([&out, &job] { job(out); });
}

}  // namespace artgen
