// Real operators and elementary functions by operator code.
#include "numeric/real_arithmetic.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "numeric/arithmetic.h"
#include "numeric/distributions.h"
#include "numeric/error_codes.h"

namespace zx {

namespace {

constexpr double kTwo32 = 4294967296.0;
constexpr double kTwo31 = 2147483648.0;

// Truncation toward zero, wrapped modulo 2^32 so that out-of-range values
// keep their low 32 bits instead of being undefined.
uint32_t wrap_to_u32(double x) {
    if (!std::isfinite(x)) return 0;
    double t = std::trunc(x);
    if (t >= 0.0 && t < kTwo32) return static_cast<uint32_t>(t);
    t = std::fmod(t, kTwo32);
    if (t < 0.0) t += kTwo32;
    return static_cast<uint32_t>(t);
}

// The cut of the logic functions: to int, AND the word mask, back (so with
// 32 bits a set top bit reads negative).
double cut_signed(const CoreState& st, uint32_t bits) {
    return static_cast<double>(static_cast<int32_t>(bits & word_mask(st)));
}

// The cut of the base calculator: to unsigned, AND the word mask, back.
double cut_unsigned(const CoreState& st, double r) {
    return static_cast<double>(to_uint32(r) & word_mask(st));
}

uint32_t word_top_bit(const CoreState& st) {
    switch (st.word_size()) {
        case 8:
            return 0x80u;
        case 16:
            return 0x8000u;
        default:
            return 0x80000000u;
    }
}

// The factorial's integer test reads the number as the decimal fixed form
// with the set precision, trailing zeros and point trimmed: an integer shows
// neither "." nor ",". (The fixed form is used also while scientific output
// is set, where every number would show a point.)
bool reads_as_integer(const CoreState& st, double x) {
    const int precision = st.precision < 0 ? 0 : (st.precision > 14 ? 14 : st.precision);
    const int len = std::snprintf(nullptr, 0, "%.*f", precision, x);
    if (len <= 0) return false;
    std::string text(static_cast<size_t>(len) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", precision, x);
    text.resize(static_cast<size_t>(len));
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text.find('.') == std::string::npos && text.find(',') == std::string::npos;
}

// ln(x + sqrt(x*x + 1)) for x >= 0; odd symmetry gives the negative side,
// where the sum cancels (x = -1e8 would give ln 0). Beyond 1e150 x*x
// overflows and ln(2x) is the exact double; below 2^-26 the result is x.
double inverse_sinh(double x) {
    if (x < 0.0) return -inverse_sinh(-x);
    if (x < 1.4901161193847656e-08) return x;
    if (x > 1e150) return std::log(x) + std::log(2.0);
    return std::log(x + std::sqrt(x * x + 1.0));
}

// ln(x + sqrt(x*x - 1)); past 1e150 x*x overflows and ln(2x) is exact.
double inverse_cosh(double x) {
    if (x > 1e150) return std::log(x) + std::log(2.0);
    return std::log(x + std::sqrt(x * x - 1.0));
}

// 0.5 * ln((x + 1) / (1 - x)); below 2^-26 the quotient rounds to 1 and
// the formula would give 0, where x itself is the exact double.
double inverse_tanh(double x) {
    if (std::fabs(x) < 1.4901161193847656e-08) return x;
    return 0.5 * std::log((x + 1.0) / (1.0 - x));
}

bool is_odd_integer(double y) {
    if (std::fabs(y) < kTwo31) {
        const int32_t half = to_int32(y * 0.5);
        const int32_t rest = to_int32(y) - 2 * half;
        return rest == 1 || rest == -1;
    }
    return std::fmod(y, 2.0) != 0.0;
}

}  // namespace

uint32_t word_mask(const CoreState& st) {
    switch (st.word_size()) {
        case 8:
            return 0xFFu;
        case 16:
            return 0xFFFFu;
        default:
            return 0xFFFFFFFFu;
    }
}

int32_t to_int32(double x) { return static_cast<int32_t>(wrap_to_u32(x)); }
uint32_t to_uint32(double x) { return wrap_to_u32(x); }

double real_power(double x, double y, int& error) {
    error = 0;
    if (y == 0.0) return 1.0;
    if (x > 0.0) return std::exp(y * std::log(x));
    if (x < 0.0) {
        // Within the 32-bit range the integer test goes through the int
        // conversion; beyond it every double that is whole is an integer.
        const bool integer = std::fabs(y) < kTwo31 ? y == static_cast<double>(to_int32(y))
                                                   : std::trunc(y) == y;
        if (!integer) {
            error = kErrCalculate;
            return 0.0;
        }
        const double r = std::exp(y * std::log(-x));
        return is_odd_integer(y) ? -r : r;
    }
    if (x == 0.0) {
        // 0 to a positive power is 0; to a negative power it has no finite
        // value, which is a division by zero.
        if (y > 0.0) return 0.0;
        if (y < 0.0) {
            error = kErrDiviZero;
            return 0.0;
        }
    }
    return std::exp(y * std::log(x));  // not-a-number operands
}

double factorial(int n) {
    if (n > 170) return HUGE_VAL;  // the product has left the double range
    double p = 1.0;
    for (int k = 1; k <= n; ++k) p = static_cast<double>(k) * p;
    return p;
}

double binomial(double x, int n) {
    // The product of n factors over n! as long as both stay finite; beyond,
    // through the beta function (x >= n here, so both its arguments are
    // positive): (1000, 500) is about 2.7e299, not inf / inf.
    if (n <= 170) {
        double p = 1.0;
        double f = x;
        for (int k = 0; k < n; ++k) {
            p = p * f;
            f = f - 1.0;
        }
        if (std::isfinite(p)) return p / factorial(n);
    }
    if (!(x >= n)) return std::nan("");
    return 1.0 / ((x + 1.0) * beta_fn(n + 1.0, x - n + 1.0));
}

double real_operator(CoreState& st, double x, int code, double y) {
    double r = 0.0;
    bool word_cut = false;
    switch (code) {
        case 1:  // "+"
            r = x + y;
            word_cut = true;
            break;
        case 2:  // "-"
            r = x - y;
            word_cut = true;
            break;
        case 3:  // "*"
            r = x * y;
            word_cut = true;
            break;
        case 4:  // "/"
            if (y == 0.0) {
                st.set_error(kErrDiviZero);
                r = 0.0;
            } else {
                r = x / y;
            }
            word_cut = true;
            break;
        case 12:  // "xwzly": the y-th root of x
        case 15: {  // "x^y"
            if (code == 12) {
                if (y == 0.0) {
                    st.set_error(kErrZero);
                    return 0.0;
                }
                y = 1.0 / y;
            }
            int error = 0;
            r = real_power(x, y, error);
            if (error != 0) st.set_error(error);
            break;
        }
        case 20:  // "and"
            r = static_cast<double>(to_int32(x) & to_int32(y));
            word_cut = true;
            break;
        case 21:  // "or"
            r = static_cast<double>(to_int32(x) | to_int32(y));
            word_cut = true;
            break;
        case 22:  // "xor"
            r = static_cast<double>(to_int32(x) ^ to_int32(y));
            word_cut = true;
            break;
        case 43: {  // "mod": remainder with the sign of x
            const int32_t a = to_int32(x);
            const int32_t b = to_int32(y);
            if (b == 0) {
                st.set_error(kErrDiviZero);
                return 0.0;
            }
            r = (b == -1) ? 0.0 : static_cast<double>(a % b);  // INT_MIN % -1 overflows
            break;
        }
        case 44: {  // "," of the binomial coefficient (x, y)
            if (x < y) {
                st.set_error(kErrVorzeichen);
                return 0.0;
            }
            const int32_t n = to_int32(y);
            if (n < 0) {  // no factorial of a negative number
                st.set_error(kErrDaten);
                return 0.0;
            }
            r = binomial(x, n);
            break;
        }
        case 47:  // "," of B(p,q)
            st.hint_text = u"B(p,q)";
            r = beta_fn(x, y);
            break;
        case 84:  // "nand"
            r = static_cast<double>(~(to_int32(x) & to_int32(y)));
            word_cut = true;
            break;
        case 85:  // "nor"
            r = static_cast<double>(~(to_int32(x) | to_int32(y)));
            word_cut = true;
            break;
        case 86:  // "nxor"
            r = static_cast<double>(~to_int32(y) ^ to_int32(x));
            word_cut = true;
            break;
        default:
            st.set_error(kErrImSorry);
            return 0.0;
    }
    if (word_cut && st.pad_layout == 2) r = cut_unsigned(st, r);
    return r;
}

int real_function(CoreState& st, double& dest, int code, double x) {
    const AngleUnit unit = st.angle_unit();
    auto rad = [&] { return to_radians(unit, x); };
    auto fail = [&](int error) { return st.set_error(error); };
    double r = 0.0;
    switch (code) {
        case 5:  // "="
            r = x;
            break;
        case 6:  // "+/-"
            r = -x;
            break;
        case 7:  // "1/"
            if (x == 0.0) return fail(kErrInvt);
            r = 1.0 / x;
            break;
        case 8:  // "%"
            r = x * 0.01;
            break;
        case 9: {  // "!"
            if (!std::isfinite(x) || !reads_as_integer(st, x)) return fail(kErrDaten);
            const double n = std::trunc(x);
            if (n < 0.0) return fail(kErrDaten);
            r = n > 170.0 ? HUGE_VAL : factorial(static_cast<int>(n));
            break;
        }
        case 10:  // "wzl2"
            if (x < 0.0) return fail(kErrDaten);
            r = std::sqrt(x);
            break;
        case 11:  // "wzl3": e^(ln x / 3); odd, so a negative x is the mirror
            r = x < 0.0 ? -std::exp(std::log(-x) * 0.3333333333333333)
                        : std::exp(std::log(x) * 0.3333333333333333);
            break;
        case 13:  // "x^2"
            r = x * x;
            break;
        case 14:  // "x^3"
            r = (x * x) * x;
            break;
        case 16:  // "lg"
            if (x <= 0.0) {
                dest = 0.0;
                return fail(kErrDaten);
            }
            r = std::log10(x);
            break;
        case 17:  // "ln"
            if (x <= 0.0) {
                dest = 0.0;
                return fail(kErrDaten);
            }
            r = std::log(x);
            break;
        case 18:  // "10^X"
            r = std::exp(std::log(10.0) * x);
            break;
        case 19:  // "e^x"
            r = std::exp(x);
            break;
        case 23:  // "not"
        case 83:  // "cpl"
            r = cut_signed(st, ~to_uint32(x));
            break;
        case 24:  // "sin"
            r = std::sin(rad());
            break;
        case 25:  // "cos"
            r = std::cos(rad());
            break;
        case 26:  // "tan"
            r = std::tan(rad());
            break;
        case 27:  // "asin"
            r = from_radians(unit, std::asin(x));
            break;
        case 28:  // "acos"
            r = from_radians(unit, std::acos(x));
            break;
        case 29:  // "atan"
            r = from_radians(unit, std::atan(x));
            break;
        case 30:  // "sinh"
            r = std::sinh(x);
            break;
        case 31:  // "cosh"
            r = std::cosh(x);
            break;
        case 32:  // "tanh"
            r = std::tanh(x);
            break;
        case 33:  // "asinh"
            r = inverse_sinh(x);
            break;
        case 34:  // "acosh": below 1 it has no real value (from -1 down the
                  // formula's logarithm would be of a negative number)
            if (x * x < 1.0 || x <= -1.0) {
                dest = 0.0;
                return fail(kErrDaten);
            }
            r = inverse_cosh(x);
            break;
        case 35:  // "atanh"
            if (1.0 - x == 0.0) return fail(kErrAhtang);
            r = inverse_tanh(x);
            break;
        case 42:  // "Abs"
            r = std::fabs(x);
            break;
        case 48: {  // "si"
            const double a = rad();
            r = std::fabs(a) < 0.001 ? 1.0 : std::sin(a) / a;
            break;
        }
        case 67: {  // "sec"
            const double c = std::cos(rad());
            if (c == 0.0) return fail(kErrDiviZero);
            r = 1.0 / c;
            break;
        }
        case 68: {  // "csc"
            const double s = std::sin(rad());
            if (s == 0.0) return fail(kErrDiviZero);
            r = 1.0 / s;
            break;
        }
        case 69: {  // "ctan"
            const double t = std::tan(rad());
            if (t == 0.0) return fail(kErrDiviZero);
            r = 1.0 / t;
            break;
        }
        case 70:  // "asec"
            if (x == 0.0) return fail(kErrDiviZero);
            r = from_radians(unit, std::acos(1.0 / x));
            break;
        case 71:  // "acsc"
            if (x == 0.0) return fail(kErrDiviZero);
            r = from_radians(unit, std::asin(1.0 / x));
            break;
        case 72:  // "actan"
            if (x == 0.0) return fail(kErrDiviZero);
            r = from_radians(unit, std::atan(1.0 / x));
            break;
        case 73: {  // "sech"
            const double c = std::cosh(x);
            if (c == 0.0) return fail(kErrDiviZero);
            r = 1.0 / c;
            break;
        }
        case 74: {  // "csch"
            const double s = std::sinh(x);
            if (s == 0.0) return fail(kErrDiviZero);
            r = 1.0 / s;
            break;
        }
        case 75: {  // "ctnh"
            const double t = std::tanh(x);
            if (t == 0.0) return fail(kErrDiviZero);
            r = 1.0 / t;
            break;
        }
        case 76:  // "asech"
            if (x == 0.0) return fail(kErrDiviZero);
            r = inverse_cosh(1.0 / x);
            break;
        case 77:  // "acsch"
            if (x == 0.0) return fail(kErrDiviZero);
            r = inverse_sinh(1.0 / x);
            break;
        case 78: {  // "actnh"
            if (x == 0.0) return fail(kErrDiviZero);
            r = inverse_tanh(1.0 / x);
            break;
        }
        case 79:  // "shl"
            r = cut_signed(st, to_uint32(x) << 1);
            break;
        case 80: {  // rotate right
            const int32_t n = to_int32(x);
            int64_t v = n / 2;
            if (n % 2 != 0) v += word_top_bit(st);
            r = cut_signed(st, static_cast<uint32_t>(v));
            break;
        }
        case 81:  // "shr": arithmetic shift keeps the sign bit
            r = cut_signed(st, static_cast<uint32_t>(to_int32(x) >> 1));
            break;
        case 82: {  // rotate left
            const int32_t n = to_int32(x);
            int64_t v = 2 * static_cast<int64_t>(n);
            if ((static_cast<uint32_t>(n) & word_top_bit(st)) != 0) v += 1;
            r = cut_signed(st, static_cast<uint32_t>(v));
            break;
        }
        case 149:  // gamma
            r = gamma_fn(x);
            break;
        default:
            return fail(kErrImSorry);
    }
    dest = r;
    return kSuccess;
}

}  // namespace zx
