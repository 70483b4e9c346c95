// Offscreen renders of canvases, checked by sampling pixels (no golden files). The device is 200x200
// and the canvas covers it at scale 1, so screen point (x, y) is canvas point (x - 100, y - 100).
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/LogCapture.h"

namespace {
using engine::Color;
using engine::Image;
using engine::Vector2;
using ui_test::kBlack;
using ui_test::kGreen;
using ui_test::kRed;
using ui_test::kWhite;

class CanvasRenderTest : public ui_test::UIPixelTest {
protected:
    // Each test gets an empty canvas; the base set-up runs first because the canvas is made in the
    // world it prepares.
    void SetUp() override {
        UIPixelTest::SetUp();
        root = MakeCanvas(false);
    }
    engine::GameObject* root = nullptr;
};

TEST_F(CanvasRenderTest, SlicedImageKeepsItsBordersAndStretchesTheCentre) {
    // 8x8 sprite: a 2-pixel red frame around green.
    auto tex = MakeTexture(8, 8, [](int x, int y) {
        bool border = x < 2 || y < 2 || x >= 6 || y >= 6;
        return border ? Color::red() : Color::green();
    });
    auto sprite = engine::Sprite::Create(tex, {0, 0, 8, 8}, {0.5f, 0.5f}, 100, engine::Borders{2, 2, 2, 2});
    ASSERT_NE(sprite, nullptr);
    // The sprite's borders keep their 2 units while the rest stretches, so the samples sit just
    // inside them: row 71 is in the bottom border 70..72, row 73 is above it, and column 158 is in
    // the right border 158..160.
    Image* img = Img(root, "Sliced", {0, 0}, {120, 60});  // screen x 40..160, y 70..130
    img->SetSprite(sprite);
    img->SetType(Image::Type::Sliced);
    Render();
    EXPECT_TRUE(Near(At(41, 71), kRed)) << "corner";
    EXPECT_TRUE(Near(At(100, 71), kRed)) << "bottom edge, 2 units thick";
    EXPECT_TRUE(Near(At(100, 73), kGreen)) << "centre starts above the border";
    EXPECT_TRUE(Near(At(158, 100), kRed)) << "right edge";
    EXPECT_TRUE(Near(At(100, 100), kGreen));
    EXPECT_TRUE(Near(At(39, 100), kBlack)) << "outside";
    // Without its centre the sliced image draws only the frame, so the middle shows the clear
    // colour while the left edge stays red.
    img->SetFillCenter(false);
    Render();
    EXPECT_TRUE(Near(At(100, 100), kBlack)) << "hollow centre";
    EXPECT_TRUE(Near(At(41, 100), kRed));
}

TEST_F(CanvasRenderTest, FilledImagesShowTheirFillAmount) {
    Image* img = Img(root, "Fill", {0, 0}, {100, 100});  // screen 50..150 both ways
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(engine::FillMethod::Horizontal);
    img->SetFillOrigin(static_cast<int>(engine::OriginHorizontal::Left));
    // Half of the 100 units, filled from the left, covers x 50..100. The samples at 95 and 105 lie
    // 5 pixels on either side of the cut.
    img->SetFillAmount(0.5f);
    Render();
    EXPECT_TRUE(Near(At(60, 100), kWhite));
    EXPECT_TRUE(Near(At(95, 100), kWhite));
    EXPECT_TRUE(Near(At(105, 100), kBlack));
    EXPECT_TRUE(Near(At(140, 100), kBlack));

    // A quarter of a radial fill from the bottom, clockwise: the bottom-left quarter.
    img->SetFillMethod(engine::FillMethod::Radial360);
    img->SetFillOrigin(static_cast<int>(engine::Origin360::Bottom));
    img->SetFillAmount(0.25f);
    img->SetFillClockwise(true);
    Render();
    EXPECT_TRUE(Near(At(70, 70), kWhite)) << "bottom-left";
    EXPECT_TRUE(Near(At(130, 70), kBlack)) << "bottom-right";
    EXPECT_TRUE(Near(At(70, 130), kBlack)) << "top-left";
    EXPECT_TRUE(Near(At(130, 130), kBlack)) << "top-right";
    // Three quarters clockwise from the bottom cover bottom-left, top-left and top-right. The
    // bottom-right quarter would be filled last, so it alone stays black.
    img->SetFillAmount(0.75f);
    Render();
    EXPECT_TRUE(Near(At(70, 130), kWhite));
    EXPECT_TRUE(Near(At(130, 130), kWhite));
    EXPECT_TRUE(Near(At(130, 70), kBlack));
}

TEST_F(CanvasRenderTest, TextsInChineseAndEnglishDrawInsideTheirRect) {
    struct Case {
        const char* text;
    } cases[] = {{"Hello, pilot"}, {"合并飞机"}};
    for (const Case& c : cases) {
        engine::RectTransform* rt = MakeRect(root, "Label", {0, 0}, {180, 60});  // x 10..190, y 70..130
        auto* text = rt->gameObject()->AddComponent<engine::Text>();
        text->SetText(c.text);
        text->SetFontSize(28);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        Render();
        int inside = CountBright(10, 70, 190, 130);
        EXPECT_GT(inside, 100) << c.text;
        // The label may not leave ink in the strips below and above its rect, over the full width
        // of the screen.
        EXPECT_EQ(CountBright(0, 0, 200, 70) + CountBright(0, 130, 200, 200), 0) << c.text;
        // Centred: ink on both sides of the middle.
        EXPECT_GT(CountBright(10, 70, 100, 130), 20) << c.text;
        EXPECT_GT(CountBright(100, 70, 190, 130), 20) << c.text;
        EXPECT_GT(text->preferredWidth(), 20) << c.text;
        // The label is destroyed and flushed before the next case, or its ink would be counted
        // with that of the next text.
        engine::Destroy(rt->gameObject());
        world().FlushDestroyed();
    }
}

// A changed text drawn into the texture an earlier, longer text left behind looks exactly as the same
// text in a new label, with none of the old ink; a text longer than that texture gets a larger one.
TEST_F(CanvasRenderTest, ATextDrawnAgainIntoItsOwnTextureLooksAsANewLabel) {
    auto makeLabel = [&] {
        engine::RectTransform* rt = MakeRect(root, "Label", {0, 0}, {180, 60});  // x 10..190, y 70..130
        auto* text = rt->gameObject()->AddComponent<engine::Text>();
        text->SetFontSize(28);
        text->SetAlignment(engine::TextAnchor::MiddleLeft);
        // Overflow keeps even the longest string on one line, so a longer text needs a wider
        // texture instead of more lines.
        text->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
        return text;
    };
    // Short and long texts alternate. The 2 can go into the texture of the eight digits and the 3
    // into that of the thirteen, while the longer strings do not fit what came before them: two
    // reuses in all.
    const char* steps[] = {"1", "88888888", "2", "8888888888888", "3"};
    engine::Text* text = makeLabel();
    int inkLeft[5], inkAll[5];
    for (int i = 0; i < 5; ++i) {
        text->SetText(steps[i]);
        Render();
        // The left strip holds the start of the text, which is left-aligned. The count over the
        // whole screen also catches old ink further right, where a shorter text no longer reaches.
        inkLeft[i] = CountBright(10, 70, 40, 130);
        inkAll[i] = CountBright(0, 0, 200, 200);
    }
    EXPECT_EQ(ui().textRasterizer()->ReusedTextures(), 2) << "the short texts after the long ones";
    engine::Destroy(text->gameObject());
    world().FlushDestroyed();
    // The cache is emptied so that the fresh labels are drawn anew and do not get back the
    // textures being compared with them.
    ui().textRasterizer()->ClearCache();
    for (int i = 0; i < 5; ++i) {
        engine::Text* fresh = makeLabel();
        fresh->SetText(steps[i]);
        Render();
        // Some ink is required first, as two blank renders would also have equal counts.
        EXPECT_GT(CountBright(10, 70, 40, 130), 5) << steps[i];
        EXPECT_EQ(inkLeft[i], CountBright(10, 70, 40, 130)) << steps[i];
        EXPECT_EQ(inkAll[i], CountBright(0, 0, 200, 200)) << steps[i];
        engine::Destroy(fresh->gameObject());
        world().FlushDestroyed();
    }
}

TEST_F(CanvasRenderTest, RichTextColoursAndBestFit) {
    engine::RectTransform* rt = MakeRect(root, "Label", {0, 0}, {180, 60});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->SetText("<color=#FF0000>RED</color>");
    text->SetFontSize(40);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    Render();
    // Only clearly red pixels are counted, so the blended edges of the glyphs and any untinted
    // white text do not pass for the coloured word.
    int red = 0;
    for (int y = 70; y < 130; ++y)
        for (int x = 10; x < 190; ++x) {
            ui_test::Rgba p = At(x, y);
            if (p.r > 150 && p.g < 60 && p.b < 60) ++red;
        }
    EXPECT_GT(red, 50);
    text->SetText("A long line that needs a much smaller size to fit");
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8);
    text->SetResizeTextMaxSize(60);
    // With no wrapping, the long line can fit the 180 units only by getting smaller. Best fit has
    // to choose a size below 28 although up to 60 is allowed, and not less than 8.
    text->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    Render();
    EXPECT_LT(text->usedFontSize(), 28);
    EXPECT_GE(text->usedFontSize(), 8);
    EXPECT_EQ(CountBright(0, 0, 10, 200) + CountBright(190, 0, 200, 200), 0) << "fits the width";
}

