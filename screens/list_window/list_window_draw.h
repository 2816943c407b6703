// Drawing the list window into the composed screen.
#pragma once

namespace zx {

struct ScreenContext;

// The window of the current mode with its cells, the selected element
// inverted, cell 5's scroll arrows when its formula is wider than the cell,
// and in edit mode the input line in its cell.
void draw_list_window(ScreenContext& s);

}  // namespace zx
