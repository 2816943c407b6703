// The input line under the pen: the caret, the marking of a span, the
// scroll of its view; and code texts drawn as formulas into popup rows.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace zx {

struct ScreenContext;
class Bitmap;

// Inverts the marked span of the input line over the line's height, if any.
void draw_marking(ScreenContext& s);

// The input line: pen-down places the caret and starts a marking; move
// extends it; up finishes it.
void input_line_pen_down(ScreenContext& s, int x, int y);
void input_line_pen_move(ScreenContext& s, int x, int y);
void input_line_pen_up(ScreenContext& s, int x, int y);
// One step of the line's view (negative: back towards the end of the text);
// an empty code input resets the view.
void scroll_input_line(ScreenContext& s, int step);
// The rectangle of the caret at the right end of the input line.
Rect input_line_end_caret(ScreenContext& s);
// The caret as the last drawing of the input line placed it.
Rect input_line_caret(ScreenContext& s);
// The input line's area on the screen.
Rect input_line_area(const ScreenContext& s);

// A code text drawn as a formula into a row of a popup strip.
void draw_code_label(ScreenContext& s, Bitmap& target, const std::u16string& code, const Rect& row);

}  // namespace zx
