// What the key actions work on (inside the keypad only).
//
// Key ideas:
//  - The actions need the core state, the engine and the code input, plus the
//    equals key of the normal run, which lives with the calculation pipeline.
//    A KeyTarget bundles references to them so that the actions can be run
//    and tested on any calculator's parts.
//  - Who receives the input (the code input, a table cell, a list entry's
//    code, a graph function) comes with the target from the Calculator.
#pragma once

#include <string>
#include <string_view>

#include "engine/code_text.h"
#include "engine/engine.h"
#include "keypad/keypad.h"
#include "numeric/core_state.h"
#include "platform/text.h"
#include "ui/input_owner.h"

namespace zx {

struct KeyTarget {
    CoreState& core;
    Engine& engine;
    CodeText& code;
    // The equals key of the normal run (merge, check, evaluate, format).
    void (*equals_key)(void* context) = nullptr;
    void* equals_context = nullptr;
    // Who receives the input (a function definition or a graph function
    // being entered makes the argument key insert ":E").
    InputOwner owner = InputOwner::CodeInput;
};

// Entry of the key actions (key_actions.cpp).
bool press_key(KeyTarget& t, ShellState& shell, KeypadState& pad, int key);

// Code input (code_input.cpp).
bool step_run(const KeyTarget& t);
bool base_mode(DataMode m);
bool accepts_character(DataMode mode, int run_mode, char16_t c);
void operator_key(KeyTarget& t, ShellState& shell, KeypadState& pad, int code);
void character_key(KeyTarget& t, ShellState& shell, KeypadState& pad, char16_t c);
void delete_marked(KeyTarget& t, KeypadState& pad);
// Appends plain text (the letter pages, the list editor's text) to the text line.
void append_to_text_line(Engine& engine, std::u16string_view text);

// Step run (step_run.cpp), over the parts.
int type_character(KeyTarget& t, KeypadState& pad, char16_t c);
void execute_pending(KeyTarget& t, KeypadState& pad);
void step_equals(KeyTarget& t, KeypadState& pad);
// Applies a function that waits for the number typed after it (10^x, e^x,
// the gamma function) to that number; nothing when no number was typed.
void feed_waiting_function(KeyTarget& t, KeypadState& pad);
void reset_calculator(KeyTarget& t, KeypadState& pad);

}  // namespace zx
