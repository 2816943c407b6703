// Complex arithmetic on values stored in polar form (modulus in data[0],
// angle in data[1] in the current angle unit).
//
// Key ideas:
//  - Operands are read as (r, theta) with theta converted to radians in the
//    current unit (the value's own unit field is not consulted); results are
//    written back the same way.
//  - Sums, differences and the rect functions pass through rectangular form;
//    products, quotients, powers and roots stay polar. Angles are not reduced
//    after polar work, so i*i has angle pi.
//  - No domain checks: a zero modulus gives the floating-point results.
#pragma once

#include "numeric/core_state.h"
#include "numeric/value.h"

namespace zx {

struct PolarPair {
    double r;      // modulus
    double theta;  // angle in radians
};

struct RectPair {
    double x;
    double y;
};

// Modulus sqrt(y*y + x*x) and an angle in (-pi, pi].
PolarPair rect_to_polar(double x, double y);
RectPair polar_to_rect(double r, double theta);

// left <code> right; the result replaces left.data[0] and data[1].
// Returns 1, or error 29 for a code without a complex form.
int complex_operator(CoreState& st, Value& left, int code, const Value& right);

// dest = f(arg) (dest and arg may be the same value). Returns 1, or error 29
// for a code without a complex form (dest then keeps its data).
int complex_function(CoreState& st, Value& dest, int code, const Value& arg);

}  // namespace zx
