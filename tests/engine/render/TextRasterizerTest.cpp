/*
 * Turns strings into textures on an offscreen device and judges them by lit pixels, reported sizes
 * and cache counters. The fixture builds a new rasterizer for each test, so cache and counters
 * start empty. Tests that look at pixels pass the image from Render to DrawText, which draws it on
 * black, and count the result with Ink; layout and cache tests read sizes, line counts and
 * counters directly. The last two tests use a null device to check font handling without pixels.
 */
#include "engine/render/TextRasterizer.h"

#include "engine/render/NullRenderDevice.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace render_test;

namespace {

class TextTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        text = std::make_unique<TextRasterizer>(*device);
    }
    // Drops the rasterizer and its cached textures while the device is still there.
    void TearDown() override { text.reset(); }

    // Draws the image at `origin` (the box's top-left) on black and reads the frame.
    Frame DrawText(const TextImage& image, Vector2 origin = {0, 0}) {
        device->BeginFrame(Color::black());
        // Empty text has no texture, and the frame then stays black. The image's rect is relative
        // to the box, so origin is added to it.
        if (image.texture)
            DrawRect({origin.x + image.rect.x, origin.y + image.rect.y, image.rect.width, image.rect.height},
                     Color::white(), image.texture.get());
        device->EndFrame();
        return Read();
    }

    // Counts lit pixels from x0, y0 up to but not including x1, y1, clamped to the frame; an empty
    // range gives 0. The channel sum must exceed 120, which skips faint glyph edges: (41, 40, 40)
    // counts, (40, 40, 40) does not.
    static int Ink(const Frame& f, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, f.height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, f.width); ++x) {
                const Rgba p = f.At(x, y);
                n += (p.r + p.g + p.b > 120) ? 1 : 0;
            }
        return n;
    }

    std::unique_ptr<TextRasterizer> text;
};

TEST_F(TextTest, LatinAndChineseRenderInsideTheirRect) {
    TextSettings s;
    s.fontSize = 32;
    const TextImage image = text->Render("Hello 你好", s);
    ASSERT_NE(image.texture, nullptr);
    EXPECT_EQ(image.lineCount, 1);
    EXPECT_GT(image.rect.width, 100.0f);
    EXPECT_GE(image.rect.height, 32.0f);
    const Frame f = DrawText(image, {10, 20});
    const int x0 = 10, y0 = 20, x1 = 10 + static_cast<int>(image.rect.width), y1 = 20 + static_cast<int>(image.rect.height);
    EXPECT_GT(Ink(f, x0, y0, x1, y1), 200);
    // Four strips cover everything outside the rect: above, below, left and right of it. One lit
    // pixel there means the rect is too small or misplaced.
    EXPECT_EQ(Ink(f, 0, 0, W, y0) + Ink(f, 0, y1, W, H) + Ink(f, 0, y0, x0, y1) + Ink(f, x1, y0, W, y1), 0);
    // The Chinese part (right of "Hello ") has ink of its own: the font has the ideographs.
    const int split = x0 + static_cast<int>(text->Measure("Hello ", s).x);
    EXPECT_GT(Ink(f, split, y0, x1, y1), 100);
    EXPECT_GT(Ink(f, x0, y0, split, y1), 100);
}

TEST_F(TextTest, ColourTagChangesPixelColours) {
    TextSettings s;
    s.fontSize = 28;
    const TextImage image = text->Render("<color=#FF0000>MMM</color><color=#0000FF>MMM</color>", s);
    ASSERT_NE(image.texture, nullptr);
    ASSERT_LE(image.rect.width, static_cast<float>(W));
    const Frame f = DrawText(image);
    // Tags take no width, so the plain "MMM" measures where red ends and blue begins.
    const int half = static_cast<int>(text->Measure("MMM", s).x);
    int redLeft = 0, blueLeft = 0, redRight = 0, blueRight = 0;
    for (int y = 0; y < static_cast<int>(image.rect.height); ++y)
        for (int x = 0; x < static_cast<int>(image.rect.width); ++x) {
            const Rgba p = f.At(x, y);
            // Glyph edges blend with black and can be too dim for either test: (255, 0, 0) is red,
            // (100, 0, 0) is neither.
            const bool red = p.r > 150 && p.b < 60, blue = p.b > 150 && p.r < 60;
            (x < half ? redLeft : redRight) += red;
            (x < half ? blueLeft : blueRight) += blue;
        }
    EXPECT_GT(redLeft, 100);
    EXPECT_GT(blueRight, 100);
    EXPECT_EQ(blueLeft, 0);
    EXPECT_EQ(redRight, 0);
}

TEST_F(TextTest, SizeTagEnlargesItsPart) {
    TextSettings s;
    s.fontSize = 20;
    const Vector2 small = text->Measure("ab", s);
    const Vector2 mixed = text->Measure("a<size=40>b</size>", s);
    EXPECT_GT(mixed.y, small.y * 1.6f);
    EXPECT_GT(mixed.x, small.x);
    s.richText = false;
    EXPECT_GT(text->Measure("a<size=40>b</size>", s).x, mixed.x);  // tags shown as text
}

