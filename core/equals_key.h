// The equals key of the scientific calculator in the normal run.
#pragma once

namespace zx {

class Calculator;

// Merges the digit tokens, applies the SI prefixes, runs the syntax check,
// resets the engine and calculates. On success the display value goes to the
// text line and to "Ans" and the code input joins the history. The code
// input is always put back as the user entered it. Returns 1 on success, 0
// when the code input is empty or the syntax check failed, else the error
// code.
int equals_key(Calculator& calc);

}  // namespace zx
