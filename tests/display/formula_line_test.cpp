#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "display/formula_line.h"

namespace zx {
namespace {

// The input line drawn with the platform's fonts. The tests check the
// geometry against the renderer's own measurements, so they hold for any
// face the machine has.
class FormulaLineTest : public ::testing::Test {
protected:
    FontSystem fonts;
    GlyphAlphabet glyphs{fonts};
    MarkupRenderer markup{fonts, glyphs};
    FormulaRenderer renderer{markup};
    Bitmap screen{240, 120};
    int cursor = 0;

    FormulaLine& line() { return renderer.line(); }

    void draw(std::u16string_view code) {
        Rect unused;
        renderer.draw_formula_line(0, screen, code, unused, kWhite, &cursor);
    }
    // Taps at x and draws; returns the cursor the hit test chose.
    int tap(std::u16string_view code, int x) {
        line().tap_x = x;
        draw(code);
        return cursor;
    }
    int cell_width(std::u16string_view markup_text) {
        markup.set_markup_context(8, 16, 400, 0.75);
        return std::max(measure_markup(markup_text, markup.markup_context(), markup), kMinTokenCell);
    }
    bool area_is_blank() {
        const Rect& a = line().area;
        for (int y = a.top; y < a.bottom; ++y)
            for (int x = a.left; x < a.right; ++x)
                if (screen.pixel(x, y) != kWhite) return false;
        return true;
    }
};

}  // namespace

TEST_F(FormulaLineTest, EmptyTextDrawsNothingAndKeepsTheCaretAtTheRightEdge) {
    line().scroll_marks = true;
    cursor = 3;
    fill_rect(screen, screen.bounds(), kBlack);
    line().tap_x = 100;
    draw(u"");
    EXPECT_TRUE(area_is_blank());
    EXPECT_EQ(line().caret, (Rect{223, 68, 225, 96}));
    EXPECT_EQ(cursor, 0);
    EXPECT_FALSE(line().scroll_marks);
    EXPECT_EQ(line().bracket_hint, u"");
}

TEST_F(FormulaLineTest, CellsRunLeftFromTheAreaEdgeAndAreAtLeastSixWide) {
    // 148 has neither a name nor a markup: an empty cell, still 6 wide.
    draw(u":D1:O148:O24:DG16");
    const std::vector<TokenCell>& cells = line().cells;
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].right, 225);
    EXPECT_EQ(cells[0].right - cells[0].left, cell_width(u":G16"));
    EXPECT_EQ(cells[1].right - cells[1].left, cell_width(u"sin"));
    EXPECT_EQ(cells[2].right - cells[2].left, kMinTokenCell);
    EXPECT_EQ(cells[3].right - cells[3].left, cell_width(u"1"));
    for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_EQ(cells[i].right, cells[i - 1].left);
    EXPECT_EQ(line().drawn_left, cells.back().left);
    EXPECT_FALSE(area_is_blank());
}

TEST_F(FormulaLineTest, TapPlacesTheCursorAtTheNearestBoundary) {
    const std::u16string code = u":D1:O1:D2:O3:D3";  // 1+2*3
    draw(code);
    const std::vector<TokenCell> cells = line().cells;
    ASSERT_EQ(cells.size(), 5u);
    const TokenCell& plus = cells[3];  // token 4 from the end
    const int middle = (plus.left + plus.right) / 2;
    struct Case {
        int x;
        int cursor;
    } cases[] = {
        {middle, 3},             // exactly on the middle: after the token
        {middle - 1, 4},         // left half: before it
        {plus.left, 4},
        {plus.right - 1, 3},
        {cells[0].right, 0},     // right of the last token
        {239, 0},
        {240, 0},                // taps up to the screen width still count
        {cells[4].left - 1, 5},  // left of the first token: before everything
    };
    for (const Case& c : cases) {
        cursor = 2;
        EXPECT_EQ(tap(code, c.x), c.cursor) << "x=" << c.x;
    }
    cursor = 2;
    EXPECT_EQ(tap(code, 241), 2);  // beyond the screen: no hit test
    EXPECT_FALSE(line().tap_x.has_value());
}

TEST_F(FormulaLineTest, CaretAndAnchorSitOnTheCursorBoundaries) {
    const std::u16string code = u":D1:O1:D2";
    line().anchor = 2;
    cursor = 1;
    draw(code);
    const std::vector<TokenCell>& cells = line().cells;
    EXPECT_EQ(line().caret, (Rect{cells[0].left - 2, 68, cells[0].left, 96}));
    EXPECT_EQ(line().anchor_x, cells[1].left);
    cursor = 3;  // before the first token
    draw(code);
    EXPECT_EQ(line().caret.right, line().drawn_left);
    line().reset_caret();
    EXPECT_EQ(line().caret, (Rect{223, 68, 225, 96}));
}

