// The table screens on a running shell: what the grid shows under the pen
// is what a tap there selects, and the grid's colours keep cells legible.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/calculator.h"
#include "resources/embedded_files.h"
#include "screens/table/table_draw.h"
#include "screens/table/table_record.h"
#include "shell/shell_impl.h"
#include "tests/support/fake_host.h"
#include "tests/support/inside_shell.h"
#include "tests/support/scratch_folder.h"

namespace zx {
namespace {

class TableScreenTest : public test::InsideShell<> {
protected:
    TableScreenTest() : InsideShell("zx_table_screen") {}
    void SetUp() override {
        InsideShell::SetUp();
        shell->enter_mode(ModeChoice::Table);
        shell->show_screen();
    }
    TableRecord& record() { return *shell->table; }
};

// Every shown cell, at every first visible row, is the one a tap at its
// centre selects (the "new" cells add a row or column at pen-up, so the
// taps go down only).
TEST_F(TableScreenTest, ATapSelectsTheCellDrawnUnderThePen) {
    TableState& t = record().table;
    ASSERT_TRUE(grow_table(*shell->calc, t, 9, 4));
    for (int first = 0; first <= t.rows; ++first) {
        t.first_visible_row = first;
        shell->show_screen();
        const GridLayout g = record().grid;
        ASSERT_GT(g.row_count, 1);
        for (int n = 0; n < g.row_count; ++n)
            for (int m = 0; m < g.col_count; ++m) {
                const int row = g.row_index[static_cast<size_t>(n)];
                const int col = g.col_index[static_cast<size_t>(m)];
                const Rect r = shown_cell_rect(record(), row, col);
                ASSERT_FALSE(r.empty());
                shell->pen_down((r.left + r.right) / 2, (r.top + r.bottom) / 2);
                EXPECT_EQ(t.current_row, row) << "first row " << first << ", drawn row " << n;
                EXPECT_EQ(t.current_col, col) << "first row " << first << ", drawn column " << m;
                shell->pen_move((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            }
        shell->pen_up(0, 319);
    }
}

// A data cell is drawn in the cell colour with dark text and white and black
// edges; the selected one is black; the grid's grey shows beyond the cells.
TEST_F(TableScreenTest, CellsHighlightAndGridAreDrawnInTheirColours) {
    TableState& t = record().table;
    tap(232, 20);  // a redraw with (1,1) selected after loading
    const Rect selected = shown_cell_rect(record(), t.current_row, t.current_col);
    const Rect other = shown_cell_rect(record(), 2, 2);
    ASSERT_FALSE(selected.empty());
    ASSERT_FALSE(other.empty());
    const Bitmap& w = shell->window;
    EXPECT_EQ(w.pixel(selected.left + 2, selected.bottom - 3), kBlack);
    EXPECT_EQ(w.pixel(other.right - 3, other.bottom - 3), rgb(230, 200, 200));
    EXPECT_EQ(w.pixel(other.left, other.top + 5), kWhite);
    EXPECT_EQ(w.pixel(other.right - 1, other.top + 5), kBlack);
    bool ink = false;
    for (int x = other.left + 3; x < other.right - 2; ++x)
        for (int y = other.top + 2; y < other.bottom - 2; ++y) {
            const Rgb c = w.pixel(x, y);
            if (red_of(c) < 100 && green_of(c) < 100 && blue_of(c) < 100) ink = true;
        }
    EXPECT_TRUE(ink) << "the cell's text is drawn dark on its colour";
    const GridLayout& g = record().grid;
    EXPECT_EQ(w.pixel(g.col_x[static_cast<size_t>(g.col_count)] + 2, 30), rgb(200, 200, 200));
}

}  // namespace
}  // namespace zx
