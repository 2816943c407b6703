/*
 * Checks how FontSystem turns requests for width, height and weight into Font handles, and how it
 * measures and draws text with them. Glyph shapes depend on the face in use, so the drawing tests
 * mostly compare the bounding box or total darkness of the ink with limits taken from the request
 * or from measure. The helpers supply white bitmaps and reduce a drawing to those figures. The
 * last test builds its own FontSystem to try a primary face that does not exist.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// Ink box of everything that is not white.
Rect ink_box(const Bitmap& b) {
    // The box starts inside out, so the first inked pixel sets all four sides. Without any ink,
    // left and top stay at the bitmap's size and right and bottom at 0.
    Rect r{b.width(), b.height(), 0, 0};
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != kWhite) {
                r.left = std::min(r.left, x); r.top = std::min(r.top, y);
                r.right = std::max(r.right, x + 1); r.bottom = std::max(r.bottom, y + 1);
            }
    return r;
}

long darkness(const Bitmap& b) {
    long sum = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) sum += 255 - green_of(b.pixel(x, y));
    return sum;
}

Bitmap white(int w, int h) {
    Bitmap b(w, h);
    // A new bitmap is black, which ink_box would take for ink all over.
    fill_rect(b, b.bounds(), kWhite);
    return b;
}

// The framework builds a new fixture for each test, so fonts requested in one test are not known
// in the next.
class FontTest : public ::testing::Test {
protected:
    FontSystem fonts;
};

TEST_F(FontTest, RequestsAreKeptAndMeasuredInTheirCellHeight) {
    ASSERT_TRUE(fonts.has_any_face());
    const Font a = fonts.font({8, 16, 400});
    EXPECT_EQ(fonts.font({8, 16, 400}), a);
    EXPECT_NE(fonts.font({8, 16, 700}), a);
    EXPECT_EQ(fonts.request_of(a), (FontRequest{8, 16, 400}));
    const TextSize one = fonts.measure(a, u"1");
    const TextSize many = fonts.measure(a, u"1111111111");
    EXPECT_EQ(one.height, 16);
    // Widths must add up exactly, without rounding that grows with the length of the text.
    EXPECT_EQ(many.width, 10 * one.width);
    EXPECT_EQ(fonts.measure(a, u"").width, 0);
    // Width 0 asks for half the height less one.
    EXPECT_EQ(fonts.measure(fonts.font({0, 16, 400}), u"abcdef").width,
              fonts.measure(fonts.font({7, 16, 400}), u"abcdef").width);
    // The requested width sets the average character width.
    EXPECT_NEAR(fonts.measure(fonts.font({6, 12, 400}), u"abcdefghijklmnopqrstuvwxyz").width, 26 * 6, 26 * 6 / 4);
    // A wider request at the same height must give wider text, so width is a setting of its own
    // and does not just follow the height.
    EXPECT_GT(fonts.measure(fonts.font({10, 16, 400}), u"Table").width,
              fonts.measure(fonts.font({6, 16, 400}), u"Table").width);
}

TEST_F(FontTest, FlagsPlaceTheTextInItsRectangle) {
    const Font f = fonts.font({6, 12, 400});
    // The area is 80 x 40. For the 12-pixel cell, vertical centring gives a top of (5 + 45 - 12) /
    // 2 = 19 and bottom alignment gives 33.
    const Rect area{10, 5, 90, 45};
    const int w = fonts.measure(f, u"8").width;
    struct Case { unsigned flags; int left, top; };
    const Case cases[] = {
        {kTextLeft, 10, 5},
        {kTextRight, 90 - w, 5},
        {kTextCentre, (10 + 90 - w) / 2, 5},
        {kTextVCentre, 10, (5 + 45 - 12) / 2},
        {kTextBottom, 10, 45 - 12},
        {kTextCentre | kTextVCentre, (10 + 90 - w) / 2, (5 + 45 - 12) / 2},
    };
    for (const Case& c : cases) {
        Bitmap b = white(100, 50);
        fonts.draw_text(b, f, u"8", area, c.flags, kBlack);
        const Rect ink = ink_box(b);
        // The ink of "8" sits inside its cell: [left, left + w) × [top, top + 12).
        EXPECT_GE(ink.left, c.left - 1) << c.flags;
        // One pixel of slack is allowed at the sides, where a glyph may reach slightly over its
        // cell.
        EXPECT_LE(ink.right, c.left + w + 1) << c.flags;
        EXPECT_GE(ink.top, c.top) << c.flags;
        EXPECT_LE(ink.bottom, c.top + 12) << c.flags;
        // This is the check that catches an empty drawing: without ink the box runs from 50 to 0,
        // which passes the four limits above but gives a height of -50 here.
        EXPECT_GT(ink.bottom - ink.top, 5) << c.flags;
    }
}

TEST_F(FontTest, DrawingClipsToTheRectangleAndBitmap) {
    const Font f = fonts.font({10, 20, 700});
    Bitmap b = white(60, 30);
    const Rect area{5, 5, 25, 15};
    // The text is too big both ways: eight wide letters for 20 columns, and a 20-pixel cell for 10
    // rows. Centring puts the cell's top at row 0, above the area, so clipping is needed at the
    // top as well.
    fonts.draw_text(b, f, u"WWWWWWWW", area, kTextVCentre, kBlack);
    const Rect ink = ink_box(b);
    EXPECT_GE(ink.left, 5);
    EXPECT_LE(ink.right, 25);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 15);
    Bitmap edge = white(8, 8);
    fonts.draw_text(edge, f, u"Wg", Rect{-30, -30, 60, 60}, kTextCentre | kTextVCentre, kBlack);  // no crash
}

TEST_F(FontTest, OpaqueTextFillsItsCellAndBoldIsDarker) {
    const Font f = fonts.font({5, 10, 700});
    Bitmap b = white(60, 20);
    fonts.draw_text_opaque(b, f, u"ab", Rect{0, 0, 60, 20}, kTextLeft, kWhite, rgb(0, 0, 200));
    const int w = fonts.measure(f, u"ab").width;
    EXPECT_EQ(b.pixel(w + 2, 5), kWhite);          // outside the cell
    // The cell is 10 pixels high, so row 9 is its last row.
    EXPECT_EQ(b.pixel(0, 9), rgb(0, 0, 200));       // inside the cell, below the ink
    Bitmap regular = white(80, 20), bold = white(80, 20);
    fonts.draw_text(regular, fonts.font({5, 10, 400}), u"Hello", regular.bounds(), 0, kBlack);
    fonts.draw_text(bold, f, u"Hello", bold.bounds(), 0, kBlack);
    // Bold must be more than a tenth darker, so a tiny difference in the edges is not enough.
    EXPECT_GT(darkness(bold), darkness(regular) * 11 / 10);
}

TEST_F(FontTest, UnusualTextDoesNotBreakDrawing) {
    const Font f = fonts.font({8, 16, 400});
    Bitmap b = white(200, 20);
    // Greek from the symbol face, a surrogate pair, a lone surrogate and a
    // control character all measure and draw.
    const std::u16string texts[] = {u"\u03B1\u03B2\u03C0", u"\U0001F600x", std::u16string(1, u'\xD800') + u"a", u"\t\n"};
    for (const auto& t : texts) {
        EXPECT_GE(fonts.measure(f, t).width, 0);
        fonts.draw_text(b, f, t, b.bounds(), 0, kBlack);
    }
    EXPECT_GT(fonts.measure(f, u"\u03B1").width, 0);
    // A control character takes up no width.
    EXPECT_EQ(fonts.measure(f, u"a\tb").width, fonts.measure(f, u"ab").width);
    // Absurd sizes are refused quietly.
    const Font huge = fonts.font({100000, 100000, 400});
    fonts.draw_text(b, huge, u"x", b.bounds(), 0, kBlack);
    const Font none = fonts.font({0, 0, 400});
    EXPECT_EQ(fonts.measure(none, u"abc").width, 0);
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

TEST(FontFallback, AMissingFaceFallsBackToAFreeOne) {
    ::testing::internal::CaptureStderr();
    // The warning is written while this object is constructed, so the capture has to begin before
    // it and end after it.
    FontSystem fonts(FontSetup{"No Such Face Anywhere", ""});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fonts.has_primary_face());
    ASSERT_TRUE(fonts.has_any_face());
    EXPECT_NE(said.find("No Such Face Anywhere"), std::string::npos);
    const Font f = fonts.font({6, 12, 400});
    // Five letters at an average width of 6 come to about 30 pixels, so half of that leaves room
    // for the fallback face's own shapes.
    EXPECT_GT(fonts.measure(f, u"Table").width, 15);
    EXPECT_EQ(fonts.measure(f, u"Table").height, 12);
    FontSystem normal;
    EXPECT_TRUE(normal.has_primary_face());
}

}  // namespace
}  // namespace zx
