// Real operators and elementary functions by operator code.
#include "numeric/real_arithmetic.h"

#include <charconv>
#include <cmath>
#include <string>

#include "numeric/arithmetic.h"
#include "numeric/distributions.h"
#include "numeric/error_codes.h"
#include "numeric/operators.h"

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
// is set, where every number would show a point.) std::to_chars writes it
// the same whatever the locale.
bool reads_as_integer(const CoreState& st, double x) {
    const int precision = st.precision < 0 ? 0 : (st.precision > 14 ? 14 : st.precision);
    // The longest fixed form: a sign, 309 integer digits, the point and 14
    // decimals.
    char digits[352];
    const auto written = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::fixed, precision);
    if (written.ec != std::errc{} || written.ptr == digits) return false;
    std::string text(digits, written.ptr);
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
    switch (static_cast<Op>(code)) {
        case Op::Plus:  // "+"
            r = x + y;
            word_cut = true;
            break;
        case Op::Minus:  // "-"
            r = x - y;
            word_cut = true;
            break;
        case Op::Times:  // "*"
            r = x * y;
            word_cut = true;
            break;
        case Op::Divide:  // "/"
            if (y == 0.0) {
                st.set_error(kErrDiviZero);
                r = 0.0;
            } else {
                r = x / y;
            }
            word_cut = true;
            break;
        case Op::Root:  // "xwzly": the y-th root of x
        case Op::Power: {  // "x^y"
            if (code == +Op::Root) {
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
        case Op::And:  // "and"
            r = static_cast<double>(to_int32(x) & to_int32(y));
            word_cut = true;
            break;
        case Op::Or:  // "or"
            r = static_cast<double>(to_int32(x) | to_int32(y));
            word_cut = true;
            break;
        case Op::Xor:  // "xor"
            r = static_cast<double>(to_int32(x) ^ to_int32(y));
            word_cut = true;
            break;
        case Op::Mod: {  // "mod": remainder with the sign of x
            const int32_t a = to_int32(x);
            const int32_t b = to_int32(y);
            if (b == 0) {
                st.set_error(kErrDiviZero);
                return 0.0;
            }
            r = (b == -1) ? 0.0 : static_cast<double>(a % b);  // INT_MIN % -1 overflows
            break;
        }
        case Op::Binomial: {  // "," of the binomial coefficient (x, y)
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
        case Op::BetaComma:  // "," of B(p,q)
            st.hint_text = u"B(p,q)";
            r = beta_fn(x, y);
            break;
        case Op::Nand:  // "nand"
            r = static_cast<double>(~(to_int32(x) & to_int32(y)));
            word_cut = true;
            break;
        case Op::Nor:  // "nor"
            r = static_cast<double>(~(to_int32(x) | to_int32(y)));
            word_cut = true;
            break;
        case Op::Nxor:  // "nxor"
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
    switch (static_cast<Op>(code)) {
        case Op::Equals:  // "="
            r = x;
            break;
        case Op::SignChange:  // "+/-"
            r = -x;
            break;
        case Op::Reciprocal:  // "1/"
            if (x == 0.0) return fail(kErrInvt);
            r = 1.0 / x;
            break;
        case Op::Percent:  // "%"
            r = x * 0.01;
            break;
        case Op::Factorial: {  // "!"
            if (!std::isfinite(x) || !reads_as_integer(st, x)) return fail(kErrDaten);
            const double n = std::trunc(x);
            if (n < 0.0) return fail(kErrDaten);
            r = n > 170.0 ? HUGE_VAL : factorial(static_cast<int>(n));
            break;
        }
        case Op::SquareRoot:  // "wzl2"
            if (x < 0.0) return fail(kErrDaten);
            r = std::sqrt(x);
            break;
        case Op::CubeRoot:  // "wzl3": e^(ln x / 3); odd, so a negative x is the mirror
            r = x < 0.0 ? -std::exp(std::log(-x) * 0.3333333333333333)
                        : std::exp(std::log(x) * 0.3333333333333333);
            break;
        case Op::Square:  // "x^2"
            r = x * x;
            break;
        case Op::Cube:  // "x^3"
            r = (x * x) * x;
            break;
        case Op::Lg:  // "lg"
            if (x <= 0.0) {
                dest = 0.0;
                return fail(kErrDaten);
            }
            r = std::log10(x);
            break;
        case Op::Ln:  // "ln"
            if (x <= 0.0) {
                dest = 0.0;
                return fail(kErrDaten);
            }
            r = std::log(x);
            break;
        case Op::TenPower:  // "10^X"
            r = std::exp(std::log(10.0) * x);
            break;
        case Op::ExpPower:  // "e^x"
            r = std::exp(x);
            break;
        case Op::Not:  // "not"
        case Op::Cpl:  // "cpl"
            r = cut_signed(st, ~to_uint32(x));
            break;
        case Op::Sin:  // "sin"
            r = std::sin(rad());
            break;
        case Op::Cos:  // "cos"
            r = std::cos(rad());
            break;
        case Op::Tan:  // "tan"
            r = std::tan(rad());
            break;
        case Op::Asin:  // "asin"
            r = from_radians(unit, std::asin(x));
            break;
        case Op::Acos:  // "acos"
            r = from_radians(unit, std::acos(x));
            break;
        case Op::Atan:  // "atan"
            r = from_radians(unit, std::atan(x));
            break;
        case Op::Sinh:  // "sinh"
            r = std::sinh(x);
            break;
        case Op::Cosh:  // "cosh"
            r = std::cosh(x);
            break;
        case Op::Tanh:  // "tanh"
            r = std::tanh(x);
            break;
        case Op::Asinh:  // "asinh"
            r = inverse_sinh(x);
            break;
        case Op::Acosh:  // "acosh": below 1 it has no real value (from -1 down the
                  // formula's logarithm would be of a negative number)
            if (x * x < 1.0 || x <= -1.0) {
                dest = 0.0;
                return fail(kErrDaten);
            }
            r = inverse_cosh(x);
            break;
        case Op::Atanh:  // "atanh"
            if (1.0 - x == 0.0) return fail(kErrAhtang);
            r = inverse_tanh(x);
            break;
        case Op::Abs:  // "Abs"
            r = std::fabs(x);
            break;
        case Op::Si: {  // "si"
            const double a = rad();
            r = std::fabs(a) < 0.001 ? 1.0 : std::sin(a) / a;
            break;
        }
        case Op::Sec: {  // "sec"
            const double c = std::cos(rad());
            if (c == 0.0) return fail(kErrDiviZero);
            r = 1.0 / c;
            break;
        }
        case Op::Csc: {  // "csc"
            const double s = std::sin(rad());
            if (s == 0.0) return fail(kErrDiviZero);
            r = 1.0 / s;
            break;
        }
        case Op::Ctan: {  // "ctan"
            const double t = std::tan(rad());
            if (t == 0.0) return fail(kErrDiviZero);
            r = 1.0 / t;
            break;
        }
        case Op::Asec:  // "asec"
            if (x == 0.0) return fail(kErrDiviZero);
            r = from_radians(unit, std::acos(1.0 / x));
            break;
        case Op::Acsc:  // "acsc"
            if (x == 0.0) return fail(kErrDiviZero);
            r = from_radians(unit, std::asin(1.0 / x));
            break;
        case Op::Actan:  // "actan"
            if (x == 0.0) return fail(kErrDiviZero);
            r = from_radians(unit, std::atan(1.0 / x));
            break;
        case Op::Sech: {  // "sech"
            const double c = std::cosh(x);
            if (c == 0.0) return fail(kErrDiviZero);
            r = 1.0 / c;
            break;
        }
        case Op::Csch: {  // "csch"
            const double s = std::sinh(x);
            if (s == 0.0) return fail(kErrDiviZero);
            r = 1.0 / s;
            break;
        }
        case Op::Ctnh: {  // "ctnh"
            const double t = std::tanh(x);
            if (t == 0.0) return fail(kErrDiviZero);
            r = 1.0 / t;
            break;
        }
        case Op::Asech:  // "asech"
            if (x == 0.0) return fail(kErrDiviZero);
            r = inverse_cosh(1.0 / x);
            break;
        case Op::Acsch:  // "acsch"
            if (x == 0.0) return fail(kErrDiviZero);
            r = inverse_sinh(1.0 / x);
            break;
        case Op::Actnh: {  // "actnh"
            if (x == 0.0) return fail(kErrDiviZero);
            r = inverse_tanh(1.0 / x);
            break;
        }
        case Op::Shl:  // "shl"
            r = cut_signed(st, to_uint32(x) << 1);
            break;
        case Op::Rtr: {  // rotate right
            const int32_t n = to_int32(x);
            int64_t v = n / 2;
            if (n % 2 != 0) v += word_top_bit(st);
            r = cut_signed(st, static_cast<uint32_t>(v));
            break;
        }
        case Op::Shr:  // "shr": arithmetic shift keeps the sign bit
            r = cut_signed(st, static_cast<uint32_t>(to_int32(x) >> 1));
            break;
        case Op::Rtl: {  // rotate left
            const int32_t n = to_int32(x);
            int64_t v = 2 * static_cast<int64_t>(n);
            if ((static_cast<uint32_t>(n) & word_top_bit(st)) != 0) v += 1;
            r = cut_signed(st, static_cast<uint32_t>(v));
            break;
        }
        case Op::Gamma:  // gamma
            r = gamma_fn(x);
            break;
        default:
            return fail(kErrImSorry);
    }
    dest = r;
    return kSuccess;
}

}  // namespace zx
