/*
 * Checks the pixel-level rules of Bitmap and of the free functions that draw on it: clipping,
 * raster operations, stretching, fills, lines and ellipses. Most tests build a small bitmap, run
 * one operation and compare pixels with values worked out in the test itself. The checks lean on a
 * new bitmap being black, so a black pixel is read as one that no drawing reached. Rectangles are
 * half-open: left and top belong to them, right and bottom do not.
 */
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

// A bitmap whose pixel (x, y) is a colour that names its place.
Bitmap numbered(int w, int h) {
    // The fixed blue of 7 keeps each pixel apart from black and white, and the steps of 10 tell
    // neighbours apart: pixel (3, 2) becomes rgb(31, 21, 7). A copied pixel can therefore be
    // traced to its source.
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.set_pixel(x, y, rgb(x * 10 + 1, y * 10 + 1, 7));
    return b;
}

int count_colour(const Bitmap& b, Rgb c) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) == c;
    return n;
}

TEST(Bitmap, NewBitmapIsBlackAndPixelReadsOutsideAreInvalid) {
    Bitmap b(3, 2);
    EXPECT_EQ(b.pixel(2, 1), kBlack);
    EXPECT_EQ(b.pixel(3, 0), kInvalidColour);
    EXPECT_EQ(b.pixel(-1, 0), kInvalidColour);
    b.set_pixel(5, 5, kWhite);  // ignored, no crash
    EXPECT_TRUE(Bitmap(-4, 3).empty());
    // The area would be 2^60 pixels, a product that overflows a 32-bit int. The refused bitmap
    // must report width 0 as well, so that the fill below finds nothing to draw on.
    Bitmap huge(1 << 30, 1 << 30);  // refused, not attempted
    EXPECT_TRUE(huge.empty());
    EXPECT_EQ(huge.width(), 0);
    fill_rect(huge, Rect{0, 0, 10, 10}, kWhite);
}

TEST(Bitmap, BlockOperationsCombineSourceAndDestination) {
    // The expected values follow bit by bit for each channel: for red, 0xF0 and 0x3C give 0x30
    // with And and 0xFC with Or, and inverting 0x3C gives 0xC3.
    const Rgb s = rgb(0xF0, 0x0F, 0xAA), d = rgb(0x3C, 0xFF, 0x55);
    struct Case { RasterOp op; Rgb expected; };
    const Case cases[] = {
        {RasterOp::Copy, s},
        {RasterOp::And, rgb(0x30, 0x0F, 0x00)},
        {RasterOp::Or, rgb(0xFC, 0xFF, 0xFF)},
        {RasterOp::DestInvert, rgb(0xC3, 0x00, 0xAA)},
        {RasterOp::Whiteness, kWhite},
        {RasterOp::Blackness, kBlack},
    };
    for (const Case& c : cases) {
        Bitmap src(2, 2), dst(2, 2);
        fill_rect(src, src.bounds(), s);
        fill_rect(dst, dst.bounds(), d);
        // The block is one column wide and two rows high, placed at x = 1. Column 0 must keep the
        // old colour whatever the operation.
        copy_block(dst, 1, 0, 1, 2, src, 0, 0, c.op);
        EXPECT_EQ(dst.pixel(1, 0), c.expected) << static_cast<int>(c.op);
        EXPECT_EQ(dst.pixel(1, 1), c.expected) << static_cast<int>(c.op);
        EXPECT_EQ(dst.pixel(0, 0), d) << "column outside the block changed";
    }
}

