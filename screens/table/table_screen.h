// The three table screens: the Table Calculator, the Statistic Data Input
// and the Buylist Calculator. One screen class serves them; the kind of
// table decides the template file, the table mode and the buttons.
//
// Key ideas:
//  - The grid, its scroll bar and its button row take the display band;
//    the scientific pad stays below for typing into cells and for writing
//    table functions. Who receives the keys is the table cell.
//  - "Direct input data" sends the text of each key straight into the
//    selected cell; "Calcul input data" lets the keys calculate as usual
//    and the text line (the input, then the result) goes into the cell at
//    every drawing of the grid.
//  - The table file of the kind is read when the screen is entered and
//    written, when it changed, when the screen is left or the calculator
//    closes.
//  - The statistics keys of page 6 run on the statistic table; their
//    result shows on the calculator's lines (status item "input statistic
//    data" brings the table back).
#pragma once

#include <memory>

#include "screens/screen.h"
#include "table/table_state.h"

namespace zx {

// Popup ids of the table screens.
enum TablePopupId : int {
    kPopupTableMode = 130,
    kPopupTableEdit = 131,
    kPopupFunctionEdit = 132,
    kPopupTableInput = 133,
    kPopupTableElements = 134,
    kPopupTableCalculate = 135,
    kPopupTableFunctions = 136,
};

std::unique_ptr<Screen> make_table_screen();
std::unique_ptr<Screen> make_statistic_screen();
std::unique_ptr<Screen> make_buy_list_screen();

}  // namespace zx
