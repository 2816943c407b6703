// The input line's caret and marking under the pen.
#include "screens/common/input_line.h"

#include "core/calculator.h"
#include "display/formula_line.h"
#include "screens/screen.h"
#include "screens/common/calc_bridge.h"
#include "ui/timer_ids.h"

namespace zx {

namespace {

FormulaLine& line_of(ScreenContext& s) { return formula_renderer(s.pad, s.renderer).line(); }

}  // namespace

Rect input_line_area(const ScreenContext& s) {
    if (s.pad.formula) return s.pad.formula->line().area;
    // Stands in while the pad has no formula renderer yet, so callers get an area without creating
    // one.
    return Rect{10, 68, 225, 96};
}

Rect input_line_end_caret(ScreenContext& s) {
    Rect a = input_line_area(s);
    return Rect{a.right - kCaretWidth, a.top, a.right, a.bottom};
}

Rect input_line_caret(ScreenContext& s) {
    if (s.pad.formula) return s.pad.formula->line().caret;
    return input_line_end_caret(s);
}

void scroll_input_line(ScreenContext& s, int step) {
    FormulaLine& line = line_of(s);
    if (code_input_of(*s.calc).empty()) {
        line.scroll_offset = 0;
        line.reset_caret();
        return;
    }
    if (step < 0) line.scroll_back();
    else if (step > 0) line.scroll_forward();
}

void draw_marking(ScreenContext& s) {
    if (s.pad.mark != MarkState::Marked && s.pad.mark != MarkState::Dragging) return;
    if (!s.pad.formula) return;
    FormulaLine& line = s.pad.formula->line();
    int a = s.pad.formula->boundary_x(s.pad.mark_anchor);
    int b = s.pad.formula->boundary_x(s.calc->code.cursor);
    if (a == b) return;
    // The anchor may lie on either side of the cursor, so the smaller x becomes the left edge: 120
    // and 80 give a span from 80 to 120.
    Rect span{a < b ? a : b, line.area.top, a < b ? b : a, line.area.bottom};
    // Inverting the same pixels twice restores them, so this has to run once per fresh drawing of
    // the line.
    invert_rect(s.screen, span);
}

void input_line_pen_down(ScreenContext& s, int x, int y) {
    (void)y;
    FormulaLine& line = line_of(s);
    Calculator& calc = *s.calc;
    // The count must be current, because a tap left of the line uses it as the cursor position
    // before the first token.
    count_tokens(calc.code);
    if (x < line.area.left) {
        calc.code.cursor = calc.code.token_count;
    } else if (x >= kTapLimit) {
        calc.code.cursor = 0;
    } else {
        line.tap_x = x;
        s.draw_display_band();  // the drawing's hit test places the cursor
    }
    // Read only after the branches above, since in the last one the cursor moves during the
    // drawing.
    s.pad.mark_anchor = calc.code.cursor;
    s.pad.mark_anchor_x = s.pad.formula->boundary_x(calc.code.cursor);
    s.pad.mark = MarkState::Started;
    s.show_screen();
    s.show_caret();
}

void input_line_pen_move(ScreenContext& s, int x, int y) {
    (void)y;
    FormulaLine& line = line_of(s);
    if (x > line.area.right) {
        s.host.start_timer(kTimerScrollBack, 200);
        return;
    }
    if (x < line.area.left) {
        s.host.start_timer(kTimerScrollForward, 200);
        return;
    }
    // Either timer may still be running from a move past an edge, so both stop once the pen is
    // back inside.
    s.host.stop_timer(kTimerScrollBack);
    s.host.stop_timer(kTimerScrollForward);
    s.pad.mark = MarkState::Dragging;
    line.tap_x = x;
    s.show_screen();
}

void input_line_pen_up(ScreenContext& s, int, int) {
    s.host.stop_timer(kTimerScrollBack);
    s.host.stop_timer(kTimerScrollForward);
    // A tap, or a drag that returns to its starting token, leaves no marking. Otherwise the state
    // becomes Marked, the one calc_delete_marked acts on.
    s.pad.mark = s.pad.mark_anchor == s.calc->code.cursor ? MarkState::None : MarkState::Marked;
    s.show_screen();
}

void draw_code_label(ScreenContext& s, Bitmap& target, const std::u16string& code, const Rect& row) {
    FormulaRenderer& f = formula_renderer(s.pad, s.renderer);
    Rect r = row;
    // The formula is laid out from (0, 0) in a bitmap of the row's size and then copied, so the
    // row's place in the strip does not affect the layout.
    Bitmap cell(r.width(), r.height());
    Rect local{0, 0, r.width(), r.height()};
    f.draw_formula_line(5, cell, code, local, rgb(200, 200, 200));
    copy_block(target, r.left, r.top, r.width(), r.height(), cell, 0, 0);
}

}  // namespace zx
