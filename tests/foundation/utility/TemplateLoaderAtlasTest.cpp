// Resource-backed utility pieces on a scratch resource folder: TemplateLoader building templates by
// reference and by path (under itself or at the root; missing ones logged), and the Atlas asset from
// an Atlas file and straight from a packed atlas, plus its lookup rules on sprites made in code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Application.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SdlRenderDevice.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "foundation/update/UResources.h"
#include "foundation/utility/Atlas.h"
#include "foundation/utility/FoundationUtilityTypes.h"
#include "foundation/utility/TemplateLoader.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;
using engine::GameObject;
using testing_support::ExpectErrors;
using testing_support::LogContains;

namespace {

// Creates the parent folders first, because an ofstream does not make them and would just fail to
// open. Truncation lets a second call replace the file whole.
void WriteFile(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Base fixture that gives a test its own world and its own resource root on disk. Derived fixtures
// add their files in SetUp after calling this one, and must call this TearDown last, because it
// destroys the world and then deletes the folder.
class ResourceFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests' JSON names types such as TemplateLoader and Atlas by string, so the
        // registrations come before a test parses anything.
        engine::RegisterRenderTypes();
        RegisterFoundationUpdateTypes();
        RegisterFoundationUtilityTypes();
        fs::create_directories(root);
        engine::Resources::SetRoots({root.string()});
        engine::Application::SetPersistentDataPath((root / "data").string());
    }
    void TearDown() override {
        // The world goes before the folder, so no object is left alive when its resource files
        // disappear.
        tw.world.reset();
        std::error_code ec;
        // This overload reports failure through ec instead of throwing, so a folder that cannot be
        // removed does not fail the test.
        fs::remove_all(root, ec);
    }
    testing_support::TestWorld tw;
    // The process id and the test name keep test processes running side by side out of each
    // other's folders, for example utility-res-4711-NeitherFileGivesNullWithALog for process 4711.
    // The initialiser runs while the fixture is constructed, when gtest already has a current
    // test.
    fs::path root = fs::temp_directory_path() / ("utility-res-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// ---- TemplateLoader ----

class TemplateLoading : public ResourceFolder {
protected:
    // Spark carries a local position so that a test can tell local from world coordinates; Smoke
    // has no components and serves as the plain second template.
    void SetUp() override {
        ResourceFolder::SetUp();
        WriteFile(root / "Fx/Spark.json",
                  R"({"template": {"name": "Spark", "components": [{"type": "Transform", "localPosition": [1, 2, 0]}]}})");
        WriteFile(root / "Fx/Smoke.json", R"({"template": {"name": "Smoke"}})");
    }
    // Builds a holder at x = 10 whose loader always references Fx/Spark. inRes is pasted into the
    // JSON as it stands, so it must be a complete JSON array such as ["Fx/Smoke"]. The loader does
    // its work during Instantiate: the tests read its instances without stepping the world.
    GameObject* BuildHolder(bool asParent, const std::string& inRes) {
        const std::string text = R"({"template": {"name": "Holder", "components": [
            {"type": "Transform", "localPosition": [10, 0, 0]},
            {"type": "TemplateLoader", "_asParent": )" +
                                 std::string(asParent ? "true" : "false") + R"(, "Templates": ["Fx/Spark"],
             "TemplatesInRes": )" + inRes + "}]}}";
        std::optional<engine::json::JsonValue> doc = engine::json::Parse(text);
        EXPECT_TRUE(doc);
        // Kept in the fixture, so the template outlives this call and stays available for the
        // length of the test.
        holderTemplate = engine::Template::FromJson(*doc, "Holder.json");
        EXPECT_TRUE(holderTemplate);
        return engine::Instantiate(holderTemplate);
    }
    std::shared_ptr<engine::Template> holderTemplate;
};

// The child order shows the build order: the entry of Templates comes first, then the one of
// TemplatesInRes.
TEST_F(TemplateLoading, AsParentBuildsReferencesThenPathsUnderItselfKeepingLocalValues) {
    GameObject* holder = BuildHolder(true, R"(["Fx/Smoke"])");
    ASSERT_NE(holder, nullptr);
    auto* loader = holder->GetComponent<TemplateLoader>();
    ASSERT_EQ(loader->instances().size(), 2u);
    ASSERT_EQ(holder->transform()->childCount(), 2);
    GameObject* spark = holder->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(spark->name(), "Spark");
    EXPECT_EQ(holder->transform()->GetChild(1)->gameObject()->name(), "Smoke");
    EXPECT_EQ(spark->transform()->localPosition(), engine::Vector3(1, 2, 0));
    // The holder's 10 plus the local 1 gives x = 11. Had the loader kept the world position
    // instead, the local x would have become -9.
    EXPECT_EQ(spark->transform()->position(), engine::Vector3(11, 2, 0));
    EXPECT_TRUE(spark->activeInHierarchy());
}

