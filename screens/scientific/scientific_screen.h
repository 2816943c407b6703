// The scientific calculator: pad 1 with its function pages, the status set
// with the unit, data-type and angle popups, the variable popup, and the
// blink of the mode row after a data-type change.
#pragma once

#include <memory>

#include "screens/screen.h"

namespace zx {

struct CoreState;

// The status items as they show for this state (the statistic data input
// has a set of its own).
StatusSet scientific_status_items(const ShellState& st, const CoreState& core);
// A tap on one of those items (the table modes share the set).
void scientific_status_item(ScreenContext& s, int item);

// The data type chosen in the popup (0 decimal, 1 matrix, 2 vector, 3 complex
// a+jb, 4 complex polar): the one way the data type is set on the screen.
void set_data_type(ScreenContext& s, int k);

std::unique_ptr<Screen> make_scientific_screen();

}  // namespace zx