TEST(Bitmap, BlockCopiesClipToBothBitmaps) {
    const Bitmap src = numbered(4, 4);
    struct Case { int dx, dy, w, h, sx, sy; };
    // Blocks that stick out of the target, out of the source, or both.
    const Case cases[] = {{-2, -1, 4, 4, 0, 0}, {3, 3, 5, 5, 0, 0}, {0, 0, 4, 4, -1, -2},
                          {1, 1, 10, 10, 2, 2}, {-100, 0, 50, 50, 0, 0}, {0, 0, 0, 3, 0, 0}};
    for (const Case& c : cases) {
        Bitmap dst(4, 4);
        copy_block(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // This is the reference model: a target pixel is mapped back to its source pixel
                // and changes only if it lies in the block and the source pixel exists. With dx =
                // dy = 0, sx = -1 and sy = -2, target (1, 2) takes source (0, 0), while target (0,
                // 0) would need (-1, -2) and stays black.
                const int sx = x - c.dx + c.sx, sy = y - c.dy + c.sy;
                const bool inside = x >= c.dx && x < c.dx + c.w && y >= c.dy && y < c.dy + c.h &&
                                    sx >= 0 && sx < 4 && sy >= 0 && sy < 4;
                EXPECT_EQ(dst.pixel(x, y), inside ? src.pixel(sx, sy) : kBlack)
                    << "case dx=" << c.dx << " dy=" << c.dy << " at " << x << "," << y;
            }
    }
}

TEST(Bitmap, OverlappingCopyWithinOneBitmapMovesTheBlock) {
    // The shifts go both ways because one fixed copying order cannot serve them all. For a shift
    // of (1, 1), pixel (2, 2) is both a source and the target of (1, 1), so a plain top-to-bottom
    // copy would read it after it was overwritten.
    for (const Point shift : {Point{1, 1}, Point{-1, -1}, Point{0, 2}, Point{2, 0}}) {
        Bitmap b = numbered(6, 6);
        // The expected pixels come from this snapshot, since the copy overwrites part of its own
        // source.
        const Bitmap before = b;
        copy_block(b, 1 + shift.x, 1 + shift.y, 3, 3, b, 1, 1);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(b.pixel(1 + shift.x + x, 1 + shift.y + y), before.pixel(1 + x, 1 + y));
    }
}

TEST(Bitmap, ApplyBlockInvertsTwiceBackAndIgnoresSourceOps) {
    Bitmap b = numbered(4, 3);
    const Bitmap before = b;
    // The right edge of 9 lies beyond the width of 4, so the inversion must clip. Column 0 lies
    // outside the rectangle and must not change.
    invert_rect(b, Rect{1, 0, 9, 2});
    EXPECT_EQ(b.pixel(1, 0), before.pixel(1, 0) ^ 0xFFFFFFu);
    EXPECT_EQ(b.pixel(0, 0), before.pixel(0, 0));
    invert_rect(b, Rect{1, 0, 9, 2});
    EXPECT_EQ(b, before);
    apply_block(b, b.bounds(), RasterOp::And);  // needs a source: nothing happens
    EXPECT_EQ(b, before);
}

TEST(Bitmap, StretchPicksTheNearestPixel) {
    const Bitmap src = numbered(2, 2);
    Bitmap big(4, 4);
    // Doubling the size repeats each source pixel: target columns 0 to 3 take source columns 0, 0,
    // 1, 1, which is x / 2.
    stretch_block(big, 0, 0, 4, 4, src, 0, 0, 2, 2);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(big.pixel(x, y), src.pixel(x / 2, y / 2));
    Bitmap small(2, 2);
    stretch_block(small, 0, 0, 2, 2, numbered(4, 4), 0, 0, 4, 4);
    // Centre sampling: destination pixel i takes source pixel 2i + 1.
    EXPECT_EQ(small.pixel(0, 0), numbered(4, 4).pixel(1, 1));
    EXPECT_EQ(small.pixel(1, 1), numbered(4, 4).pixel(3, 3));
    // Clipped and degenerate stretches draw only what fits, or nothing.
    Bitmap clip(3, 3);
    // Clipping must not change the scale. Target column 0 is column 2 of the 6-pixel stretch and
    // falls in source column 0; target column 2 is column 4 of it and falls in source column 1.
    stretch_block(clip, -2, -2, 6, 6, src, 0, 0, 2, 2);
    EXPECT_EQ(clip.pixel(0, 0), src.pixel(0, 0));
    EXPECT_EQ(clip.pixel(2, 2), src.pixel(1, 1));
    Bitmap untouched(3, 3);
    // A zero target width and a negative source width both draw nothing, so all 9 pixels stay
    // black.
    stretch_block(untouched, 0, 0, 0, 3, src, 0, 0, 2, 2);
    stretch_block(untouched, 0, 0, 3, 3, src, 0, 0, -1, 2);
    EXPECT_EQ(count_colour(untouched, kBlack), 9);
}

