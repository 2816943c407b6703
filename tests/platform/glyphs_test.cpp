/*
 * Checks the glyph strips from two sides. One test walks the cells of three strips and proves that
 * they tile the bitmap and hold ink; the other draws a glyph on a coloured ground and sorts the
 * pixels into ink and untouched ground. Both build a FontSystem first, since the GlyphAlphabet is
 * constructed from it.
 */
#include "platform/glyphs.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(GlyphAlphabet, EveryGlyphHasACellAndInkInEachStrip) {
    FontSystem fonts;
    const GlyphAlphabet glyphs(fonts);
    const struct { GlyphStrip strip; int height; } strips[] = {
        {GlyphStrip::Large, 16}, {GlyphStrip::Medium, 16}, {GlyphStrip::Small, 13}};
    for (const auto& s : strips) {
        EXPECT_EQ(glyphs.cell_height(s.strip), s.height);
        EXPECT_TRUE(glyphs.cell(s.strip, 0).empty());
        EXPECT_TRUE(glyphs.cell(s.strip, 73).empty());
        const Bitmap& bm = glyphs.strip_bitmap(s.strip);
        // Starting at 0 forces the first cell to column 0; together with the width check after the
        // loop, the cells must cover the bitmap without a gap, overlap or tail.
        int previous_right = 0;
        for (int n = 1; n <= kGlyphCount; ++n) {
            const Rect c = glyphs.cell(s.strip, n);
            EXPECT_EQ(c.height(), s.height);
            EXPECT_GE(c.width(), 3) << n;
            EXPECT_EQ(c.left, previous_right) << "cells follow one another";
            previous_right = c.right;
            int ink = 0;
            for (int y = c.top; y < c.bottom; ++y)
                for (int x = c.left; x < c.right; ++x) ink += bm.pixel(x, y) != kWhite;
            EXPECT_GT(ink, 2) << "glyph " << n << " is blank";
        }
        EXPECT_EQ(previous_right, bm.width());
    }
}

TEST(GlyphAlphabet, GlyphsDrawOnlyTheirInk) {
    FontSystem fonts;
    const GlyphAlphabet glyphs(fonts);
    const Rgb ground = rgb(10, 200, 30);
    Bitmap b(40, 20);
    fill_rect(b, b.bounds(), ground);
    glyphs.draw(b, GlyphStrip::Large, 16, 2, 2);  // pi
    const Rect c = glyphs.cell(GlyphStrip::Large, 16);
    int ink = 0, ground_left = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            // The cell rectangle is in strip coordinates, so only its size is used, moved to the
            // drawing position (2, 2).
            const bool in_cell = x >= 2 && x < 2 + c.width() && y >= 2 && y < 2 + c.height();
            if (b.pixel(x, y) != ground) {
                EXPECT_TRUE(in_cell);
                ++ink;
            } else if (in_cell) {
                ++ground_left;
            }
        }
    EXPECT_GT(ink, 5);
    EXPECT_GT(ground_left, ink) << "white of the cell must stay transparent";
    Bitmap same = b;
    // Numbers outside the alphabet must leave the bitmap untouched.
    glyphs.draw(b, GlyphStrip::Small, 0, 0, 0);
    glyphs.draw(b, GlyphStrip::Small, 99, 0, 0);
    EXPECT_EQ(b, same);
}

}  // namespace
}  // namespace zx
