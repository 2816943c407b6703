/*
 * Tests the table's editing operations on a state in memory: each test lays out a grid, sets the
 * selection, calls operations and reads the cells back. Row and column 0 hold the titles, data
 * starts at 1, and the line after the last data line is the "new" line, so a 2 by 3 grid spans
 * (0,0) to (3,4). Many operations work on the current row and column, so the selection has to be
 * set before the call. Functions are numbered from 1, but their store is indexed from 0.
 */
#include <gtest/gtest.h>

#include "numeric/value.h"
#include "table/table_command.h"
#include "table/table_eval.h"
#include "table/table_print.h"
#include "tests/table/table_fixture.h"

namespace zx::test {
namespace {

using TableModel = TableTest;

TEST_F(TableModel, DefaultLabelsOfAGrid) {
    grid(2, 3);
    const char* expected[4][5] = {{"Table", "col0", "col1", "col2", "new"},
                                  {"row0", "", "", "", ""},
                                  {"row1", "", "", "", ""},
                                  {"new", "", "", "", ""}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 5; ++k) EXPECT_EQ(cell(i, k), expected[i][k]) << i << "," << k;
    EXPECT_EQ(cell(4, 0), "");  // outside the grid
    EXPECT_EQ(cell(-1, 0), "");
    t.set_cell(9, 9, u"x");  // nothing outside the grid
    EXPECT_EQ(t.slot(9, 9), -1);
}

// Texts have a fixed capacity: 80 characters end as 49 in a cell, and 250 end as 199 in a
// function.
TEST_F(TableModel, TextsAreCutToTheirSlots) {
    grid(1, 1);
    t.set_cell(1, 1, std::u16string(80, u'7'));
    EXPECT_EQ(t.cell(1, 1).size(), 49u);
    calc.code.text = std::u16string(250, u'x');
    add_function(calc, t);
    EXPECT_EQ(t.functions[0].size(), 199u);
}

// The title and "new" lines count too: 12 by 12 data cells take 14 * 14 = 196 cells, and one more
// row or column would make 15 * 14 = 210. A refused call leaves the size as it was.
TEST_F(TableModel, TheGridStaysBelowTwoHundredCells) {
    grid(12, 12);
    EXPECT_FALSE(grid_fits(13, 12));
    select(13, 0);
    EXPECT_EQ(add_new_line(calc, t), 0);
    EXPECT_EQ(hint(), "Stack overflow");
    EXPECT_EQ(t.rows, 12);
    select(0, 1);
    EXPECT_EQ(insert_line(calc, t), 0);
    EXPECT_EQ(t.cols, 12);
}

TEST_F(TableModel, NewCellsAddARowEverywhereAndAColumnOnlyInThePlainTable) {
    struct Case {
        TableKind kind;
        int rows_after_row, cols_after_col;
    };
    for (const Case& c : {Case{TableKind::Plain, 3, 3}, Case{TableKind::Statistic, 3, 2}, Case{TableKind::BuyList, 3, 2}}) {
        t = TableState{};
        t.kind = c.kind;
        grid(2, 2);
        // With two columns, column 3 of the title row is the "new" column. The statistic table and
        // the buy list keep their two columns when it is used.
        select(0, 3);
        add_new_line(calc, t);
        EXPECT_EQ(t.cols, c.cols_after_col) << static_cast<int>(c.kind);
        select(3, 0);
        EXPECT_EQ(add_new_line(calc, t), 1);
        EXPECT_EQ(t.rows, c.rows_after_row);
        EXPECT_EQ(t.current_col, 1);
    }
    // In the plain table the new row is selected, in the buy list the row
    // before the total.
    t = TableState{};
    grid(2, 2);
    select(3, 0);
    add_new_line(calc, t);
    EXPECT_EQ(t.current_row, 3);
    EXPECT_EQ(cell(3, 0), "row2");
    EXPECT_EQ(cell(4, 0), "new");
}

TEST_F(TableModel, DeletingKeepsTitlesAndTheLastLineLeavesTheOtherDimension) {
    grid(1, 5);
    row(0, {u"T", u"a", u"b", u"c", u"d", u"e"});
    row(1, {u"only", u"1", u"2", u"3", u"4", u"5"});
    // A table keeps at least one row, so deleting the only one empties its data and resets its
    // title, while the five columns and their titles stay.
    select(1, 0);
    EXPECT_EQ(delete_line(calc, t), 1);
    EXPECT_EQ(t.rows, 1);
    EXPECT_EQ(t.cols, 5);
    EXPECT_EQ(cell(0, 5), "e");
    EXPECT_EQ(cell(1, 0), "row0");
    EXPECT_EQ(cell(1, 3), "");

    grid(3, 3);
    row(0, {u"T", u"a", u"b", u"c"});
    row(2, {u"x", u"1", u"2", u"3"});
    // The later columns move left with their titles: b goes from column 2 to 1, the 2 below it
    // likewise, and the "new" line follows to column 3.
    select(0, 1);
    EXPECT_EQ(delete_line(calc, t), 1);
    EXPECT_EQ(t.cols, 2);
    EXPECT_EQ(cell(0, 1), "b");
    EXPECT_EQ(cell(2, 1), "2");
    EXPECT_EQ(cell(0, 3), "new");
    select(1, 0);
    delete_line(calc, t);
    EXPECT_EQ(cell(1, 0), "x");  // the rows after it moved up, titles with them
}

TEST_F(TableModel, InsertingCopiesTheDataAndResetsTheTitles) {
    grid(2, 2);
    row(0, {u"T", u"a", u"b"});
    row(1, {u"x", u"1", u"2"});
    row(2, {u"y", u"3", u"4"});
    // The inserted column is a copy of the selected one: row 1 becomes 1, 1, 2 and row 2 becomes
    // 3, 3, 4. That is why column 1 still holds 1 and 3 after the row insertion below. A deletion
    // moves the titles along, but an insertion gives them their default names again.
    select(0, 1);
    EXPECT_EQ(insert_line(calc, t), 1);
    EXPECT_EQ(t.cols, 3);
    EXPECT_EQ(cell(1, 2), "1");
    EXPECT_EQ(cell(2, 3), "4");
    EXPECT_EQ(cell(0, 1), "col0");
    EXPECT_EQ(cell(1, 0), "row0");
    select(1, 0);
    EXPECT_EQ(insert_line(calc, t), 1);
    EXPECT_EQ(t.rows, 3);
    EXPECT_EQ(cell(2, 1), "1");
    EXPECT_EQ(cell(3, 1), "3");
    select(1, 1);  // a data cell: nothing
    EXPECT_EQ(insert_line(calc, t), 0);
    select(0, 0);
    EXPECT_EQ(insert_line(calc, t), 0);
    EXPECT_EQ(delete_line(calc, t), 0);
}

// The cell and the engine's text line each lose one character, independently of each other. No
// line is removed, because the selection is not on a title.
TEST_F(TableModel, DeleteOnADataCellRemovesTheLastCharacter) {
    grid(1, 1);
    t.set_cell(1, 1, u"123");
    calc.engine.text_line = u"45";
    select(1, 1);
    delete_line(calc, t);
    EXPECT_EQ(cell(1, 1), "12");
    EXPECT_EQ(utf8_from_utf16(calc.engine.text_line), "4");
}

TEST_F(TableModel, PasteCopiesCellsRowsAndColumns) {
    grid(2, 2);
    row(1, {u"x", u"1", u"2"});
    select(1, 1);
    // The selection decides what is marked: a data cell, a whole row from its title, or a whole
    // column from its title. The mark outlives a refused paste, so the next paste still has the 1
    // to copy.
    copy_mark(t);
    select(0, 2);
    EXPECT_EQ(paste_mark(t), 0);  // a data cell onto a title does nothing
    select(2, 2);
    EXPECT_EQ(paste_mark(t), 1);
    EXPECT_EQ(cell(2, 2), "1");
    select(1, 0);
    copy_mark(t);
    select(2, 0);
    EXPECT_EQ(paste_mark(t), 1);
    EXPECT_EQ(cell(2, 0), "x");
    EXPECT_EQ(cell(2, 2), "2");
    select(0, 1);
    copy_mark(t);
    select(0, 2);
    EXPECT_EQ(paste_mark(t), 1);
    EXPECT_EQ(cell(0, 2), "col0");
    EXPECT_EQ(cell(3, 0), "new");
}

TEST_F(TableModel, TheStatisticTitleRowIsProtected) {
    t.kind = TableKind::Statistic;
    grid(2, 2);
    row(0, {u"T", u"x", u"y"});
    select(0, 1);
    EXPECT_EQ(delete_line(calc, t), 0);
    EXPECT_EQ(insert_line(calc, t), 0);
    EXPECT_EQ(cell(0, 1), "x");
    select(1, 0);
    EXPECT_EQ(delete_line(calc, t), 1);
    EXPECT_EQ(t.rows, 1);
}

// Row 2 holds the total and the second placement sits on its title, so both have to move together.
// Growing to 4 rows takes them to row 4, the insertion to row 5, and the deletion back to row 4. A
// placement left behind would belong to an ordinary item row.
TEST_F(TableModel, TheBuyListKeepsItsTotalRowLast) {
    t.kind = TableKind::BuyList;
    grid(2, 4);
    row(1, {u"1", u"bread"});
    row(2, {u"", u"Total", u"", u"", u"9"});
    function("D(0,0)=(,F(1))");
    place(0, 3, 1);
    place(2, 0, 1);
    EXPECT_EQ(grow_table(calc, t, 4, 4), 1);
    EXPECT_EQ(cell(4, 1), "Total");
    EXPECT_EQ(cell(4, 4), "9");
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_EQ(t.placements[1].row, 4);
    select(4, 0);
    EXPECT_EQ(insert_line(calc, t), 1);  // asked after the total: goes before it
    EXPECT_EQ(t.rows, 5);
    EXPECT_EQ(cell(5, 1), "Total");
    EXPECT_EQ(cell(4, 1), "");
    EXPECT_EQ(t.placements[1].row, 5);
    select(1, 0);
    EXPECT_EQ(delete_line(calc, t), 1);
    EXPECT_EQ(t.placements[1].row, 4);
    EXPECT_EQ(cell(4, 1), "Total");
}

// Mode and kind decide together: in CalculData a buy list takes text in its titles, while a plain
// table refuses it. The "new" row's title takes no text in any of these cases.
TEST_F(TableModel, WhichCellsTakeTypedInput) {
    grid(2, 2);
    struct Case {
        TableMode mode;
        TableKind kind;
        bool data, title, corner, fresh;
    };
    const Case cases[] = {
        {TableMode::CalculData, TableKind::Plain, true, false, false, false},
        {TableMode::Statistic, TableKind::Statistic, true, false, false, false},
        {TableMode::CalculData, TableKind::BuyList, true, true, true, false},
        {TableMode::BuyList, TableKind::BuyList, true, true, true, false},
        {TableMode::CalculDesign, TableKind::Plain, false, false, false, false},
        {TableMode::TitleDesign, TableKind::Plain, false, true, true, false},
    };
    for (const Case& c : cases) {
        t.mode = c.mode;
        t.kind = c.kind;
        const int m = static_cast<int>(c.mode);
        select(1, 1);
        EXPECT_EQ(cell_accepts_input(t), c.data) << m;
        select(0, 2);
        EXPECT_EQ(cell_accepts_input(t), c.title) << m;
        select(0, 0);
        EXPECT_EQ(cell_accepts_input(t), c.corner) << m;
        select(3, 0);
        EXPECT_EQ(cell_accepts_input(t), c.fresh) << m;
    }
}

TEST_F(TableModel, TypingClearingAndTheTextLine) {
    grid(2, 2);
    select(1, 1);
    append_to_cell(t, u"1");
    append_to_cell(t, u"2");
    EXPECT_EQ(cell(1, 1), "12");
    calc.engine.text_line = u"5";
    // Storing replaces the cell's text instead of adding to it, so 12 becomes 5 and not 125.
    store_text_line(calc, t);
    EXPECT_EQ(cell(1, 1), "5");
    calc.code.text = u":D5";
    clear_cell(calc, t);
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_TRUE(calc.code.text.empty());
    EXPECT_TRUE(calc.engine.text_line.empty());
    select(0, 1);  // a title in mode 0 takes nothing
    append_to_cell(t, u"x");
    EXPECT_EQ(cell(0, 1), "col0");

    // Selecting loads the text line with "Calcul input data", also in the buy list.
    t.kind = TableKind::BuyList;
    t.mode = TableMode::BuyList;
    t.input_mode = InputMode::Calcul;
    t.set_cell(0, 1, u"item");
    select(0, 1);
    load_text_line_for_selection(calc, t);
    EXPECT_EQ(utf8_from_utf16(calc.engine.text_line), "item");
}

TEST_F(TableModel, SelectingAndScrolling) {
    grid(3, 2);
    t.set_cell(3, 2, u"42");
    t.input_mode = InputMode::Calcul;
    select_cell(calc, t, 9, 9);  // beyond the grid: the last data cell
    EXPECT_EQ(t.current_row, 3);
    EXPECT_EQ(t.current_col, 2);
    EXPECT_EQ(utf8_from_utf16(calc.engine.text_line), "42");
    select_cell(calc, t, 4, 0);  // the "new" row stays selectable
    EXPECT_EQ(t.current_row, 4);
    t.input_mode = InputMode::Direct;
    select_cell(calc, t, 1, 1);
    EXPECT_TRUE(calc.engine.text_line.empty());
    // The arguments are steps, and the result is held between 0 and the number of data lines: 5
    // rows down stops at 3, one column left stays at 0. The second call goes from row 3 back to 2
    // and stops at column 2.
    scroll_table(t, 5, -1);
    EXPECT_EQ(t.first_visible_row, 3);
    EXPECT_EQ(t.first_visible_col, 0);
    scroll_table(t, -1, 9);
    EXPECT_EQ(t.first_visible_row, 2);
    EXPECT_EQ(t.first_visible_col, 2);
}

// Entering title design ends function editing and switches input off. The title button returns its
// new state and moves the input mode from Calcul to Direct, then back when pressed again.
TEST_F(TableModel, ModesAndTheBuyListsTitleButton) {
    t.function_editing = true;
    set_table_mode(t, TableMode::TitleDesign);
    EXPECT_TRUE(t.title_design);
    EXPECT_FALSE(t.function_editing);
    EXPECT_EQ(t.input_mode, InputMode::None);
    set_table_mode(t, TableMode::CalculData);
    EXPECT_FALSE(t.title_design);

    t.input_mode = InputMode::Calcul;
    EXPECT_TRUE(toggle_buy_list_titles(t));
    EXPECT_EQ(t.input_mode, InputMode::Direct);
    EXPECT_FALSE(toggle_buy_list_titles(t));
    EXPECT_EQ(t.input_mode, InputMode::Calcul);
}

TEST_F(TableModel, AMatrixFillsTheTable) {
    Value m{};
    m.rows = 2;
    m.cols = 3;
    // The elements lie row by row, so data[5] = 5.5 lands in row 2, column 3.
    for (int k = 0; k < 6; ++k) m.data[k] = k + 0.5;
    select(1, 1);
    EXPECT_EQ(fill_from_matrix(calc, t, m), 1);
    EXPECT_EQ(t.rows, 2);
    EXPECT_EQ(t.cols, 3);
    EXPECT_EQ(cell(1, 1), "0.5");
    EXPECT_EQ(cell(2, 3), "5.5");
    EXPECT_EQ(cell(0, 2), "col1");
    EXPECT_EQ(t.current_row, 0);
    // A table for 30 by 3 would need 32 * 5 = 160 cells, still below two hundred, so this case is
    // about the matrix's own size.
    m.rows = 30;  // no such matrix: refused
    EXPECT_EQ(fill_from_matrix(calc, t, m), 0);
    EXPECT_EQ(t.rows, 2);
}

TEST_F(TableModel, TheFunctionStore) {
    grid(2, 2);
    // Each call expects success, so the loop uses up the slots and the next add has to fail
    // without changing the count.
    for (int k = 0; k < kTableFunctionSlots; ++k) function("D(0,0)=(,F(1))");
    calc.code.text = u":D1";
    EXPECT_EQ(add_function(calc, t), 0);
    EXPECT_EQ(t.function_count, 20);

    // Function 3 lies at index 2. Editing loads its text into the code; fixing writes the changed
    // text back and places the function at the current cell, both in one call.
    EXPECT_EQ(edit_function(calc, t, 3), 1);
    EXPECT_TRUE(t.function_editing);
    EXPECT_EQ(calc.code.text, t.functions[2]);
    calc.code.text = table_code("D(1,1)=(,F(2))");
    select(0, 1);
    EXPECT_EQ(fix_function(calc, t), 1);
    EXPECT_EQ(t.placement_count, 1);
    EXPECT_EQ(t.functions[2], table_code("D(1,1)=(,F(2))"));
    EXPECT_TRUE(placed_here(t, 3));
    EXPECT_FALSE(placed_here(t, 2));
    mark_placed_here(t);
    EXPECT_TRUE(t.placed_here_marks[2]);
    EXPECT_TRUE(has_placement(t, 0, 1));

    select(1, 1);  // not a title cell: free does nothing
    EXPECT_EQ(free_function(t), 0);
    select(0, 1);
    EXPECT_EQ(free_function(t), 1);
    EXPECT_EQ(t.placement_count, 0);

    // Fixing is refused without a selected function, and also when the placement slots are used
    // up. Changing a function only rewrites its stored text, so it still works with the slots
    // full.
    t.selected_function = 0;
    EXPECT_EQ(fix_function(calc, t), 0);
    t.selected_function = 2;
    t.placement_count = kPlacementSlots;
    EXPECT_EQ(fix_function(calc, t), 0);
    calc.code.text = u":D7";
    EXPECT_EQ(change_function(calc, t), 1);
    EXPECT_EQ(utf8_from_utf16(t.functions[1]), ":D7");
    EXPECT_TRUE(calc.code.text.empty());
}

TEST_F(TableModel, PrintLines) {
    t.kind = TableKind::BuyList;
    t.mode = TableMode::BuyList;
    grid(2, 3);
    t.set_cell(1, 2, u"ÄÖ 5");
    function("D(0,0)=(,F(1))");
    place(0, 3, 1);
    select(1, 2);
    // Kind and mode print as numbers and functions as their stored tokens. A function number
    // beyond the count prints nothing after the colon.
    EXPECT_EQ(print_table(t), "table: rows=2 cols=3 kind=5 mode=4 functions=1 placements=1 selected=1,2");
    EXPECT_EQ(print_cell(t, 1, 2), "cell 1 2: ÄÖ 5");
    EXPECT_EQ(print_cell(t, 0, 0), "cell 0 0: Table");
    EXPECT_EQ(print_function(t, 1), "function 1: :O107:O36:D0:O41:D0:O37:O5:O36:O41:O110:O36:D1:O37:O37");
    EXPECT_EQ(print_function(t, 2), "function 2: ");
}

TEST_F(TableModel, CommandsBuildAFunctionFromItsTemplates) {
    grid(3, 3);
    row(1, {u"a", u"2", u"3"});
    // "Cell Function", then the product typed into its F brackets.
    ASSERT_EQ(table_command(calc, t, 41), 1);
    EXPECT_TRUE(t.function_editing);
    EXPECT_EQ(hint(), "(row,col)");
    EXPECT_EQ(calc.code.text, table_code("D(r,c)=(,F())"));
    calc.code.text = table_code("D(r,c)=(,F(D(r,0)*D(r,1)))");
    EXPECT_EQ(table_command(calc, t, 9), 1);  // add
    EXPECT_EQ(t.function_count, 1);
    EXPECT_EQ(table_command(calc, t, 9), 0);  // no longer editing
    ASSERT_EQ(table_command(calc, t, 43), 1);
    EXPECT_EQ(calc.code.text, table_code("R(,,)"));
    calc.code.text = table_code("R(0,rMax,1)");
    table_command(calc, t, 9);
    // Only the second function is placed, in the title of column 3. The 6 is the first function's
    // product 2 * 3, so running the second has to run the first. Indexes inside D count data cells
    // from 0, so D(r,0) is column 1.
    select(0, 3);
    EXPECT_EQ(table_command(calc, t, 35, 2), 1);  // edit function 2 and place it here
    EXPECT_EQ(table_command(calc, t, 28), 1);
    EXPECT_EQ(table_command(calc, t, 39), 1);
    EXPECT_EQ(cell(1, 3), "6");
    EXPECT_EQ(table_command(calc, t, 45), 1);
    EXPECT_EQ(table_command(calc, t, 51), 1);  // cancel
    EXPECT_TRUE(calc.code.text.empty());
    EXPECT_FALSE(t.function_editing);
    EXPECT_EQ(table_command(calc, t, 30), 1);
    EXPECT_EQ(t.input_mode, InputMode::Calcul);
    EXPECT_EQ(table_command(calc, t, 99), 0);
}

// A direction without lines is raised to one line with default titles, and what is already there
// stays: the name in the corner, a title, or the three columns of a table that lacks only rows.
TEST_F(TableModel, AnEmptyTableShowsAsOneRowAndOneColumn) {
    normalize_empty_table(t);  // never set up at all
    EXPECT_EQ(cell(0, 0), "Table");
    t = TableState{};
    set_default_grid(t, 0, 0);
    t.set_cell(0, 0, u"fresh");  // the loaded file's name
    normalize_empty_table(t);
    EXPECT_EQ(t.rows, 1);
    EXPECT_EQ(t.cols, 1);
    EXPECT_EQ(cell(0, 0), "fresh");
    EXPECT_EQ(cell(0, 1), "col0");
    EXPECT_EQ(cell(2, 0), "new");
    t = TableState{};
    t.rows = 0;
    t.cols = 3;
    set_default_grid(t, 0, 3);
    t.set_cell(0, 2, u"kept");
    normalize_empty_table(t);
    EXPECT_EQ(t.rows, 1);
    EXPECT_EQ(t.cols, 3);
    EXPECT_EQ(cell(0, 2), "kept");
}

}  // namespace
}  // namespace zx::test
