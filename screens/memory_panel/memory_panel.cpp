// The memory panel: drawing, pen-down and pen-up.
#include "screens/memory_panel/memory_panel.h"

#include <string>

#include "core/calculator.h"
#include "display/markup_renderer.h"
#include "engine/code_text.h"
#include "engine/engine.h"
#include "engine/number_text.h"
#include "numeric/operators.h"
#include "platform/font.h"
#include "platform/text.h"
#include "values/value_text.h"

namespace zx {

// Drawing and hit testing both take their rectangles from here, so a cell moved in this function
// moves for both. Labels and values share a row through the remainder by ten: elements 3 and 13
// both give row 2, whose top is 40 + 2 * 20 = 80. A number outside 1..21 yields an empty
// rectangle.
Rect memory_panel_cell(int element) {
    if (element >= 1 && element <= 20) {
        int row = (element - 1) % 10;
        int top = kMemoryRowTop + row * kMemoryRowHeight;
        if (element <= 10) return Rect{kMemoryLabelLeft, top, kMemoryValueLeft, top + kMemoryRowHeight};
        return Rect{kMemoryValueLeft, top, kMemoryValueRight, top + kMemoryRowHeight};
    }
    if (element == 21) return kMemoryCloseRect;
    return Rect{};
}

void draw_memory_panel(Bitmap& screen, MarkupRenderer& r, Calculator& calc, const KeypadState& pad,
                       const SkinColours& skin_colours) {
    const SkinColours& colours = face_colours(skin_colours);
    Rgb panel = colours[5];
    fill_rect(screen, kMemoryPanelArea, panel);
    frame_rect(screen, kMemoryPanelArea, colours[0]);
    for (int i = 0; i < 10; ++i) {
        bool selected = i == pad.selected_memory;
        Rect label = memory_panel_cell(i + 1);
        Rect value = memory_panel_cell(i + 11);
        // The face is smaller than its cell at the top, right and bottom, so the panel colour
        // shows through as grid lines. Mem0's cell 24,40,64,60 gets the face 24,41,63,59.
        Rect face{label.left, label.top + 1, label.right - 1, label.bottom - 1};
        fill_rect(screen, face, selected ? colours[3] : colours[4]);
        r.set_markup_context(6, 12, 700, 0.75);
        r.set_text_colour(selected ? colours[9] : colours[10]);
        r.draw_markup(screen, u"Mem" + decimal_text(i), face, kTextCentre | kTextVCentre);
        Rect cell{value.left + 1, value.top + 1, value.right, value.bottom - 1};
        fill_rect(screen, cell, kWhite);
        std::u16string text = memory_text(calc.core, i);
        r.set_markup_context(5, 10, 700, 0.75);
        r.set_text_colour(kBlack);
        Rect inside{cell.left + 3, cell.top, cell.right - 3, cell.bottom};
        r.draw_markup(screen, text, inside, kTextLeft | kTextVCentre);
    }
    r.set_markup_context(6, 12, 700, 0.75);
    r.set_text_colour(kWhite);
    r.draw_markup(screen, u"Close", kMemoryCloseRect, kTextCentre | kTextVCentre);
}

bool memory_panel_hit(ShellState& shell, KeypadState& pad, Bitmap& window, Host& host, int x,
                      int y) {
    // Cleared first, so a pen-down on the frame or a gap leaves 0 and memory_panel_action then
    // does nothing but release the panel id.
    pad.memory_element = 0;
    for (int e = 1; e <= 21; ++e) {
        Rect c = memory_panel_cell(e);
        if (!c.contains(x, y)) continue;
        pad.memory_element = e;
        shell.panel_id = PanelId::MemoryPanel;
        shell.hit_rect = c;  // it acts when the pen lifts on it
        invert_rect(window, c);
        host.invalidate(c);
        return true;
    }
    // The panel's frame and gaps cover keys: the pen stays with the panel
    // and does nothing, so that no hidden key is pressed.
    if (kMemoryPanelArea.contains(x, y)) {
        shell.panel_id = PanelId::MemoryPanel;
        return true;
    }
    return false;
}

// Acts on the element stored at pen-down and takes no pen position itself. The stored element is
// reset before anything is carried out, so one pen-down can act only once.
bool memory_panel_action(Calculator& calc, ShellState& shell, KeypadState& pad) {
    shell.panel_id = PanelId::None;
    int e = pad.memory_element;
    pad.memory_element = 0;
    if (e >= 1 && e <= 10) {
        pad.selected_memory = e - 1;
        return true;
    }
    if (e >= 11 && e <= 20) {
        int n = e - 11;
        // A tap on element 14 gives n = 3 and inserts ":A" with "3". Result 21 ends the action
        // here, before the step run can pass the register to the engine.
        if (insert_token(calc.core, calc.code, u":A", decimal_text(n)) == 21) return true;
        if (calc.core.settings[kSetRunMode] == 1) {
            // As a bracketed value: "(", the register, ")".
            set_operator(calc.engine, +Op::MemoryRecall);
            // The operator is set before the register number is entered, and the result is
            // formatted only if the entry returns 1 and the error code is at most 2.
            if (enter_text(calc.core, calc.engine, decimal_text(n)) == 1 && calc.core.error_code <= 2)
                format_result(calc.core, calc.engine);
        }
        return true;
    }
    if (e == 21) {
        shell.memory_panel_shown = false;
        return true;
    }
    return false;
}

}  // namespace zx