TEST_F(CanvasRenderTest, SiblingsDrawInOrderAndReorder) {
    // A covers x 40..120 and B x 80..160. Point 100 is in both and shows which is drawn last,
    // while point 65 belongs to A alone.
    Image* a = Img(root, "A", {-20, 0}, {80, 80}, Color::red());
    Img(root, "B", {20, 0}, {80, 80}, Color::green());
    Render();
    EXPECT_TRUE(Near(At(100, 100), kGreen)) << "B is drawn after A";
    EXPECT_TRUE(Near(At(65, 100), kRed));
    a->transform()->SetAsLastSibling();
    Render();
    EXPECT_TRUE(Near(At(100, 100), kRed));
    // Deactivated, it is gone.
    a->gameObject()->SetActive(false);
    Render();
    EXPECT_TRUE(Near(At(65, 100), kBlack));
    EXPECT_TRUE(Near(At(100, 100), kGreen));
}

TEST_F(CanvasRenderTest, MasksClipChildrenToTheirRect) {
    engine::RectTransform* clip = MakeRect(root, "Clip", {0, 0}, {60, 60});  // screen 70..130
    clip->gameObject()->AddComponent<engine::RectMask2D>();
    // The child spans 10..190 both ways, far beyond the mask's 70..130, so black at x 60 or y 140
    // can come only from clipping.
    Img(clip->gameObject(), "Big", {0, 0}, {180, 180}, Color::green());
    Render();
    EXPECT_TRUE(Near(At(100, 100), kGreen));
    EXPECT_TRUE(Near(At(72, 128), kGreen));
    EXPECT_TRUE(Near(At(60, 100), kBlack)) << "outside the mask, inside the child";
    EXPECT_TRUE(Near(At(100, 140), kBlack));

    // A Mask clips to its graphic's rect and can hide that graphic.
    engine::Destroy(clip->gameObject());
    world().FlushDestroyed();
    Image* frame = Img(root, "Frame", {0, 0}, {60, 60}, Color::red());
    auto* mask = frame->gameObject()->AddComponent<engine::Mask>();
    // This child covers x 100..160 and its parent 70..130. It shows up to 130 and is cut at 140,
    // and the red frame stays visible to the left of 100.
    Img(frame->gameObject(), "Inside", {30, 0}, {60, 60}, Color::green());  // overhangs to the right
    Render();
    EXPECT_TRUE(Near(At(80, 100), kRed));
    EXPECT_TRUE(Near(At(120, 100), kGreen));
    EXPECT_TRUE(Near(At(140, 100), kBlack));
    // Hiding the mask's graphic must not end its clipping: the red goes, and the child stays where
    // it was.
    mask->SetShowMaskGraphic(false);
    Render();
    EXPECT_TRUE(Near(At(80, 100), kBlack));
    EXPECT_TRUE(Near(At(120, 100), kGreen));
}

