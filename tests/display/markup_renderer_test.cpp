/*
 * Draws markup with the platform's fonts into small bitmaps, then checks the pixels, the reported
 * extent and the current font. Positions are compared with a second drawing or a measured width,
 * so the checks do not depend on the face in use. Each test sets the markup context on the
 * renderer first, because the drawing calls take none themselves.
 */
#include <gtest/gtest.h>

#include "display/markup_renderer.h"

namespace zx {
namespace {

// Bounding box of every pixel that is not white; empty when there is none.
Rect ink(const Bitmap& b) {
    // Starts inside out so that the first ink pixel sets all four sides; without ink it stays
    // inverted and the return yields a plain Rect.
    Rect r{b.width(), b.height(), 0, 0};
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != kWhite) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                // Right and bottom are exclusive: a single ink pixel at (3, 5) gives {3, 5, 4, 6}.
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    return r.empty() ? Rect{} : r;
}

class MarkupRendererTest : public ::testing::Test {
protected:
    // The declaration order matters: members are built from top to bottom, and each later one
    // takes the earlier ones.
    FontSystem fonts;
    GlyphAlphabet glyphs{fonts};
    MarkupRenderer renderer{fonts, glyphs};

    Rect draw(std::u16string_view markup, unsigned flags = kTextVCentre) {
        Bitmap b(80, 40);
        fill_rect(b, b.bounds(), kWhite);
        renderer.draw_markup(b, markup, Rect{0, 0, 80, 40}, flags);
        return ink(b);
    }
};

std::string narrow_for_test(std::u16string_view s) { return std::string(s.begin(), s.end()); }

}  // namespace

TEST_F(MarkupRendererTest, RaisedGlyphIsDrawnItsAmountAboveTheCentredPlace) {
    renderer.set_markup_context(8, 16, 400, 0.75);
    const Rect plain = draw(u":G16");
    // A blank drawing would make the offsets below meaningless.
    ASSERT_FALSE(plain.empty());
    for (const char16_t* markup : {u":H5:G16", u":B:H5:G16:b"}) {
        const Rect raised = draw(markup);
        EXPECT_EQ(raised.top, plain.top - 5);
        EXPECT_EQ(raised.left, plain.left);
    }
    EXPECT_EQ(draw(u":T4:G16").top, plain.top + 4);
}

TEST_F(MarkupRendererTest, TracksTheLastExtentAndTheFont) {
    renderer.set_markup_context(8, 16, 700, 0.75);
    const int w = measure_markup(u"x:H8:S2", renderer.markup_context(), renderer);
    Bitmap b(100, 30);
    renderer.draw_markup(b, u"x:H8:S2", Rect{0, 0, 100, 30}, kTextRight);
    EXPECT_EQ(renderer.last_left(), 100 - w);
    EXPECT_EQ(renderer.last_right(), 100);
    // The raised text was drawn in the small font, which is now current.
    EXPECT_EQ(renderer.current_font_request(), (FontRequest{6, 12, 700}));
    renderer.select_font(6, 12, 400);
    EXPECT_EQ(renderer.current_font_request(), (FontRequest{6, 12, 400}));
}

TEST_F(MarkupRendererTest, TextAndGlyphsAreDrawnInTheTextColour) {
    if (!fonts.has_any_face()) GTEST_SKIP() << "no font face on this machine";
    renderer.set_markup_context(8, 16, 400, 0.75);
    const Rgb red = rgb(200, 0, 0);
    renderer.set_text_colour(red);
    // Ink has more red than blue and the ground the reverse, so a blended edge pixel counts as
    // reddish once ink outweighs ground; an even mix of about (100, 45, 100) still counts as
    // other.
    const Rgb ground = rgb(0, 90, 200);
    // A text, then a glyph, then a glyph on a raised block line.
    for (const char16_t* markup : {u"8", u":G16", u":B:H5:G33:b"}) {
        Bitmap b(40, 30);
        fill_rect(b, b.bounds(), ground);
        renderer.draw_markup(b, markup, Rect{0, 0, 40, 30}, kTextCentre | kTextVCentre);
        int reddish = 0, other = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const Rgb p = b.pixel(x, y);
                if (p == ground) continue;
                if (red_of(p) > blue_of(p) || p == red) ++reddish;
                else ++other;
            }
        EXPECT_GT(reddish, 3) << narrow_for_test(markup);
        // Text edges may blend with the ground, so only glyphs must be free of other colours.
        if (std::u16string_view(markup) != u"8") {
            EXPECT_EQ(other, 0) << "glyph ink is all text colour";
        }
    }
}

}  // namespace zx
