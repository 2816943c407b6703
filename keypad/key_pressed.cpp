// The pad's calls on a whole Calculator: the shell's entry into the keys.
//
// Key ideas:
//  - The key actions work on a KeyTarget; this file makes one from the
//    Calculator, with the pipeline's equals key for the normal run.
#include "core/calculator.h"
#include "core/equals_key.h"
#include "keypad/key_target.h"
#include "keypad/keypad.h"

namespace zx {
namespace {

void run_equals_key(void* context) { equals_key(*static_cast<Calculator*>(context)); }

KeyTarget target_of(Calculator& calc) {
    KeyTarget t{calc.core, calc.engine, calc.code};
    t.equals_key = &run_equals_key;
    t.equals_context = &calc;
    t.owner = calc.input_owner;
    return t;
}

}  // namespace

int keypad_pen_down(KeypadState& pad, PadLayout layout, int x, int y) {
    pad.pressed_key = keypad_hit(layout, x, y);
    return pad.pressed_key;
}

bool key_pressed(Calculator& calc, ShellState& shell, KeypadState& pad, int key) {
    KeyTarget t = target_of(calc);
    return press_key(t, shell, pad, key);
}

void enter_operator(Calculator& calc, ShellState& shell, KeypadState& pad, int code) {
    KeyTarget t = target_of(calc);
    if (step_run(t)) {
        feed_waiting_function(t, pad);
        if (t.core.error_code > 2) return;
    }
    operator_key(t, shell, pad, code);
    if (step_run(t) && t.core.error_code <= 2) {
        pad.execute = true;
        execute_pending(t, pad);
    }
}

void enter_character(Calculator& calc, ShellState& shell, KeypadState& pad, char16_t c) {
    KeyTarget t = target_of(calc);
    character_key(t, shell, pad, c);
}

int type_character(Calculator& calc, KeypadState& pad, char16_t c) {
    KeyTarget t = target_of(calc);
    return type_character(t, pad, c);
}

void execute_pending(Calculator& calc, KeypadState& pad) {
    KeyTarget t = target_of(calc);
    execute_pending(t, pad);
}

void step_equals(Calculator& calc, KeypadState& pad) {
    KeyTarget t = target_of(calc);
    step_equals(t, pad);
}

void reset_calculator(Calculator& calc, KeypadState& pad) {
    KeyTarget t = target_of(calc);
    reset_calculator(t, pad);
}

FormulaRenderer& formula_renderer(KeypadState& pad, MarkupRenderer& renderer) {
    if (!pad.formula) pad.formula = std::make_unique<FormulaRenderer>(renderer);
    return *pad.formula;
}

}  // namespace zx