TEST(Bitmap, TransparentCopySkipsTheKeyColour) {
    Bitmap src(3, 1);
    src.set_pixel(0, 0, kWhite);
    src.set_pixel(1, 0, rgb(1, 2, 3));
    src.set_pixel(2, 0, kWhite);
    Bitmap dst(3, 1);
    fill_rect(dst, dst.bounds(), rgb(9, 9, 9));
    transparent_block(dst, 0, 0, 3, 1, src, 0, 0, 3, 1, kWhite);
    EXPECT_EQ(dst.pixel(0, 0), rgb(9, 9, 9));
    EXPECT_EQ(dst.pixel(1, 0), rgb(1, 2, 3));
    EXPECT_EQ(dst.pixel(2, 0), rgb(9, 9, 9));
}

TEST(Bitmap, FillsAndFramesClip) {
    Bitmap b(4, 4);
    // Only columns and rows 0 and 1 lie inside the bitmap, which gives 2 x 2 = 4 pixels.
    fill_rect(b, Rect{-5, -5, 2, 2}, kWhite);
    EXPECT_EQ(count_colour(b, kWhite), 4);
    Bitmap f(5, 4);
    frame_rect(f, f.bounds(), kWhite);
    // A frame one pixel thick on a 5 x 4 box has 2 * 5 + 2 * 4 - 4 = 14 pixels, as the four
    // corners would otherwise be counted twice.
    EXPECT_EQ(count_colour(f, kWhite), 14);
    EXPECT_EQ(f.pixel(2, 2), kBlack);
    fill_rect(f, Rect{3, 3, 1, 1}, kWhite);  // inverted rectangle: nothing
    EXPECT_EQ(count_colour(f, kWhite), 14);
}

