/*
 * Checks how marked-up text becomes styled characters and how those are placed as glyphs in lines.
 * Parsing is tested on its own through the size, weight and colour of each character. Layout is
 * tested through glyph positions and the total size, for which the default character size of 40 is
 * the yardstick.
 */
#include "engine/draw2d/TextLayout.h"

#include <set>

#include "support/EngineTest.h"

namespace Engine {
namespace {

using TextLayoutTest = Testing::EngineTest;

// Glyphs of one line share exactly the same pen height, so the distinct heights give the number of
// lines. A line without glyphs would not be counted.
std::size_t LineCount(const TextLayout& layout) {
    std::set<float> baselines;
    for (const PlacedGlyph& glyph : layout.glyphs()) baselines.insert(glyph.pen.y);
    return baselines.size();
}

TEST_F(TextLayoutTest, TagsNestAndEndWhereTheyClose) {
    // Half of the base size 40 is 20 for b and c; d, after the closing tags, must be back at 40
    // and the base weight.
    const auto text = ParseMarkup("a<size=50%>b<color=#FF0000><b>c</b></color></size>d", {40, FontWeight::Sentence});
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].size, 20);
    EXPECT_FALSE(text[1].color);
    EXPECT_EQ(text[2].color, Color::Hex(0xFF0000));
    EXPECT_EQ(text[2].weight, FontWeight::Black);
    EXPECT_EQ(text[3].size, 40);
    EXPECT_EQ(text[3].weight, FontWeight::Sentence);
}

TEST_F(TextLayoutTest, WhatIsNoTagStaysAsWritten) {
    for (const char* text : {"1 < 2 > 0", "<i>x", "<size=big>", "<size=-3>", "<color=red?>", "<b", "<>"}) {
        EXPECT_EQ(StripMarkup(text), text);
    }
    // A closing tag with nothing open is still a tag and is dropped.
    EXPECT_EQ(StripMarkup("</b><b>é</b>"), "é");
}

TEST_F(TextLayoutTest, UntrustedTextShowsItsTagsAndSurvivesBadBytes) {
    const TextLayout name("<size=999>x", {.isRich = false});
    // The tag has 10 characters and x is one more, so all 11 are drawn, at the default size and
    // not at 999.
    EXPECT_EQ(name.glyphs().size(), 11u);
    EXPECT_EQ(name.size().y, 40 * TextLayout::LINE_HEIGHT);

    // A stray continuation byte, a good character, then a three-byte sequence cut off after two:
    // the cut-off one becomes a single replacement character, which makes three in all.
    const auto broken = ParseMarkup("\x80é\xE3\x81", {});
    ASSERT_EQ(broken.size(), 3u);
    EXPECT_EQ(broken[1].code, U'é');
    EXPECT_EQ(broken[2].code, U'\uFFFD');
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndAtTheLastBlankThatFits) {
    const float twoWords = TextLayout("putt putt", {}).size().x;
    // Five words at two to a line make 2 + 2 + 1, so three lines.
    EXPECT_EQ(LineCount(TextLayout("putt putt putt putt putt", {}, twoWords)), 3u);
    EXPECT_EQ(LineCount(TextLayout("putt\nputt putt", {})), 2u);
    // A word wider than the limit has no blank to break at and stays whole on its line.
    EXPECT_EQ(LineCount(TextLayout("unbreakable", {}, 10)), 1u);
}

TEST_F(TextLayoutTest, AlignmentPutsTheLineAfterAroundOrBeforeTheOrigin) {
    for (const auto& [align, share] :
         {std::pair{TextAlign::Left, 0.f}, {TextAlign::Centre, 0.5f}, {TextAlign::Right, 1.f}}) {
        const TextLayout layout("Par", {.align = align});
        // The first glyph starts the line, so it lies no width, half the width or the full width
        // left of the origin.
        EXPECT_FLOAT_EQ(layout.glyphs().front().pen.x, -layout.size().x * share);
    }
}

TEST_F(TextLayoutTest, FittingShrinksWhatOverflowsAndNothingElse) {
    const std::string story = "The podium is still empty, so polish your putting for a little while longer.";
    for (const bool wraps : {false, true}) {
        const TextLayout tight = TextLayout::Fitted(story, {}, {300, 100}, wraps);
        EXPECT_LE(tight.size().x, 300.1f);
        EXPECT_LE(tight.size().y, 100.1f);
        // Without wrapping, the story may only shrink and must stay on one line; with wrapping it
        // must use several.
        EXPECT_EQ(LineCount(tight) > 1, wraps);
        EXPECT_EQ(TextLayout::Fitted("Go", {}, {300, 100}, wraps).glyphs().front().character.size, 40);
    }
}

}  // namespace
}  // namespace Engine
