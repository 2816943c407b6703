// The rows of the key pads (inside the keypad only).
//
// Key ideas:
//  - Each pad is one table of rows: a key's number, its rectangle, its label
//    and what it does. Painting, the hit test, the label lookup and the key
//    actions all read these rows.
//  - A key whose label follows the state (pad 1's function keys the page,
//    its mode row the data mode, pad 0's run-mode key the run mode) has one
//    row per state; `shown` says which. All rows of one key share its
//    rectangle and colour class.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "keypad/keypad.h"

namespace zx {

// What a key does when it is pressed; `KeyRow::code` is its argument.
enum class KeyAction : uint8_t {
    None,            // shows a label (or nothing) and does nothing
    Digit,           // types the character `code`
    BaseDigit,       // the base pad's digit `code`, converted at once
    Operator,        // the operator `code`, with the step run's rules
    BaseOperator,    // the base pad's operator `code` (always immediate)
    FunctionKey,     // a function page's operator `code`, unless the data mode refuses it
    Character,       // the character `code` into the code text
    AppendText,      // the label itself appended to the text line (letter and glyph pages)
    Equals,
    BaseEquals,
    Answer,          // the recall token of the answer memory
    BaseAnswer,      // the base pad's answer recall
    Clear,
    MemoryClear,
    MemoryRecall,
    MemoryStore,
    MemoryAdd,
    MemoryPanel,
    SelectMemory,    // the memory register `code` becomes the selected one
    Menu,
    Pi,
    RunMode,
    Undo,            // the code text back from its undo copy
    Swap,            // the code text and its undo copy trade places
    Argument,        // the argument key of a function definition
    VariablePopup,
    DataTypePopup,
    Braces,          // both matrix braces, the cursor between them
    VectorTemplate,  // (i+j+k)
    FractionTemplate,
    FractionDisplay, // the result as a fraction: `code` 1 "a b/c", 2 "b/c"
    PageTab,         // function page `code`
};

// When a row is the one its key shows.
enum class Shown : uint8_t { Always, OnPage, InDataMode, InRunMode };

// Row flags.
inline constexpr uint8_t kRowWritesCode = 1;   // the key writes the code text (replaces a marking)
inline constexpr uint8_t kRowRestsInStep = 2;  // the key does nothing in the step run

struct KeyRow {
    int number = 0;  // 1-based key number
    Rect rect;       // screen pixels, right/bottom exclusive; empty = no face
    std::u16string_view label;
    KeyAction action = KeyAction::None;
    int code = 0;
    KeyClass colour = KeyClass::Plain;
    uint8_t flags = 0;
    Shown shown = Shown::Always;
    int state = 0;  // the page, data mode or run mode the row is shown in
};

// Every row of a pad.
std::span<const KeyRow> pad_rows(PadLayout pad);

// The row key `key` shows in `view`, or null (no such key, or nothing on it
// in this state).
const KeyRow* key_row(const PadView& view, int key);

}  // namespace zx
