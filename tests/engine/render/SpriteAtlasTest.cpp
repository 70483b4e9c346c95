// Sprites and atlases loaded through Resources from a temporary resource root: the .json files are
// committed under tests/engine/render/data, the PNGs are written by the test with SDL_image.
#include "engine/assets/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderWorldSupport.h"
#include "tests/support/LogCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace render_test;
namespace fs = std::filesystem;

namespace {

// Writes an 8 x 8 PNG: top half red, bottom-left quarter green, bottom-right quarter blue.
void WriteQuadrantPng(const fs::path& file) {
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, which the
    // byte writes below depend on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    ASSERT_EQ(SDL_LockSurface(s), 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Steps rows by pitch, since a surface row may be longer than its 8 * 4 bytes of
            // pixels.
            uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // Row 0 is the top of the image. So (2, 1) is red, (2, 6) green and (5, 6) blue.
            const bool top = y < 4;
            p[0] = top ? 255 : 0;
            p[1] = !top && x < 4 ? 255 : 0;
            p[2] = !top && x >= 4 ? 255 : 0;
            p[3] = 255;
        }
    SDL_UnlockSurface(s);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Gives each test a fresh resource root on disk, next to the device and world of the base fixture.
// The JSON descriptions are copied in first, then an image is written beside them for each case.
class SpriteAssets : public RenderWorldTest {
protected:
    void SetUp() override {
        RenderWorldTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's files.
        root = fs::temp_directory_path() / ("rendercomp_assets_" + std::to_string(::getpid()));
        // Clears leftovers under the same id, because the copy below throws when a file already
        // exists.
        fs::remove_all(root);
        // Must come before the images: it also creates the Atlas, Single and Broken folders they
        // are written into.
        fs::copy(fs::path(SKY_SOURCE_DIR) / "tests/engine/render/data", root, fs::copy_options::recursive);
        WriteQuadrantPng(root / "Atlas/Planes.png");
        WriteQuadrantPng(root / "Single/Box.png");
        WriteQuadrantPng(root / "Single/Plain.png");
        WriteQuadrantPng(root / "Broken/Bad.png");
        WriteQuadrantPng(root / "Broken/NotJson.png");
        WriteQuadrantPng(root / "Broken/NoDescription.png");
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // test loads it.
        std::ofstream(root / "Broken/Corrupt.png") << "not a png";
        Resources::SetRoots({root.string()});
    }
    void TearDown() override {
        // The world goes down before the files its assets were loaded from are removed.
        RenderWorldTest::TearDown();
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(SpriteAssets, AtlasSpritesByNameWithRectsFromTheTopLeft) {
    auto atlas = Resources::Load<SpriteAtlas>("Atlas/Planes");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->spriteCount(), 3);
    auto top = atlas->GetSprite("top");
    ASSERT_NE(top, nullptr);
    // Sprite rects count y from the bottom, so the upper four rows of the 8-pixel image start at y
    // = 4.
    EXPECT_EQ(top->rect(), Rect(0, 4, 8, 4));  // bottom-left origin
    EXPECT_EQ(top->pixelsPerUnit(), 4);
    EXPECT_EQ(top->path(), "Atlas/Planes#top");
    // 8 pixels at 4 per unit is 2 units.
    EXPECT_NEAR(top->bounds().size().x, 2.0f, 1e-6f);
    auto twelve = atlas->GetSprite("12");
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(twelve->rect(), Rect(0, 0, 4, 4));
    EXPECT_EQ(twelve->pivot(), Vector2(0, 0));
    EXPECT_EQ(twelve->border(), (Borders{1, 1, 1, 1}));
    // Sprites of one atlas can differ in scale: this one has 2 pixels per unit where "top" has 4.
    EXPECT_EQ(atlas->GetSprite("corner")->pixelsPerUnit(), 2);
    EXPECT_EQ(atlas->GetSprite("nope"), nullptr);
    // The same objects by path, and all sharing the atlas texture.
    EXPECT_EQ(Sprite::Load("Atlas/Planes#12"), twelve);
    // Letter case in the file part of the path doesn't matter; it finds the very same object.
    EXPECT_EQ(Sprite::Load("atlas/planes#12"), twelve);
    EXPECT_EQ(twelve->texture(), atlas->texture());
    {
        testing_support::ExpectErrors guard;
        EXPECT_EQ(Sprite::Load("Atlas/Planes#99"), nullptr);
        EXPECT_TRUE(testing_support::LogContains("\"99\" not found in atlas"));
    }
}

TEST_F(SpriteAssets, AtlasSpritesDrawTheirPartOfTheImage) {
    MakeCamera();
    // At 4 pixels per unit a 4-pixel sprite is one unit: 10 screen pixels.
    MakeSprite("Top", Sprite::Load("Atlas/Planes#top"), {0, 2, 0});
    MakeSprite("Green", Sprite::Load("Atlas/Planes#12"), {-3, -3, 0});  // pivot bottom-left
    MakeSprite("Blue", Sprite::Load("Atlas/Planes#corner"), {3, -3, 0});
    const Frame f = StepAndRead();
    EXPECT_TRUE(Near(f.At(50, 30), Red)) << f.At(50, 30);      // world (0, 2)
    // The pivot is the bottom-left corner, so the one-unit sprite runs from -3 to -2 on both axes.
    // Its middle, -2.5, is 25 pixels left of and below the frame's centre.
    EXPECT_TRUE(Near(f.At(25, 75), Green)) << f.At(25, 75);    // world (-2.5, -2.5)
    EXPECT_TRUE(Near(f.At(80, 80), Blue)) << f.At(80, 80);     // world (3, -3), 2 units wide
}

TEST_F(SpriteAssets, SingleSpriteWithAndWithoutDescription) {
    auto box = Resources::Load<Sprite>("Single/Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rect(), Rect(0, 0, 8, 8));
    EXPECT_EQ(box->normalizedPivot(), Vector2(0.5f, 0));
    EXPECT_EQ(box->pixelsPerUnit(), 8);
    EXPECT_EQ(box->border(), (Borders{2, 2, 2, 2}));
    // The pivot is at the bottom middle and 8 pixels at 8 per unit make one unit, so the centre
    // lies half a unit above the pivot.
    EXPECT_EQ(box->bounds().center, Vector3(0, 0.5f, 0));
    auto plain = Sprite::Load("Single/Plain");
    ASSERT_NE(plain, nullptr);
    // Without a description the sprite gets the defaults: a centred pivot and 100 pixels per unit.
    EXPECT_EQ(plain->normalizedPivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(plain->pixelsPerUnit(), 100);
    // The type asked for decides what a path gives: the same path loads as a sprite above and as a
    // texture here.
    auto tex = Resources::Load<Texture2D>("Single/Plain");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 8);
}

TEST_F(SpriteAssets, FaultyAtlasEntriesAreLeftOutWithALogLine) {
    testing_support::ExpectErrors guard;
    auto bad = Resources::Load<SpriteAtlas>("Broken/Bad");
    ASSERT_NE(bad, nullptr);
    // A faulty entry costs just itself; the atlas still loads with the one good sprite.
    EXPECT_EQ(bad->spriteCount(), 1);
    EXPECT_EQ(bad->GetSprite("ok")->rect(), Rect(0, 4, 4, 4));  // the first "ok" is kept
    EXPECT_TRUE(testing_support::LogContains("has no name"));
    EXPECT_TRUE(testing_support::LogContains("outside the 8x8 image"));
    EXPECT_TRUE(testing_support::LogContains("appears twice"));
    // A description that can't be read, or isn't there, fails the whole atlas, unlike a faulty
    // entry.
    EXPECT_EQ(Resources::Load<SpriteAtlas>("Broken/NotJson"), nullptr);
    EXPECT_EQ(Resources::Load<SpriteAtlas>("Broken/NoDescription"), nullptr);
    EXPECT_TRUE(testing_support::LogContains("no atlas description"));
    EXPECT_EQ(Resources::Load<Sprite>("Broken/Corrupt"), nullptr);
    EXPECT_EQ(Sprite::Load("Missing/Thing"), nullptr);
}

TEST_F(SpriteAssets, TemplateFieldsResolveAtlasPaths) {
    GameObject* go = GameObject::Create("Plane");
    auto* sr = go->AddComponent<SpriteRenderer>();
    const TypeInfo* type = TypeRegistry::Get().Of<SpriteRenderer>();
    ASSERT_NE(type, nullptr);
    BindContext ctx;
    // SetField turns a path into an object through this callback. The type index says which kind
    // of asset the field wants.
    ctx.resolveAsset = [](std::string_view path, std::type_index t) { return Resources::System().LoadAsset(path, t); };
    ctx.where = "test";
    ASSERT_TRUE(TypeRegistry::Get().SetField(*type, sr, "sprite", json::JsonValue("Atlas/Planes#corner"), ctx));
    ASSERT_NE(sr->sprite(), nullptr);
    EXPECT_EQ(sr->sprite()->name(), "corner");
    // Writing gives back the path with its "#corner" part, so the record can be loaded again.
    EXPECT_EQ(TypeRegistry::Get().WriteRecord(*type, sr)["sprite"].AsString(), "Atlas/Planes#corner");
    ASSERT_TRUE(TypeRegistry::Get().SetField(*type, sr, "sprite", json::JsonValue("Single/Box"), ctx));
    EXPECT_EQ(sr->sprite()->pixelsPerUnit(), 8);
    {
        testing_support::ExpectErrors guard;
        TypeRegistry::Get().SetField(*type, sr, "sprite", json::JsonValue("Atlas/Planes#none"), ctx);
        // The count is for the whole context, so 1 also shows that the two good assignments added
        // no error.
        EXPECT_EQ(ctx.errors, 1);
    }
}

TEST_F(SpriteAssets, TexturesNeedADevice) {
    system->SetDevice(nullptr);
    testing_support::ExpectErrors guard;
    // This path loads well in another test, so the absent device is what makes it fail here.
    EXPECT_EQ(Resources::Load<Texture2D>("Single/Plain"), nullptr);
    EXPECT_TRUE(testing_support::LogContains("without a render device"));
    // Puts the device back, so teardown meets the system as SetUp left it.
    system->SetDevice(device.get());
}

}  // namespace
