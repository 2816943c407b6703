#include <gtest/gtest.h>

#include "display/markup_layout.h"
#include "fake_metrics.h"

namespace zx {
namespace {

// Normal font 8 x 16 (characters 8 wide), small font 6 x 12 (characters 6
// wide), large glyph strip.
const MarkupContext kContext{8, 16, 400, 0.75};
const Rect kRect{0, 0, 200, 40};

MarkupLayout lay(std::u16string_view markup, unsigned flags = kTextVCentre,
                 const Rect& rect = kRect) {
    FakeMetrics metrics;
    return layout_markup(markup, rect, flags, kContext, metrics);
}

}  // namespace

TEST(MarkupLayout, StripFollowsTheNormalFontHeight) {
    EXPECT_EQ(glyph_strip_for_height(20), GlyphStrip::Large);
    EXPECT_EQ(glyph_strip_for_height(12), GlyphStrip::Large);
    EXPECT_EQ(glyph_strip_for_height(11), GlyphStrip::Medium);
    EXPECT_EQ(glyph_strip_for_height(9), GlyphStrip::Medium);
    EXPECT_EQ(glyph_strip_for_height(8), GlyphStrip::Small);
    EXPECT_EQ(MarkupContext({5, 10, 700, 0.6}).small_font(), (FontRequest{3, 6, 700}));
}

TEST(MarkupLayout, PlainTextIsPlacedByTheFlags) {
    struct Case {
        unsigned flags;
        Rect box;
    } cases[] = {
        {kTextLeft, {0, 0, 24, 16}},
        {kTextCentre | kTextVCentre, {88, 12, 112, 28}},
        {kTextRight | kTextBottom, {176, 24, 200, 40}},
    };
    for (const Case& c : cases) {
        MarkupLayout l = lay(u"abc", c.flags);
        ASSERT_EQ(l.items.size(), 1u);
        EXPECT_EQ(l.items[0].text, u"abc");
        EXPECT_EQ(l.items[0].box, c.box) << c.flags;
        EXPECT_EQ(l.left, c.box.left);
        EXPECT_EQ(l.right, c.box.right);
    }
}

TEST(MarkupLayout, RaisedArrowAndExponentSitAboveTheCentredPosition) {
    MarkupLayout l = lay(u"x:H6:G69:S2");
    ASSERT_EQ(l.items.size(), 3u);
    EXPECT_EQ(l.items[0].box, (Rect{0, 12, 8, 28}));  // x, normal font, centred
    EXPECT_TRUE(l.items[1].is_glyph);
    EXPECT_EQ(l.items[1].glyph, 69);
    EXPECT_EQ(l.items[1].box, (Rect{8, 12 - 6, 20, 28 - 6}));  // cell 16 high, raised 6
    EXPECT_EQ(l.items[2].font, (FontRequest{6, 12, 400}));
    EXPECT_EQ(l.items[2].box, (Rect{20, 14 - 6, 26, 26 - 6}));  // small 2, raised 6
    EXPECT_EQ(l.total_width, 26);
}

TEST(MarkupLayout, LoweredTextAndTheWayBackToTheBaseLine) {
    // "Z" returns to the normal font on the base line; the raise is kept for
    // a later ":H" without amount, but ":N" forgets it.
    MarkupLayout l = lay(u":Sa:T5:Sb:Zc:Sd:H3:Se:N:Sf");
    ASSERT_EQ(l.items.size(), 5u);
    EXPECT_EQ(l.items[0].box, (Rect{0, 12, 8, 28}));
    EXPECT_EQ(l.items[1].box, (Rect{8, 14 + 5, 14, 26 + 5}));  // small, lowered 5
    EXPECT_EQ(l.items[2].text, u"d");                          // "Zc" has no text of its own
    EXPECT_EQ(l.items[2].box, (Rect{14, 12, 22, 28}));
    EXPECT_EQ(l.items[3].box, (Rect{22, 14 - 3, 28, 26 - 3}));
    EXPECT_EQ(l.items[4].box, (Rect{28, 12, 36, 28}));
}

TEST(MarkupLayout, BlockStacksItsLinesAndAdvancesByTheWidest) {
    // The binomial key label: n above k, then the closing bracket.
    MarkupLayout l = lay(u"(:B:H4:Snn:T4:Sk:b:N:S)");
    ASSERT_EQ(l.items.size(), 4u);
    EXPECT_EQ(l.items[1].box, (Rect{8, 14 - 4, 20, 26 - 4}));  // "nn" raised, at block left
    EXPECT_EQ(l.items[2].box, (Rect{8, 14 + 4, 14, 26 + 4}));  // "k" lowered, at block left
    EXPECT_EQ(l.items[3].box.left, 8 + 12);                    // after the wider line
    EXPECT_EQ(l.total_width, 8 + 12 + 8);

    // Centring uses the measured width, blocks included.
    MarkupLayout c = lay(u"(:B:H4:Snn:T4:Sk:b:N:S)", kTextCentre | kTextVCentre);
    EXPECT_EQ(c.left, (200 - 28) / 2);
    EXPECT_EQ(c.right, (200 - 28) / 2 + 28);
}

TEST(MarkupLayout, ItemsOnOneBlockLineFollowEachOther) {
    MarkupLayout l = lay(u":B:H4:Sn:G16:T4:Sk:b");
    ASSERT_EQ(l.items.size(), 3u);
    EXPECT_EQ(l.items[0].box.left, 0);
    EXPECT_EQ(l.items[1].box.left, 6);  // the glyph after "n", not over it
    EXPECT_EQ(l.items[1].box.top, 12 - 4);
    EXPECT_EQ(l.items[2].box.left, 0);
    EXPECT_EQ(l.total_width, 18);
}

TEST(MarkupLayout, OtherTokensAndEmptyGlyphsTakeNoWidth) {
    MarkupLayout l = lay(u"a:O24:D5:g:R:G0:G99:Sb", kTextLeft);
    ASSERT_EQ(l.items.size(), 2u);
    EXPECT_EQ(l.items[1].text, u"b");
    EXPECT_EQ(l.items[1].box.left, 8);
    EXPECT_EQ(l.total_width, 16);
    // A text without a leading part and a lone empty markup.
    EXPECT_EQ(lay(u":G16").items.size(), 1u);
    EXPECT_TRUE(lay(u"").items.empty());
    EXPECT_EQ(lay(u":").total_width, 0);
}

TEST(MarkupLayout, GlyphCellComesFromTheContextStrip) {
    FakeMetrics metrics;
    MarkupContext small{5, 8, 400, 0.75};
    MarkupLayout l = layout_markup(u":G33", kRect, kTextVCentre, small, metrics);
    ASSERT_EQ(l.items.size(), 1u);
    EXPECT_EQ(l.items[0].box, (Rect{0, 13, 12, 26}));  // 13 high small strip, centred
}

}  // namespace zx
