// Ordinary infix text ("2+3*sin(30)") to code text and back.
//
// Key ideas:
//  - The reader writes the tokens the keys would have written for the same
//    expression, in the same order, and leaves precedence and implicit
//    products to the engine exactly as it does for typed keys: "2sin(30)"
//    gives ":D2:O24:O36:D30:O37" as the keys 2, sin, 3, 0, ) do. Digits come
//    out as one merged number token (":D30"), as the equals key merges them.
//  - Where the keys put an operator after its operand the reader moves it
//    there: sqrt(2) is ":O36:D2:O37:O10", √2 is ":D2:O10", abs(x) is
//    ":O36:x:O37:O42". A minus after an operator ("2*-3") has no key of its
//    own; it becomes a bracketed sign, ":D2:O3:O36:O2:D3:O37".
//  - Names follow the key labels and the usual spellings (see the table in
//    infix.cpp). Letters that are digits in the data mode (hexadecimal a..f,
//    complex j, vector i j k) are read as the mode reads them; a name or
//    digit the mode does not take is an error, never a silently wrong
//    number.
//  - The first character that cannot be read stops the reader with a message
//    naming its column (from 1, in characters of the text).
//  - The writer turns code text back into infix the reader reads to the same
//    tokens; it fails for tokens that have no infix spelling.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numeric/value.h"

namespace zx {

struct InfixResult {
    bool ok = false;
    std::u16string code;     // the code text when ok
    int column = 0;          // from 1: the first character not read
    std::u16string message;  // e.g. "cannot read \"@\" at column 3"
};

InfixResult read_infix(std::u16string_view text, DataMode mode = DataMode::Dec);
// The same for a part of an expression, as pasted at the cursor: brackets
// may stay open and a closing bracket may close one typed before.
InfixResult read_infix_part(std::u16string_view text, DataMode mode = DataMode::Dec);

// Infix text for a code text (number tokens are merged first), or nothing
// when a token has no infix spelling.
std::optional<std::u16string> write_infix(std::u16string_view code);

}  // namespace zx
