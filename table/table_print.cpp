/*
 * Builds one line of text per call, for a cell, for the table's counts and selection, or for a
 * function, and leaves the table unchanged.
 */
#include "table/table_print.h"

#include "platform/text.h"
#include "table/table_state.h"

namespace zx {

std::string print_cell(const TableState& t, int row, int col) {
    return "cell " + std::to_string(row) + " " + std::to_string(col) + ": " + utf8_from_utf16(t.cell(row, col));
}

std::string print_table(const TableState& t) {
    return "table: rows=" + std::to_string(t.rows) + " cols=" + std::to_string(t.cols) +
           " kind=" + std::to_string(static_cast<int>(t.kind)) + " mode=" + std::to_string(static_cast<int>(t.mode)) +
           " functions=" + std::to_string(t.function_count) + " placements=" + std::to_string(t.placement_count) +
           " selected=" + std::to_string(t.current_row) + "," + std::to_string(t.current_col);
}

std::string print_function(const TableState& t, int n) {
    std::u16string text;
    // Numbers start at 1 and slots at 0, so n = 1 reads functions[0]; for a number out of range
    // the line ends after the colon and blank.
    if (n >= 1 && n <= t.function_count) text = t.functions[static_cast<size_t>(n - 1)];
    return "function " + std::to_string(n) + ": " + utf8_from_utf16(text);
}

}  // namespace zx
