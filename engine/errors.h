// Error codes and their names, and the bracket hint.
//
// Key ideas:
//  - One error code per calculator, kept in CoreState: 0 means none, 1 is
//    the success result of operations and never stored, 2 is unused, 3..32
//    are errors with fixed names that the error box shows exactly as stored
//    (code 13's name ends in " 13").
//  - A failing step stores its code and returns it; the caller stops at the
//    first result other than 1.
//  - The bracket hint is rebuilt from two signed counters (round brackets,
//    braces) every time the code text is drawn.
#pragma once

#include <string>
#include <string_view>

#include "numeric/core_state.h"

namespace zx {

constexpr int kErrorNameSlots = 33;
constexpr int kErrorNameWidth = 50;

// The name of code 3..32; an empty text for every other code.
std::u16string_view error_name(int code);

// Stores code as the error code and returns it.
int set_error(CoreState& core, int code);
// The stored code (0 for none).
int error_code(const CoreState& core);
// Stores 0.
void clear_error(CoreState& core);

// As many "(" as round is positive or ")" as it is negative, then likewise
// "{" or "}" for brace.
std::u16string bracket_hint(int round, int brace);

}  // namespace zx
