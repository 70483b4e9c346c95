// The components that give a screen's images, atlases and texts their language's resources when the
// screen is built: sprites and atlas sprites from the language's folder first, the atlas answer of
// template sprites, and the per-language font with its rebuild notification.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlasManager.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UISystem.h"
#include "foundation/localization/ImageSpriteReassign.h"
#include "foundation/localization/TextFontReassign.h"
#include "tests/foundation/localization/LocalizationTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

using QuibPlugin::Localization::LanguageEnum;
using QuibPlugin::Localization::Localization;
using QuibPlugin::UI::ImageSpriteReassign;
using QuibPlugin::UI::TextFontFix;
using QuibPlugin::UI::TextFontReassign;

// Holds one picture name and one atlas name in both a plain and a Chinese version, so a test can
// tell from a sprite's size which folder it came from. The null device lets the UI run without a
// real screen.
class ReassignTest : public loc_test::LocalizationTest {
protected:
    void SetUp() override {
        // Copy and Resource write below root, which exists only after the base SetUp.
        LocalizationTest::SetUp();
        engine::RegisterRenderTypes();
        engine::InstallRendering(world(), &device);
        engine::InstallUI(world());
        const fs::path gen(SKY_GENERATED_RESOURCES);
        // Plain and Chinese pictures of one name, told apart by their sizes.
        Copy(gen / "Sprites/Finger.png", "Sprites/Word.png");  // 110 x 140
        Copy(gen / "Sprites/Coin.png", "zh/Sprites/Word.png");  // 96 x 96
        Copy(gen / "Atlas/RankIcon.png", "Atlas/Word.png");
        Copy(gen / "Atlas/RankIcon.atlas.json", "Atlas/Word.atlas.json");  // "1" is 96 x 96
        Copy(gen / "Atlas/MedalIcon.png", "zh/Atlas/Word.png");
        // The Chinese "1" is 112 high and the plain one 96, so the height alone identifies the
        // atlas.
        Resource("zh/Atlas/Word.atlas.json", R"({"sprites": [{"name": "1", "rect": [2, 2, 96, 112]}]})");
        Resource("Fonts/Title.json", R"({"files": ["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]})");
        // The first file named doesn't exist, so the loader has to go on to the second entry.
        Resource("zh/Fonts/Title.json", R"({"files": ["missing.ttf", ")" + std::string(engine::TextRasterizer::DefaultFontPath) + R"("]})");
    }
    void Copy(const fs::path& from, const std::string& to) {
        fs::create_directories((root / "res" / to).parent_path());
        fs::copy_file(from, root / "res" / to, fs::copy_options::overwrite_existing);
        engine::Resources::Refresh();
    }
    // An image with the component, created as a template builds it (the fields set before it wakes).
    engine::Image* Picture(const std::string& atlas, const std::string& sprite, bool resize = true) {
        // The object is created with a RectTransform because Size reads the sizeDelta that the
        // component sets.
        engine::GameObject* go = engine::GameObject::Create("Picture", nullptr, engine::TypeRegistry::Get().Find("RectTransform"));
        go->SetActive(false);
        auto* image = go->AddComponent<engine::Image>();
        auto* r = go->AddComponent<ImageSpriteReassign>();
        r->atlasPath = atlas;
        r->spriteName = sprite;
        r->autoResize = resize;
        // Activation makes the component assign the sprite at once, so callers can check the image
        // without a Step.
        go->SetActive(true);
        return image;
    }
    // Follows the same order as Picture: the font path is set while the object is inactive, and
    // the font is chosen on activation. A null parent makes the label a root object.
    engine::Text* Label(engine::Transform* parent, const std::string& fontPath) {
        engine::GameObject* go = engine::GameObject::Create("Label", parent, engine::TypeRegistry::Get().Find("RectTransform"));
        go->SetActive(false);
        auto* text = go->AddComponent<engine::Text>();
        text->SetText("Shop");
        go->AddComponent<TextFontReassign>()->fontPath = fontPath;
        go->SetActive(true);
        return text;
    }
    static engine::Vector2 Size(engine::Image* i) { return i->rectTransform()->sizeDelta(); }

    engine::NullRenderDevice device{1080, 1920};
};

TEST_F(ReassignTest, SpritesAndAtlasSpritesComeFromTheLanguageFolderFirst) {
    struct Case {
        LanguageEnum lang;
        const char* atlas;
        engine::Vector2 size;
    };
    // Only zh has a folder, so en and unkonwn both show the plain picture of 110 x 140. The two 96
    // x 96 results can't be confused, as one is a Chinese single sprite and the other comes from
    // the plain atlas.
    const Case cases[] = {
        {LanguageEnum::en, "", {110, 140}},
        {LanguageEnum::zh, "", {96, 96}},
        {LanguageEnum::unkonwn, "", {110, 140}},
        {LanguageEnum::en, "Atlas/Word", {96, 96}},
        {LanguageEnum::zh, "Atlas/Word", {96, 112}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(QuibPlugin::Localization::LanguageName(c.lang)) + " " + c.atlas);
        Localization::Init(c.lang);
        // Without an atlas the sprite name is a resource path; with one it is the name of an entry
        // inside that atlas.
        engine::Image* image = Picture(c.atlas, *c.atlas ? "1" : "Sprites/Word");
        ASSERT_NE(image->sprite(), nullptr);
        EXPECT_EQ(Size(image), c.size);
    }
}

