#include <gtest/gtest.h>

#include "display/markup_renderer.h"

namespace zx {
namespace {

// Bounding box of every pixel that is not white; empty when there is none.
Rect ink(const Bitmap& b) {
    Rect r{b.width(), b.height(), 0, 0};
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != kWhite) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    return r.empty() ? Rect{} : r;
}

class MarkupRendererTest : public ::testing::Test {
protected:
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

}  // namespace

TEST_F(MarkupRendererTest, RaisedGlyphIsDrawnItsAmountAboveTheCentredPlace) {
    renderer.set_markup_context(8, 16, 400, 0.75);
    const Rect plain = draw(u":G16");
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

TEST_F(MarkupRendererTest, TextIsDrawnInTheTextColour) {
    if (!fonts.has_any_face()) GTEST_SKIP() << "no font face on this machine";
    renderer.set_markup_context(8, 16, 400, 0.75);
    renderer.set_text_colour(rgb(200, 0, 0));
    Bitmap b(40, 20);
    fill_rect(b, b.bounds(), kWhite);
    renderer.draw_markup(b, u"8", Rect{0, 0, 40, 20}, kTextCentre | kTextVCentre);
    bool red = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            red = red || (b.pixel(x, y) != kWhite && blue_of(b.pixel(x, y)) < red_of(b.pixel(x, y)));
    EXPECT_TRUE(red);
}

}  // namespace zx