TEST_F(CanvasRenderTest, CanvasGroupAlphaMultipliesDownTheTree) {
    auto* groupObj = MakeRect(root, "Group", {0, 0}, {200, 200})->gameObject();
    auto* outer = groupObj->AddComponent<engine::CanvasGroup>();
    Img(groupObj, "White", {0, 0}, {100, 100});
    outer->SetAlpha(0.5f);
    Render();
    ui_test::Rgba p = At(100, 100);
    // White at half alpha over black is about 128 of 255; the tolerance of 8 leaves room for
    // rounding and blending.
    EXPECT_NEAR(p.r, 128, 8);
    auto* innerObj = MakeRect(groupObj, "Inner", {0, 0}, {200, 200})->gameObject();
    auto* inner = innerObj->AddComponent<engine::CanvasGroup>();
    inner->SetAlpha(0.5f);
    // This image lies at 140..180 both ways, so the sample at 160 is clear of the first white
    // image, which ends at 150.
    Img(innerObj, "White2", {60, 60}, {40, 40});
    Render();
    // Nested alphas multiply: 0.5 * 0.5 * 255 is about 64.
    EXPECT_NEAR(At(160, 160).r, 64, 8);
    // Cut off from its parents, the inner group applies only its own 0.5 and returns to about 128.
    // It keeps that value even when the outer alpha becomes 0.
    inner->SetIgnoreParentGroups(true);
    Render();
    EXPECT_NEAR(At(160, 160).r, 128, 8);
    outer->SetAlpha(0);
    Render();
    EXPECT_TRUE(Near(At(100, 100), kBlack));
    EXPECT_NEAR(At(160, 160).r, 128, 8) << "ignores the parent";
}

TEST_F(CanvasRenderTest, GreyMaterialDesaturatesAndScalerFitsTheReference) {
    Image* img = Img(root, "Red", {0, 0}, {100, 100}, Color::red());
    img->SetMaterial(engine::UIMaterial::Grey());
    Render();
    ui_test::Rgba p = At(100, 100);
    // Full red turns into a dark grey near 76. The exact equality of the three channels shows that
    // no hue is left.
    EXPECT_NEAR(p.r, 76, 6);
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
    // A null material puts the image back on the default one, so the checks after the scaling can
    // expect plain red again.
    img->SetMaterial(nullptr);
    EXPECT_TRUE(img->material()->IsDefault());

    // A 400x400 reference on a 200x200 screen: everything at half size.
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {400, 400};
    Render();
    // The screen is half the reference in both directions, so the factor is 0.5. The canvas keeps
    // its 200x200 pixels, but its rect grows to 400x400 units.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas->pixelRect(), (engine::Rect{0, 0, 200, 200}));
    EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vector2{400, 400}));
    EXPECT_TRUE(Near(At(100, 100), kRed));
    EXPECT_TRUE(Near(At(76, 100), kRed));  // 100 units wide at half scale: x 75..125
    EXPECT_TRUE(Near(At(73, 100), kBlack));
}

