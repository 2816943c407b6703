// Drawing the table panel: the grid with its frozen title row and title
// column, the formula strip under it, the row scroll bar and the button row.
//
// Key ideas:
//  - Everything is drawn into one screen-size bitmap (the display band),
//    which the shell then combines onto the composed screen; the layout of
//    the drawn grid is kept in the record for the pen.
//  - Column widths follow the widest shown text of each column; columns and
//    rows are laid out from the titles, then from the first visible column
//    and row on, as far as the grid reaches.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace zx {

class Bitmap;
struct ScreenContext;
struct TableRecord;

inline constexpr Rect kTablePanel{0, 14, 240, 110};
inline constexpr Rect kTableGrid{0, 14, 225, 96};
inline constexpr int kTableRowHeight = 13;
inline constexpr int kTableButtonTop = 96;
inline constexpr int kTableButtonBottom = 110;
// Left edges of the nine buttons, then the right end of the row.
inline constexpr int kTableButtonX[10] = {0, 30, 60, 100, 145, 170, 185, 200, 215, 240};

// Rectangle of button b (1..9).
Rect table_button_rect(int b);
// Label of button b in the record's table mode ("" for none).
std::u16string table_button_label(const TableRecord& r, int b);

// The whole panel into `target`.
void draw_table_panel(ScreenContext& s, TableRecord& r, Bitmap& target);

// The cells alone (no strip, bar or buttons), laid out in `area` from the
// record's first visible row and column; the layout is kept in the record.
void draw_grid_in(ScreenContext& s, TableRecord& r, Bitmap& target, const Rect& area);

// The rectangle of the cell (row, col) as last drawn (empty when not shown).
Rect shown_cell_rect(const TableRecord& r, int row, int col);

}  // namespace zx