TEST_F(FormulaLineTest, MergedRootExponentIsOneCellForTheHitTest) {
    const std::u16string code = u":D8:O12:D3";
    draw(code);
    ASSERT_EQ(line().cells.size(), 2u);
    const TokenCell& root = line().cells[0];
    EXPECT_EQ(root.covers, 2);
    EXPECT_EQ(tap(code, root.left), 2);  // before the operator 12
    EXPECT_EQ(tap(code, root.right - 1), 0);
}

TEST_F(FormulaLineTest, ScrollOffsetHidesTheLastTokensAndShowsTheMarks) {
    const std::u16string code = u":D1:O1:D2:O1:D3:O1:D4";
    line().scroll_offset = 3;
    draw(code);
    ASSERT_EQ(line().cells.size(), 4u);
    EXPECT_EQ(line().cells[0].token, 4);
    EXPECT_EQ(line().cells[0].right, 225);
    EXPECT_TRUE(line().scroll_marks);
    // A tap right of the drawn cells keeps the hidden tokens right of the cursor.
    EXPECT_EQ(tap(code, 224), 3);
    // Back to the end step by step, not below 0.
    EXPECT_TRUE(line().scroll_back());
    EXPECT_TRUE(line().scroll_back());
    EXPECT_TRUE(line().scroll_back());
    EXPECT_FALSE(line().scroll_back());
    draw(code);
    EXPECT_FALSE(line().scroll_marks);  // everything fits again
    EXPECT_FALSE(line().scroll_forward());

    // Where marks are not shown (statistics input, base converse) they stay off.
    line().marks_allowed = false;
    line().scroll_offset = 2;
    draw(code);
    EXPECT_FALSE(line().scroll_marks);
}