TEST(Bitmap, LinesLeaveOutTheirEndPoint) {
    struct Case { Point a, b; std::vector<Point> lit; };
    const Case cases[] = {
        {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {{1, 3}, {1, 0}, {{1, 3}, {1, 2}, {1, 1}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{2, 2}, {2, 2}, {}},
    };
    for (const Case& c : cases) {
        Bitmap b(4, 4);
        draw_line(b, c.a, c.b, kWhite);
        // The total count rules out stray pixels; the loop after it confirms that the right ones
        // are lit. A line from a point to itself lights none.
        EXPECT_EQ(count_colour(b, kWhite), static_cast<int>(c.lit.size()));
        for (Point p : c.lit) EXPECT_EQ(b.pixel(p.x, p.y), kWhite) << p.x << "," << p.y;
    }
    // A polyline draws each corner once and leaves out its last point.
    Bitmap p(4, 4);
    const Point pts[] = {{0, 0}, {3, 0}, {3, 3}};
    draw_polyline(p, pts, kWhite);
    // Each side adds three pixels: (0, 0) to (2, 0), then (3, 0) to (3, 2). The corner (3, 0)
    // comes from the second side only.
    EXPECT_EQ(count_colour(p, kWhite), 6);
    EXPECT_EQ(p.pixel(3, 3), kBlack);
}

TEST(Bitmap, LinesFarOutsideAreCutNotWalked) {
    Bitmap b(10, 10);
    // The horizontal distance is 4,000,000,000, more than a 32-bit int can hold, and stepping
    // through it pixel by pixel would take far too long.
    draw_line(b, Point{-2000000000, 5}, Point{2000000000, 5}, kWhite);
    EXPECT_EQ(count_colour(b, kWhite), 10);
    draw_line(b, Point{-1000000000, -1000000000}, Point{1000000000, 1000000000}, kWhite);
    // Cutting the diagonal must keep it on x = y. This pixel is not on row 5, so the earlier line
    // cannot have lit it.
    EXPECT_EQ(b.pixel(3, 3), kWhite);
    Bitmap c(10, 10);
    draw_line(c, Point{-2000000000, -7}, Point{2000000000, -7}, kWhite);  // misses entirely
    EXPECT_EQ(count_colour(c, kWhite), 0);
}

TEST(Bitmap, EllipsesStayInTheirBoxAndAreSymmetric) {
    // The boxes mix even and odd sizes, as the centre falls between pixels for an even size and on
    // a pixel for an odd one. The 1 x 1 box is the smallest case.
    for (const Rect box : {Rect{1, 1, 11, 11}, Rect{2, 3, 17, 10}, Rect{0, 0, 1, 1}, Rect{4, 4, 6, 13}}) {
        Bitmap filled(20, 20), outline(20, 20);
        fill_ellipse(filled, box, kWhite);
        frame_ellipse(outline, box, kWhite);
        int ink = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool in_box = box.contains(x, y);
                if (filled.pixel(x, y) == kWhite) {
                    ++ink;
                    EXPECT_TRUE(in_box) << x << "," << y;
                    // Mirror images across both centre lines are lit too.
                    EXPECT_EQ(filled.pixel(box.left + box.right - 1 - x, y), kWhite);
                    EXPECT_EQ(filled.pixel(x, box.top + box.bottom - 1 - y), kWhite);
                }
                if (outline.pixel(x, y) == kWhite) { EXPECT_EQ(filled.pixel(x, y), kWhite); }
            }
        // Every row and column of the box holds ink: the shape touches all four sides.
        EXPECT_NE(filled.pixel((box.left + box.right - 1) / 2, box.top), kBlack);
        // Only the top and left sides are probed here; the mirror checks above carry the result
        // over to the bottom and right sides.
        EXPECT_NE(filled.pixel(box.left, (box.top + box.bottom - 1) / 2), kBlack);
        EXPECT_GT(ink, 0);
    }
    // A 10-pixel circle covers about pi * 25 pixels, and its outline is hollow.
    Bitmap c(12, 12), o(12, 12);
    fill_ellipse(c, Rect{1, 1, 11, 11}, kWhite);
    frame_ellipse(o, Rect{1, 1, 11, 11}, kWhite);
    EXPECT_NEAR(count_colour(c, kWhite), 78.5, 8);
    EXPECT_EQ(o.pixel(6, 6), kBlack);
    EXPECT_LT(count_colour(o, kWhite), 40);
    // The outline is closed: a 4-connected fill from the centre never gets out.
    for (const Rect box : {Rect{1, 1, 11, 11}, Rect{1, 3, 19, 9}, Rect{2, 1, 8, 19}}) {
        Bitmap ring(20, 20);
        frame_ellipse(ring, box, kWhite);
        std::vector<Point> todo{Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2}};
        bool escaped = false;
        while (!todo.empty() && !escaped) {
            const Point p = todo.back();
            todo.pop_back();
            // Outline pixels and pixels already visited are both not black, so one test stops at
            // the ring and also ends the fill. The boxes leave a margin inside the bitmap, so a
            // gap in the ring would lead to a black pixel outside the box and set escaped.
            if (ring.pixel(p.x, p.y) != kBlack) continue;
            if (!box.contains(p.x, p.y)) { escaped = true; break; }
            ring.set_pixel(p.x, p.y, rgb(0, 0, 1));
            todo.insert(todo.end(), {Point{p.x + 1, p.y}, Point{p.x - 1, p.y}, Point{p.x, p.y + 1}, Point{p.x, p.y - 1}});
        }
        EXPECT_FALSE(escaped) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
    }
    Bitmap both(12, 12);
    draw_ellipse(both, Rect{1, 1, 11, 11}, kWhite, rgb(1, 1, 1));
    // The first colour draws the outline and the second fills the inside.
    EXPECT_EQ(both.pixel(6, 6), rgb(1, 1, 1));
    EXPECT_EQ(both.pixel(1, 5), kWhite);
}

}  // namespace
}  // namespace zx