// The frame as the game runs it: the render system draws the canvases as its overlay.
TEST_F(CanvasRenderTest, TheRenderSystemDrawsCanvasesInItsFrame) {
    Img(root, "Green", {0, 0}, {50, 50}, Color::green());
    engine::RenderSystem& rs = engine::RenderSystem::Get();
    // The render system is lent the fixture's device, and Step then has to draw the canvas as part
    // of an ordinary frame; Render is not called here.
    rs.SetDevice(device.get());
    Step();
    int w = 0, h = 0;
    // The pixels are read back by hand into the buffer that At samples.
    ASSERT_TRUE(device->ReadPixels(pixels, w, h));
    EXPECT_TRUE(Near(At(100, 100), kGreen));
    EXPECT_TRUE(Near(At(10, 10), kBlack));
    // The fixture owns the device, so the render system lets go of it before the fixture is taken
    // down.
    rs.SetDevice(nullptr);
}

// A small dialog rendered once and written next to the build for a person to look at.
TEST_F(CanvasRenderTest, DialogRendersAndIsSavedForInspection) {
    auto tex = MakeTexture(8, 8, [](int x, int y) {
        bool border = x < 2 || y < 2 || x >= 6 || y >= 6;
        return border ? Color(0.9f, 0.8f, 0.3f) : Color(0.2f, 0.3f, 0.5f);
    });
    auto frameSprite = engine::Sprite::Create(tex, {0, 0, 8, 8}, {0.5f, 0.5f}, 100, engine::Borders{2, 2, 2, 2});
    Image* panel = Img(root, "Panel", {0, 0}, {180, 180});
    panel->SetSprite(frameSprite);
    panel->SetType(Image::Type::Sliced);
    engine::RectTransform* title = MakeRect(panel->gameObject(), "Title", {0, 70}, {160, 30});
    auto* t = title->gameObject()->AddComponent<engine::Text>();
    t->SetText("<b>任务</b> Quests");
    t->SetFontSize(20);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::RectTransform* list = MakeRect(panel->gameObject(), "List", {0, -15}, {160, 120});
    list->gameObject()->AddComponent<engine::RectMask2D>();
    auto* group = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // Six rows of 24 with five gaps of 4 need 164 units, but the list is 120 high, so the
    // RectMask2D has something to cut off.
    group->SetSpacing(4);
    // Without forced expansion the rows keep the preferred height that their LayoutElement gives
    // them.
    group->SetChildForceExpandHeight(false);
    for (int i = 0; i < 6; ++i) {
        Image* row = Img(list->gameObject(), "Row", {0, 0}, {160, 24}, i % 2 ? Color(0.3f, 0.5f, 0.3f) : Color(0.3f, 0.3f, 0.6f));
        auto* le = row->gameObject()->AddComponent<engine::LayoutElement>();
        le->SetPreferredHeight(24);
        engine::RectTransform* lr = MakeRect(row->gameObject(), "Label", {0, 0}, {150, 24});
        auto* label = lr->gameObject()->AddComponent<engine::Text>();
        label->SetText(std::string("Row ") + std::to_string(i + 1) + " 飞机");
        label->SetFontSize(16);
        label->SetAlignment(engine::TextAnchor::MiddleLeft);
    }
    Image* bar = Img(panel->gameObject(), "Progress", {0, -82}, {160, 8}, Color(0.9f, 0.4f, 0.1f));
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
    bar->SetFillAmount(0.6f);
    Render();
    // The title is centred at y 170 and 30 high, so this region holds it at 155..185.
    EXPECT_GT(CountBright(20, 150, 180, 185), 30) << "the title";
    EXPECT_GT(ui().stats().batches, 0);
    // The picture goes to the directory named in the environment, or to /tmp when none is set.
    // Failing to write it fails the test.
    const char* dir = std::getenv("TEST_OUTPUT_DIR");
    std::string path = std::string(dir ? dir : "/tmp") + "/ui_dialog_test.png";
    EXPECT_TRUE(device->SavePng(path)) << path;
}

// ---- Caching and batching, on the null device ----

class CanvasBatchTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The UI system draws into a device that records its calls, so batches, clips and geometry
        // can be checked without pixels.
        ui().SetRenderDevice(&device);
        device.SetKeepGeometry(true);  // the calls' bounds are read
        root = MakeCanvas(false);
    }
    void TearDown() override {
        UITest::TearDown();
        // The device is a member of this class and would be destroyed before the inherited world.
        // Resetting the world here lets everything in it go while the device it was given still
        // exists.
        tw.world.reset();
    }
    // PrepareFrame runs before Draw so that pending changes are in the batches that get drawn.
    // Calls() then holds the calls of this one frame.
    void Draw() {
        device.BeginFrame(Color::black());
        ui().PrepareFrame();
        ui().Draw(device);
        device.EndFrame();
    }
    engine::NullRenderDevice device{200, 200};
    engine::GameObject* root = nullptr;
};