TEST_F(FormulaLineTest, LongLineContinuesLeftOfTheArea) {
    std::u16string code;
    for (int i = 0; i < 40; ++i) code += u":O24";
    draw(code);
    EXPECT_LT(line().drawn_left, line().area.left);
    EXPECT_TRUE(line().continues_left());
    EXPECT_TRUE(line().scroll_marks);
    // The part left of the area is clipped: nothing reaches the screen there.
    fill_rect(screen, screen.bounds(), kBlack);
    line().left_mark = Rect{0, 100, 10, 120};
    draw(code);
    for (int y = 68; y < 96; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(screen.pixel(x, y), kBlack) << x << "," << y;
    EXPECT_TRUE(line().scroll_forward());
    EXPECT_EQ(line().scroll_offset, 1);
}

TEST_F(FormulaLineTest, RaisedPowerArrowKeepsItsHeadInsideTheLine) {
    // The raise lifts the arrow's cell above the line in both input-line
    // fonts (by 4 pixels with the 20-pixel font of pad layout 0); every ink
    // pixel of the arrow must still reach the screen.
    const Bitmap& strip = glyphs.strip_bitmap(GlyphStrip::Large);
    const Rect c = glyphs.cell(GlyphStrip::Large, 69);
    int arrow_ink = 0;
    for (int y = c.top; y < c.bottom; ++y)
        for (int x = c.left; x < c.right; ++x) arrow_ink += strip.pixel(x, y) != kWhite;
    ASSERT_GT(arrow_ink, 4);
    for (int pad : {0, 1}) {
        line().font = input_line_font(pad, false);
        fill_rect(screen, screen.bounds(), kWhite);
        draw(u":O15");  // the power operator alone: a raised arrow
        int shown = 0;
        const Rect& a = line().area;
        for (int y = a.top; y < a.bottom; ++y)
            for (int x = a.left; x < a.right; ++x) shown += screen.pixel(x, y) != kWhite;
        EXPECT_EQ(shown, arrow_ink) << "pad layout " << pad;
    }
}

TEST_F(FormulaLineTest, LinesKeepTheirOwnInkWhateverWasDrawnBefore) {
    // A key label drawn white on a dark face must not make the next input
    // line white on white; the renderer's colour is given back afterwards.
    const auto ink_colours = [&](const Bitmap& b, const Rect& a) {
        std::set<Rgb> seen;
        for (int y = a.top; y < a.bottom; ++y)
            for (int x = a.left; x < a.right; ++x)
                if (b.pixel(x, y) != kWhite) seen.insert(b.pixel(x, y));
        return seen;
    };
    markup.set_text_colour(kWhite);
    draw(u":D2:O15:D3:O1:DG16");  // text, a raised arrow and a glyph
    EXPECT_TRUE(ink_colours(screen, line().area).count(kBlack));
    EXPECT_EQ(markup.text_colour(), kWhite);

    renderer.set_ink(rgb(0, 0, 160));
    Bitmap cell(60, 20);
    Rect r{0, 0, 60, 20};
    renderer.draw_formula_line(5, cell, u":DG16:O1:D1", r, kWhite);
    const std::set<Rgb> seen = ink_colours(cell, Rect{0, 0, 60, 20});
    EXPECT_TRUE(seen.count(rgb(0, 0, 160)));
    for (Rgb c : seen) EXPECT_LE(red_of(c), blue_of(c)) << "only the ink and its blends";
}

TEST_F(FormulaLineTest, BracketHintCountsTheWholeTextEvenWhenScrolled) {
    line().scroll_offset = 2;
    draw(u":O24:O36:D1:O37:O37");
    EXPECT_EQ(line().brackets, (BracketCounters{-1, 0}));
    EXPECT_EQ(line().bracket_hint, u")");
    line().scroll_offset = 0;
    draw(u":O24:O36:O38:D1");
    EXPECT_EQ(line().bracket_hint, u"({");
}

TEST_F(FormulaLineTest, WidthKindReportsTheWidthAndFillsTheRest) {
    Rect rect{20, 10, 220, 30};
    fill_rect(screen, screen.bounds(), kBlack);
    FormulaLineResult r = renderer.draw_formula_line(5, screen, u":D1:O1:D2", rect, kWhite);
    markup.set_markup_context(5, 10, 400, 0.75);
    int expected = 0;
    for (std::u16string_view m : {u"1", u"+", u"2"})
        expected += std::max(measure_markup(m, markup.markup_context(), markup), kMinTokenCell);
    EXPECT_EQ(r.width, expected);
    EXPECT_EQ(rect, (Rect{0, 10, expected, 30}));
    EXPECT_EQ(screen.pixel(219, 20), kWhite);  // filled with the colour
    EXPECT_EQ(screen.pixel(19, 20), kBlack);   // nothing outside rect
}

TEST_F(FormulaLineTest, ListKindReportsOverflow) {
    Rect rect{0, 0, 60, 20};
    EXPECT_FALSE(renderer.draw_formula_line(6, screen, u":D1", rect, kWhite).overflow);
    EXPECT_TRUE(renderer.draw_formula_line(6, screen, u":D1:D2", rect, kWhite, nullptr, 1).overflow);
    std::u16string wide;
    for (int i = 0; i < 20; ++i) wide += u":O24";
    EXPECT_TRUE(renderer.draw_formula_line(6, screen, wide, rect, kWhite).overflow);
}

}  // namespace zx

namespace zx {

TEST_F(FormulaLineTest, DamagedTextsDrawWithoutHarm) {
    // Texts a damaged state file or list could hold.
    const std::u16string texts[] = {
        u":", u"::", u":O", u":O99999999999", u":Oabc:O36", u"abc", u"abc:D1",
        u":H-99999999:G16", u":G-5:G73:G", u":B:B:b:b:N", u":T:H:Z:N", u":D1:O12",
        u":O12:D3", u":O36:O44:O37", u":A99999999", u":F-3:C-1", u":O44:D1:O37",
    };
    Rect rect{0, 0, 240, 120};
    for (const std::u16string& t : texts) {
        cursor = 1000;
        line().tap_x = 50;
        draw(t);
        EXPECT_GE(cursor, 0);
        renderer.draw_formula_line(5, screen, t, rect, kWhite);
        rect = Rect{0, 0, 240, 120};
        renderer.draw_formula_line(6, screen, t, rect, kWhite, nullptr, 7);
        markup.draw_markup(screen, t, Rect{0, 0, 240, 30}, kTextCentre | kTextVCentre);
    }
    // A list rectangle larger than the strip is drawn whole.
    Bitmap wide(400, 80);
    fill_rect(wide, wide.bounds(), kBlack);
    Rect big{0, 0, 400, 80};
    renderer.draw_formula_line(6, wide, u":D1", big, kWhite);
    EXPECT_EQ(wide.pixel(5, 75), kWhite);
}

}  // namespace zx
