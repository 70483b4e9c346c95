// Backgrounds: the map of the level and of the rank, the strip's scroll and its seamless wrap (on
// an offscreen device), the freeze at the end of a battle, the bonus speed-up, and a rendered wave
// over a map.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "battle/effects/BGMoveMent.h"
#include "battle/effects/CloudMove.h"
#include "battle/effects/GenerateRandomCloud.h"
#include "battle/effects/MapBGReassign.h"
#include "battle/enemies/EnemySpawn.h"
#include "engine/core/Time.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "data/tables/LevelEnemySpawnData.h"
#include "tests/battle/enemies/EnemyTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Game::BGMoveMent;
using Game::GameState;
using Game::MapBGReassign;

// Works on the real background templates, reading the result from the shown sprites' paths and
// from the strip's position. Expected positions are computed from the engine's clock rather than
// from a count of frames, and expected map numbers from the level table or a fixed list of ranks.
class BackgroundTest : public enemy_test::EnemyWorldTest {
protected:
    MapBGReassign* Background() {
        GameObject* go = engine::Instantiate("Battle/Background");
        EXPECT_NE(go, nullptr);
        return go ? go->GetComponent<MapBGReassign>() : nullptr;
    }
    // A null renderer or one without a sprite gives an empty path, which fails a comparison
    // instead of crashing; i must lie within mapSprites.
    static std::string SpritePath(const MapBGReassign& m, size_t i) {
        const engine::SpriteRenderer* s = m.mapSprites[i].get();
        return s && s->sprite() ? s->sprite()->path() : "";
    }
};

TEST_F(BackgroundTest, TheMapFollowsTheLevelsMapIndex) {
    MapBGReassign* map = Background();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->mapSprites.size(), 4u);
    for (int level : {1, 2, 7, 15}) {
        SCOPED_TRACE(level);
        int want = -1;
        for (const LevelData& row : tables->LevelMapConfig)
            if (row.Level == level && want < 0) want = row.MapIndex;
        ASSERT_GE(want, 0);
        map->SetLevelData(level);
        EXPECT_EQ(map->mapIndex(), want);
        for (size_t i = 0; i < map->mapSprites.size(); ++i)
            EXPECT_EQ(SpritePath(*map, i), "Map/" + std::to_string(want));
    }
}

TEST_F(BackgroundTest, TheHomeMapFollowsTheRank) {
    // The seven home maps repeat: rank 7 starts again at 0 and rank 16 gives 16 mod 7 = 2.
    const std::pair<int, int> cases[] = {{0, 0}, {3, 3}, {6, 6}, {7, 0}, {16, 2}};
    GameObject* go = engine::Instantiate("Home/HomeBackground");
    ASSERT_NE(go, nullptr);
    MapBGReassign* map = go->GetComponent<MapBGReassign>();
    for (auto [rank, want] : cases) {
        EXPECT_EQ(MapBGReassign::HomeMapIndex(rank), want) << rank;
        map->SetMapSprite(MapBGReassign::HomeMapIndex(rank));
        EXPECT_EQ(SpritePath(*map, 0), "Map/" + std::to_string(want));
    }
}

TEST_F(BackgroundTest, AMissingLevelOrMapKeepsThePicture) {
    MapBGReassign* map = Background();
    // A known picture is set first, so that both failing calls can be seen to leave index and
    // sprite as they were.
    map->SetMapSprite(4);
    testing_support::ExpectErrors guard;
    map->SetLevelData(100000);
    map->SetMapSprite(42);
    EXPECT_EQ(map->mapIndex(), 4);
    EXPECT_EQ(SpritePath(*map, 0), "Map/4");
    EXPECT_TRUE(testing_support::LogContains("level 100000 has no row"));
}

TEST_F(BackgroundTest, TheStripScrollsByGameTimeAndFreezesWhenTheBattleIsOver) {
    MapBGReassign* map = Background();
    BGMoveMent* strip = map->bgMoveMents[0].get();
    ASSERT_NE(strip, nullptr);
    LinkBattle(GameState::Play, 1);
    Step(1);
    const float startY = strip->startPos.y;
    // 1.5 units/s, period 10.2: at 6.8 s the offset wraps to 0.
    auto expectY = [&] {
        // The position follows from the total time, not from the frame before: at 7 s, 7 * 1.5 =
        // 10.5 leaves 0.3 after the wrap, so the strip is 0.3 below its start.
        const double t = engine::Time::timeAsDouble();
        const float want = startY - static_cast<float>(std::fmod(t * 1.5, 10.2));
        EXPECT_NEAR(strip->transform()->position().y, want, 1e-4f) << t;
    };
    for (int i = 0; i < 9; ++i) {
        Step(60);
        expectY();
    }
    EXPECT_GT(strip->transform()->position().y, startY - 10.2f);
    // The new speed multiplies the whole time again, so the strip jumps rather than speeding up
    // from where it is: at 9 s the offset goes from 3.3 to 27 mod 10.2 = 6.6.
    map->UpBGMapSpeed();
    EXPECT_FLOAT_EQ(strip->speed, 3);
    Step(1);
    const float y = startY - static_cast<float>(std::fmod(engine::Time::timeAsDouble() * 3, 10.2));
    EXPECT_NEAR(strip->transform()->position().y, y, 1e-4f);
    battleState = GameState::Over;
    const Vector3 stopped = strip->transform()->position();
    Step(30);
    EXPECT_EQ(strip->transform()->position(), stopped);
}

