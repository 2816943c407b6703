// What the screens need from the Calculator, in one place.
//
// Key ideas:
//  - The screens reach the calculation side (code input, text line, history,
//    memories, word size) through these calls, so the screen logic reads the
//    same whatever the Calculator keeps inside. The data type and the angle
//    unit are set through core/data_type.h, by the scientific screen's
//    set_data_type, the one routine for the data type on screen.
#pragma once

#include <string>

#include "input/input_history.h"
#include "numeric/core_state.h"

namespace zx {

class Calculator;
struct KeypadState;

CoreState& core_of(Calculator& calc);
const CoreState& core_of(const Calculator& calc);
InputHistory& history_of(Calculator& calc);
const InputHistory& history_of(const Calculator& calc);

const std::u16string& code_input_of(const Calculator& calc);
void set_code_input(Calculator& calc, const std::u16string& code);
const std::u16string& text_line_of(const Calculator& calc);
// The token count right of the cursor (0: after the last token).
int cursor_of(const Calculator& calc);

// Inserts a token at the cursor (through the code text's own insertion).
void calc_insert_token(Calculator& calc, const std::u16string& token);
// Deletes the marked tokens of the input line, if any.
void calc_delete_marked(Calculator& calc, KeypadState& pad);
// The delete key of the record panel: marked tokens, or the token left of the
// cursor and the last character of the text line.
void calc_delete_back(Calculator& calc, KeypadState& pad);
// Shows the last answer again (after a word-size change).
void calc_show_answer_again(Calculator& calc, KeypadState& pad);
// A word size of 8, 16 or 32 bits: the result is formatted again and the
// code input becomes the recall of the last answer.
void calc_choose_word_size(Calculator& calc, KeypadState& pad, int bits);
// A key switched the run mode: the new run starts a fresh calculation (the
// text line keeps the name of the run it shows).
void calc_run_mode_switched(Calculator& calc, KeypadState& pad);


// Texts for reports.
std::u16string display_text(Calculator& calc);
std::u16string memory_text_of(Calculator& calc, int n);

}  // namespace zx