TEST_F(CanvasBatchTest, ConsecutiveGraphicsOfOneTextureAndClipShareADrawCall) {
    for (int i = 0; i < 5; ++i) Img(root, "Plain", {0, 0}, {10, 10});
    Draw();
    EXPECT_EQ(device.Calls().size(), 1u);
    // Each plain image is a quad of two triangles, so five of them make 5 * 6 = 30 indices in one
    // call.
    EXPECT_EQ(device.Calls()[0].indexCount, 30);
    // A masked group in the middle breaks the run: before, inside (clipped), after.
    engine::RectTransform* clip = MakeRect(root, "Clip", {0, 0}, {50, 50});
    clip->gameObject()->AddComponent<engine::RectMask2D>();
    Img(clip->gameObject(), "Inside", {0, 0}, {10, 10});
    Img(root, "After", {0, 0}, {10, 10});
    Draw();
    ASSERT_EQ(device.Calls().size(), 3u);
    EXPECT_FALSE(device.Calls()[0].clip.has_value());
    ASSERT_TRUE(device.Calls()[1].clip.has_value());
    // The clip is the mask's rect in screen pixels: 50 wide around the centre at 100, so it starts
    // at 75.
    EXPECT_EQ(*device.Calls()[1].clip, (engine::Rect{75, 75, 50, 50}));
    EXPECT_FALSE(device.Calls()[2].clip.has_value());
    // Wholly clipped away: not drawn at all.
    clip->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({100, 0});
    // Moved by 100, the child spans x 195..205, outside the clip's 75..125. With its call gone,
    // nothing separates the plain images from the one after the mask, and they share one call
    // again.
    Draw();
    EXPECT_EQ(device.Calls().size(), 1u);
}

TEST_F(CanvasBatchTest, NothingIsRebuiltWhileNothingChanges) {
    Image* moving = nullptr;
    for (int i = 0; i < 10; ++i) moving = Img(root, "Plain", {0, 0}, {10, 10});
    Draw();
    // The reference follows the live counters, so the values to compare with are copied out before
    // more frames are drawn.
    auto& stats = ui().stats();
    long canvasBuilds = stats.canvasRebuilds;
    long meshBuilds = stats.meshRebuilds;
    for (int i = 0; i < 5; ++i) Draw();
    EXPECT_EQ(stats.canvasRebuilds, canvasBuilds);
    EXPECT_EQ(stats.meshRebuilds, meshBuilds);
    // A move re-batches without repopulating; a colour repopulates that one graphic.
    moving->rectTransform()->SetAnchoredPosition({5, 5});
    Draw();
    EXPECT_EQ(stats.canvasRebuilds, canvasBuilds + 1);
    EXPECT_EQ(stats.meshRebuilds, meshBuilds);
    // The nine resting images span x 95..105 and the moved one 100..110, so together they are 15
    // wide from 95. The height joins up in the same way.
    EXPECT_EQ(device.Calls()[0].bounds, (engine::Rect{95, 90, 15, 15}));  // y down: 200 - (105 + 5)
    moving->SetColor(Color::red());
    Draw();
    EXPECT_EQ(stats.meshRebuilds, meshBuilds + 1);
}

TEST_F(CanvasBatchTest, ADestroyedGraphicIsNotDrawnEvenBeforeTheEndOfFrame) {
    Image* a = Img(root, "A", {0, 0}, {10, 10});
    Draw();
    ASSERT_EQ(device.Calls().size(), 1u);
    engine::Destroy(a->gameObject());  // OnDisable comes only with the end-of-frame flush
    // The object still exists at this point, so drawing has to notice the pending destruction by
    // itself.
    Draw();
    EXPECT_TRUE(device.Calls().empty());
    // Another object destroyed in between, and checked for, does not hide the next one.
    world().FlushDestroyed();
    Image* b = Img(root, "B", {0, 0}, {10, 10});
    Draw();
    // An unrelated destruction must not remove B from the picture. It must also not use up the
    // check, as B's own destruction right after it has to be noticed too.
    engine::Destroy(engine::GameObject::Create("Unrelated"));
    Draw();
    ASSERT_EQ(device.Calls().size(), 1u);
    engine::Destroy(b->gameObject());
    Draw();
    EXPECT_TRUE(device.Calls().empty());
}

// Shears the mesh by adding y to x, which changes the bounds in a predictable way, and counts its
// runs so that a repeated populate would show.
class Skew : public engine::BaseMeshEffect {
public:
    void ModifyMesh(engine::MeshData& mesh) override {
        ++calls;
        for (auto& v : mesh.vertices) v.position.x += v.position.y;
    }
    int calls = 0;
};

