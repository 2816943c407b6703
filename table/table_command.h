// The table's command codes, for the part of each command that belongs to
// the model. The screen sends the codes of its buttons, popups, pen and
// keys here and keeps for itself what only it knows: the cell under the pen
// (code 20, through select_cell), scrolling the formula display while a
// function is edited (codes 6 and 7 then do nothing here), the keypad's
// mode, popups and drawing.
#pragma once

namespace zx {

class Calculator;
struct TableState;

// Returns 1 when the command did something, 0 when it does not apply.
// chosen is the function number of code 35.
int table_command(Calculator& calc, TableState& t, int code, int chosen = 0);

}  // namespace zx
