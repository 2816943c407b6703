// Complex operators and functions. The sequence of polar and rectangular
// conversions of every routine is fixed so that results agree to the last
// digit; the building blocks below each do exactly one step.
#include "numeric/complex_arithmetic.h"

#include <cmath>

#include "numeric/arithmetic.h"
#include "numeric/error_codes.h"
#include "numeric/operators.h"

namespace zx {

PolarPair rect_to_polar(double x, double y) {
    const double r = std::sqrt(y * y + x * x);
    const double pi = pi_value();
    const double half_pi = half_pi_value();
    double a = 0.0;
    if (x == 0.0) {
        a = y == 0.0 ? 0.0 : (y > 0.0 ? half_pi : -half_pi);
    } else if (y == 0.0) {
        a = x > 0.0 ? 0.0 : pi;
    } else if (std::fabs(x) >= std::fabs(y)) {
        const double t = std::atan(y / std::fabs(x));
        a = x > 0.0 ? t : (y > 0.0 ? pi - t : -pi - t);
    } else {
        const double t = std::atan(x / std::fabs(y));
        a = y > 0.0 ? half_pi - t : t - half_pi;
    }
    return {r, a};
}

namespace {

// Most operands carry one of two angles: 0 (a real typed in complex mode) and
// a right angle (a typed i or j). Their cosine and sine are read once from
// the library, so that the parts are those of the calls themselves.
struct RightAngle {
    double theta, cos, sin;
};

const RightAngle& right_angle() {
    static const RightAngle k = [] {
        volatile double v = half_pi_value();  // not folded at compile time
        const double theta = v;
        return RightAngle{theta, std::cos(theta), std::sin(theta)};
    }();
    return k;
}

}  // namespace

RectPair polar_to_rect(double r, double theta) {
    // cos(+-0) is 1 and sin(+-0) is the zero itself.
    if (theta == 0.0) return {r, r * theta};
    const RightAngle& q = right_angle();
    if (theta == q.theta) return {r * q.cos, r * q.sin};
    return {r * std::cos(theta), r * std::sin(theta)};
}

namespace {

using P = PolarPair;

P c_add(P a, P b) {
    const RectPair u = polar_to_rect(a.r, a.theta);
    const RectPair v = polar_to_rect(b.r, b.theta);
    return rect_to_polar(u.x + v.x, u.y + v.y);
}
P c_sub(P a, P b) {
    const RectPair u = polar_to_rect(a.r, a.theta);
    const RectPair v = polar_to_rect(b.r, b.theta);
    return rect_to_polar(u.x - v.x, u.y - v.y);
}
P c_mul(P a, P b) { return {a.r * b.r, a.theta + b.theta}; }
P c_div(P a, P b) { return {a.r / b.r, a.theta - b.theta}; }
P c_recip(P a) { return {1.0 / a.r, -a.theta}; }
P c_square(P a) { return {a.r * a.r, 2.0 * a.theta}; }
P c_cube(P a) { return {a.r * a.r * a.r, 3.0 * a.theta}; }

// A real typed in complex mode is stored with its sign in the modulus.
// Roots and logarithms need the modulus itself, so a negative one is read
// as |r| with the angle turned by a half turn (else sqrt(-4) would be
// not-a-number instead of 2i).
P with_positive_modulus(P a) {
    if (!(a.r < 0.0)) return a;
    const double pi = pi_value();
    return {-a.r, a.theta > 0.0 ? a.theta - pi : a.theta + pi};
}
P c_sqrt(P a) {
    a = with_positive_modulus(a);
    return {std::sqrt(a.r), a.theta / 2.0};
}
P c_cbrt(P a) {
    a = with_positive_modulus(a);
    return {std::exp(std::log(a.r) / 3.0), a.theta / 3.0};
}
P c_ln(P a) {
    a = with_positive_modulus(a);
    return rect_to_polar(std::log(a.r), a.theta);
}
P c_lg(P a) {
    P l = c_ln(a);
    l.r = l.r / std::log(10.0);
    return l;
}
// e^w for a polar w: its rectangular parts (u, v) give (e^u cos v, e^u sin v).
P c_exp_of(P w) {
    const RectPair uv = polar_to_rect(w.r, w.theta);
    const double m = std::exp(uv.x);
    return rect_to_polar(m * std::cos(uv.y), m * std::sin(uv.y));
}

P one() { return {1.0, 0.0}; }
P two() { return {2.0, 0.0}; }
P minus_one() { return {-1.0, 0.0}; }
P imag_unit() { return {1.0, half_pi_value()}; }
P minus_imag_unit() { return {1.0, -half_pi_value()}; }
P two_i() { return {2.0, half_pi_value()}; }

P c_asin(P z) {
    const P root = c_sqrt(c_sub(one(), c_square(z)));
    return c_mul(c_ln(c_add(c_mul(imag_unit(), z), root)), minus_imag_unit());
}
P c_acos(P z) {
    const P root = c_sqrt(c_sub(c_square(z), one()));
    return c_mul(c_ln(c_add(z, root)), minus_imag_unit());
}
P c_atan(P z) {
    const P iz = c_mul(imag_unit(), z);
    const P q = c_div(c_add(one(), iz), c_sub(one(), iz));
    return c_div(c_ln(q), two_i());
}
P c_asinh(P z) { return c_ln(c_add(z, c_sqrt(c_add(c_square(z), one())))); }
P c_acosh(P z) { return c_ln(c_add(z, c_sqrt(c_sub(c_square(z), one())))); }
P c_atanh(P z) { return c_div(c_ln(c_div(c_add(one(), z), c_sub(one(), z))), two()); }
P c_actnh(P z) { return c_div(c_ln(c_div(c_add(one(), z), c_add(z, minus_one()))), two()); }

// The rect functions, on rectangular parts.
RectPair r_sin(RectPair z) {
    return {std::sin(z.x) * std::cosh(z.y), std::cos(z.x) * std::sinh(z.y)};
}
RectPair r_cos(RectPair z) {
    return {std::cos(z.x) * std::cosh(z.y), -(std::sin(z.x) * std::sinh(z.y))};
}
// Far from the real axis cosh 2y overflows and the quotient would be
// infinity over infinity; tan there is +-i to the last digit.
RectPair r_tan(RectPair z) {
    const double d = std::cos(2.0 * z.x) + std::cosh(2.0 * z.y);
    if (std::isinf(d)) return {0.0, std::copysign(1.0, z.y)};
    return {std::sin(2.0 * z.x) / d, std::sinh(2.0 * z.y) / d};
}
RectPair r_sinh(RectPair z) {
    return {std::sinh(z.x) * std::cos(z.y), std::cosh(z.x) * std::sin(z.y)};
}
RectPair r_cosh(RectPair z) {
    return {std::cosh(z.x) * std::cos(z.y), std::sinh(z.x) * std::sin(z.y)};
}
// Likewise tanh is +-1 once cosh 2x overflows.
RectPair r_tanh(RectPair z) {
    const double d = std::cosh(2.0 * z.x) + std::cos(2.0 * z.y);
    if (std::isinf(d)) return {std::copysign(1.0, z.x), 0.0};
    return {std::sinh(2.0 * z.x) / d, std::sin(2.0 * z.y) / d};
}
// 1/f(z): f in rectangular form, to polar, (1/r, -theta), back to rectangular.
RectPair r_reciprocal_of(RectPair f) {
    const P p = rect_to_polar(f.x, f.y);
    return polar_to_rect(1.0 / p.r, -p.theta);
}

P read_operand(const CoreState& st, const Value& v) {
    return {v.data[0], to_radians(st.angle_unit(), v.data[1])};
}

void write_polar(const CoreState& st, Value& v, P p) {
    v.data[0] = p.r;
    v.data[1] = from_radians(st.angle_unit(), p.theta);
}

// Rect results and e^x replace the whole data area.
void write_whole(const CoreState& st, Value& v, P p) {
    v.clear_data();
    write_polar(st, v, p);
}

}  // namespace

int complex_operator(CoreState& st, Value& left, int code, const Value& right) {
    const P a = read_operand(st, left);
    const P b = read_operand(st, right);
    P r{};
    switch (static_cast<Op>(code)) {
        case Op::Plus:  // "+"
            r = c_add(a, b);
            break;
        case Op::Minus:  // "-"
            r = c_sub(a, b);
            break;
        case Op::Times:  // "*"
            r = c_mul(a, b);
            break;
        case Op::Divide:  // "/"
            r = c_div(a, b);
            break;
        case Op::Root:  // "xwzly": e^(ln a / b)
            r = c_exp_of(c_div(c_ln(a), b));
            break;
        case Op::Power:  // "x^y": e^(b ln a)
            r = c_exp_of(c_mul(b, c_ln(a)));
            break;
        case Op::ComplexAngle: {  // angle operator: the real part of b is the angle as typed
            const RectPair bb = polar_to_rect(b.r, b.theta);
            left.data[1] = bb.x;
            return kSuccess;
        }
        default:
            return st.set_error(kErrImSorry);
    }
    write_polar(st, left, r);
    return kSuccess;
}

int complex_function(CoreState& st, Value& dest, int code, const Value& arg) {
    const P z = read_operand(st, arg);
    const RectPair xy = polar_to_rect(z.r, z.theta);

    RectPair rect{};
    bool is_rect = true;
    P polar{};
    switch (static_cast<Op>(code)) {
        case Op::Equals:  // "=": normalised on the way
            rect = xy;
            break;
        case Op::SignChange:  // "+/-"
            rect = {-xy.x, -xy.y};
            break;
        case Op::Sin:
            rect = r_sin(xy);
            break;
        case Op::Cos:
            rect = r_cos(xy);
            break;
        case Op::Tan:
            rect = r_tan(xy);
            break;
        case Op::Sinh:
            rect = r_sinh(xy);
            break;
        case Op::Cosh:
            rect = r_cosh(xy);
            break;
        case Op::Tanh:
            rect = r_tanh(xy);
            break;
        case Op::Sec:  // "sec"
            rect = r_reciprocal_of(r_cos(xy));
            break;
        case Op::Csc:  // "csc"
            rect = r_reciprocal_of(r_sin(xy));
            break;
        case Op::Ctan:  // "ctan"
            rect = r_reciprocal_of(r_tan(xy));
            break;
        case Op::Sech:  // "sech"
            rect = r_reciprocal_of(r_cosh(xy));
            break;
        case Op::Csch:  // "csch"
            rect = r_reciprocal_of(r_sinh(xy));
            break;
        case Op::Ctnh:  // "ctnh"
            rect = r_reciprocal_of(r_tanh(xy));
            break;
        case Op::ExpPower:  // "e^x": modulus e^x, angle y, computed directly
            write_whole(st, dest, {std::exp(xy.x), xy.y});
            return kSuccess;
        default:
            is_rect = false;
            break;
    }
    if (is_rect) {
        write_whole(st, dest, rect_to_polar(rect.x, rect.y));
        return kSuccess;
    }

    switch (static_cast<Op>(code)) {
        case Op::Reciprocal:
            polar = c_recip(z);
            break;
        case Op::SquareRoot:
            polar = c_sqrt(z);
            break;
        case Op::CubeRoot:
            polar = c_cbrt(z);
            break;
        case Op::Square:
            polar = c_square(z);
            break;
        case Op::Cube:
            polar = c_cube(z);
            break;
        case Op::Lg:
            polar = c_lg(z);
            break;
        case Op::Ln:
            polar = c_ln(z);
            break;
        case Op::Asin:
            polar = c_asin(z);
            break;
        case Op::Acos:
            polar = c_acos(z);
            break;
        case Op::Atan:
            polar = c_atan(z);
            break;
        case Op::Asinh:
            polar = c_asinh(z);
            break;
        case Op::Acosh:
            polar = c_acosh(z);
            break;
        case Op::Atanh:
            polar = c_atanh(z);
            break;
        case Op::Asec:  // "asec"
            polar = c_acos(c_recip(z));
            break;
        case Op::Acsc:  // "acsc"
            polar = c_asin(c_recip(z));
            break;
        case Op::Actan:  // "actan"
            polar = c_atan(c_recip(z));
            break;
        case Op::Asech:  // "asech"
            polar = c_acosh(c_recip(z));
            break;
        case Op::Acsch:  // "acsch"
            polar = c_asinh(c_recip(z));
            break;
        case Op::Actnh:  // "actnh"
            polar = c_actnh(z);
            break;
        default:
            return st.set_error(kErrImSorry);
    }
    write_polar(st, dest, polar);
    return kSuccess;
}

}  // namespace zx
