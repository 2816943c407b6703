// Table format files (".tbf"): a table's size, every cell with its titles,
// its functions and their placements, as one UTF-16 text of ";"-separated
// fields.
//
// Key ideas:
//  - The text is ";" followed by every field and a ";" after each: rows + 1,
//    cols + 1, the (rows + 1) x (cols + 1) cells row by row (the "new" row
//    and column are not stored), the function count and texts, the
//    placement count and three fields (row, column, function) per placement.
//  - Reading never fails. Counts beyond the capacities are cut, surplus
//    fields are skipped so the later counts stay aligned, a size that does
//    not fit the grid (or is below 1) gives an empty table, and placements
//    naming a function the file does not hold are dropped.
//  - A name the user types or a file holds becomes a path only inside the
//    program folder; saving replaces the file safely.
#pragma once

#include <string>
#include <string_view>

#include "table/table_state.h"

namespace zx {

constexpr int kTableFileTextLimit = 64000;

// The table as the file text.
std::u16string table_file_text(const TableState& t);
// Reads a file text into t (cells, size, functions, placements); the file
// name, kind and screen state stay. Never fails.
void parse_table_text(std::u16string_view text, TableState& t);

// name with the extension ".tbf": an existing extension is replaced, none
// is appended.
std::u16string with_table_extension(std::u16string_view name);

// Saves under name (with ".tbf") in folder. False when the name is no plain
// file name or the file cannot be written; t.modified is cleared on success.
bool save_table_file(const std::string& folder, std::u16string_view name, TableState& t);
// Loads name (with ".tbf") from folder; a missing file is created empty and
// loads as an empty table. Afterwards (1,1) is selected, the first visible
// row is 0, cell (0,0) holds the file name up to its first ".", the file
// name is kept in t.file_name and t.modified is cleared.
void load_table_file(const std::string& folder, std::u16string_view name, TableState& t);

struct TableChoice;
// Opens the table screen's model for a choice: kind, the kind's mode,
// "Direct input data", no function editing, positions not shown, then the
// file is loaded.
void open_table_file(const std::string& folder, const TableChoice& choice, TableState& t);

// The file and kind the table calculator starts with.
struct TableChoice {
    std::u16string file_name;
    TableKind kind = TableKind::Plain;
};
// Entering the plain Table Calculator: "table.tbf" when the current table is
// a template or has no name, else the current name.
TableChoice choose_plain_table(const TableState& t);
TableChoice choose_statistic_table();
TableChoice choose_buy_list_table();
// Opening a name from the file menu: a name beginning with "buy" is the buy
// list, "statistic" (with or without ".tbf") the statistic template, any
// other name an ordinary table with ".tbf".
TableChoice choose_opened_table(std::u16string_view name);

// The table mode the screen starts a kind in (0 plain, 3 statistic, 4 buy list).
TableMode mode_of_kind(TableKind kind);

}  // namespace zx
