// The level strip of the map icons and the tiled UI image: what they build when they start.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "battle/effects/BackgroundTypes.h"
#include "battle/effects/GridTile.h"
#include "battle/effects/SimpleMap.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "data/record/GameData.h"
#include "tests/data/record/RecordTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;

class LevelStripTest : public record_test::RecordTest {
protected:
    // Rendering is installed on the null device, so sprites can load without a window.
    LevelStripTest() {
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources", SKY_GENERATED_RESOURCES});
        engine::InstallRendering(*tw->world, &device);
        engine::InstallUI(*tw->world);
        Game::RegisterBackgroundTypes();
        data = MakeGameData();
    }
    // A UI object under `parent` with `T` on it.
    template <class T>
    T* Ui(const char* name, engine::Transform* parent) {
        return engine::CreateUIObject(name, parent)->AddComponent<T>();
    }
    // A strip of three slots, each an image under a frame of its own and a text; started at `level`.
    Game::SimpleMap* Strip(int level) {
        // SimpleMap reads the level when it starts, so PlayLevel and the slot lists have to be
        // filled before the Step below.
        data->PlayLevel = level;
        GameObject* root = engine::CreateUIObject("Strip", nullptr);
        auto* map = root->AddComponent<Game::SimpleMap>();
        for (int i = 0; i < 3; ++i) {
            // Each slot needs a frame of its own because the strip hides a slot by switching off
            // the icon's parent; under a shared parent the other slots would vanish with it.
            GameObject* frame = engine::CreateUIObject("Frame" + std::to_string(i), root->transform());
            map->maps.emplace_back(Ui<engine::Image>("Icon", frame->transform()));
            map->levels.emplace_back(Ui<engine::Text>("Level", frame->transform()));
        }
        map->leftLine = engine::CreateUIObject("LeftLine", root->transform());
        Step();
        return map;
    }
    // Gives an empty text both for a missing image and for one without a sprite, so an unused slot
    // can be compared like any other.
    static std::string IconOf(const Game::SimpleMap& m, size_t i) {
        const engine::Image* image = m.maps[i].get();
        return image && image->sprite() ? image->sprite()->path() : "";
    }

    engine::NullRenderDevice device{540, 960};
    GameData* data = nullptr;
};

TEST_F(LevelStripTest, SlotsShowThePreviousAndTheFollowingLevels) {
    Game::SimpleMap* map = Strip(9);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->leftLine->activeSelf());
    // The middle slot is the current level. The icons start over: level 8 shows MapIcon/1, as
    // level 1 does in the next test.
    const std::pair<const char*, const char*> want[] = {{"MapIcon/1", "8"}, {"MapIcon/2", "9"}, {"MapIcon/3", "10"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(IconOf(*map, i), want[i].first) << i;
        EXPECT_EQ(map->levels[i]->text(), want[i].second) << i;
    }
}

TEST_F(LevelStripTest, AtTheFirstLevelTheFirstSlotAndTheLineAreHidden) {
    Game::SimpleMap* map = Strip(1);
    // There is no level before 1, so the whole frame is switched off, which takes the text with
    // the icon.
    EXPECT_FALSE(map->maps[0]->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(map->leftLine->activeSelf());
    EXPECT_EQ(IconOf(*map, 0), "");
    EXPECT_EQ(IconOf(*map, 1), "MapIcon/1");
    EXPECT_EQ(map->levels[1]->text(), "1");
    EXPECT_EQ(IconOf(*map, 2), "MapIcon/2");
}

class GridTileTest : public LevelStripTest {
protected:
    // A tiling of the coin image under its own parent, started.
    engine::Transform* Tile(int right, int top) {
        GameObject* root = engine::CreateUIObject("Grid", nullptr);
        auto* tile = Ui<engine::Image>("Tile", root->transform());
        engine::SpritePtr sprite = engine::Sprite::Load("Sprites/Coin");
        EXPECT_TRUE(sprite);
        tile->SetSprite(sprite);
        // Kept for the expected positions. If the sprite fails to load, this is not set, and the
        // size check in the test stops it there.
        if (sprite) size = {sprite->rect().width, sprite->rect().height};
        // The copies get a parent of their own, apart from the pattern tile, so childCount counts
        // only them.
        GameObject* parent = engine::CreateUIObject("Tiles", root->transform());
        auto* grid = root->AddComponent<Game::GridTile>();
        grid->tile = tile->gameObject();
        grid->numRight = right;
        grid->numTop = top;
        grid->parentTransform = parent->transform();
        // GridTile builds its tiles when it starts, so the fields above have to be set before this
        // frame.
        Step();
        return parent->transform();
    }
    engine::Vector2 size;
};

TEST_F(GridTileTest, TwoByOneMakesEightTilesInTwoRowsOfFour) {
    engine::Transform* parent = Tile(2, 1);
    ASSERT_EQ(parent->childCount(), 8);
    // The set drops equal positions, so two tiles on the same spot would leave fewer than eight
    // entries and fail the comparison.
    std::set<std::pair<float, float>> at;
    for (engine::Transform* t : parent->children()) {
        at.insert({t->localPosition().x, t->localPosition().y});
        EXPECT_EQ(t->localScale(), engine::Vector3(1, 1, 1));
    }
    ASSERT_GT(size.x, 0);
    // numRight and numTop count one side of the centre, and the grid is mirrored on both axes: (2
    // × 2) × (2 × 1) = 8. The centres lie half a tile off the axes; an image 40 wide would give x
    // = 20 and 60, and -20 and -60.
    const float x0 = size.x / 2, x1 = size.x * 1.5f, y = size.y / 2;
    const std::set<std::pair<float, float>> want = {{x0, y}, {x1, y}, {-x0, y}, {-x1, y},
                                                    {x0, -y}, {x1, -y}, {-x0, -y}, {-x1, -y}};
    EXPECT_EQ(at, want);
}

TEST_F(GridTileTest, NothingBelowOneColumnOrRow) {
    // A zero in one direction is enough for an empty grid, whatever the other is. Each call has
    // its own parent, so the second count does not include the first.
    EXPECT_EQ(Tile(0, 3)->childCount(), 0);
    EXPECT_EQ(Tile(3, 0)->childCount(), 0);
}

}  // namespace
