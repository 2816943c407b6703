/*
 * Saves tables to a temporary folder, loads them back and checks the file text, the restored state
 * and the file names. The text begins with a separator, then holds the row and column counts
 * including titles, the cells row by row, the function count and functions, and the placement
 * count with row, column and function number for each placement. Nothing but this order tells the
 * fields apart, so a reader must use up even the fields it does not keep. The later tests cover
 * damaged text, names that must be refused, and how a name selects the kind of table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/files.h"
#include "table/table_file.h"
#include "tests/platform/test_folder.h"
#include "tests/table/table_fixture.h"

namespace zx::test {
namespace {

// Gives a test its own folder beside the table fixture, and reads a saved file back as UTF-8 so it
// can be compared with a plain literal.
class TableFile : public TableTest {
protected:
    testing::TempFolder dir;
    std::string file_text(const std::string& name) {
        std::u16string text;
        EXPECT_TRUE(read_text_file(join_path(dir.path(), name), text, 100000)) << name;
        return utf8_from_utf16(text);
    }
};

// A grid of 2 x 3 data cells is written as 3;4 followed by twelve cells, empty ones included. The
// tail 1;0;3;1; is one placement, at row 0, column 3, of function 1. Saving also stores the
// completed file name in the table and clears its modified mark.
TEST_F(TableFile, WritesTheFieldsByteForByte) {
    grid(2, 3);
    row(1, {u"a", u"1", u"2", u"3"});
    function("D(0,0)=(,F(1))");
    place(0, 3, 1);
    ASSERT_TRUE(save_table_file(dir.path(), u"sheet", t));
    EXPECT_EQ(file_text("sheet.tbf"),
              ";3;4;Table;col0;col1;col2;a;1;2;3;row1;;;;1;:O107:O36:D0:O41:D0:O37:O5:O36:O41:O110:O36:D1:O37:O37;1;0;3;1;");
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(read_file_bytes(join_path(dir.path(), "sheet.tbf"), bytes, 10000));
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], ';');  // UTF-16LE, no byte-order mark
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], '3');
    EXPECT_EQ(t.file_name, u"sheet.tbf");
    EXPECT_FALSE(t.modified);

    // Without functions or placements both counts are still written, as 0;0; after the four cells.
    t = TableState{};
    grid(1, 1);
    ASSERT_TRUE(save_table_file(dir.path(), u"plain.tbf", t));
    EXPECT_EQ(file_text("plain.tbf"), ";2;2;Table;col0;row0;;0;0;");
}

// The corner cell is saved as "mine" but takes the file's name on loading, so it is put back
// before the two texts are compared. The "new" row title is not part of the file, and loading has
// to supply it again.
TEST_F(TableFile, ARoundTripKeepsEverythingButTheCornerName) {
    grid(3, 2);
    row(0, {u"mine", u"x", u"y"});
    row(2, {u"r", u"2.5", u"milk"});
    function("D(r,c)=(,F(D(r,0)*D(r,1)))");
    function("R(0,rMax,1)");
    place(0, 2, 2);
    place(3, 1, 1);
    ASSERT_TRUE(save_table_file(dir.path(), u"round", t));
    TableState back;
    // A leftover position, to show that loading moves the current cell back to (1, 1).
    back.current_row = 5;
    load_table_file(dir.path(), u"round.tbf", back);
    EXPECT_EQ(back.rows, 3);
    EXPECT_EQ(back.cols, 2);
    EXPECT_EQ(back.cell(0, 0), u"round");
    EXPECT_EQ(back.cell(2, 2), u"milk");
    EXPECT_EQ(back.cell(4, 0), u"new");
    EXPECT_EQ(back.functions[1], t.functions[1]);
    EXPECT_EQ(back.placement_count, 2);
    EXPECT_EQ(back.placements[1].row, 3);
    EXPECT_EQ(back.current_row, 1);
    EXPECT_EQ(back.current_col, 1);
    back.set_cell(0, 0, u"mine");
    EXPECT_EQ(table_file_text(back), table_file_text(t));
}

// Sizes in the text include the titles, so 2;2 means one data row and one column. A bad size gives
// an empty table, while damage further on keeps what was read before it. A last field without its
// separator does not count: the unfinished :D1 leaves no function.
TEST_F(TableFile, DamagedFilesLoadAsFarAsTheyMakeSense) {
    struct Case {
        const char* name;
        std::u16string text;
        int rows, cols, functions, placements;
    };
    // Twenty-five functions, of which 20 are kept. The other five must still be read past, or the
    // placement count would be taken from the middle of them. Of the two placements that follow,
    // the one of function 21 is dropped because that function was not kept.
    std::u16string many = u";2;2;T;a;b;c;25;";
    for (int k = 0; k < 25; ++k) many += u":D" + ascii_to_u16(std::to_string(k)) + u";";
    many += u"2;1;1;1;1;1;21;";
    const std::vector<Case> cases = {
        {"empty", u"", 0, 0, 0, 0},
        {"no separator", u"garbage", 0, 0, 0, 0},
        {"size over the grid", u";14;14;a;b;", 0, 0, 0, 0},
        {"size below one", u";0;3;a;b;", 0, 0, 0, 0},
        {"size not a number", u";x;3;a;", 0, 0, 0, 0},
        {"cut short in the cells", u";3;3;T;a;b", 2, 2, 0, 0},
        {"no final separator", u";2;2;T;a;b;c;1;:D1", 1, 1, 0, 0},
        {"surplus functions skipped, placements aligned", many, 1, 1, 20, 1},
        {"placements of missing functions dropped", u";2;2;T;a;b;c;1;:D1;3;0;1;1;0;1;7;0;1;0;", 1, 1, 1, 1},
        {"more than a hundred placements", u";2;2;T;a;b;c;1;:D1;500;" + [] {
             std::u16string s;
             for (int k = 0; k < 150; ++k) s += u"0;1;1;";
             return s;
         }(),
         1, 1, 1, 100},
        {"huge counts", u";2;2;T;a;b;c;99999999999999;", 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableState s;
        parse_table_text(c.text, s);
        EXPECT_EQ(s.rows, c.rows);
        EXPECT_EQ(s.cols, c.cols);
        EXPECT_EQ(s.function_count, c.functions);
        EXPECT_EQ(s.placement_count, c.placements);
    }
    // The counts alone would not show a shift, so the last function kept and the surviving
    // placement are checked by content.
    TableState s;
    parse_table_text(many, s);
    EXPECT_EQ(s.functions[19], u":D19");
    EXPECT_EQ(s.placements[0].function, 1);
}

// The cell of 70 characters keeps 49 and the function of 300 keeps 199. The surplus has to be
// skipped up to the separator: if the other 21 characters became a field of their own, the
// function count would be read from the wrong place.
TEST_F(TableFile, LongTextsAreCutWhileReading) {
    const std::u16string text = u";2;2;T;" + std::u16string(70, u'a') + u";b;c;1;" + std::u16string(300, u'f') + u";0;";
    parse_table_text(text, t);
    EXPECT_EQ(t.cell(0, 1).size(), 49u);
    EXPECT_EQ(t.functions[0].size(), 199u);
}

// The semicolon is written as a comma, so the text changes but the field count does not. Otherwise
// "b" would slide into cell (1, 2) and push everything after it along by one.
TEST_F(TableFile, ASeparatorTypedIntoACellDoesNotSplitTheFile) {
    grid(1, 2);
    t.set_cell(1, 1, u"a;b");
    const std::u16string text = table_file_text(t);
    TableState back;
    parse_table_text(text, back);
    EXPECT_EQ(back.cell(1, 1), u"a,b");
    EXPECT_EQ(back.cell(1, 2), u"");
}

// An extension already typed is replaced, not added to, so other.txt becomes other.tbf. An empty
// name or one with a folder in it makes saving return false.
TEST_F(TableFile, NamesGetTheTableExtension) {
    grid(1, 1);
    struct Case {
        const char16_t* typed;
        const char* file;
    };
    for (const Case& c : {Case{u"bare", "bare.tbf"}, Case{u"other.txt", "other.tbf"}, Case{u"kept.tbf", "kept.tbf"}}) {
        ASSERT_TRUE(save_table_file(dir.path(), c.typed, t));
        EXPECT_TRUE(file_exists(join_path(dir.path(), c.file))) << c.file;
    }
    EXPECT_FALSE(file_exists(join_path(dir.path(), "bare")));
    for (const char16_t* bad : {u"../escape", u"sub/name", u""}) EXPECT_FALSE(save_table_file(dir.path(), bad, t));
}

// The table starts filled, so the zeros afterwards show that loading threw the old contents away.
// Name and corner title are set even though there was nothing to read.
TEST_F(TableFile, AMissingFileIsCreatedEmptyAndLoadsAsAnEmptyTable) {
    grid(3, 3);
    function("D(0,0)=(,F(1))");
    load_table_file(dir.path(), u"fresh", t);
    EXPECT_TRUE(file_exists(join_path(dir.path(), "fresh.tbf")));
    EXPECT_EQ(t.rows, 0);
    EXPECT_EQ(t.cols, 0);
    EXPECT_EQ(t.function_count, 0);
    EXPECT_EQ(t.cell(0, 0), u"fresh");
    EXPECT_EQ(t.file_name, u"fresh.tbf");
    load_table_file(dir.path(), u"../outside", t);  // no path outside the folder
    EXPECT_FALSE(file_exists(dir.path() + "/../outside.tbf"));
    EXPECT_EQ(t.rows, 0);
}

// The table is saved as a statistic but opened as a buy list, because the file has no field for
// the kind and the chosen name decides. Opening also ends function editing and returns to direct
// input, whatever the state was before.
TEST_F(TableFile, OpeningAChoiceSetsKindModeAndInput) {
    grid(2, 2);
    t.kind = TableKind::Statistic;
    ASSERT_TRUE(save_table_file(dir.path(), u"buylist", t));
    TableState opened;
    opened.input_mode = InputMode::Calcul;
    opened.function_editing = true;
    open_table_file(dir.path(), choose_opened_table(u"buy"), opened);
    EXPECT_EQ(opened.kind, TableKind::BuyList);
    EXPECT_EQ(opened.mode, TableMode::BuyList);
    EXPECT_EQ(opened.input_mode, InputMode::Direct);
    EXPECT_FALSE(opened.function_editing);
    EXPECT_EQ(opened.rows, 2);
    EXPECT_EQ(opened.cell(0, 0), u"buylist");
}

// A name starting with "buy" leads to the one buy list file, so buy2.tbf does too, while "bu" is
// too short. The statistic name must match apart from its extension: "statistics" is a plain
// table.
TEST(TableChoice, NamesDecideTheKind) {
    struct Case {
        const char16_t* name;
        const char16_t* file;
        TableKind kind;
    };
    const Case cases[] = {
        {u"buylist", u"buylist.tbf", TableKind::BuyList},   {u"buy2.tbf", u"buylist.tbf", TableKind::BuyList},
        {u"statistic", u"statistic.tbf", TableKind::Statistic},
        {u"statistic.tbf", u"statistic.tbf", TableKind::Statistic},
        {u"statistics", u"statistics.tbf", TableKind::Plain}, {u"costs.tbd", u"costs.tbf", TableKind::Plain},
        {u"bu", u"bu.tbf", TableKind::Plain},
    };
    for (const Case& c : cases) {
        const TableChoice choice = choose_opened_table(c.name);
        EXPECT_EQ(choice.file_name, c.file) << utf8_from_utf16(c.name);
        EXPECT_EQ(choice.kind, c.kind) << utf8_from_utf16(c.name);
    }
    // A plain table keeps the file name it has, or gets table.tbf when it has none. When the state
    // is a statistic, its file name is not carried over to the plain table.
    TableState t;
    EXPECT_EQ(choose_plain_table(t).file_name, u"table.tbf");
    t.file_name = u"mine.tbf";
    EXPECT_EQ(choose_plain_table(t).file_name, u"mine.tbf");
    t.kind = TableKind::Statistic;
    EXPECT_EQ(choose_plain_table(t).file_name, u"table.tbf");
    EXPECT_EQ(choose_plain_table(t).kind, TableKind::Plain);
    EXPECT_EQ(mode_of_kind(TableKind::BuyList), TableMode::BuyList);
}

}  // namespace
}  // namespace zx::test
