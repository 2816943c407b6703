// What every key of the three pads does.
//
// Key ideas:
//  - One dispatcher per pad, keyed by key number. Before it runs, a marking
//    in the input line is deleted when the key writes the code text, and the
//    equals flag of the step run turns the last result into "Ans".
//  - Keys that change what the pad itself shows (the page tabs, the run-mode
//    key) ask the shell for a full redraw; keys that open a popup, the menu
//    screen or the memory panel ask through the ShellState request fields.
//  - The step run's execute flag is acted on when the key's handling ends.
//    Functions written before their number (10^x, e^x, gamma) wait instead
//    and are fed with the number typed after them when the next operator
//    key, or "=", ends it.
#include <string>

#include "engine/errors.h"
#include "engine/number_text.h"
#include "keypad/key_tables.h"
#include "keypad/key_target.h"
#include "numeric/operators.h"
#include "numeric/arithmetic.h"
#include "values/memories.h"

namespace zx {
namespace {

// Does the key write the code text (and so replace a marking)?
bool edits_code_text(PadLayout pad, int key) {
    if (pad == PadLayout::Base) return false;  // the base pad has no input line
    if (key >= 1 && key <= 19) return true;
    if (pad == PadLayout::Simple) return key >= 27 && key <= 34;
    return (key >= 28 && key <= 29) || (key >= 33 && key <= 39) || (key >= 42 && key <= 80);
}

void set_code_text(KeyTarget& t, std::u16string text) {
    t.code.text = std::move(text);
    t.code.cursor = 0;
    count_tokens(t.code);
}

// The operator key with the step run's immediate execution.
void op(KeyTarget& t, ShellState& shell, KeypadState& pad, int code) {
    bool step = step_run(t);
    bool waits = step && step_run_waits(code, t.owner == InputOwner::TableCell);
    // A function waiting for its number gets it now, before the operator
    // that ends the number.
    if (step) {
        feed_waiting_function(t, pad);
        if (t.core.error_code > 2) return;
    }
    // A function that takes the number typed after it: a number typed
    // before it multiplies its value, as 3 followed by gamma(4) does in the
    // normal run.
    bool takes_next = waits && precedence_class(code) == kClassFunction;
    if (takes_next && t.engine.entry_state == 2) {
        set_operator(t.engine, +Op::Times);
        enter_text(t.core, t.engine, t.engine.text_line);
        if (t.core.error_code > 2) return;
    }
    operator_key(t, shell, pad, code);
    if (t.core.error_code > 2) return;
    if (takes_next) {
        pad.waiting_op = code;
    } else if (step && !waits) {
        pad.execute = true;
    }
}

// "Ans" and "Mr": the recall token, and in the step run the memory as a
// bracketed value in the engine.
void recall_key(KeyTarget& t, KeypadState& pad, int n) {
    if (insert_token(t.core, t.code, u":A", decimal_text(n)) == 21) return;
    if (step_run(t)) {
        // The recalled value is an entry of its own.
        pad.waiting_op = 0;
        set_operator(t.engine, +Op::MemoryRecall);
        if (enter_text(t.core, t.engine, decimal_text(n)) == 1 && t.core.error_code <= 2)
            format_result(t.core, t.engine);
    }
}

void pi_key(KeyTarget& t) {
    if (insert_token(t.core, t.code, u":D", u"G16") == 21) return;
    t.engine.text_line = u":G16";
    // The constant is a number entered: the next operator carries it.
    if (step_run(t)) set_entry_state(t.engine, 2);
}

void clear_key(KeyTarget& t, KeypadState& pad) {
    if (pad.mark == MarkState::Marked) {
        delete_marked(t, pad);
        return;
    }
    t.code.undo = t.code.text;
    t.engine.text_line.clear();
    t.core.hint_text.clear();
    clear_error(t.core);
    reset_calculator(t, pad);
}

void memory_key(KeyTarget& t, KeypadState& pad, int key) {
    int n = pad.selected_memory;
    if (n < 0 || n > 9) n = pad.selected_memory = 0;
    Value& m = t.core.memories[n];
    switch (key) {
        case 21: m = zero_value(); break;
        case 22: recall_key(t, pad, n); break;
        case 23: m = t.engine.last_result; break;
        case 24: {
            // M+ adds what the display shows; the memory routine knows every
            // value type, including a matrix register meeting a real.
            MemorySelection sel;
            select_memory(sel, n);
            Value shown = t.engine.display;
            shown.pending_op = 0;
            memory_add_value(t.core, shown, sel);
            if (m.type == 0) m.set_type(ValueType::Real);
            break;
        }
        default: break;
    }
}

void request_popup(ShellState& shell, int id) {
    shell.popup_id = (shell.popup_open && shell.popup_id == id) ? kPopupNone : id;
    shell.popup_requested = true;
}

void toggle_run_mode(KeyTarget& t, ShellState& shell) {
    int& run = t.core.settings[kSetRunMode];
    run = run == 1 ? 0 : 1;
    t.engine.text_line = run == 1 ? u"Step Run" : u"Normal Run";
    set_entry_state(t.engine, 1);
    shell.full_redraw = true;
}

// Keys 1..26 of pads 0 and 1.
bool common_key(KeyTarget& t, ShellState& shell, KeypadState& pad, int key) {
    static constexpr char16_t kChars[] = u"0123456789.";
    if (key >= 1 && key <= 11) {
        if (pad.new_number) {
            set_code_text(t, u"");
            t.engine.display = zero_value();
        }
        character_key(t, shell, pad, kChars[key - 1]);
        return true;
    }
    if (key >= 12 && key <= 15) {  // + - * /
        op(t, shell, pad, +Op::Plus + (key - 12));
        return true;
    }
    if (key == 16 || key == 17) {
        op(t, shell, pad, key == 16 ? +Op::Open : +Op::Close);
        return true;
    }
    switch (key) {
        case 18:
            if (step_run(t)) {
                step_equals(t, pad);
            } else if (t.equals_key) {
                t.equals_key(t.equals_context);
            }
            return true;
        case 19: recall_key(t, pad, kAnsMemory); return true;
        case 20: clear_key(t, pad); return true;
        case 21:
        case 22:
        case 23:
        case 24: memory_key(t, pad, key); return true;
        case 25:
            shell.memory_panel_shown = !shell.memory_panel_shown;
            shell.full_redraw = true;
            return true;
        case 26: shell.menu_toggle_requested = true; return true;
        default: return false;
    }
}

bool simple_key(KeyTarget& t, ShellState& shell, KeypadState& pad, int key) {
    if (key <= 26) return common_key(t, shell, pad, key);
    switch (key) {
        case 27: op(t, shell, pad, +Op::Percent); return true;
        case 28: op(t, shell, pad, +Op::SignChange); return true;
        case 29: pi_key(t); return true;
        case 30: op(t, shell, pad, +Op::Square); return true;
        case 31: op(t, shell, pad, +Op::SquareRoot); return true;
        case 32: op(t, shell, pad, +Op::Cube); return true;
        case 33: op(t, shell, pad, +Op::CubeRoot); return true;
        case 34: op(t, shell, pad, +Op::Reciprocal); return true;
        case 35: toggle_run_mode(t, shell); return true;
        case 36:
            set_code_text(t, t.code.undo);
            return true;
        default: return false;
    }
}

void mode_row_key(KeyTarget& t, ShellState& shell, KeypadState& pad, int key) {
    // The whole row rests in the step run (its status line has the data
    // type item).
    if (step_run(t)) return;
    if (key == 41) {
        request_popup(shell, kPopupDataType);
        return;
    }
    switch (t.core.data_mode()) {
        case DataMode::Mtx:
            switch (key) {
                case 42: op(t, shell, pad, +Op::Comma); break;
                case 43:
                    // Both braces, with the cursor between them.
                    character_key(t, shell, pad, u'{');
                    character_key(t, shell, pad, u'}');
                    if (t.code.text.size() >= 8 && t.code.text.ends_with(u":O38:O39") &&
                        t.code.cursor == 0)
                        t.code.cursor = 1;
                    break;
                case 44: character_key(t, shell, pad, u'|'); break;
                case 45: op(t, shell, pad, +Op::Inverse); break;
                case 46: op(t, shell, pad, +Op::Transpose); break;
                case 47: op(t, shell, pad, +Op::Det); break;
                case 48: op(t, shell, pad, +Op::Product); break;
                default: break;
            }
            break;
        case DataMode::Vct:
            switch (key) {
                case 42: op(t, shell, pad, +Op::Product); break;
                case 43: op(t, shell, pad, +Op::CrossProduct); break;
                case 44: op(t, shell, pad, +Op::Norm); break;
                case 45:
                    op(t, shell, pad, +Op::Open);
                    character_key(t, shell, pad, u'i');
                    op(t, shell, pad, +Op::Plus);
                    character_key(t, shell, pad, u'j');
                    op(t, shell, pad, +Op::Plus);
                    character_key(t, shell, pad, u'k');
                    op(t, shell, pad, +Op::Close);
                    break;
                default: break;
            }
            break;
        case DataMode::Cpl:
            if (key == 42) op(t, shell, pad, +Op::ComplexAngle);
            if (key == 43) character_key(t, shell, pad, u'j');
            break;
        case DataMode::Dec:
            if (key == 45) {
                // The fraction template: frc(, /).
                for (int c : {+Op::Fraction, +Op::Open, +Op::Comma, +Op::Divide, +Op::Close})
                    op(t, shell, pad, c);
            } else if (key == 46 || key == 47) {
                const std::u16string& line = t.engine.text_line;
                if (!line.empty() && line != u"empty") pad.fraction_display = key == 46 ? 1 : 2;
            }
            break;
        default: break;
    }
}

void function_key(KeyTarget& t, ShellState& shell, KeypadState& pad, int key) {
    int i = key - 49;
    int page = shell.function_page;
    if (page == 0 || page == 1) {
        auto keys = function_page_keys(page);
        if (i >= static_cast<int>(keys.size())) return;
        int code = keys[i].code;
        if (refused_in_data_mode(t.core.data_mode(), code)) return;
        op(t, shell, pad, code);
        return;
    }
    if (page >= 2 && page <= 5) {
        std::u16string_view label = function_key_label(page, i);
        if (label.empty()) return;
        // The table calculator takes the label into its cell input; that
        // screen is not part of this pad.
        if (t.owner == InputOwner::TableCell) return;
        append_to_text_line(t.engine, label);
        return;
    }
    // Page 6 (statistics results) belongs to the statistics screen.
}

bool scientific_key(KeyTarget& t, ShellState& shell, KeypadState& pad, int key) {
    if (key <= 26) return common_key(t, shell, pad, key);
    bool step = step_run(t);
    if (key <= 40) {
        if (step && (key == 30 || key == 31 || key == 32 || key == 35 || key == 36)) return true;
        switch (key) {
            case 27:
                if (!t.code.undo.empty()) {
                    std::u16string old = t.code.text;
                    set_code_text(t, t.code.undo);
                    t.code.undo = std::move(old);
                }
                return true;
            case 28: pi_key(t); return true;
            case 30:
            case 31:
            case 32: pad.selected_memory = key - 30; return true;
            case 33: op(t, shell, pad, +Op::Degrees); return true;
            case 34: op(t, shell, pad, +Op::Abs); return true;
            case 35: op(t, shell, pad, +Op::Minutes); return true;
            case 36:
                if (t.owner == InputOwner::ListCode || t.owner == InputOwner::GraphicFunction) {
                    insert_token(t.core, t.code, u":E", u"");
                } else {
                    shell.notify_caption = u"Info";
                    shell.notify_text =
                        u"this is just for define function and input of graphic function";
                }
                return true;
            case 37: op(t, shell, pad, +Op::SignChange); return true;
            case 38: op(t, shell, pad, +Op::Seconds); return true;
            case 39: request_popup(shell, kPopupVariable); return true;
            default: return false;  // 29 and 40 have no face
        }
    }
    if (key <= 48) {
        mode_row_key(t, shell, pad, key);
        return true;
    }
    if (key <= 80) {
        function_key(t, shell, pad, key);
        return true;
    }
    if (key <= 88) {
        shell.function_page = key - 81;
        shell.full_redraw = true;
        return true;
    }
    return false;
}

bool base_key(KeyTarget& t, ShellState& shell, KeypadState& pad, int key) {
    static constexpr char16_t kChars[] = u"0123456789ABCDEF";
    // Keys 21..32: not, and, or, cpl, nand, nor, xor, shl, rtl, nxor, shr, rtr.
    static constexpr int kOps[] = {+Op::Not, +Op::And,  +Op::Or,  +Op::Cpl,  +Op::Nand, +Op::Nor,
                                   +Op::Xor, +Op::Shl,  +Op::Rtl, +Op::Nxor, +Op::Shr,  +Op::Rtr};
    if (key >= 1 && key <= 16) {
        if (pad.new_number) {
            set_code_text(t, u"");
            t.engine.display = zero_value();
        }
        character_key(t, shell, pad, kChars[key - 1]);
        // The base panel converts what is typed at once.
        t.engine.display.data[0] = parse_in_mode(t.core, t.engine.text_line);
        return true;
    }
    // The base pad always runs immediately.
    if (key >= 17 && key <= 32) {
        // Keys 17..20 are + - * /.
        int code = key <= 20 ? +Op::Plus + (key - 17) : kOps[key - 21];
        operator_key(t, shell, pad, code);
        if (t.core.error_code <= 2) pad.execute = true;
        return true;
    }
    switch (key) {
        case 33:
            set_operator(t.engine, +Op::MemoryRecall);
            if (enter_text(t.core, t.engine, u"10") == 1 && t.core.error_code <= 2)
                format_result(t.core, t.engine);
            return true;
        case 34: clear_key(t, pad); return true;
        case 35: step_equals(t, pad); return true;
        case 36: shell.menu_toggle_requested = true; return true;
        default: return false;
    }
}

}  // namespace

bool press_key(KeyTarget& t, ShellState& shell, KeypadState& pad, int key) {
    PadLayout layout = pad_layout_of(t.core);
    int count = kPadKeyCount[static_cast<int>(layout) >= 0 && static_cast<int>(layout) <= 2
                                 ? static_cast<int>(layout)
                                 : 1];
    pad.pressed_key = -1;
    if (key < 1 || key > count) return false;
    // A fraction display lasts until the next tap.
    pad.fraction_display = 0;
    // A function waits for its number only within one step run.
    if (!step_run(t)) pad.waiting_op = 0;
    if (pad.mark == MarkState::Marked && edits_code_text(layout, key)) delete_marked(t, pad);
    // The step run's "=" was the last key: continue from its result.
    if (pad.equals) {
        pad.equals = false;
        Value result = t.engine.display;
        reset_engine(t.core, t.engine);
        set_code_text(t, u":A10");
        t.core.memories[kAnsMemory] = result;
        pad.new_number = true;
    }
    bool acted = false;
    switch (layout) {
        case PadLayout::Simple: acted = simple_key(t, shell, pad, key); break;
        case PadLayout::Base: acted = base_key(t, shell, pad, key); break;
        default: acted = scientific_key(t, shell, pad, key); break;
    }
    pad.new_number = false;
    execute_pending(t, pad);
    return acted;
}

}  // namespace zx