// One reference and two paths go in, and two instances come out: the missing path leaves no empty
// slot, so Smoke moves up to index 1. With no parent, Spark's local position is also its world
// position, and the holder's 10 plays no part.
TEST_F(TemplateLoading, WithoutAsParentInstancesStandAtTheRootAndMissingPathsAreSkipped) {
    // Declared before the holder is built, because the loader logs the missing path from inside
    // Instantiate.
    ExpectErrors guard;
    GameObject* holder = BuildHolder(false, R"(["Fx/Missing", "Fx/Smoke"])");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(LogContains("no template at \"Fx/Missing\""));
    auto* loader = holder->GetComponent<TemplateLoader>();
    ASSERT_EQ(loader->instances().size(), 2u);
    EXPECT_EQ(holder->transform()->childCount(), 0);
    GameObject* spark = loader->instances()[0].get();
    EXPECT_EQ(spark->transform()->parent(), nullptr);
    EXPECT_EQ(spark->transform()->position(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(loader->instances()[1]->name(), "Smoke");
}

TEST_F(TemplateLoading, ANullTemplateEntryIsLoggedAndTheRestBuilt) {
    GameObject* go = nullptr;
    {
        // The scope holds Awake back, so the list can be filled before the loader reads it.
        // AwakeSubtree below then starts the loading, with the error guard already in place.
        engine::World::BuildScope scope(*tw.world);
        go = GameObject::Create("Holder");
        auto* loader = go->AddComponent<TemplateLoader>();
        loader->Templates = {nullptr, engine::Resources::Load<engine::Template>("Fx/Smoke")};
    }
    ExpectErrors guard;
    tw.world->AwakeSubtree(go);
    // The message counts entries from 0, so the null first entry is template 0.
    EXPECT_TRUE(LogContains("template 0 is missing"));
    ASSERT_EQ(go->GetComponent<TemplateLoader>()->instances().size(), 1u);
}

// ---- Atlas ----

class AtlasRules : public ::testing::Test {
protected:
    // An opaque white 8x8 picture at four bytes a pixel. The three sprites cover the same
    // rectangle but are separate objects, so comparing pointers tells which one a lookup returned.
    void SetUp() override {
        std::vector<uint8_t> px(8 * 8 * 4, 255);
        texture = device.CreateTexture(8, 8, px.data());
        for (int i = 0; i < 3; ++i) sprites.push_back(engine::Sprite::Create(texture, {0, 0, 4, 4}));
    }
    testing_support::TestWorld tw;
    // Declared ahead of the texture and the sprites: members are destroyed in reverse order, so
    // the device outlasts what was created from it.
    engine::NullRenderDevice device;
    engine::TexturePtr texture;
    std::vector<engine::SpritePtr> sprites;
};

// Sprites and names are paired by index. "1" takes sprites[0], "2" has a null sprite and is
// dropped, the second "1" is ignored, and "3" takes sprites[2], which leaves two entries. Looking
// up a dropped name or an unknown one gives null alike.
TEST_F(AtlasRules, FirstSpriteOfANameWinsAndAMissingOneIsLoggedAndLeftOut) {
    Atlas atlas;
    atlas.Sprites = {sprites[0], nullptr, sprites[1], sprites[2]};
    atlas.SpriteNames = {"1", "2", "1", "3"};
    ExpectErrors guard;
    atlas.Rebuild();
    EXPECT_TRUE(LogContains("null sprite for 2"));
    EXPECT_EQ(atlas.GetSprite("1"), sprites[0]);
    EXPECT_EQ(atlas.GetSprite("2"), nullptr);
    EXPECT_EQ(atlas.GetSprite("3"), sprites[2]);
    EXPECT_EQ(atlas.GetSprite("4"), nullptr);
    EXPECT_EQ(atlas.Dics().size(), 2u);
}

// Two sprites against one name make one pair; sprites[1] has no name and cannot be looked up.
TEST_F(AtlasRules, ListsOfDifferentLengthsKeepTheCommonPart) {
    Atlas atlas;
    atlas.Sprites = {sprites[0], sprites[1]};
    atlas.SpriteNames = {"a"};
    ExpectErrors guard;
    atlas.Rebuild();
    EXPECT_TRUE(LogContains("2 sprites but 1 names"));
    EXPECT_EQ(atlas.GetSprite("a"), sprites[0]);
    EXPECT_EQ(atlas.Dics().size(), 1u);
}

// The new asset hands out the packed atlas's own sprite objects, not copies, and lists the names
// in the order of the JSON. A null packed atlas gives null.
TEST_F(AtlasRules, PackedAtlasGivesItsSpritesUnderTheirNames) {
    auto packed = engine::SpriteAtlas::FromJson(
        R"({"sprites": [{"name": "1", "rect": [0, 0, 4, 4]}, {"name": "2", "rect": [4, 0, 4, 4]}]})", texture,
        "Atlas/UpPlane", "Atlas/UpPlane");
    ASSERT_NE(packed, nullptr);
    std::shared_ptr<Atlas> atlas = Atlas::FromSpriteAtlas(packed);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->spriteCount(), 2);
    EXPECT_EQ(atlas->GetSprite("2"), packed->GetSprite("2"));
    EXPECT_EQ(atlas->SpriteNames, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Atlas::FromSpriteAtlas(nullptr), nullptr);
}

// Rebuild is not called here, so the logged null sprite proves that loading runs it.
TEST_F(AtlasRules, TheDataAssetRebuildsItsLookupAfterLoading) {
    RegisterFoundationUtilityTypes();
    std::optional<engine::json::JsonValue> doc =
        engine::json::Parse(R"({"type": "Atlas", "Sprites": [null], "SpriteNames": ["gone"]})");
    ASSERT_TRUE(doc);
    ExpectErrors guard;
    auto atlas = std::dynamic_pointer_cast<Atlas>(engine::DataAsset::FromJson(*doc, "Atlas/Test.json"));
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(LogContains("null sprite for gone"));
    EXPECT_TRUE(atlas->Dics().empty());
}

// Writes a real picture and its packed atlas to disk. It takes an SDL device because the PNG is
// made from pixels that were actually drawn.
class AtlasFiles : public ResourceFolder {
protected:
    void SetUp() override {
        ResourceFolder::SetUp();
        // Set before the device is created, since SDL picks its video driver when video starts;
        // the dummy driver needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        device = engine::SdlRenderDevice::CreateOffscreen(16, 8);
        ASSERT_NE(device, nullptr);
        engine::InstallRendering(*tw.world, device.get());
        // The atlas picture: left half red, right half blue.
        engine::MeshData mesh;
        // Two 8x8 quads side by side fill the 16x8 output. They are drawn without a texture, so
        // the vertex colours alone make the picture.
        engine::MeshBuilder::AddQuad(mesh, {0, 0, 8, 8}, {0, 0}, {1, 1}, engine::Color::red());
        engine::MeshBuilder::AddQuad(mesh, {8, 0, 8, 8}, {0, 0}, {1, 1}, engine::Color::blue());
        device->BeginFrame(engine::Color::black());
        device->DrawMesh(nullptr, mesh);
        device->EndFrame();
        // SavePng below writes into this folder before WriteFile has had a chance to create it.
        fs::create_directories(root / "Atlas");
        ASSERT_TRUE(device->SavePng((root / "Atlas/Planes.png").string()));
        WriteFile(root / "Atlas/Planes.atlas.json",
                  R"({"sprites": [{"name": "1", "rect": [0, 0, 8, 8]}, {"name": "2", "rect": [8, 0, 8, 8]}]})");
        // The roots were set before these files existed, so the refresh comes after the last one
        // is written. A test that adds a file of its own refreshes again.
        engine::Resources::Refresh();
    }
    void TearDown() override {
        // Detached while the world still exists, because the render system belongs to it and the
        // base TearDown destroys it.
        engine::RenderSystem::Get().SetDevice(nullptr);
        ResourceFolder::TearDown();
    }
    std::unique_ptr<engine::SdlRenderDevice> device;
};

// Only Planes.png and Planes.atlas.json exist, with no Planes.json, so the load falls back to the
// packed atlas. Its sprites are the same objects that Resources returns for that atlas.
TEST_F(AtlasFiles, APathWithoutAnAtlasFileReadsThePackedAtlas) {
    std::shared_ptr<Atlas> atlas = UResources::Load<Atlas>("Atlas/Planes");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->spriteCount(), 2);
    ASSERT_NE(atlas->GetSprite("1"), nullptr);
    EXPECT_EQ(atlas->GetSprite("1"), engine::Resources::Load<engine::SpriteAtlas>("Atlas/Planes")->GetSprite("1"));
    EXPECT_EQ(UResources::Load<Atlas>("Atlas/Planes"), atlas);  // cached like any asset
}

