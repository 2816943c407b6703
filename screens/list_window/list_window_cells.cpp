/*
 * Holds the window's fixed layout as one table of rectangles per mode, indexed by cell number.
 * Drawing and hit-testing both go through list_cell_rect, so a changed entry moves the picture and
 * the tap area together.
 */
#include "screens/list_window/list_window_cells.h"

namespace zx {

namespace {

constexpr Rect kUseCells[kListCells] = {
    {3, 1, 77, 13},   {78, 1, 89, 13},   {90, 1, 184, 13}, {185, 1, 197, 13},
    {198, 1, 238, 15}, {3, 15, 237, 45}, {3, 46, 90, 59},  {90, 46, 197, 59},
    {},               {198, 46, 238, 60}, {},
};
constexpr Rect kEditCells[kListCells] = {
    {3, 1, 77, 13},    {78, 1, 89, 13},   {90, 1, 198, 13}, {197, 1, 209, 13},
    {210, 1, 238, 15}, {3, 15, 237, 48},  {3, 49, 90, 60},  {90, 49, 179, 60},
    {180, 49, 209, 62}, {210, 49, 238, 62}, {3, 62, 237, 92},
};

}  // namespace

Rect list_window_rect(bool edit) { return edit ? Rect{0, 0, 240, 96} : Rect{0, 0, 240, 61}; }

Rect list_cell_rect(bool edit, int cell) {
    if (cell < 0 || cell >= kListCells) return {};
    return edit ? kEditCells[cell] : kUseCells[cell];
}

// The lowest cell number wins where cells overlap: in edit mode cells 2 and 3 share column 197,
// and a tap there gives 2.
int list_cell_at(bool edit, int x, int y) {
    for (int c = 0; c < kListCells; ++c) {
        Rect r = list_cell_rect(edit, c);
        if (!r.empty() && r.contains(x, y)) return c;
    }
    return -1;
}

Rect list_input_area() { return Rect{10, 64, 225, 91}; }

// Squares of 12 in cell 5's corners; the forward one is {225, 33, 237, 45} in use mode and {225,
// 21, 237, 33} in edit mode.
Rect list_formula_arrow(bool edit, bool forward) {
    Rect cell = list_cell_rect(edit, 5);
    int bottom = cell.bottom - (edit ? 15 : 0);
    return forward ? Rect{cell.right - 12, bottom - 12, cell.right, bottom}
                   : Rect{cell.left, bottom - 12, cell.left + 12, bottom};
}

}  // namespace zx
