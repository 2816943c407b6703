// Numbers as text: parsing entry texts and payloads, formatting results.
//
// Key ideas:
//  - Parsing never fails: a text that does not form a number gives 0.
//    Decimal parsing knows the names "e", "pi"/"G16"/":G16" (a half turn in
//    the current angle unit) and "Ans" (the first number of memory 10).
//  - Formatting reads the precision (0..14 digits after the point) and the
//    scientific flag at every call; the fixed form drops trailing zeros.
//  - Hexadecimal, binary and octal texts are 32-bit integers; the double is
//    rounded half up to a whole number and taken modulo 2^32, so a negative
//    value shows its two's complement (ffffffff for -1, which parses back
//    to -1).
//  - Every formatted number fits the 255-character scratch buffer.
#pragma once

#include <string>
#include <string_view>

#include "numeric/core_state.h"

namespace zx {

struct Engine;

enum class ParseKind : int { Decimal = 0, Hex = 1, Binary = 2, Octal = 3 };

constexpr int kNumberScratch = 255;

// text as a number of the given parse kind (0 decimal, 1 hex, 2 binary,
// 3 octal; any other kind reads as decimal).
double parse_number(const CoreState& core, std::u16string_view text, int kind);
double parse_number(const CoreState& core, std::u16string_view text, ParseKind kind);

// The parse kind of the current data mode: Hex 1, Bin 2, Oct 3, every other
// mode decimal.
int parse_kind_of_mode(DataMode mode);
double parse_in_mode(const CoreState& core, std::u16string_view text);

// x as text. format_kind: 0 hexadecimal, 1/2/3/5 decimal, 4 binary,
// 7 octal (callers pass the data mode, or 2 for decimal whatever the mode).
// Kind 6 and unknown kinds give an empty text.
std::u16string format_number(const CoreState& core, double x, int format_kind);

// Removes trailing zeros of the fraction and then a trailing point; a text
// without a point stays as it is.
void trim_zeros(std::u16string& text);

// format_number's decimal form (kinds 1, 2, 3, 5) written into out, whose
// buffer is reused: the same text without a fresh string per call.
void format_decimal_number(const CoreState& core, double x, std::u16string& out);

// After a calculation (and after every entry of the step run): formats the
// engine's display value into its text line by data mode and files it as
// the last shown result.
void format_result(const CoreState& core, Engine& engine);

}  // namespace zx
