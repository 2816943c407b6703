// The base converse panel: two converter lines with their base buttons.
//
// Key ideas:
//  - In the base converse calculator the display band holds two lines, one
//    above the other: the active line shows the number being typed in its
//    base, the other the same number in its own base, cut to the word size.
//    A tap on a line makes it the active line (the data mode follows it at
//    pen-up); a tap on a base button opens the popup with the four bases.
//  - The converter itself (line bases, active line, the conversion) lives in
//    values/bases.h; the panel keeps only the element hit at pen-down, in
//    KeypadState.
//  - The calls take the parts they work on, so that they run without a
//    Shell; the shell's panel calls forward to them.
#pragma once

#include "keypad/keypad.h"
#include "platform/bitmap.h"
#include "platform/host.h"

namespace zx {

class Calculator;

// Elements of the panel, 1-based as remembered at pen-down.
enum BasePanelElement : int {
    kBaseNone = 0,
    kBaseUpperLine = 1,
    kBaseLowerLine = 2,
    kBaseUpperButton = 3,
    kBaseLowerButton = 4,
};

inline constexpr Rect kBasePanelArea{0, 14, 240, 96};
// Element rectangles, edges included in the hit test.
inline constexpr Rect kBaseElementRects[4] = {
    {0, 14, 200, 55}, {0, 55, 200, 96}, {200, 17, 240, 52}, {200, 58, 240, 93}};
// Where the two numbers are drawn.
inline constexpr Rect kBaseTextRects[2] = {{5, 19, 195, 50}, {5, 60, 195, 90}};

// Draws the line frames, the base buttons and both numbers into `display`
// (the display band; the shell ANDs it onto the screen). Runs the converter
// first, so the lines always show the text line cut to the word size.
// `skin` is the skin image (frames at (0, 46), buttons at (0, 87)).
void draw_base_panel(Bitmap& display, MarkupRenderer& renderer, const Bitmap& skin,
                     Calculator& calc, ShellState& shell, KeypadState& pad);

// Pen-down (pad layout 2 only): true when the pen is on one of the four
// elements. A line becomes the active line; a base button is shown pressed
// on `window` at once.
bool base_panel_hit(Calculator& calc, ShellState& shell, KeypadState& pad, const Bitmap& skin,
                    Bitmap& window, Host& host, int x, int y);

// Pen-up with panel id 3: a line makes the data mode follow its base and
// reports false (the pen-up goes on to its redraw); a base button toggles
// popup 140 or 141 (through shell.popup_requested) and reports true.
bool base_panel_action(Calculator& calc, ShellState& shell, KeypadState& pad);

// The choice of base `base` (0 Dec, 1 Hex, 2 Bin, 3 Oct) in popup 140
// (line 0) or 141 (line 1).
void base_popup_choice(Calculator& calc, KeypadState& pad, int line, int base);

}  // namespace zx
