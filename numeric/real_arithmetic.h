// Arithmetic of real numbers: the two-operand operators and the one-operand
// functions, by operator code.
//
// Key ideas:
//  - Angles are read and given in the current angle unit.
//  - Integer work (bit operators, shifts, rotations) goes through a 32-bit
//    integer and is cut to the word size; in the "Base Converse" pad the
//    arithmetic results are cut too.
//  - real_operator stores its error but still returns a number (which then
//    carries no meaning); real_function returns 1 or the stored error code.
#pragma once

#include <cstdint>

#include "numeric/core_state.h"

namespace zx {

// The word mask of the current word size: 255, 65535 or all 32 bits.
uint32_t word_mask(const CoreState& st);

// Truncation toward zero to a 32-bit integer. Values outside the 32-bit range
// wrap modulo 2^32 (so 4294967295 reads as -1, keeping its bit pattern);
// not-a-number and infinities give 0.
int32_t to_int32(double x);
uint32_t to_uint32(double x);

// The power rule of "x^y" without touching any state: y = 0 gives 1, a
// positive base e^(y ln x), a negative base needs an integer exponent.
// `error` receives 0, or the code the operator would raise (31 for a negative
// base with a non-integer exponent, 15 for a zero base with a negative one).
double real_power(double x, double y, int& error);

// 1 for n <= 0, otherwise 1*2*...*n; infinite from 171 on.
double factorial(int n);
// x*(x-1)*...*(x-n+1) / n!; 1 for n = 0.
double binomial(double x, int n);

// x <code> y for the two-operand codes 1, 2, 3, 4, 12, 15, 20, 21, 22, 43,
// 44, 47, 84, 85, 86; an unknown code stores error 29.
double real_operator(CoreState& st, double x, int code, double y);

// dest = f(x) for a one-operand code; returns 1 or the error it stored. On an
// error dest keeps its value, except for lg, ln and acosh, which write 0.
int real_function(CoreState& st, double& dest, int code, double x);

}  // namespace zx
