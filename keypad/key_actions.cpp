// What every key of the three pads does.
//
// Key ideas:
//  - The key's row (see key_rows.h) names its action and the action's
//    argument; one dispatcher serves the three pads. Before it runs, a
//    marking in the input line is deleted when the key writes the code text,
//    and the equals flag of the step run turns the last result into "Ans".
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
#include "keypad/key_rows.h"
#include "keypad/key_target.h"
#include "numeric/operators.h"
#include "numeric/arithmetic.h"
#include "values/memories.h"

namespace zx {
namespace {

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

void memory_key(KeyTarget& t, KeypadState& pad, KeyAction action) {
    int n = pad.selected_memory;
    if (n < 0 || n > 9) n = pad.selected_memory = 0;
    Value& m = t.core.memories[n];
    switch (action) {
        case KeyAction::MemoryClear: m = zero_value(); break;
        case KeyAction::MemoryRecall: recall_key(t, pad, n); break;
        case KeyAction::MemoryStore: m = t.engine.last_result; break;
        case KeyAction::MemoryAdd: {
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

// The digits of pads 0 and 1, and of the base pad (which converts what is
// typed at once).
void digit_key(KeyTarget& t, ShellState& shell, KeypadState& pad, char16_t c, bool base) {
    if (pad.new_number) {
        set_code_text(t, u"");
        t.engine.display = zero_value();
    }
    character_key(t, shell, pad, c);
    if (base) t.engine.display.data[0] = parse_in_mode(t.core, t.engine.text_line);
}

void fraction_template(KeyTarget& t, ShellState& shell, KeypadState& pad) {
    // frc(, /).
    for (int c : {+Op::Fraction, +Op::Open, +Op::Comma, +Op::Divide, +Op::Close}) op(t, shell, pad, c);
}

void vector_template(KeyTarget& t, ShellState& shell, KeypadState& pad) {
    op(t, shell, pad, +Op::Open);
    character_key(t, shell, pad, u'i');
    op(t, shell, pad, +Op::Plus);
    character_key(t, shell, pad, u'j');
    op(t, shell, pad, +Op::Plus);
    character_key(t, shell, pad, u'k');
    op(t, shell, pad, +Op::Close);
}

void braces_key(KeyTarget& t, ShellState& shell, KeypadState& pad) {
    // Both braces, with the cursor between them.
    character_key(t, shell, pad, u'{');
    character_key(t, shell, pad, u'}');
    if (t.code.text.size() >= 8 && t.code.text.ends_with(u":O38:O39") && t.code.cursor == 0)
        t.code.cursor = 1;
}

void argument_key(KeyTarget& t, ShellState& shell) {
    if (t.owner == InputOwner::ListCode || t.owner == InputOwner::GraphicFunction) {
        insert_token(t.core, t.code, u":E", u"");
    } else {
        shell.notify_caption = u"Info";
        shell.notify_text = u"this is just for define function and input of graphic function";
    }
}

void swap_key(KeyTarget& t) {
    if (t.code.undo.empty()) return;
    std::u16string old = t.code.text;
    set_code_text(t, t.code.undo);
    t.code.undo = std::move(old);
}

// What the key of `row` does.
void act(KeyTarget& t, ShellState& shell, KeypadState& pad, const KeyRow& row) {
    switch (row.action) {
        case KeyAction::None: break;
        case KeyAction::Digit: digit_key(t, shell, pad, static_cast<char16_t>(row.code), false); break;
        case KeyAction::BaseDigit: digit_key(t, shell, pad, static_cast<char16_t>(row.code), true); break;
        case KeyAction::Operator: op(t, shell, pad, row.code); break;
        case KeyAction::BaseOperator:
            // The base pad always runs immediately.
            operator_key(t, shell, pad, row.code);
            if (t.core.error_code <= 2) pad.execute = true;
            break;
        case KeyAction::FunctionKey: {
            // Refused here only in the complex and matrix modes; in a base mode
            // the key still feeds a waiting function in the step run and the
            // code input refuses the operator itself.
            const DataMode mode = t.core.data_mode();
            const bool refused = (mode == DataMode::Cpl || mode == DataMode::Mtx) && refused_in_data_mode(mode, row.code);
            if (!refused) op(t, shell, pad, row.code);
            break;
        }
        case KeyAction::Character: character_key(t, shell, pad, static_cast<char16_t>(row.code)); break;
        case KeyAction::AppendText:
            // The table calculator takes the label into its cell input; that
            // screen is not part of this pad.
            if (t.owner != InputOwner::TableCell) append_to_text_line(t.engine, row.label);
            break;
        case KeyAction::Equals:
            if (step_run(t)) {
                step_equals(t, pad);
            } else if (t.equals_key) {
                t.equals_key(t.equals_context);
            }
            break;
        case KeyAction::BaseEquals: step_equals(t, pad); break;
        case KeyAction::Answer: recall_key(t, pad, kAnsMemory); break;
        case KeyAction::BaseAnswer:
            set_operator(t.engine, +Op::MemoryRecall);
            if (enter_text(t.core, t.engine, u"10") == 1 && t.core.error_code <= 2)
                format_result(t.core, t.engine);
            break;
        case KeyAction::Clear: clear_key(t, pad); break;
        case KeyAction::MemoryClear:
        case KeyAction::MemoryRecall:
        case KeyAction::MemoryStore:
        case KeyAction::MemoryAdd: memory_key(t, pad, row.action); break;
        case KeyAction::MemoryPanel:
            shell.memory_panel_shown = !shell.memory_panel_shown;
            shell.full_redraw = true;
            break;
        case KeyAction::SelectMemory: pad.selected_memory = row.code; break;
        case KeyAction::Menu: shell.menu_toggle_requested = true; break;
        case KeyAction::Pi: pi_key(t); break;
        case KeyAction::RunMode: toggle_run_mode(t, shell); break;
        case KeyAction::Undo: set_code_text(t, t.code.undo); break;
        case KeyAction::Swap: swap_key(t); break;
        case KeyAction::Argument: argument_key(t, shell); break;
        case KeyAction::VariablePopup: request_popup(shell, kPopupVariable); break;
        case KeyAction::DataTypePopup: request_popup(shell, kPopupDataType); break;
        case KeyAction::Braces: braces_key(t, shell, pad); break;
        case KeyAction::VectorTemplate: vector_template(t, shell, pad); break;
        case KeyAction::FractionTemplate: fraction_template(t, shell, pad); break;
        case KeyAction::FractionDisplay: {
            const std::u16string& line = t.engine.text_line;
            if (!line.empty() && line != u"empty") pad.fraction_display = row.code;
            break;
        }
        case KeyAction::PageTab:
            shell.function_page = row.code;
            shell.full_redraw = true;
            break;
    }
}

}  // namespace

bool press_key(KeyTarget& t, ShellState& shell, KeypadState& pad, int key) {
    PadLayout layout = pad_layout_of(t.core);
    auto keys = pad_keys(layout);
    pad.pressed_key = -1;
    if (key < 1 || key > static_cast<int>(keys.size())) return false;
    // Every row of a key carries the key's flags; the first stands for it.
    const KeyRow* first = nullptr;
    for (const KeyRow& r : pad_rows(layout))
        if (r.number == key) {
            first = &r;
            break;
        }
    uint8_t flags = first ? first->flags : 0;
    // A fraction display lasts until the next tap.
    pad.fraction_display = 0;
    // A function waits for its number only within one step run.
    if (!step_run(t)) pad.waiting_op = 0;
    if (pad.mark == MarkState::Marked && (flags & kRowWritesCode)) delete_marked(t, pad);
    // The step run's "=" was the last key: continue from its result.
    if (pad.equals) {
        pad.equals = false;
        Value result = t.engine.display;
        reset_engine(t.core, t.engine);
        set_code_text(t, u":A10");
        t.core.memories[kAnsMemory] = result;
        pad.new_number = true;
    }
    // A key without a face does nothing; the others act when their row
    // says so (a key with nothing on it in this state still counts).
    bool acted = !keys[static_cast<std::size_t>(key - 1)].rect.empty();
    if (acted && !((flags & kRowRestsInStep) && step_run(t)))
        if (const KeyRow* row = key_row(pad_view(shell, t.core), key)) act(t, shell, pad, *row);
    pad.new_number = false;
    execute_pending(t, pad);
    return acted;
}

}  // namespace zx
