/*
 * Loads the embedded table files through the table parser and calculates them, so both the files'
 * contents and their functions are checked. A change to a number or a function in one of these
 * files has to be matched by the results expected here.
 */
#include <gtest/gtest.h>

#include <string>

#include "resources/embedded_files.h"
#include "table/table_eval.h"
#include "table/table_file.h"
#include "tests/table/table_fixture.h"

namespace zx::test {
namespace {

class OurTemplates : public TableTest {
protected:
    void load(const std::string& name, TableKind kind) {
        for (const EmbeddedFile& f : embedded_files()) {
            if (name != f.name) continue;
            std::u16string text;
            // Each character is two bytes, low byte first. The bound k + 1 < size keeps the second
            // read inside the data and drops an odd last byte.
            for (std::size_t k = 0; k + 1 < f.size; k += 2)
                text += static_cast<char16_t>(f.data[k] | (f.data[k + 1] << 8));
            parse_table_text(text, t);
            // Kind and mode are set after parsing, so the caller's choice holds whatever the
            // parser left there.
            t.kind = kind;
            t.mode = mode_of_kind(kind);
            return;
        }
        FAIL() << name << " is not embedded";
    }
};

TEST_F(OurTemplates, TheBuyListFillsEveryAmountAndTheTotal) {
    load("buylist.tbf", TableKind::BuyList);
    ASSERT_EQ(t.cols, 4);
    EXPECT_EQ(cell(0, 1), "item");
    EXPECT_EQ(cell(0, 4), "amount");
    EXPECT_EQ(buy_list_calculate(calc, t), 1);
    // The total row adds up the items: 4.8 + 2.85 + 3.3 = 10.95. With the tea added below, 1 *
    // 3.05 = 3.05 raises it to 14, and the sum in column 2 goes from 6.5 to 7.5.
    EXPECT_EQ(cell(1, 4), "4.8");
    EXPECT_EQ(cell(2, 4), "2.85");
    EXPECT_EQ(cell(3, 4), "3.3");
    EXPECT_EQ(cell(4, 1), "Total");
    EXPECT_EQ(cell(4, 4), "10.95");
    EXPECT_EQ(cell(4, 2), "6.5");
    EXPECT_TRUE(host.boxes.empty());

    // A row added through the "new" row goes before the total, and the next
    // calculation takes it in.
    select(t.rows + 1, 0);
    ASSERT_EQ(add_new_line(calc, t), 1);
    EXPECT_EQ(t.current_row, 4);
    t.set_cell(4, 1, u"tea");
    t.set_cell(4, 2, u"1");
    t.set_cell(4, 3, u"3.05");
    EXPECT_EQ(buy_list_calculate(calc, t), 1);
    EXPECT_EQ(cell(4, 4), "3.05");
    EXPECT_EQ(cell(5, 1), "Total");
    EXPECT_EQ(cell(5, 4), "14");
    EXPECT_EQ(cell(5, 2), "7.5");
}

TEST_F(OurTemplates, TheStatisticTableHasItsXAndYColumns) {
    load("statistic.tbf", TableKind::Statistic);
    EXPECT_EQ(t.cols, 2);
    EXPECT_EQ(cell(0, 1), "x");
    EXPECT_EQ(cell(0, 2), "y");
    EXPECT_GE(t.rows, 1);
}

TEST_F(OurTemplates, TheExampleTableCalculatesProfitsAndSums) {
    load("table.tbf", TableKind::Plain);
    EXPECT_EQ(calculate_all(calc, t), 1);
    EXPECT_EQ(cell(1, 3), "250");
    EXPECT_EQ(cell(2, 3), "340");
    // The last row checks itself both ways: 250 + 340 + 120 = 710, and 3650 - 2940 = 710.
    EXPECT_EQ(cell(3, 3), "120");
    EXPECT_EQ(cell(4, 1), "3650");
    EXPECT_EQ(cell(4, 2), "2940");
    EXPECT_EQ(cell(4, 3), "710");
    EXPECT_TRUE(host.boxes.empty());
}

}  // namespace
}  // namespace zx::test
