// The panels over the display band and the calls the pen chain makes into
// them: the base converse panel, the memory panel and the marking of the
// input line.
#pragma once

namespace zx {

struct ShellImpl;

void draw_base_panel(ShellImpl& s);
void draw_memory_panel(ShellImpl& s);
// Inverts the marked span of the input line over the line's height, if any.
void draw_marking(ShellImpl& s);

// Pen-down tests: true when the panel took the pen (it then remembers its
// element and sets the panel id).
bool base_panel_pen_down(ShellImpl& s, int x, int y);
bool memory_panel_pen_down(ShellImpl& s, int x, int y);
// Pen-up actions for the remembered element; true when the panel acted (the
// shell then recomposes the screen).
bool base_panel_pen_up(ShellImpl& s);
bool memory_panel_pen_up(ShellImpl& s);
// A choice in the base popups 140 and 141.
void base_popup_choice(ShellImpl& s, int line, int base);

// The input line: pen-down places the caret and starts a marking; move
// extends it; up finishes it.
void input_line_pen_down(ShellImpl& s, int x, int y);
void input_line_pen_move(ShellImpl& s, int x, int y);
void input_line_pen_up(ShellImpl& s, int x, int y);
// The rectangle of the caret at the right end of the input line.
struct ScreenRect;
ScreenRect input_line_end_caret(ShellImpl& s);
// The caret as the last drawing of the input line placed it.
ScreenRect input_line_caret(ShellImpl& s);
// The input line's area on the screen.
ScreenRect input_line_area(const ShellImpl& s);

}  // namespace zx
