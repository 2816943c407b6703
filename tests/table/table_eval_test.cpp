/*
 * Runs the calculator's table formulas on small grids and checks the cells, return values, hints
 * and message boxes that result. A test fills the grid, adds functions, places them on cells by
 * number counted from 1, and then calculates the selected cell, the row function or the whole
 * table. Two ways of counting meet here: table cells have their titles in row 0 and column 0,
 * while D(r,c) counts data from 0, so D(0,2) is table cell (1, 3). A placement at table cell (i,
 * k) gives its function r = i - 1 and c = k - 1.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "table/table_eval.h"
#include "tests/table/table_fixture.h"

namespace zx::test {
namespace {

// The sum test calls block() again for each case, after it has replaced the table.
class TableEval : public TableTest {
protected:
    // A 3 x 3 block of data (cell (i, k) holds 10 i + k) with a fourth row
    // and column for results.
    void block() {
        grid(4, 4);
        for (int i = 1; i <= 3; ++i)
            for (int k = 1; k <= 3; ++k) t.set_cell(i, k, ascii_to_u16(std::to_string(10 * i + k)));
    }
};

// Function 2 sits on the title row and runs function 1 for the data rows. There c is 2, from the
// placement's column 3, so the products land in column 3: 4 * 0.5 gives "2" in row 2.
TEST_F(TableEval, RowFunctionWritesEachRowsProduct) {
    grid(3, 3);
    row(1, {u"a", u"2", u"3"});
    row(2, {u"b", u"4", u"0.5"});
    row(3, {u"c", u"-1", u"7"});
    function("D(r,c)=(,F(D(r,0)*D(r,1)))");
    function("R(0,rMax,1)");
    place(0, 3, 2);
    select(0, 3);
    EXPECT_EQ(calculate_row(calc, t), 1);
    EXPECT_EQ(cell(1, 3), "6");
    EXPECT_EQ(cell(2, 3), "2");
    EXPECT_EQ(cell(3, 3), "-7");
    EXPECT_EQ(t.current_row, 0);
    EXPECT_EQ(t.current_col, 3);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(calc.code.text.empty());

    // The cells are decimal whatever data mode the calculator is in.
    calc.core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Hex);
    t.set_cell(1, 1, u"12");
    calculate_row(calc, t);
    EXPECT_EQ(cell(1, 3), "36");
    EXPECT_EQ(calc.core.data_mode(), DataMode::Hex);
}

// Placements run in the order they were made. The second one has r = -1, so its target D(r,c) is
// table row 0. The value written before it stays, and the one after it, which would put 5 into
// cell (2, 1), does not run.
TEST_F(TableEval, TargetOnTheTitleRowStopsTheWholeCalculation) {
    grid(2, 3);
    row(1, {u"a", u"2", u"3"});
    function("D(r,c)=(,F(D(r,0)*D(r,1)))");
    function("D(1,0)=(,F(5))");
    place(1, 3, 1);  // writes (1, 3) first
    place(0, 3, 1);  // the title row: stops
    place(1, 1, 2);  // never reached
    EXPECT_EQ(calculate_all(calc, t), 0);
    EXPECT_EQ(last_box(), "Error | Overwrite on title line.");
    EXPECT_EQ(cell(1, 3), "6");
    EXPECT_EQ(cell(0, 3), "col2");
    EXPECT_EQ(cell(2, 1), "");
}

// The placement has r = 0, so the target is D(-5,0), table row -4. It must be refused before
// anything is stored, which is why all the cells are compared with a copy.
TEST_F(TableEval, ARowRelativeTargetAboveTheGridIsATitleLineError) {
    grid(3, 2);
    function("D(r-5,0)=(,F(1))");
    place(1, 1, 1);
    const auto before = t.cells;
    EXPECT_EQ(calculate_all(calc, t), 0);
    EXPECT_EQ(last_box(), "Error | Overwrite on title line.");
    EXPECT_EQ(t.cells, before);
}

// One function, where it is placed, and the cells and hint it must leave. An expected "999" marks
// a cell that must not be touched.
struct SumCase {
    const char* name;
    const char* function;
    int row, col;  // placement
    std::vector<std::tuple<int, int, const char*>> expected;
    const char* hint;
};

// With cell (i, k) holding 10 i + k, row 2 sums to 21 + 22 + 23 = 66 and the whole block to 36 +
// 66 + 96 = 198. A sum needs a target that stays in step with the ranges. In "column-relative,
// columns only" the placement at (2, 4) just keeps the last step, D(1,2) = 23, and the hint
// reports an input error. The last case also ends at 23 but without a hint: r(1,1) only repeats
// the placement's own row, so a column range alone is left.
TEST_F(TableEval, SumsGoWhereTheTargetAndRangesSay) {
    const std::vector<SumCase> cases = {
        {"fixed target: one total over the block", "D(3,3)=(r(0,2),c(0,2),F(SD(r,c)))", 4, 1, {{4, 4, "198"}}, ""},
        {"row-relative: one sum per row", "D(r,3)=(r(0,2),c(0,2),F(SD(r,c)))", 4, 1,
         {{1, 4, "36"}, {2, 4, "66"}, {3, 4, "96"}, {4, 4, "999"}}, ""},
        {"column-relative: one sum per column", "D(3,c)=(r(0,2),c(0,2),F(SD(r,c)))", 1, 4,
         {{4, 1, "63"}, {4, 2, "66"}, {4, 3, "69"}, {4, 4, "999"}}, ""},
        {"row-relative, columns only: the row's sum", "D(r,3)=(c(0,2),F(SD(r,c)))", 2, 4, {{2, 4, "66"}}, ""},
        {"column-relative, rows only: the column's sum", "D(3,c)=(r(0,2),F(SD(r,c)))", 4, 2, {{4, 2, "66"}}, ""},
        {"column-relative, columns only: overwritten", "D(3,c)=(c(0,2),F(SD(r,c)))", 2, 4, {{4, 4, "23"}},
         "error by input"},
        {"row-relative, rows only: overwritten", "D(r,3)=(r(0,2),F(SD(r,c)))", 4, 2, {{4, 4, "32"}}, "error by input"},
        {"no sum: the last step stays", "D(3,3)=(r(0,2),c(0,2),F(D(r,c)))", 4, 1, {{4, 4, "33"}}, ""},
        {"a range equal to the placement's row is not given", "D(3,3)=(r(1,1),c(0,2),F(SD(r,c)))", 2, 4,
         {{4, 4, "23"}}, ""},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Table and hint start fresh, so a result or an error hint of the case before cannot pass
        // for this one's.
        t = TableState{};
        calc.core.hint_text.clear();
        block();
        t.set_cell(4, 4, u"999");  // the first step replaces what was there
        function(c.function);
        place(c.row, c.col, 1);
        // The single-cell calculation looks at the selected cell, so the selection has to match
        // the placement.
        select(c.row, c.col);
        EXPECT_EQ(calculate_cell(calc, t), 1);
        for (const auto& [r, k, text] : c.expected) EXPECT_EQ(cell(r, k), text) << r << "," << k;
        EXPECT_EQ(hint(), c.hint);
    }
}

TEST_F(TableEval, RunningTotalsKeepEveryDigit) {
    // Ten times 0.000001 is 0.00001; adding up rounded cell texts would stay 0.
    grid(10, 2);
    for (int i = 1; i <= 10; ++i) t.set_cell(i, 1, u"0.000001");
    // With five decimals, 0.000001 shows as 0, while the full sum 0.00001 just fits.
    calc.core.precision = 5;
    function("D(0,1)=(r(0,9),c(0,0),F(SD(r,c)))");
    place(3, 2, 1);
    EXPECT_EQ(calculate_all(calc, t), 1);
    EXPECT_EQ(cell(1, 2), "0.00001");
}

// Pasting the cell's text into the expression would give -3^2 = -9; as a number, -3 squared is 9.
// In the second row the first cell counts as 0 and 1e3 squared gives 1000000.
TEST_F(TableEval, ReferencedCellsEnterAsNumbers) {
    grid(3, 3);
    row(1, {u"r", u"milk", u"-3", u""});
    row(2, {u"r", u":O3:D9", u"1e3", u""});
    function("D(r,2)=(,F(D(r,0)+D(r,1)^2))");  // text reads 0; a negative value is squared whole
    place(1, 1, 1);
    place(2, 1, 1);
    EXPECT_EQ(calculate_all(calc, t), 1);
    EXPECT_EQ(cell(1, 3), "9");
    EXPECT_EQ(cell(2, 3), "1000000");  // the token-like text did not join the expression
    EXPECT_EQ(cell(1, 1), "milk");
}

// The first function is D(0,0)*12+D(0,0) = 3 * 12 + 3 = 39, the second D(0+1,0)+2.5 = 3 + 2.5 =
// 5.5. The digits are stored as separate key codes, so a number must be put together both in plain
// arithmetic and inside a reference's index.
TEST_F(TableEval, TypedDigitsAreJoinedLikeTheEqualsKeyJoinsThem) {
    grid(2, 2);
    row(1, {u"r", u"3", u""});
    row(2, {u"s", u"3", u""});
    // "12" and "1" typed key by key, in the expression and in a reference.
    t.functions[0] = table_code("D(0,1)=(,F(D(0,0)*") + u":D1:D2" + table_code("+D(0,") + u":D0" + table_code(")))");
    t.functions[1] = table_code("D(1,1)=(,F(D(") + u":D0:O1:D1" + table_code(",0)+") + u":D2:D.:D5" + table_code("))");
    // The functions were stored directly in the table, so the count has to be set by hand.
    t.function_count = 2;
    place(1, 1, 1);
    place(1, 1, 2);
    EXPECT_EQ(calculate_all(calc, t), 1);
    EXPECT_EQ(cell(1, 2), "39");
    EXPECT_EQ(cell(2, 2), "5.5");  // D(0+1,0) is table row 2, column 1: "3"
}

// Only D(0,0) = 4 and the constant 1 add to the result. Two references lie outside the grid, and
// D(1,0) is inside but empty.
TEST_F(TableEval, ReadsOutsideTheGridAreZero) {
    grid(2, 2);
    row(1, {u"r", u"4", u""});
    function("D(0,1)=(,F(D(50,50)+D(-7,1)+D(1,0)+D(0,0)+1))");
    place(2, 2, 1);
    EXPECT_EQ(calculate_all(calc, t), 1);
    EXPECT_EQ(cell(1, 2), "5");
}

// D(3,0) is table row 4, so a grid of two data rows grows to four, gets default row titles and
// keeps a "new" row after the last. With 12 rows in use, D(12,0) would need a thirteenth: the
// calculation returns 0 and leaves the size alone.
TEST_F(TableEval, GrowingTowardsATargetStopsWhereTheGridIsFull) {
    grid(2, 2);
    function("D(3,0)=(,F(7))");
    place(1, 1, 1);
    EXPECT_EQ(calculate_all(calc, t), 1);
    EXPECT_EQ(t.rows, 4);
    EXPECT_EQ(cell(4, 1), "7");
    EXPECT_EQ(cell(3, 0), "row2");
    EXPECT_EQ(cell(5, 0), "new");

    t = TableState{};
    grid(12, 12);
    function("D(12,0)=(,F(7))");
    function("D(0,0)=(,F(8))");
    place(1, 1, 1);
    place(1, 1, 2);
    EXPECT_EQ(calculate_all(calc, t), 0);
    EXPECT_EQ(hint(), "Stack overflow");
    EXPECT_EQ(t.rows, 12);
    EXPECT_EQ(cell(1, 1), "");  // the evaluation stopped before the second placement
}

// D(0,5) would need column 6. For these two kinds the attempt ends like a full grid, with the same
// hint, and the table keeps its two columns.
TEST_F(TableEval, TemplatesTakeNoNewColumnForATarget) {
    for (TableKind kind : {TableKind::Statistic, TableKind::BuyList}) {
        t = TableState{};
        calc.core.hint_text.clear();
        t.kind = kind;
        grid(3, 2);
        function("D(0,5)=(,F(1))");
        place(1, 1, 1);
        EXPECT_EQ(calculate_all(calc, t), 0);
        EXPECT_EQ(hint(), "Stack overflow");
        EXPECT_EQ(t.cols, 2);
    }
}

// Selecting (0, 3) finds only a row function, which is passed over, though the call still returns
// 1. At (1, 3) the product 2 * 5 is written. Function 3 would turn cell (1, 1) into 42, so the "2"
// there shows that placements elsewhere were left out.
TEST_F(TableEval, CellCalculateRunsOnlyTargetFunctionsAtTheSelectedCell) {
    grid(3, 3);
    row(1, {u"r", u"2", u"5"});
    function("D(r,c)=(,F(D(r,0)*D(r,1)))");
    function("R(0,rMax,1)");
    function("D(0,0)=(,F(42))");
    place(0, 3, 2);
    place(1, 3, 1);
    place(2, 2, 3);
    select(0, 3);
    EXPECT_EQ(calculate_cell(calc, t), 1);
    EXPECT_EQ(cell(1, 3), "");  // a row function is no target function
    select(1, 3);
    EXPECT_EQ(calculate_cell(calc, t), 1);
    EXPECT_EQ(cell(1, 3), "10");
    EXPECT_EQ(cell(1, 1), "2");  // (2, 2)'s placement did not run
}

// Deleting number 1 moves the later functions down by one, but placements keep their numbers. The
// placement of 1 now runs what was function 2, and the placement of 3 points past the two
// functions left. The current cell still ends at that last placement.
TEST_F(TableEval, DeletedFunctionsShiftAndStalePlacementsDoNothing) {
    grid(2, 2);
    function("D(0,0)=(,F(1))");
    function("D(0,0)=(,F(2))");
    function("D(0,0)=(,F(3))");
    place(1, 1, 1);
    place(2, 2, 3);
    t.selected_function = 1;
    EXPECT_EQ(delete_function(t), 1);
    EXPECT_EQ(t.function_count, 2);
    EXPECT_EQ(calculate_all(calc, t), 1);
    EXPECT_EQ(cell(1, 1), "2");  // old function 2 answers to number 1
    EXPECT_EQ(t.current_row, 2);
    EXPECT_EQ(t.current_col, 2);
}

// A row function may run a target function but not another row function. Function 2 placed on its
// own does reach function 3 and fills both rows. Function 3 placed straight on the title row has r
// = -1, so its target is the title row and the calculation fails.
TEST_F(TableEval, NestedRowFunctionsGoOneLevelOnly) {
    grid(2, 2);
    function("R(0,rMax,2)");
    function("R(0,rMax,3)");
    function("D(r,0)=(,F(9))");
    place(0, 1, 1);
    EXPECT_EQ(calculate_all(calc, t), 1);
    EXPECT_EQ(cell(1, 1), "");  // function 1 runs function 2, a row function: nothing
    place(0, 2, 2);
    EXPECT_EQ(calculate_all(calc, t), 1);
    EXPECT_EQ(cell(1, 1), "9");
    EXPECT_EQ(cell(2, 1), "9");
    place(0, 1, 3);  // directly on the title row
    EXPECT_EQ(calculate_all(calc, t), 0);
}

// Dividing by the empty-handed 0 sets the error code, yet the target cell still receives some
// text. Its wording is left open here.
TEST_F(TableEval, AFailedExpressionStillWritesAndReportsItsError) {
    grid(1, 2);
    row(1, {u"r", u"0", u""});
    function("D(0,1)=(,F(1/D(0,0)))");
    place(1, 1, 1);
    calculate_all(calc, t);
    EXPECT_NE(calc.core.error_code, 0);
    EXPECT_FALSE(t.cell(1, 2).empty());
}

// Blanks around a number and a missing fraction after the point are accepted, but trailing
// letters, an exponent without digits or a lone sign or point are not. A number too large for a
// double still counts and reads as infinity. The value is compared only for texts that are
// numbers.
TEST(CellNumber, OnlyWholeNumberTextsAreNumbers) {
    struct Case {
        const char16_t* text;
        bool number;
        double value;
    };
    const Case cases[] = {
        {u"12", true, 12},        {u" -1.5 ", true, -1.5}, {u"2.5e-3", true, 0.0025}, {u"+4", true, 4},
        {u"1e999", true, HUGE_VAL}, {u"", false, 0},       {u"milk", false, 0},      {u"12abc", false, 0},
        {u"1e", false, 0},        {u".", false, 0},        {u"-", false, 0},         {u"3.", true, 3},
    };
    for (const Case& c : cases) {
        double v = -1;
        EXPECT_EQ(cell_number(c.text, v), c.number) << utf8_from_utf16(c.text);
        if (c.number) {
            EXPECT_EQ(v, c.value) << utf8_from_utf16(c.text);
        }
    }
}

}  // namespace
}  // namespace zx::test