// The part after # picks a sprite inside the packed atlas, so the names here need not match the
// packed ones. "gold" is listed twice and its first entry, sprite 2, stands; the third entry adds
// nothing, leaving two names.
TEST_F(AtlasFiles, AnAtlasFileNamesItsSpritesItself) {
    WriteFile(root / "Atlas/Ranks.json", R"({"type": "Atlas", "SpriteAtlas": "Atlas/Planes",
        "Sprites": ["Atlas/Planes#2", "Atlas/Planes#1", "Atlas/Planes#1"], "SpriteNames": ["gold", "silver", "gold"]})");
    engine::Resources::Refresh();
    std::shared_ptr<Atlas> atlas = UResources::Load<Atlas>("Atlas/Ranks");
    ASSERT_NE(atlas, nullptr);
    auto packed = engine::Resources::Load<engine::SpriteAtlas>("Atlas/Planes");
    EXPECT_EQ(atlas->SpriteAtlas, packed);
    EXPECT_EQ(atlas->GetSprite("gold"), packed->GetSprite("2"));
    EXPECT_EQ(atlas->GetSprite("silver"), packed->GetSprite("1"));
    EXPECT_EQ(atlas->Dics().size(), 2u);
}

// Checks the null result alone; the wording of the log is left open.
TEST_F(AtlasFiles, NeitherFileGivesNullWithALog) {
    ExpectErrors guard;
    EXPECT_EQ(UResources::Load<Atlas>("Atlas/None"), nullptr);
}

}  // namespace
