// The list window's geometry: the window and its eleven cells in each mode.
#pragma once

#include "platform/geometry.h"

namespace zx {

inline constexpr int kListCells = 11;
inline constexpr int kListInputCell = 10;

// The window in use mode (false) or edit mode (true).
Rect list_window_rect(bool edit);
// Cell 0..10 in that mode; an empty rectangle for a cell the mode lacks.
Rect list_cell_rect(bool edit, int cell);
// The first cell under (x, y), -1 for none.
int list_cell_at(bool edit, int x, int y);
// Where the code input is drawn inside the input cell: the same columns as
// the calculator's input line, so a tap finds the same token either way.
Rect list_input_area();
// The two scroll arrows of cell 5 (back: left, forward: right).
Rect list_formula_arrow(bool edit, bool forward);

}  // namespace zx
