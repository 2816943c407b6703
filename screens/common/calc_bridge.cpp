/*
 * Gives the screens plain calls on the Calculator: short accessors, edits of the code input, and
 * changes of word size or run mode. Token edits go through insert_token, which takes the tag
 * "Back" for a deletion. Replacing the code input or deleting a marking first saves the old text
 * in code.undo.
 */
#include "screens/common/calc_bridge.h"

#include "core/calculator.h"
#include "engine/code_text.h"
#include "keypad/keypad.h"
#include "values/bases.h"
#include "values/value_text.h"

namespace zx {

CoreState& core_of(Calculator& calc) { return calc.core; }
const CoreState& core_of(const Calculator& calc) { return calc.core; }
InputHistory& history_of(Calculator& calc) { return calc.history; }
const InputHistory& history_of(const Calculator& calc) { return calc.history; }

const std::u16string& code_input_of(const Calculator& calc) { return calc.code.text; }

void set_code_input(Calculator& calc, const std::u16string& code) {
    calc.code.undo = calc.code.text;
    // A text of 300 UTF-16 units keeps its first 254. The old text must already be in undo, as it
    // is overwritten here.
    calc.code.text = code.size() > 254 ? code.substr(0, 254) : code;
    calc.code.cursor = 0;
    count_tokens(calc.code);
}

const std::u16string& text_line_of(const Calculator& calc) { return calc.engine.text_line; }
int cursor_of(const Calculator& calc) { return calc.code.cursor; }

void calc_insert_token(Calculator& calc, const std::u16string& token) {
    // ":O92" -> tag ":O", payload "92"; variable tokens carry no payload.
    if (token.size() < 2) return;
    insert_token(calc.core, calc.code, token.substr(0, 2), token.substr(2));
}

void calc_delete_marked(Calculator& calc, KeypadState& pad) {
    if (pad.mark != MarkState::Marked) return;
    int a = pad.mark_anchor;
    int b = calc.code.cursor;
    int lo = a < b ? a : b;
    int hi = a < b ? b : a;
    calc.code.undo = calc.code.text;
    calc.code.cursor = lo;  // the marking's right end
    // The cursor counts the tokens to its right, so the smaller value is the marking's right end.
    // With anchor 5 and cursor 2, lo is 2 and three Backs remove the tokens to its left.
    for (int i = lo; i < hi; ++i) insert_token(calc.core, calc.code, u"Back", u"");
    pad.mark = MarkState::None;
}

void calc_delete_back(Calculator& calc, KeypadState& pad) {
    if (pad.mark == MarkState::Marked) {
        calc_delete_marked(calc, pad);
        return;
    }
    insert_token(calc.core, calc.code, u"Back", u"");
    // The check is required, since pop_back on an empty string is undefined.
    if (!calc.engine.text_line.empty()) calc.engine.text_line.pop_back();
}

void calc_show_answer_again(Calculator& calc, KeypadState& pad) {
    choose_word_size(calc.core, calc.engine, calc.code, pad.converter, calc.core.word_size());
}

void calc_choose_word_size(Calculator& calc, KeypadState& pad, int bits) {
    choose_word_size(calc.core, calc.engine, calc.code, pad.converter, bits);
}

void calc_run_mode_switched(Calculator& calc, KeypadState& pad) {
    // This must be a copy taken before the reset; a reference would follow whatever the reset does
    // to text_line.
    const std::u16string shown = calc.engine.text_line;
    reset_calculator(calc, pad);
    calc.engine.text_line = shown;
}



std::u16string display_text(Calculator& calc) {
    return value_text(calc.core, calc.engine.display, true).joined();
}

std::u16string memory_text_of(Calculator& calc, int n) { return memory_text(calc.core, n); }

}  // namespace zx