TEST_F(BackgroundTest, CloudsWrapAcrossTheScreen) {
    GameObject* go = GameObject::Create("Cloud");
    auto* c = go->AddComponent<Game::CloudMove>();
    c->speed = 60;
    go->transform()->SetPosition({-7.0f, 2, 0});
    Step(30);  // at 0.02 s per physics step: 1.2 units per step, past -7.38 then back at 14.76
    // The cloud drifts left from -7, so an x above 5 is reachable only through the wrap.
    EXPECT_GT(go->transform()->position().x, 5.0f);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 2);
}

// ---- On an offscreen device ----

class BackgroundRenderTest : public enemy_test::EnemyWorldTest {
protected:
    BackgroundRenderTest() {
        // Has to come before the device is made, so that SDL needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        screen = engine::SdlRenderDevice::CreateOffscreen(270, 480);
        if (screen) engine::RenderSystem::Get().SetDevice(screen.get());
    }
    ~BackgroundRenderTest() override {
        // tw belongs to the base class and would outlive screen, a member of this one; the world
        // is therefore dropped here by hand.
        tw.world.reset();  // before the device
    }
    std::vector<uint32_t> Read() {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(screen->ReadPixels(px, w, h));
        return px;
    }
    // Mean difference of three channels per pixel, 0 to 255; the lowest byte is left out. One
    // channel off by 30 in a two-pixel picture gives 30 / 6 = 5. Empty or unequal pictures give a
    // huge value, so they never pass for alike.
    static double MeanDiff(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        if (a.size() != b.size() || a.empty()) return 1e9;
        double sum = 0;
        for (size_t i = 0; i < a.size(); ++i)
            for (int s : {24, 16, 8}) sum += std::abs(static_cast<int>((a[i] >> s) & 0xFF) - static_cast<int>((b[i] >> s) & 0xFF));
        return sum / static_cast<double>(a.size() * 3);
    }
    std::unique_ptr<engine::SdlRenderDevice> screen;
};

TEST_F(BackgroundRenderTest, TheStripWrapsSeamlessly) {
    ASSERT_NE(screen, nullptr);
    LinkBattle(GameState::Play, 1);
    GameObject* go = engine::Instantiate("Battle/Background");
    go->GetComponent<MapBGReassign>()->SetMapSprite(5);
    // No clouds in this picture.
    go->GetComponent<Game::GenerateRandomCloud>()->SetEnabled(false);
    BGMoveMent* strip = go->GetComponent<MapBGReassign>()->bgMoveMents[0].get();
    // The wrap comes after 6.8 s at 1.5 units/s; compare the frame pairs across it with ordinary ones.
    Step(400);
    double ordinary = 0;
    double across = 0;
    std::vector<uint32_t> prev = Read();
    float prevY = strip->transform()->position().y;
    // 400 frames are about 6.67 s, so the wrap at 6.8 s falls within these 20. The strip otherwise
    // moves down, and a rise in y marks the pair across the wrap.
    for (int i = 0; i < 20; ++i) {
        Step(1);
        std::vector<uint32_t> cur = Read();
        const float y = strip->transform()->position().y;
        const double d = MeanDiff(prev, cur);
        if (y > prevY) across = std::max(across, d);  // jumped back
        else ordinary = std::max(ordinary, d);
        prev = std::move(cur);
        prevY = y;
    }
    ASSERT_GT(across, 0.0) << "no wrap in the window";
    // Ordinary scrolling must change the picture, or the bound below would rest on frozen frames.
    // The bound leaves some slack: with 4 for an ordinary pair, the wrap must stay below 7.
    EXPECT_GT(ordinary, 0.0);
    EXPECT_LT(across, ordinary * 1.5 + 1.0);
}

TEST_F(BackgroundRenderTest, AWaveOverAMap) {
    ASSERT_NE(screen, nullptr);
    LinkBattle(GameState::Play, 3);
    GameObject* bg = engine::Instantiate("Battle/Background");
    bg->GetComponent<MapBGReassign>()->SetLevelData(3);
    engine::Instantiate("DestoryWall");
    auto* spawn = engine::Instantiate("Battle/EnemySpawn")->GetComponent<Game::EnemySpawn>();
    LevelEnemySpawnData row;
    row.cdmin = 0.8f;
    row.cdmax = 0.8f;
    row.wavemin = 3;
    row.wavemax = 4;
    row.EnemyType = "1,2,7,9,11";
    spawn->InitData(row);
    Step(150);
    const auto before = Read();
    ASSERT_FALSE(spawn->allBoardEnemy.empty());
    // Some enemy is in view and shows its sprite over the map.
    bool seen = false;
    // Entries are tested for null before their flag is read; one enemy in view is enough.
    for (const auto& e : spawn->allBoardEnemy) seen = seen || (e && e->isInSceneView);
    EXPECT_TRUE(seen);
    // The picture is written only when the variable names a folder; the test's result does not
    // depend on it.
    if (const char* dir = std::getenv("SKY_SCREENSHOT_DIR")) screen->SavePng(std::string(dir) + "/enemy-wave.png");
    EXPECT_FALSE(before.empty());
}

}  // namespace
