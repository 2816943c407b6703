// The one-line account of the last equals key: what a front end prints.
#pragma once

#include <string>

namespace zx {

class Calculator;

// "Syntax Error" when the syntax check stopped the equals key; "error N NAME"
// when an error code above 2 is set; otherwise the text line in the decimal
// and integer modes, or the value text of the display value (the two lines
// of a complex value joined) in the complex, vector and matrix modes.
std::u16string result_line(const Calculator& calc);

}  // namespace zx
