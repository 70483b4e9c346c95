/*
 * Runs RichText::Parse over small tagged strings and checks its two outputs: the plain text left
 * after tags are taken out, and the runs that give each stretch of that text its size, colour and
 * style. A table covers nesting, merging and malformed tags. Two further tests cover parsing with
 * tags switched off and nesting past the depth limit. No font or device is loaded, so the tests
 * can run in any order.
 */
#include "engine/render/RichText.h"

#include "engine/render/Font.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Color Base = Color::white();
const Color Red = Color::FromBytes(255, 0, 0);
// The same bytes as #00FF0080 in the nested case.
const Color HalfGreen = Color::FromBytes(0, 255, 0, 128);

// Each run is begin, end, size, colour and style. Begin and end are byte offsets into the plain
// text, with the end left out.
struct Case {
    const char* name;
    const char* text;
    std::string plain;
    std::vector<TextRun> runs;
};

TEST(RichText, ParsesNestedTagsIntoRuns) {
    // Sizes of 20 come from the base size passed to Parse. Offsets count UTF-8 bytes, so the two
    // red Chinese characters span 0 to 6. Neighbours with equal style merge: "r" and "s" are
    // tagged apart but give one run, 0 to 2. A rejected opening tag leaves its closing tag with
    // nothing to close, so both stay as text and <size=abc>x</size> keeps its 18 bytes.
    const std::vector<Case> cases = {
        {"plain", "abc", "abc", {{0, 3, 20, Base, 0}}},
        {"size", "a<size=40>b</size>c", "abc", {{0, 1, 20, Base, 0}, {1, 2, 40, Base, 0}, {2, 3, 20, Base, 0}}},
        {"colour", "<color=#FF0000>red</color>", "red", {{0, 3, 20, Red, 0}}},
        {"nested", "<size=40><color=#00FF0080>x</color>y</size>z", "xyz",
         {{0, 1, 40, HalfGreen, 0}, {1, 2, 40, Base, 0}, {2, 3, 20, Base, 0}}},
        {"named and quoted", "<color=\"red\">r</color><color=red>s</color>", "rs", {{0, 2, 20, Red, 0}}},
        {"bold italic", "<b>a<i>b</i></b>", "ab", {{0, 1, 20, Base, FontStyleBold}, {1, 2, 20, Base, FontStyleBold | FontStyleItalic}}},
        {"chinese", "<color=#FF0000>你好</color>世界", "你好世界", {{0, 6, 20, Red, 0}, {6, 12, 20, Base, 0}}},
        {"unclosed runs to the end", "<size=30>abc", "abc", {{0, 3, 30, Base, 0}}},
        {"bad value is literal", "<size=abc>x</size>", "<size=abc>x</size>", {{0, 18, 20, Base, 0}}},
        {"bad colour is literal", "<color=#12>x", "<color=#12>x", {{0, 12, 20, Base, 0}}},
        {"size out of range is literal", "<size=0>x", "<size=0>x", {{0, 9, 20, Base, 0}}},
        {"mismatched close is literal", "<b>x</size></b>", "x</size>", {{0, 8, 20, Base, FontStyleBold}}},
        {"unknown tag is literal", "<u>x</u>", "<u>x</u>", {{0, 8, 20, Base, 0}}},
        {"lone angle brackets", "1 < 2 <b>x</b> >", "1 < 2 x >",
         {{0, 6, 20, Base, 0}, {6, 7, 20, Base, FontStyleBold}, {7, 9, 20, Base, 0}}},
        {"tags only", "<b></b>", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string plain;
        std::vector<TextRun> runs;
        RichText::Parse(c.text, 20, Base, true, plain, runs);
        EXPECT_EQ(plain, c.plain);
        // The count must match before the loop, which indexes both lists by the same i.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].begin, c.runs[i].begin) << i;
            EXPECT_EQ(runs[i].end, c.runs[i].end) << i;
            EXPECT_EQ(runs[i].size, c.runs[i].size) << i;
            EXPECT_EQ(runs[i].style, c.runs[i].style) << i;
            EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-3f) << i;
            EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-3f) << i;
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-3f) << i;
        }
    }
}

TEST(RichText, PlainModeKeepsTags) {
    std::string plain;
    std::vector<TextRun> runs;
    // With the flag false the tags are ordinary text, so the whole string is one run without bold.
    RichText::Parse("<b>x</b>", 12, Base, false, plain, runs);
    EXPECT_EQ(plain, "<b>x</b>");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].style, 0);
}

TEST(RichText, DeepNestingStopsAtTheLimit) {
    std::string text;
    // Opens MaxDepth + 2 bold tags and closes none. The first MaxDepth are consumed and the last
    // two come out as text.
    for (int i = 0; i < RichText::MaxDepth + 2; ++i) text += "<b>";
    text += "x";
    std::string plain;
    std::vector<TextRun> runs;
    RichText::Parse(text, 12, Base, true, plain, runs);
    EXPECT_EQ(plain, "<b><b>x");  // the two beyond the limit stay literal
}

}  // namespace
