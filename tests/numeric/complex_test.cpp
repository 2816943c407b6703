// Complex operators and functions on polar values.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <complex>

#include "numeric/arithmetic.h"
#include "numeric_test_util.h"

namespace zx {
namespace {

using namespace testing_util;

const double kPi = 4.0 * std::atan(1.0);

// Turns a stored pair, modulus in data[0] and angle in data[1], into a point in the plane, so that
// full turns do not matter: 190 and -170 degrees compare as equal. std::polar has no defined
// result for a negative modulus, so the pair must not have one.
std::complex<double> as_complex(const Value& v, AngleUnit unit) {
    return std::polar(v.data[0], to_radians(unit, v.data[1]));
}

TEST(RectToPolar, AngleTestsInOrder) {
    struct Case {
        double x, y, r, a;
    };
    // The rows take the origin, the four half-axes and three quadrants, because atan(y / x) cannot
    // tell opposite quadrants apart: for (-1, -1) it gives pi/4, while the angle is -3 pi/4.
    const Case cases[] = {
        {0, 0, 0, 0},
        {-1, 0, 1, kPi},
        {0, -2, 2, -kPi / 2},
        {0, 3, 3, kPi / 2},
        {2, 0, 2, 0},
        {-1, -1, std::sqrt(2.0), -3 * kPi / 4},
        {-1, 1, std::sqrt(2.0), 3 * kPi / 4},
        {1, -2, std::sqrt(5.0), std::atan2(-2.0, 1.0)},
        {-2, 1, std::sqrt(5.0), std::atan2(1.0, -2.0)},
    };
    for (const Case& c : cases) {
        const PolarPair p = rect_to_polar(c.x, c.y);
        EXPECT_DOUBLE_EQ(p.r, c.r) << c.x << "," << c.y;
        EXPECT_NEAR(p.theta, c.a, 1e-15) << c.x << "," << c.y;
    }
}

// The parts are r cos(theta) and r sin(theta) bit for bit, also where the
// common angles take a shorter way, and for moduli that are not finite.
TEST(PolarToRect, PartsAreTheLibraryProducts) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The double just above pi/2 exposes a shortcut that matches by nearness. cos(kPi / 2) is
    // about 6e-17 and not 0, so even a quarter turn must return that residue times the modulus.
    const double angles[] = {0.0, -0.0, kPi / 2, -kPi / 2, kPi, std::nextafter(kPi / 2, 4.0),
                             1e-300, 3.0, 1e22, inf, nan};
    const double moduli[] = {1.0, -2.5, 0.0, -0.0, 1e308, inf, -inf, nan};
    // Comparing bits tells 0.0 from -0.0, which == treats as equal: modulus -2.5 at angle 0.0 has
    // y = -0.0.
    auto bits = [](double d) { return std::bit_cast<uint64_t>(d); };
    for (double a : angles)
        for (double r : moduli) {
            const RectPair p = polar_to_rect(r, a);
            const double x = r * std::cos(a), y = r * std::sin(a);
            // NaN is compared by kind only, since its sign and payload bits are not fixed; one
            // arises as y = inf * sin(0).
            if (std::isnan(x)) EXPECT_TRUE(std::isnan(p.x)) << r << " " << a;
            else EXPECT_EQ(bits(p.x), bits(x)) << r << " " << a;
            if (std::isnan(y)) EXPECT_TRUE(std::isnan(p.y)) << r << " " << a;
            else EXPECT_EQ(bits(p.y), bits(y)) << r << " " << a;
        }
}

TEST(ComplexOperator, SumProductAndRootExamples) {
    {
        CoreState st = state(DataMode::Cpl, AngleUnit::Rad);
        Value a = polar(1, 0);
        EXPECT_EQ(complex_operator(st, a, 1, polar(1, kPi / 2)), 1);
        EXPECT_EQ(a.data[0], 1.4142135623730951);
        EXPECT_EQ(a.data[1], 0.7853981633974483);
    }
    {
        CoreState st = state(DataMode::Cpl, AngleUnit::Deg);
        Value a = polar(1, 90);
        complex_operator(st, a, 3, polar(1, 90));
        EXPECT_DOUBLE_EQ(a.data[0], 1.0);
        EXPECT_DOUBLE_EQ(a.data[1], 180.0);
    }
    {  // principal cube root of -8 is 1 + i*sqrt(3)
        CoreState st = state(DataMode::Cpl, AngleUnit::Rad);
        Value a = polar(8, kPi);
        // Code 12 takes the root whose degree is the right operand: the modulus becomes 8^(1/3) =
        // 2 and the angle pi / 3.
        complex_operator(st, a, 12, polar(3, 0));
        EXPECT_NEAR(a.data[0], 2.0, 1e-14);
        EXPECT_NEAR(a.data[1], kPi / 3, 1e-14);
    }
    {  // angles are not reduced after a product
        CoreState st = state(DataMode::Cpl, AngleUnit::Rad);
        Value a = polar(1, 3);
        complex_operator(st, a, 3, polar(1, 3));
        EXPECT_EQ(a.data[1], 6.0);
    }
}

TEST(ComplexOperator, AgreesWithTheStandardLibrary) {
    const std::complex<double> a(1.5, -0.5), b(-0.25, 2.0);
    struct Case {
        int code;
        std::complex<double> expected;
    };
    // Code 12 is a^(1/b). With a complex exponent the power depends on the turn in which the angle
    // of a is counted, so the operands below use the principal angle from std::arg.
    const Case cases[] = {
        {1, a + b}, {2, a - b}, {3, a * b}, {4, a / b}, {15, std::pow(a, b)}, {12, std::pow(a, 1.0 / b)},
    };
    for (const Case& c : cases) {
        CoreState st = state(DataMode::Cpl, AngleUnit::Deg);
        Value l = polar(std::abs(a), from_radians(AngleUnit::Deg, std::arg(a)));
        const Value r = polar(std::abs(b), from_radians(AngleUnit::Deg, std::arg(b)));
        EXPECT_EQ(complex_operator(st, l, c.code, r), 1);
        EXPECT_NEAR(std::abs(as_complex(l, AngleUnit::Deg) - c.expected), 0.0, 1e-13) << c.code;
    }
}

TEST(ComplexOperator, AngleOperatorStoresTheTypedAngle) {
    CoreState st = state(DataMode::Cpl, AngleUnit::Deg);
    Value a = polar(2, 0);
    // Code 64 takes the modulus of the right operand, 30, as the new angle of the left one, in the
    // unit of the state and without conversion.
    EXPECT_EQ(complex_operator(st, a, 64, polar(30, 0)), 1);
    EXPECT_EQ(a.data[0], 2.0);
    EXPECT_EQ(a.data[1], 30.0);
}

TEST(ComplexOperator, UnknownCodeKeepsTheOperand) {
    CoreState st = state(DataMode::Cpl);
    Value a = polar(2, 5);
    EXPECT_EQ(complex_operator(st, a, 43, polar(1, 0)), 29);
    EXPECT_EQ(st.error_code, 29);
    EXPECT_EQ(a.data[0], 2.0);
    EXPECT_EQ(a.data[1], 5.0);
}

TEST(ComplexFunction, Examples) {
    {  // asin 2
        CoreState st = state(DataMode::Cpl, AngleUnit::Rad);
        Value z = polar(2, 0);
        // z is destination and argument at once, so the argument has to be read before the result
        // is written. The real number 2 lies on the branch cut of asin; the side expected here has
        // the imaginary part -ln(2 + sqrt(3)), while std::asin gives the positive one for an
        // imaginary part of +0.0.
        complex_function(st, z, 27, z);
        const std::complex<double> w = as_complex(z, AngleUnit::Rad);
        EXPECT_NEAR(w.real(), 1.5707963267948966, 1e-15);
        EXPECT_NEAR(w.imag(), -1.3169578969248166, 1e-15);
    }
    {  // cosh(i pi) = -1 and e^(i pi) = -1
        for (int code : {31, 19}) {
            CoreState st = state(DataMode::Cpl, AngleUnit::Rad);
            // Modulus pi at a quarter turn is the point i pi. The result -1 lies on the negative
            // real axis, where a tiny negative imaginary part would flip the angle to -pi, so the
            // sign of the rounding residue matters.
            Value z = polar(kPi, kPi / 2);
            complex_function(st, z, code, z);
            EXPECT_NEAR(z.data[0], 1.0, 1e-15) << code;
            EXPECT_NEAR(z.data[1], kPi, 1e-15) << code;
        }
    }
}

TEST(ComplexFunction, AgreesWithTheStandardLibrary) {
    using C = std::complex<double>;
    // z has modulus 0.5 and lies off both axes, as does 1/z = 1.2 - 1.6i, so the inverse functions
    // are not evaluated on their branch cuts, which run along the axes.
    const C z(0.3, 0.4);
    const C one(1.0, 0.0);
    struct Case {
        int code;
        C expected;
    };
    // Codes 70 to 72 and 76 to 78 are inverse functions taken at 1/z, since asec(z) = acos(1/z)
    // and so on; 67 to 69 and 73 to 75 are plain reciprocals.
    const Case cases[] = {
        {5, z},
        {6, -z},
        {7, one / z},
        {10, std::sqrt(z)},
        {11, std::exp(std::log(z) / 3.0)},
        {13, z * z},
        {14, z * z * z},
        {16, std::log10(z)},
        {17, std::log(z)},
        {19, std::exp(z)},
        {24, std::sin(z)},
        {25, std::cos(z)},
        {26, std::tan(z)},
        {27, std::asin(z)},
        {28, std::acos(z)},
        {29, std::atan(z)},
        {30, std::sinh(z)},
        {31, std::cosh(z)},
        {32, std::tanh(z)},
        {33, std::asinh(z)},
        {34, std::acosh(z)},
        {35, std::atanh(z)},
        {67, one / std::cos(z)},
        {68, one / std::sin(z)},
        {69, one / std::tan(z)},
        // acos(w) = -i ln(w + sqrt(w*w - 1)) picks the other sign than the
        // principal value for w = 1/z here; the formula fixes the branch.
        {70, C(0, -1) * std::log(one / z + std::sqrt((one / z) * (one / z) - 1.0))},
        {71, std::asin(one / z)},
        {72, std::atan(one / z)},
        {73, one / std::cosh(z)},
        {74, one / std::sinh(z)},
        {75, one / std::tanh(z)},
        {76, std::acosh(one / z)},
        {77, std::asinh(one / z)},
        {78, std::atanh(one / z)},
    };
    for (const Case& c : cases) {
        for (AngleUnit unit : {AngleUnit::Deg, AngleUnit::Grad, AngleUnit::Rad}) {
            CoreState st = state(DataMode::Cpl, unit);
            const Value arg = polar(std::abs(z), from_radians(unit, std::arg(z)));
            Value dest = polar(9, 9);
            dest.data[5] = 7.0;
            EXPECT_EQ(complex_function(st, dest, c.code, arg), 1) << c.code;
            EXPECT_NEAR(std::abs(as_complex(dest, unit) - c.expected), 0.0, 1e-13)
                << "code " << c.code << " unit " << static_cast<int>(unit);
        }
    }
}

TEST(ComplexFunction, TanAndTanhFarFromTheAxis) {
    CoreState st = state(DataMode::Cpl, AngleUnit::Rad);
    // cosh(400) is about 2.6e173, so its square leaves the double range and a quotient of such
    // squares would be inf / inf. The true tangent is -i to within rounding, hence modulus 1 at
    // -pi/2.
    const std::complex<double> z(1.0, -400.0);
    Value t = polar(std::abs(z), std::arg(z));
    complex_function(st, t, 26, t);
    EXPECT_DOUBLE_EQ(t.data[0], 1.0);
    EXPECT_DOUBLE_EQ(t.data[1], -kPi / 2);
    Value h = polar(std::abs(z), std::arg(z) + kPi / 2);  // 400 + i
    complex_function(st, h, 32, h);
    EXPECT_DOUBLE_EQ(h.data[0], 1.0);
    EXPECT_NEAR(h.data[1], 0.0, 1e-300);
}

TEST(ComplexFunction, RectResultsClearTheRestPolarResultsKeepIt) {
    CoreState st = state(DataMode::Cpl, AngleUnit::Rad);
    Value z = polar(1, 0.5);
    z.data[4] = 3.0;
    // data[4] lies beyond the pair that a complex value uses. It is set again before the square
    // because the sine has cleared it.
    complex_function(st, z, 24, z);  // sin: rect
    EXPECT_EQ(z.data[4], 0.0);
    z.data[4] = 3.0;
    complex_function(st, z, 13, z);  // square: polar
    EXPECT_EQ(z.data[4], 3.0);
}

TEST(ComplexFunction, EqualsNormalisesTheStoredPair) {
    CoreState st = state(DataMode::Cpl, AngleUnit::Deg);
    Value z = polar(-2, 0);  // a negative real typed in complex mode
    // The point -2 is 2 at 180 degrees. Here y = -2 * sin(0) is -0.0, for which std::atan2 would
    // give -pi, yet the stored angle must be +180.
    complex_function(st, z, 5, z);
    EXPECT_DOUBLE_EQ(z.data[0], 2.0);
    EXPECT_DOUBLE_EQ(z.data[1], 180.0);
}

TEST(ComplexFunction, RootsAndLogsOfANegativeModulus) {
    CoreState st = state(DataMode::Cpl, AngleUnit::Deg);
    Value z = polar(-4, 0);
    // Both 2 at 90 and 2 at -90 square to -4, so either sign is accepted; the square root of the
    // bare modulus would be NaN.
    complex_function(st, z, 10, z);
    EXPECT_DOUBLE_EQ(z.data[0], 2.0);
    EXPECT_DOUBLE_EQ(std::fabs(z.data[1]), 90.0);
    Value w = polar(-1, 0);
    complex_function(st, w, 17, w);  // ln(-1) = i*pi
    EXPECT_NEAR(std::abs(as_complex(w, AngleUnit::Deg) - std::complex<double>(0, kPi)), 0.0, 1e-15);
}

TEST(ComplexFunction, CodesWithoutComplexForm) {
    for (int code : {8, 9, 18, 23, 42, 48, 79, 149}) {
        CoreState st = state(DataMode::Cpl);
        Value z = polar(5, 10);
        EXPECT_EQ(complex_function(st, z, code, z), 29) << code;
        EXPECT_EQ(z.data[0], 5.0);
        EXPECT_EQ(z.data[1], 10.0);
    }
}

TEST(ComplexFunction, ZeroModulusGivesFloatingPointResultsWithoutError) {
    CoreState st = state(DataMode::Cpl);
    Value z = polar(0, 0);
    // Code 7 is the reciprocal. An infinite modulus counts as success here, unlike division by
    // zero on the real path of apply_operator, which stores error 15.
    EXPECT_EQ(complex_function(st, z, 7, z), 1);
    EXPECT_TRUE(std::isinf(z.data[0]));
    EXPECT_EQ(st.error_code, 0);
}

}  // namespace
}  // namespace zx