TEST_F(TextTest, WrapsAtSpacesBetweenIdeographsAndAtNewlines) {
    TextSettings s;
    s.fontSize = 20;
    s.width = 120;
    const TextImage latin = text->Render("the quick brown fox jumps over the lazy dog", s);
    EXPECT_GE(latin.lineCount, 3);
    EXPECT_LE(latin.contentSize.x, 120.0f);

    const TextImage chinese = text->Render("我们一起来合并飞机吧，看看谁的分数更高", s);
    EXPECT_GE(chinese.lineCount, 3);
    EXPECT_LE(chinese.contentSize.x, 120.0f);

    // There is no space to break at, so the word itself is split to stay within 120.
    const TextImage longWord = text->Render("Supercalifragilisticexpialidocious", s);
    EXPECT_GE(longWord.lineCount, 2);
    EXPECT_LE(longWord.contentSize.x, 120.0f);

    // Width 0 turns wrapping off, leaving only the newlines. The blank line must keep its height:
    // three lines would reach about 3 times a single one, short of the 3.5 asked below.
    s.width = 0;
    const TextImage lines = text->Render("one\ntwo\n\nfour", s);
    EXPECT_EQ(lines.lineCount, 4);
    const TextImage single = text->Render("one", s);
    EXPECT_GT(lines.contentSize.y, single.contentSize.y * 3.5f);
}

TEST_F(TextTest, NoBreakBeforeClosingPunctuation) {
    TextSettings s;
    s.fontSize = 20;
    // The cast below drops the fraction, so 1 is added first: at 19.5 per ideograph, 59.5 becomes
    // 59, still enough for three (58.5) but not for a fourth.
    const float charW = text->Measure("好", s).x;
    // Room for exactly three ideographs: "你好。" must not leave the full stop alone on a line.
    s.width = static_cast<int>(charW * 3 + 1);
    const TextImage a = text->Render("你好你好。", s);
    EXPECT_EQ(a.lineCount, 2);
    TextSettings one = s;
    one.width = 0;
    // The second line holds "好。", wider than one ideograph.
    EXPECT_GT(a.contentSize.x, text->Measure("你", one).x * 1.5f);
}

TEST_F(TextTest, AlignsInTheBox) {
    TextSettings s;
    s.fontSize = 24;
    s.width = 180;
    s.height = 100;
    const Vector2 size = text->Measure("Hi", s);
    struct Case {
        TextAlignH h;
        TextAlignV v;
        float x, y;
    };
    // The image covers whole pixels, so the measured size is rounded up and the centred position
    // down: with w 25, (180 - 25) / 2 = 77.5 gives x 77.
    const float w = std::ceil(size.x), h = std::ceil(size.y);
    const Case cases[] = {
        {TextAlignH::Left, TextAlignV::Top, 0, 0},
        {TextAlignH::Center, TextAlignV::Middle, std::floor((180 - w) / 2), std::floor((100 - h) / 2)},
        {TextAlignH::Right, TextAlignV::Bottom, 180 - w, 100 - h},
    };
    for (const Case& c : cases) {
        s.alignH = c.h;
        s.alignV = c.v;
        const TextImage image = text->Render("Hi", s);
        EXPECT_EQ(image.rect, (Rect{c.x, c.y, w, h}));
    }
}

TEST_F(TextTest, CentredLinesAreCentredInTheTexture) {
    TextSettings s;
    s.fontSize = 24;
    s.alignH = TextAlignH::Center;
    const TextImage image = text->Render("WWWWWWWW\nW", s);
    ASSERT_NE(image.texture, nullptr);
    ASSERT_EQ(image.lineCount, 2);
    const Frame f = DrawText(image);
    const int w = static_cast<int>(image.rect.width), h = static_cast<int>(image.rect.height);
    // The short second line: ink only near the middle, as much on both sides.
    const int left = Ink(f, 0, h / 2 + 2, w / 2, h), right = Ink(f, w / 2, h / 2 + 2, w, h);
    EXPECT_GT(left, 10);
    EXPECT_NEAR(left, right, (left + right) / 4);
    // One W of eight, centred, spans 7/16 to 9/16 of the width; aligned left it would put ink in
    // this first quarter.
    EXPECT_EQ(Ink(f, 0, h / 2 + 2, w / 4, h), 0);
}

TEST_F(TextTest, TruncateDropsLinesBelowTheBox) {
    TextSettings s;
    s.fontSize = 20;
    s.height = 35;
    s.truncate = true;
    const TextImage image = text->Render("one\ntwo\nthree", s);
    // The box holds one line of size 20 but not two. contentSize still exceeds the box, so a
    // caller can tell that text was dropped.
    EXPECT_EQ(image.lineCount, 1);
    EXPECT_LE(image.rect.height, 35.0f);
    EXPECT_GT(image.contentSize.y, 35.0f);
}

