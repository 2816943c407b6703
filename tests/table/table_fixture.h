// A table on a fresh calculator whose message boxes are recorded, with
// helpers that read cells as UTF-8 and add functions in readable notation.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/calculator.h"
#include "tests/support/recording_host.h"
#include "platform/text.h"
#include "table/function_notation.h"
#include "table/table_state.h"

namespace zx::test {

class TableTest : public ::testing::Test {
protected:
    RecordingHost host;
    Calculator calc{&host};
    TableState t;

    void grid(int rows, int cols) { ASSERT_TRUE(set_default_grid(t, rows, cols)); }
    // Row i of the grid from column 0 on.
    void row(int i, std::initializer_list<const char16_t*> texts) {
        int k = 0;
        for (const char16_t* s : texts) t.set_cell(i, k++, s);
    }
    int function(const char* notation) {
        calc.code.text = table_code(notation);
        EXPECT_EQ(add_function(calc, t), 1);
        return t.function_count;
    }
    void place(int r, int c, int n) { t.placements[static_cast<size_t>(t.placement_count++)] = Placement{r, c, n, 0}; }
    void select(int r, int c) {
        t.current_row = r;
        t.current_col = c;
    }
    std::string cell(int r, int c) const { return utf8_from_utf16(t.cell(r, c)); }
    std::string hint() const { return utf8_from_utf16(calc.core.hint_text); }
    std::string last_box() const {
        return host.boxes.empty() ? "" : utf8_from_utf16(host.boxes.back().caption) + " | " + utf8_from_utf16(host.boxes.back().text);
    }
};

}  // namespace zx::test
