// Number bases, the word size and the two-line base converter.
//
// Key ideas:
//  - A base index (0 Dec, 1 Hex, 2 Bin, 3 Oct) names a data mode and a
//    parse kind; the texts themselves come from parse_number/format_number.
//  - The converter reads the result line in the active line's base, cuts it
//    to the word size and writes it back in the active line's base and, in
//    the other line's buffer, in the other line's base. It only computes:
//    the base panel draws the two texts.
//  - The data mode always follows the base of the active line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/code_text.h"
#include "engine/engine.h"
#include "numeric/core_state.h"

namespace zx {

constexpr int kBaseCount = 4;

struct BaseInfo {
    std::u16string_view label;    // the base button's text
    std::u16string_view chooser;  // the text in the base chooser
    DataMode mode;
    int parse_kind;
};
// The four bases by index; an index outside 0..3 reads as Dec.
const BaseInfo& base_info(int base_index);

// The word sizes the status line offers, with their chooser texts.
std::u16string_view word_size_text(int bits);

struct ConverterState {
    std::array<int, 2> line_base{0, 1};  // base index of line 0 and line 1
    int active_line = 0;                 // the line the user types into
    std::u16string second_line;          // the other line's text, at most 255
};

// x as an unsigned 32-bit word cut to the word size (255, 65535 or all 32
// bits). A negative value keeps its two's complement bits.
uint32_t word_cut(const CoreState& core, double x);

// Recomputes both converter lines from the engine's text line.
void refresh_converter(const CoreState& core, Engine& engine, ConverterState& conv);

// The base chooser of a line was used (base index 0..3, others ignored).
void choose_line_base(CoreState& core, Engine& engine, ConverterState& conv, int line, int base_index);

// A tap on a converter line (0 or 1) made it the active line.
void choose_active_line(CoreState& core, Engine& engine, ConverterState& conv, int line);

// A word size of 8, 16 or 32 bits was chosen: the current result is formatted
// again and the code input becomes the recall of "Ans", so the next
// calculation starts from the converted value.
void choose_word_size(CoreState& core, Engine& engine, CodeText& code, ConverterState& conv, int bits);

}  // namespace zx