TEST_F(TextTest, UnchangedLabelIsRasterizedOnce) {
    TextSettings s;
    const TextImage a = text->Render("Score 100", s);
    const TextImage b = text->Render("Score 100", s);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(text->RasterizeCount(), 1);
    EXPECT_EQ(text->CacheHits(), 1);
    s.color = Color::red();
    // The colour is part of the cache key, so changing it misses just as a new text does. a keeps
    // its texture alive, so a new one cannot turn up at the same address.
    EXPECT_NE(text->Render("Score 100", s).texture, a.texture);
    EXPECT_NE(text->Render("Score 101", s).texture, a.texture);
    EXPECT_EQ(text->RasterizeCount(), 3);
    EXPECT_EQ(text->CacheEntries(), 3u);
    EXPECT_GT(text->CacheBytes(), 0u);
}

TEST_F(TextTest, CacheEvictsTheLeastRecentlyUsed) {
    TextRasterizer small(*device, TextRasterizer::DefaultFontPath, 0, 2);
    TextSettings s;
    small.Render("a", s);
    small.Render("b", s);
    small.Render("a", s);  // a is now the most recent
    small.Render("c", s);  // evicts b
    EXPECT_EQ(small.CacheEntries(), 2u);
    EXPECT_EQ(small.RasterizeCount(), 3);
    // A hit leaves the count at 3, which shows that a survived; b has to be rasterized again and
    // makes it 4.
    small.Render("a", s);
    EXPECT_EQ(small.RasterizeCount(), 3);
    small.Render("b", s);
    EXPECT_EQ(small.RasterizeCount(), 4);

    // Any texture exceeds a budget of 1 byte, yet the newest entry is kept instead of emptying the
    // cache.
    TextRasterizer bytes(*device, TextRasterizer::DefaultFontPath, 0, 100, 1);
    bytes.Render("x", s);
    bytes.Render("y", s);
    EXPECT_EQ(bytes.CacheEntries(), 1u);  // over the byte budget only the newest stays
}

TEST_F(TextTest, BestFitFindsTheLargestFittingSize) {
    TextSettings s;
    s.width = 200;
    s.height = 40;
    const int size = text->BestFitSize("Hello 你好", s, 8, 120);
    EXPECT_GT(size, 8);
    EXPECT_LT(size, 120);
    // Used on both sides of the answer: the size fits and the next one does not. The box width
    // stays set, so large text wraps and can fail on height.
    auto fits = [&](int n) {
        TextSettings t = s;
        t.fontSize = n;
        const Vector2 m = text->Measure("Hello 你好", t);
        return m.x <= 200 && m.y <= 40;
    };
    EXPECT_TRUE(fits(size));
    EXPECT_FALSE(fits(size + 1));
    s.height = 2;
    EXPECT_EQ(text->BestFitSize("Hello", s, 10, 50), 10);  // nothing fits: the minimum
}

TEST_F(TextTest, EmptyAndInvalidTextAreHarmless) {
    TextSettings s;
    const TextImage empty = text->Render("", s);
    EXPECT_EQ(empty.texture, nullptr);
    EXPECT_EQ(empty.lineCount, 0);
    EXPECT_EQ(text->Render("<b></b>", s).texture, nullptr);
    // The bytes ff and fe never occur in UTF-8, and e4 bd is a three-byte sequence cut short; the
    // text must still yield a texture.
    const TextImage bad = text->Render("\xff\xfe ok \xe4\xbd", s);
    EXPECT_NE(bad.texture, nullptr);
}

TEST(TextRasterizerFont, MissingFontLogsOnceAndRendersNothing) {
    NullRenderDevice device;
    TextRasterizer text(device, "/nonexistent/font.ttf");
    testing_support::ExpectErrors guard;
    TextSettings s;
    EXPECT_EQ(text.Render("hello", s).texture, nullptr);
    EXPECT_EQ(text.Render("hello", s).texture, nullptr);
    // A different text rules out a cached result as the reason for the single error: the failure
    // belongs to the font.
    EXPECT_EQ(text.Measure("other", s).x, 0.0f);
    EXPECT_EQ(testing_support::CountLogs("cannot open font", LogLevel::Error), 1);
}

TEST(TextRasterizerFont, RasterizesOnTheNullDevice) {
    NullRenderDevice device;
    TextRasterizer text(device);
    const TextImage image = text.Render("你好", TextSettings{});
    ASSERT_NE(image.texture, nullptr);
    EXPECT_EQ(image.texture->Device(), &device);
    EXPECT_EQ(image.texture->Width(), static_cast<int>(image.rect.width));
    Font* font = text.GetFont(28);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font, text.GetFont(28));  // one font per size
    // Size and style together pick the font: asking again gives the same object, bold at the same
    // size another.
    EXPECT_NE(font, text.GetFont(28, FontStyleBold));
    EXPECT_GT(font->LineSkip(), 20);
}

}  // namespace