TEST_F(ReassignTest, AMissingSpriteOrAtlasLeavesTheImageWithoutASprite) {
    Localization::Init(LanguageEnum::zh);
    // Three separate misses: no such sprite resource, an atlas without that entry, and no such
    // atlas.
    for (const char* atlas : {"", "Atlas/Word", "Atlas/None"}) {
        SCOPED_TRACE(atlas);
        engine::Image* image = Picture(atlas, "Nothing", false);
        EXPECT_EQ(image->sprite(), nullptr);
        EXPECT_EQ(Size(image), engine::Vector2(100, 100));  // untouched without autoResize
    }
    // Without an image it does nothing.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    // The object is already active and has no image, so the component must cope with that both
    // when it is added and during the frame that follows.
    bare->AddComponent<ImageSpriteReassign>()->spriteName = "Sprites/Word";
    Step();
}

TEST_F(ReassignTest, TemplateAtlasSpritesAskTheAtlasLoaderInTheCurrentLanguage) {
    // Before the loader answers, the plain atlas is loaded.
    Localization::Init(LanguageEnum::zh);
    // The text before # is the atlas path and the text after it the entry. zh is current, yet the
    // plain height of 96 comes back, because the language only matters once AtlasLoader has been
    // initialised.
    ASSERT_NE(engine::Sprite::Load("Atlas/Word#1"), nullptr);
    EXPECT_EQ(engine::Sprite::Load("Atlas/Word#1")->rect().height, 96.0f);
    UI::AtlasLoader::Init();
    int registered = 0;
    engine::SpriteAtlasManager::atlasRegistered().Subscribe([&](const engine::SpriteAtlas&) { ++registered; });
    EXPECT_EQ(engine::Sprite::Load("Atlas/Word#1")->rect().height, 112.0f);
    Localization::Init(LanguageEnum::en);
    // The switch takes effect on the next load, so the atlas found for zh isn't reused for en.
    EXPECT_EQ(engine::Sprite::Load("Atlas/Word#1")->rect().height, 96.0f);
    // One registration belongs to the Chinese atlas and one to the plain atlas after the switch.
    // The loads before the subscription aren't counted.
    EXPECT_EQ(registered, 2);
    EXPECT_EQ(UI::AtlasLoader::SpriteAtlasManagerOnAtlasRequested("Atlas/None"), nullptr);
}

// Each label picks its font when it is activated, so the language and the hook have to be set
// before Label is called. en has no font folder and uses the plain description.
TEST_F(ReassignTest, TextsTakeTheirLanguagesFontAndTheHookDecides) {
    Localization::Init(LanguageEnum::en);
    engine::Text* en = Label(nullptr, "Fonts/Title");
    ASSERT_NE(en->font(), nullptr);
    EXPECT_NE(en->font()->file().find("DejaVuSans-Bold"), std::string::npos);

    // The first of the description's files that exists.
    Localization::Init(LanguageEnum::zh);
    engine::Text* zh = Label(nullptr, "Fonts/Title");
    ASSERT_NE(zh->font(), nullptr);
    EXPECT_EQ(zh->font()->file(), engine::TextRasterizer::DefaultFontPath);

    // A hook that names the built-in font, and a font that is not there: the default font.
    TextFontReassign::OnFontReq() = [](std::string_view) { return std::string(TextFontReassign::kBuiltinFont); };
    EXPECT_EQ(Label(nullptr, "Fonts/Title")->font(), nullptr);
    // The hook is static, so left in place it would go on deciding the fonts of later labels and
    // tests.
    TextFontReassign::OnFontReq() = nullptr;
    EXPECT_EQ(Label(nullptr, "Fonts/None")->font(), nullptr);
}

// Clearing the rasterizer's cache counts as a font rebuild. TextFontFix answers it by redrawing
// the texts below its own object, so the third label, on another screen, shows how far it reaches.
TEST_F(ReassignTest, AFontRebuildRedrawsTheLabelsUnderTheFixUntilItGoes) {
    Localization::Init(LanguageEnum::en);
    auto screen = [](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, nullptr, engine::TypeRegistry::Get().Find("RectTransform"));
        go->AddComponent<engine::Canvas>();
        return go;
    };
    engine::GameObject* fixed = screen("Fixed");
    auto* fix = fixed->AddComponent<TextFontFix>();
    Label(fixed->transform(), "Fonts/Title")->SetText("A");
    Label(fixed->transform(), "Fonts/None")->SetText("B");  // the default font
    Label(screen("Other")->transform(), "Fonts/Title")->SetText("C");
    // The labels have to be drawn once before the rebuild, or their first drawing would be counted
    // as a redraw.
    Step(2);
    engine::TextRasterizer* r = world().Service<engine::UISystem>().textRasterizer();
    ASSERT_NE(r, nullptr);
    ASSERT_GE(r->RasterizeCount(), 3);
    // The labels keep their images through a cache clear: only the two under the fix draw again.
    long before = r->RasterizeCount();
    r->ClearCache();
    Step();
    // The label using the default font is redrawn too, so the fix isn't limited to fonts loaded
    // from a path.
    EXPECT_EQ(r->RasterizeCount() - before, 2);
    engine::Destroy(fix);
    // Destroy takes effect with the frame, so a Step has to pass before the next rebuild. The
    // count is read again after it, which keeps that frame's drawing out of the difference.
    Step();
    before = r->RasterizeCount();
    r->ClearCache();
    Step();
    EXPECT_EQ(r->RasterizeCount() - before, 0);
}

}  // namespace
