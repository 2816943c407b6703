// The memory panel: the ten registers with their values.
//
// Key ideas:
//  - Opened by the register chooser key ("Mn"). Ten rows of 20 pixels, one
//    per register: a 40-pixel label cell "Mem0".."Mem9" and a value cell with
//    the register's text; a "Close" cell below them.
//  - A tap on a label selects that register for the memory keys; a tap on a
//    value puts the register's recall token at the cursor of the code input
//    (and, in the step run, feeds the register to the engine at once as a
//    bracketed value); "Close" closes the panel. The cell under the pen is
//    shown inverted until the pen is lifted.
//  - The calls take the parts they work on; the shell's panel calls forward
//    to them.
#pragma once

#include "keypad/keypad.h"
#include "platform/bitmap.h"
#include "platform/host.h"

namespace zx {

class Calculator;

inline constexpr Rect kMemoryPanelArea{20, 36, 220, 268};
inline constexpr int kMemoryRowTop = 40;
inline constexpr int kMemoryRowHeight = 20;
inline constexpr int kMemoryLabelLeft = 24;
inline constexpr int kMemoryValueLeft = 64;
inline constexpr int kMemoryValueRight = 216;
inline constexpr Rect kMemoryCloseRect{24, 244, 216, 264};

// Cell of hit area 1..10 (labels), 11..20 (values) or 21 ("Close").
Rect memory_panel_cell(int element);

// Draws the panel over `screen`.
void draw_memory_panel(Bitmap& screen, MarkupRenderer& renderer, Calculator& calc,
                       const KeypadState& pad, const SkinColours& colours);

// Pen-down while the panel is shown: true when the pen is on the panel
// (a cell under it is inverted on `window` and remembered, panel id 4).
bool memory_panel_hit(ShellState& shell, KeypadState& pad, Bitmap& window, Host& host, int x,
                      int y);

// Pen-up with panel id 4: carries out the remembered cell; true when it acted.
bool memory_panel_action(Calculator& calc, ShellState& shell, KeypadState& pad);

}  // namespace zx