TEST_F(CanvasBatchTest, MeshModifiersChangeThePopulatedMesh) {
    Image* img = Img(root, "Img", {0, 0}, {20, 20});
    auto* skew = img->gameObject()->AddComponent<Skew>();
    Draw();
    EXPECT_EQ(skew->calls, 1);
    // The corners at y -10 and 10 shift x by the same amounts, so the quad's -10..10 becomes
    // -20..20: 40 wide from screen x 80, with the height unchanged.
    EXPECT_EQ(device.Calls()[0].bounds, (engine::Rect{80, 90, 40, 20}));
    Draw();
    EXPECT_EQ(skew->calls, 1) << "cached";
    // Switching the effect off has to repopulate the mesh without it, which brings back the plain
    // 20x20 bounds.
    skew->SetEnabled(false);
    Draw();
    EXPECT_EQ(device.Calls()[0].bounds, (engine::Rect{90, 90, 20, 20}));
    // The triangle-list helper turns the quad into six vertices.
    engine::MeshData m = img->mesh();
    // The helper works on a copy, so the image's own mesh keeps its shared corners. Afterwards
    // each index has a vertex to itself and the indices simply count up.
    engine::MeshUtility::ExpandToTriangleList(m);
    EXPECT_EQ(m.vertices.size(), 6u);
    EXPECT_EQ(m.indices, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(CanvasBatchTest, CanvasesDrawBySortingOrder) {
    engine::GameObject* second = engine::CreateUIObject("Second");
    auto* other = second->AddComponent<engine::Canvas>();
    // The images have different widths, 30 and 10, so the bounds of a call tell which canvas it
    // came from.
    Img(second, "Big", {0, 0}, {30, 30});
    Img(root, "Small", {0, 0}, {10, 10});
    other->SetSortingOrder(-1);
    Draw();
    ASSERT_EQ(device.Calls().size(), 2u);
    EXPECT_EQ(device.Calls()[0].bounds.width, 30) << "lower order first";
    other->SetSortingOrder(1);
    Draw();
    EXPECT_EQ(device.Calls()[0].bounds.width, 10);
    // A nested canvas draws inline unless it overrides sorting.
    engine::RectTransform* nestedRt = MakeRect(root, "Nested", {0, 0}, {50, 50});
    auto* nested = nestedRt->gameObject()->AddComponent<engine::Canvas>();
    Img(nestedRt->gameObject(), "Mid", {0, 0}, {20, 20});
    // The nested canvas adds no call of its own: its quad joins the root's, giving 2 * 6 = 12
    // indices, and the other canvas follows with its order of 1.
    Draw();
    ASSERT_EQ(device.Calls().size(), 2u);
    EXPECT_EQ(device.Calls()[0].indexCount, 12) << "Small and Mid in one batch";
    // With its own order of 5 the nested canvas leaves the root's batch and comes after the canvas
    // at 1, which makes three calls.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    Draw();
    ASSERT_EQ(device.Calls().size(), 3u);
    EXPECT_EQ(device.Calls()[2].bounds.width, 20) << "drawn last, on its own";
}

// What a canvas draws after a change, whether it patched the changed graphics in place or rebuilt
// its batches, must be exactly what it draws when built again from scratch.
struct DrawnFrame {
    // Vertices and indices are copies, so a recorded frame can still be compared after the device
    // has drawn others. The texture is kept as a pointer and compared by identity, not by its
    // contents.
    struct Call {
        const engine::Texture* texture;
        std::optional<engine::Rect> clip;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Call> calls;
};

DrawnFrame Record(const engine::NullRenderDevice& d) {
    DrawnFrame f;
    for (const auto& c : d.Calls()) {
        DrawnFrame::Call call{c.texture, c.clip, {}, {}};
        // Each call names its range in the device's shared buffers by a first element and a count;
        // only that range is copied.
        call.vertices.assign(d.Vertices().begin() + c.firstVertex, d.Vertices().begin() + c.firstVertex + c.vertexCount);
        call.indices.assign(d.Indices().begin() + c.firstIndex, d.Indices().begin() + c.firstIndex + c.indexCount);
        f.calls.push_back(std::move(call));
    }
    return f;
}

// The first difference, or empty when the frames are the same.
std::string Difference(const DrawnFrame& a, const DrawnFrame& b) {
    if (a.calls.size() != b.calls.size())
        return "draw calls " + std::to_string(a.calls.size()) + " vs " + std::to_string(b.calls.size());
    for (size_t i = 0; i < a.calls.size(); ++i) {
        const auto &x = a.calls[i], &y = b.calls[i];
        const std::string at = "call " + std::to_string(i) + ": ";
        if (x.texture != y.texture) return at + "texture";
        if (x.clip != y.clip) return at + "clip";
        if (x.indices != y.indices) return at + "indices";
        if (x.vertices.size() != y.vertices.size()) return at + "vertex count";
        for (size_t v = 0; v < x.vertices.size(); ++v) {
            const engine::Vertex &p = x.vertices[v], &q = y.vertices[v];
            if (!(p.position == q.position)) return at + "position of vertex " + std::to_string(v);
            if (!(p.color == q.color)) return at + "colour of vertex " + std::to_string(v);
            if (!(p.uv == q.uv)) return at + "uv of vertex " + std::to_string(v);
        }
    }
    return {};
}

// Turns a quad's four vertices into six. The graphic no longer fits its old place in the batch, so
// adding this effect has to cause a full rebuild.
class ToTriangles : public engine::BaseMeshEffect {
public:
    void ModifyMesh(engine::MeshData& mesh) override { engine::MeshUtility::ExpandToTriangleList(mesh); }
};

// Each case builds the same scene, draws it, makes one or two changes and draws again. That frame
// is compared with the one drawn after both canvases are marked dirty. The rebuild counters show
// whether the change was patched in place or needed a full build.
TEST_F(CanvasBatchTest, AChangedCanvasDrawsWhatAFreshBuildDraws) {
    struct Scene {
        engine::GameObject* row;
        Image *a, *b, *c, *bar, *inside, *deep, *nested;
        engine::Text *label, *empty;
        engine::RectTransform *clip, *outer;
        engine::GameObject* other;  // a second root canvas
    };
    struct Case {
        // With no second step, patched judges the first change. Otherwise it judges only the
        // second one, and the first may rebuild as it likes.
        const char* name;
        std::function<void(Scene&)> change;
        bool patched;  // only the changed graphics are transformed again, in place (the last step)
        std::function<void(Scene&)> then = nullptr;  // a second change, a frame after the first
    };
    const Case cases[] = {
        {"an image moves", [](Scene& s) { s.b->rectTransform()->SetAnchoredPosition({0, 50}); }, true},
        {"its parent scales", [](Scene& s) { s.row->transform()->SetLocalScale({1.5f, 1, 1}); }, true},
        {"a colour changes", [](Scene& s) { s.a->SetColor(Color::red()); }, true},
        {"a text changes (new texture)", [](Scene& s) { s.label->SetText("34567"); }, true},
        {"a fill grows", [](Scene& s) { s.bar->SetFillAmount(0.8f); }, true},
        {"a fill turns radial", [](Scene& s) { s.bar->SetFillMethod(engine::FillMethod::Radial360); }, true},
        {"an effect adds vertices", [](Scene& s) { s.c->gameObject()->AddComponent<ToTriangles>(); }, false},
        {"a child leaves its mask", [](Scene& s) { s.inside->rectTransform()->SetAnchoredPosition({100, 0}); }, false},
        {"the mask moves", [](Scene& s) { s.clip->SetAnchoredPosition({20, -60}); }, false},
        {"the mask shrinks", [](Scene& s) { s.clip->SetSizeDelta({10, 30}); }, false},
        {"siblings reorder", [](Scene& s) { s.a->transform()->SetAsLastSibling(); }, false},
        {"an image goes to another canvas", [](Scene& s) { s.b->transform()->SetParent(s.other->transform(), false); }, false},
        {"an image is disabled", [](Scene& s) { s.c->SetEnabled(false); }, false},
        // Each changed graphic reports itself to the canvas that draws it: these must all be seen.
        {"two images change in one frame", [](Scene& s) {
             // A move and a colour change on different images must both arrive; keeping only the
             // last report would leave A at its old place.
             s.a->rectTransform()->SetAnchoredPosition({-60, 30});
             s.c->SetColor(Color::green());
         }, true},
        {"an image moves twice in one frame", [](Scene& s) {
             // Only the final position (10, -20) may show, and changing the same image twice must
             // still be handled as a patch.
             s.b->rectTransform()->SetAnchoredPosition({0, 50});
             s.b->rectTransform()->SetAnchoredPosition({10, -20});
         }, true},
        {"its parent moves", [](Scene& s) { static_cast<engine::RectTransform*>(s.row->transform())->SetAnchoredPosition({5, 60}); }, true},
        {"a grandparent turns", [](Scene& s) { s.outer->SetLocalRotation(engine::Quaternion::Euler(0, 0, 30)); }, true},
        {"a grandparent grows to one side", [](Scene& s) { s.outer->SetOffsetMax(s.outer->offsetMax() + engine::Vector2{30, 20}); }, true},
        {"an image in a nested canvas moves", [](Scene& s) { s.nested->rectTransform()->SetAnchoredPosition({-5, 5}); }, true},
        {"a pivot moves the rect", [](Scene& s) { s.c->rectTransform()->SetPivot({0, 1}); }, true},
        {"an image moves after its siblings reorder", [](Scene& s) { s.a->transform()->SetAsLastSibling(); }, true,
         [](Scene& s) { s.a->rectTransform()->SetAnchoredPosition({-70, -10}); }},
        {"an image moves after another is disabled", [](Scene& s) { s.a->SetEnabled(false); }, true,
         [](Scene& s) { s.c->rectTransform()->SetAnchoredPosition({70, 10}); }},
        {"a moved image moves again a frame later", [](Scene& s) { s.b->rectTransform()->SetAnchoredPosition({0, 50}); }, true,
         [](Scene& s) { s.b->rectTransform()->SetAnchoredPosition({20, 50}); }},
        {"an image moves after it went to another canvas", [](Scene& s) { s.b->transform()->SetParent(s.other->transform(), false); }, true,
         [](Scene& s) { s.b->rectTransform()->SetAnchoredPosition({30, 30}); }},
        {"an empty text moves, then gets its text", [](Scene& s) { s.empty->rectTransform()->SetAnchoredPosition({-40, 70}); }, false,
         [](Scene& s) { s.empty->SetText("7"); }},
        {"an image moves after the mask moved", [](Scene& s) { s.clip->SetAnchoredPosition({20, -60}); }, true,
         [](Scene& s) { s.inside->rectTransform()->SetAnchoredPosition({0, 5}); }},
    };
    device.SetKeepGeometry(true);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Scene s;
        // The scene is built anew under the same root for each case, so no change carries over to
        // the next one.
        s.row = MakeRect(root, "Row", {0, 40}, {180, 20})->gameObject();
        s.a = Img(s.row, "A", {-60, 0}, {20, 20}, Color(0.2f, 0.4f, 0.6f));
        s.b = Img(s.row, "B", {0, 0}, {20, 20});
        s.c = Img(s.row, "C", {60, 0}, {20, 20});
        engine::RectTransform* lr = MakeRect(root, "Label", {0, 0}, {120, 30});
        s.label = lr->gameObject()->AddComponent<engine::Text>();
        s.label->SetFontSize(20);
        s.label->SetText("12");
        // This label has a size but no text. The case that uses it moves it while it has nothing
        // to show and then gives it a text, which must appear at the new position and takes a
        // rebuild.
        s.empty = MakeRect(root, "Empty", {-40, 60}, {40, 30})->gameObject()->AddComponent<engine::Text>();
        s.empty->SetFontSize(20);
        s.bar = Img(root, "Bar", {0, -30}, {100, 10});
        s.bar->SetType(Image::Type::Filled);
        s.bar->SetFillMethod(engine::FillMethod::Horizontal);
        s.bar->SetFillAmount(0.5f);
        s.clip = MakeRect(root, "Clip", {0, -70}, {60, 30});
        s.clip->gameObject()->AddComponent<engine::RectMask2D>();
        // The image starts at screen x 100..120, inside the mask's 70..130. Moving it to x 100
        // puts it at 190..210, wholly outside, so its geometry drops out of the batches.
        s.inside = Img(s.clip->gameObject(), "Inside", {10, 0}, {20, 20});
        s.outer = MakeRect(root, "Outer", {50, 60}, {60, 40});
        // The image is two levels below outer, so a change there must reach it through a parent
        // that was not itself changed.
        s.deep = Img(MakeRect(s.outer->gameObject(), "Inner", {5, 5}, {30, 30})->gameObject(), "Deep", {0, 0}, {10, 10});
        engine::RectTransform* nestedRt = MakeRect(root, "Nested", {-60, -60}, {40, 40});
        nestedRt->gameObject()->AddComponent<engine::Canvas>();  // draws inline, in the root's batches
        s.nested = Img(nestedRt->gameObject(), "InNested", {0, 0}, {16, 16}, Color(0.5f, 0.1f, 0.1f));
        s.other = engine::CreateUIObject("Other");
        s.other->AddComponent<engine::Canvas>();
        // The second canvas has an image of its own, so it draws something even before B is moved
        // to it.
        Img(s.other, "Corner", {-80, -80}, {20, 20});
        auto* canvas = root->GetComponent<engine::Canvas>();
        auto* otherCanvas = s.other->GetComponent<engine::Canvas>();
        Draw();
        const DrawnFrame before = Record(device);
        // The counters run on from case to case and are not reset, so a starting value is taken.
        // Both canvases are added up because moving an image between them concerns both.
        long full = canvas->fullRebuilds() + otherCanvas->fullRebuilds();

        k.change(s);
        Draw();
        if (k.then) {
            // The count is taken again after the first change has been drawn, so a rebuild it
            // caused is not charged to the second change.
            full = canvas->fullRebuilds() + otherCanvas->fullRebuilds();
            k.then(s);
            Draw();
        }
        const DrawnFrame changed = Record(device);
        // A change that left the picture as it was would pass the final comparison without testing
        // anything, so a difference from the first frame is required.
        EXPECT_FALSE(Difference(before, changed).empty()) << "the change shows";
        // This works both ways: a patched case may not raise the count, and any other case must
        // raise it.
        EXPECT_EQ(canvas->fullRebuilds() + otherCanvas->fullRebuilds() == full, k.patched);
        // Marking both canvases dirty makes the next draw build everything from scratch. That
        // result is the reference which the patched or rebuilt frame must match exactly.
        canvas->SetDirty();
        s.other->GetComponent<engine::Canvas>()->SetDirty();
        Draw();
        EXPECT_EQ(Difference(changed, Record(device)), "");

        // The loop walks a copy of the child list, so destroying the objects cannot disturb it.
        // The root canvas stays for the next case.
        for (engine::Transform* t : std::vector<engine::Transform*>(root->transform()->children()))
            engine::Destroy(t->gameObject());
        engine::Destroy(s.other);
        // Destruction is completed here, before the next scene is built, so that nothing of this
        // one lingers under the root.
        world().FlushDestroyed();
    }
}

}  // namespace
