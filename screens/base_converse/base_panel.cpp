// The base converse panel: drawing, pen-down and pen-up.
#include "screens/base_converse/base_panel.h"

#include <algorithm>
#include <string>

#include "core/calculator.h"
#include "display/markup_layout.h"
#include "display/markup_renderer.h"
#include "platform/font.h"
#include "values/bases.h"

namespace zx {
namespace {

constexpr Point kSkinLineFrame{0, 46};
constexpr Point kSkinButton{0, 87};
constexpr Point kSkinButtonPressed{40, 87};
constexpr int kCaretRoom = 4;

// True when the skin reaches the far edges of a piece of this size placed at `at`. For the 40 x 35
// button at (0, 87) the skin must be at least 40 wide and 122 high.
bool skin_has(const Bitmap& skin, Point at, const Rect& size) {
    return skin.width() >= at.x + size.width() && skin.height() >= at.y + size.height();
}

// Line frame: from the skin, or a plain sunken frame when the skin lacks it.
void draw_line_frame(Bitmap& display, const Bitmap& skin, const Rect& r) {
    if (skin_has(skin, kSkinLineFrame, r)) {
        copy_block(display, r.left, r.top, r.width(), r.height(), skin, kSkinLineFrame.x,
                   kSkinLineFrame.y);
        return;
    }
    Rect inner{r.left + 2, r.top + 3, r.right - 2, r.bottom - 3};
    frame_rect(display, inner, rgb(150, 156, 166));
    draw_line(display, {inner.left + 1, inner.top + 1}, {inner.right - 1, inner.top + 1},
              rgb(210, 214, 220));
}

// The number of a line, right-aligned, in the largest size up to 10 x 20
// that fits (a 32-bit binary number needs a small one).
void draw_number(Bitmap& display, MarkupRenderer& r, const std::u16string& text, const Rect& rect,
                 bool active) {
    // Heights from 20 down to 11 are measured and the first that fits is kept. A text rectangle
    // 190 wide leaves 186 for the digits. If none fits, the loop ends with h at 10, which is used
    // without measuring.
    int h = 20;
    for (; h > 10; --h) {
        r.set_markup_context(h / 2, h, active ? 700 : 400, 0.75);
        if (measure_markup(text, r.markup_context(), r) <= rect.width() - kCaretRoom) break;
    }
    // Needed when the loop ran out: the context was last set for height 11, while h is now 10.
    r.set_markup_context(h / 2, h, active ? 700 : 400, 0.75);
    r.set_text_colour(kBlack);
    // Plain digits only: never read a ":" from the text as markup.
    std::u16string plain = text;
    std::replace(plain.begin(), plain.end(), u':', u' ');
    // The caret of the active line stands at the right edge: the digits
    // end a little before it.
    Rect room{rect.left, rect.top, rect.right - kCaretRoom, rect.bottom};
    r.draw_markup(display, plain, room, kTextRight | kTextVCentre);
}

void draw_button(Bitmap& display, MarkupRenderer& r, const Bitmap& skin, const Rect& b, int base) {
    // The label is drawn on a white bitmap of its own and copied over the whole button, so nothing
    // drawn there earlier shows through.
    Bitmap scratch(b.width(), b.height());
    fill_rect(scratch, scratch.bounds(), kWhite);
    r.set_markup_context(6, 12, 400, 0.75);
    r.set_text_colour(kBlack);
    r.draw_markup(scratch, base_info(base).label, scratch.bounds(), kTextCentre | kTextVCentre);
    copy_block(display, b.left, b.top, scratch);
    if (skin_has(skin, kSkinButton, b)) {
        // And leaves the label as it is where the skin is white and lets the dark frame pixels
        // through on the white ground. A plain copy would wipe out the label.
        copy_block(display, b.left, b.top, b.width(), b.height(), skin, kSkinButton.x, kSkinButton.y,
                   RasterOp::And);
    } else {
        frame_rect(display, b, rgb(120, 126, 136));
    }
}

// Runs on each draw because a tap may have changed the active line since the last one, and the
// formula line's area has to move with it. An index other than 1 counts as the upper line.
void assign_lines(ShellState& shell, KeypadState& pad, MarkupRenderer& r) {
    FormulaLine& line = formula_renderer(pad, r).line();
    int active = pad.converter.active_line == 1 ? 1 : 0;
    line.area = kBaseTextRects[active];
    line.marks_allowed = false;
    shell.display_region = Rect{0, 14, 240, 96};
}

}  // namespace

void draw_base_panel(Bitmap& display, MarkupRenderer& renderer, const Bitmap& skin,
                     Calculator& calc, ShellState& shell, KeypadState& pad) {
    assign_lines(shell, pad, renderer);
    ConverterState& conv = pad.converter;
    draw_line_frame(display, skin, kBaseElementRects[0]);
    draw_line_frame(display, skin, kBaseElementRects[1]);
    draw_button(display, renderer, skin, kBaseElementRects[2], conv.line_base[0]);
    draw_button(display, renderer, skin, kBaseElementRects[3], conv.line_base[1]);
    // The base calculator always runs immediately: the code input stays empty.
    calc.code.text.clear();
    calc.code.cursor = 0;
    // Brings the token count into step with the text just emptied.
    count_tokens(calc.code);
    refresh_converter(calc.core, calc.engine, conv);
    int active = conv.active_line == 1 ? 1 : 0;
    draw_number(display, renderer, calc.engine.text_line, kBaseTextRects[active], true);
    // The inactive line is 1 - active: with the lower line active, second_line goes into rectangle
    // 0, the upper one.
    draw_number(display, renderer, conv.second_line, kBaseTextRects[1 - active], false);
    // A small marker shows which line takes the digits.
    const Rect& t = kBaseTextRects[active];
    // For the upper line this is the strip from (2, 25) to (4, 44), just left of the digits'
    // rectangle.
    fill_rect(display, Rect{t.left - 3, t.top + 6, t.left - 1, t.bottom - 6}, rgb(232, 128, 52));
}

bool base_panel_hit(Calculator& calc, ShellState& shell, KeypadState& pad, const Bitmap& skin,
                    Bitmap& window, Host& host, int x, int y) {
    (void)calc;
    // Cleared before any test, so that a pen-down that misses leaves no old element for
    // base_panel_action to act on.
    pad.base_element = kBaseNone;
    if (!contains_incl(kBasePanelArea, x, y)) return false;
    int element = kBaseNone;
    // Edges are included, so neighbours share points and the first match wins: (100, 55) lies on
    // both lines and (200, 30) on a line and a button, and both count as the upper line.
    for (int i = 0; i < 4; ++i)
        if (contains_incl(kBaseElementRects[i], x, y)) {
            element = i + 1;
            break;
        }
    if (element == kBaseNone) return false;
    pad.base_element = element;
    if (element == kBaseUpperLine || element == kBaseLowerLine) {
        pad.converter.active_line = element - 1;
        pad.mark = MarkState::None;
    } else {
        const Rect& b = kBaseElementRects[element - 1];
        shell.hit_rect = b;  // a base button acts when the pen lifts on it
        if (skin_has(skin, kSkinButtonPressed, b)) {
            copy_block(window, b.left, b.top, b.width(), b.height(), skin, kSkinButtonPressed.x,
                       kSkinButtonPressed.y);
        } else {
            invert_rect(window, b);
        }
        // Only the button branch has painted on the window, so only it reports a rectangle to the
        // host.
        host.invalidate(b);
    }
    shell.panel_id = PanelId::BasePanel;
    return true;
}

bool base_panel_action(Calculator& calc, ShellState& shell, KeypadState& pad) {
    shell.panel_id = PanelId::None;
    int element = pad.base_element;
    // Taken and cleared together, so a further pen-up without a new hit reaches the default case.
    pad.base_element = kBaseNone;
    switch (element) {
        case kBaseUpperLine:
        case kBaseLowerLine:
            choose_active_line(calc.core, calc.engine, pad.converter, element - 1);
            return false;
        case kBaseUpperButton:
        case kBaseLowerButton: {
            int id = element == kBaseUpperButton ? kPopupUpperBase : kPopupLowerBase;
            // A tap on the button whose popup is open asks for kPopupNone, which closes it. With
            // no popup open, or the other button's, the id is this button's own. The request flag
            // is set in both cases.
            shell.popup_id = (shell.popup_open && shell.popup_id == id) ? kPopupNone : id;
            shell.popup_requested = true;
            return true;
        }
        default: return false;
    }
}

// `line` is the converter line counted from 0, not the panel element counted from 1.
void base_popup_choice(Calculator& calc, KeypadState& pad, int line, int base) {
    choose_line_base(calc.core, calc.engine, pad.converter, line, base);
}

}  // namespace zx
