// The step run: an immediate-execution calculator over the engine.
//
// Key ideas:
//  - The number being typed collects in the text line. An operator key makes
//    its code the engine's current operator and sets the execute flag; when
//    the key's handling ends, the text line is fed with that operator, so a
//    number always enters the engine together with the operator that ends it.
//  - The engine publishes its top after every entry; formatting it into the
//    text line at once is what makes the result line show the running value.
//  - "=" feeds operator 5 and leaves the equals flag: the next key first
//    turns the result into "Ans", so an operator continues from it while a
//    digit starts afresh.
#include "engine/errors.h"
#include "engine/number_text.h"
#include "keypad/key_target.h"
#include "numeric/error_codes.h"
#include "numeric/operators.h"

namespace zx {

int type_character(KeyTarget& t, KeypadState& pad, char16_t c) {
    (void)pad;
    t.core.hint_text.clear();
    DataMode mode = t.core.data_mode();
    if (c == u'(' || c == u')' || c == u'{' || c == u'}') return 2;
    if (mode == DataMode::Mtx && (c == u',' || c == u'|')) {
        set_operator(t.engine, c == u',' ? +Op::Comma : +Op::RowSeparator);
        return 1;
    }
    if (!accepts_character(mode, t.core.settings[kSetRunMode], c)) return 0;
    std::u16string& line = t.engine.text_line;
    if (t.engine.entry_state == 2) {
        // A lone 0 gives way to the digit; so does pi, a whole number that
        // digits cannot extend (":G162" would read as nothing).
        if (line == u"0" || line == u":G16") {
            line.assign(1, c);
        } else if (static_cast<int>(line.size()) < kTextLineLimit) {
            line += c;
        }
    } else {
        line.assign(1, c);
        set_entry_state(t.engine, 2);
    }
    return 1;
}

void execute_pending(KeyTarget& t, KeypadState& pad) {
    if (!pad.execute) return;
    pad.execute = false;
    // A closing bracket with none open: more closing than opening brackets
    // in the step run, which has an error of its own.
    const int op = t.engine.current_op;
    if ((op == +Op::Close || op == +Op::BraceClose) && t.engine.level == 0) {
        t.core.set_error(kErrMoreKlameZuByStepRun);
        return;
    }
    // A failed entry keeps the typed number in the text line; the error box
    // shows the code until the next tap.
    if (enter_text(t.core, t.engine, t.engine.text_line) != 1) return;
    if (t.core.error_code > 2) return;
    format_result(t.core, t.engine);
}

void feed_waiting_function(KeyTarget& t, KeypadState& pad) {
    int code = pad.waiting_op;
    pad.waiting_op = 0;
    // Nothing typed after the function: the next operator takes its place.
    if (code == 0 || t.engine.entry_state != 2) return;
    set_operator(t.engine, code);
    if (enter_text(t.core, t.engine, t.engine.text_line) == 1 && t.core.error_code <= 2)
        format_result(t.core, t.engine);
}

void step_equals(KeyTarget& t, KeypadState& pad) {
    feed_waiting_function(t, pad);
    if (t.core.error_code > 2) return;
    set_operator(t.engine, +Op::Equals);
    pad.execute = true;
    execute_pending(t, pad);
    pad.equals = true;
}

void reset_calculator(KeyTarget& t, KeypadState& pad) {
    Engine& e = t.engine;
    e.text_line.clear();
    t.core.hint_text.clear();
    t.code.text.clear();
    t.code.cursor = 0;
    count_tokens(t.code);
    e.level = 0;
    Value zero = zero_value();
    zero.set_type(ValueType::Real);
    zero.index = 1;
    zero.cols = 0;
    e.display = zero;
    e.last_result = zero;
    reset_engine(t.core, e);
    pad.brace_depth = 0;
    e.bracket_hint.clear();
    set_entry_state(e, 1);
    pad.execute = false;
    pad.equals = false;
    pad.new_number = false;
    pad.waiting_op = 0;
    pad.fraction_display = 0;
    pad.mark = MarkState::None;
}

}  // namespace zx
