// What the table screens keep while the calculator runs: the table, the
// statistics of its data, the row scroll bar and what the pen went down on.
//
// Key ideas:
//  - One record per running calculator, held by its ScreenContext; the three
//    table screens (plain table, statistic data input, buy list) share it,
//    as they share the one table.
//  - The grid layout of the last drawing is kept, so that a tap selects the
//    cell that was seen under the pen.
#pragma once

#include <array>

#include "platform/geometry.h"
#include "stats/statistics.h"
#include "table/scroll_bar.h"
#include "table/table_file.h"
#include "table/table_state.h"

namespace zx {

struct ScreenContext;

// The grid as last drawn: the table column of each drawn column with its x
// range, and the table row of each drawn row.
struct GridLayout {
    static constexpr int kMaxShown = 24;
    int col_count = 0;
    std::array<int, kMaxShown> col_index{};
    std::array<int, kMaxShown + 1> col_x{};  // left edge of each drawn column, then the right end
    int row_count = 0;
    std::array<int, kMaxShown> row_index{};
};

struct TableRecord {
    TableState table;
    StatsState stats;
    ScrollBar bar;
    GridLayout grid;
    bool view = false;      // the grid is shown (one of the table modes is in front)
    int button_down = 0;    // button 1..9 under the last pen-down, 0 none
    bool grid_down = false; // the last pen-down selected a cell
    bool bar_down = false;  // the last pen-down went onto the scroll bar
    int strip_scroll = 0;   // tokens at the end of the code input out of the strip's view
    // A table file chosen by name, for the table screen entered next.
    TableChoice pending;
};

// The record of this calculator (made on first use).
TableRecord& table_record(ScreenContext& s);
const TableRecord* find_table_record(const ScreenContext& s);

}  // namespace zx
