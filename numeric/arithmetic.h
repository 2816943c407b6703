// The two entry points through which the engine applies an operator or a
// function to values, and the angle conversions every routine shares.
//
// Key ideas:
//  - apply_operator / apply_function only dispatch: by the data mode and the
//    operand types they reach the complex, vector, matrix or real routine.
//  - Nothing here keeps state. The data mode, angle unit, word size and pad
//    layout are read from the CoreState the caller hands in; errors are
//    stored in it and returned.
//  - Values of type 0 (fresh), BinInt, HexInt and OctInt count as reals
//    wherever a routine asks whether an operand is a real.
#pragma once

#include "numeric/complex_arithmetic.h"
#include "numeric/core_state.h"
#include "numeric/error_codes.h"
#include "numeric/matrix.h"
#include "numeric/real_arithmetic.h"
#include "numeric/value.h"

namespace zx {

// pi = 4*atan(1) and pi/2 = 2*atan(1), computed the same way everywhere.
double pi_value();
double half_pi_value();

// Angle in the given unit to radians: deg pi*a*(1/180), grad pi*a*0.005,
// rad a; an unknown unit code gives 0.
double to_radians(AngleUnit unit, double a);
// Radians to the given unit: deg a*180/pi, grad a*200/pi, rad a; unknown 0.
double from_radians(AngleUnit unit, double a);

// True for the types that take the real path: 0, Real, BinInt, HexInt, OctInt.
bool counts_as_real(const Value& v);

// Combines left with right under left.pending_op; the result replaces left's
// data. Afterwards left takes right's pending_op and entry_kind (in every
// case, also after an error). Returns 1, an error code, or 0 for a matrix
// element combined while a literal is entered.
int apply_operator(CoreState& st, Value& left, const Value& right);

// Applies function `code` to arg and writes the result into dest (dest and
// arg may be the same value). Returns 1 or the error code it stored.
int apply_function(CoreState& st, Value& dest, int code, const Value& arg);

}  // namespace zx
