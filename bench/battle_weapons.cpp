// One battle frame (update, routines, physics with trigger contacts, culling with visibility
// messages) with five planes firing at their fastest: the top level of a 0.1-s row for a ring, a
// fan, homing, lanes and a beam, over a board of enemies that take the hits. Bullets come from the
// pool and go back to it, so once the pool is warm a frame allocates nothing: the allocations per
// frame are reported as a counter (expected 0).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <string>
#include <vector>

#include "battle/enemies/BaseEnemy.h"
#include "battle/player/BaseBullet.h"
#include "battle/player/BulletPool.h"
#include "battle/player/PlayerWeaponTypes.h"
#include "battle/player/WeaponController.h"
#include "battle/player/WeaponLinks.h"
#include "bench/AllocationCounter.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace {

// A board enemy that soaks hits and stays.
class SoakEnemy : public Game::BaseEnemy {
public:
    int64_t taken = 0;
    void Hit(Game::BaseBullet* bullet) override { taken += bullet->Power; }
};

void BM_FivePlanesFiring(benchmark::State& state) {
    engine::NullRenderDevice device(540, 960);
    {
        engine::World world(std::make_unique<engine::ManualFrameClock>(1.0 / 60.0),
                            std::make_unique<engine::FakeWallClock>(), 1);
        // The generated art lies in the build tree, beside the bench folder.
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources",
                                     (exe.parent_path().parent_path() / "generated/resources").string()});
        Game::RegisterPlayerWeaponTypes();
        engine::InstallRendering(world, &device);
        engine::InstallPhysics2D(world);
        Game::ConfigurePlayerBulletContacts(engine::Physics2D::System().physics());

        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
        auto* pool = engine::GameObject::Create("BulletPool")->AddComponent<Game::BulletPool>();

        std::vector<engine::Ref<SoakEnemy>> enemies;
        for (int i = 0; i < 12; ++i) {
            engine::GameObject* e = engine::GameObject::Create("Enemy");
            e->SetTag("Enemy");
            e->transform()->SetPosition({-2.5f + 0.45f * static_cast<float>(i), 2.5f + static_cast<float>(i % 3), 0});
            auto* soak = e->AddComponent<SoakEnemy>();
            soak->isInSceneView = true;
            e->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
            auto* box = e->AddComponent<engine::BoxCollider2D>();
            box->SetSize({0.6f, 0.6f});
            box->SetIsTrigger(true);
            enemies.emplace_back(soak);
        }
        size_t next = 0;
        Game::WeaponLinks::Current().battleRandomEnemy = [&enemies, &next]() -> Game::BaseEnemy* {
            next = (next + 1) % enemies.size();
            return enemies[next].get();
        };

        const int types[] = {2004, 2015, 2013, 2011, 2012};
        std::vector<Game::WeaponController*> planes;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* rig = engine::Instantiate("Weapons/WeaponRig");
            if (!rig) {
                state.SkipWithError("Weapons/WeaponRig did not load");
                return;
            }
            rig->transform()->SetPosition({-2.0f + static_cast<float>(i), -4, 0});
            auto* wc = rig->GetComponent<Game::WeaponController>();
            GameClient::BasePlayerData row;
            row.arms = types[i];
            row.Weaponlevel = 3;
            row.shootrate = 0.1f;
            row.damage = 10;
            wc->InitWeapon(row, 10, true);
            planes.push_back(wc);
        }
        for (int i = 0; i < 600; ++i) world.Frame();  // warm: the pools hold a steady stock
        const long before = bench_support::Allocations();
        long frames = 0;
        for (auto _ : state) {
            world.Frame();
            ++frames;
        }
        state.counters["allocs/frame"] =
            frames > 0 ? static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(frames) : 0.0;
        state.counters["bullets"] = static_cast<double>(pool->spawnedCount());
        state.counters["pairs"] = engine::Physics2D::System().physics().Stats().testedPairs;
    }
}
BENCHMARK(BM_FivePlanesFiring)->Unit(benchmark::kMicrosecond);

}  // namespace
