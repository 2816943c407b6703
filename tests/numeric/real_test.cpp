// Real operators and functions: results, domain errors and the word cut.
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/real_arithmetic.h"
#include "numeric_test_util.h"

namespace zx {
namespace {

using namespace testing_util;

struct OpCase {
    double x;
    int code;
    double y;
    double expected;
    int error;  // 0: none stored
};

TEST(RealOperator, ResultsAndErrors) {
    // The row -2147483648 mod -1 matters because its quotient, 2^31, does not fit a signed 32-bit
    // integer; the result must still be 0.
    const OpCase cases[] = {
        {2, 1, 3, 5, 0},
        {2, 2, 3, -1, 0},
        {2, 3, 3, 6, 0},
        {1, 4, 4, 0.25, 0},
        {1, 4, 0, 0, 15},
        {2, 15, 10, 1024, 0},
        {-2, 15, 3, -8, 0},
        {-2, 15, 2, 4, 0},
        {-8, 15, 0.5, 0, 31},
        {0, 15, 0, 1, 0},
        {0, 15, 2, 0, 0},
        {0, 15, -1, 0, 15},
        {-2, 15, -1, -0.5, 0},
        {-2, 15, 1e10, HUGE_VAL, 0},  // a whole exponent beyond 32 bits is still an integer
        {27, 12, 3, 3, 0},
        {5, 12, 0, 0, 5},
        {-8, 12, 3, 0, 31},  // 1/3 is not an integer
        {7, 43, 3, 1, 0},
        {-7, 43, 3, -1, 0},
        {7.9, 43, 3.9, 1, 0},
        {7, 43, 0.5, 0, 15},
        {-2147483648.0, 43, -1, 0, 0},
        {5, 44, 2, 10, 0},
        {2.5, 44, 2, 1.875, 0},
        {2, 44, 5, 0, 24},
        {12, 20, 10, 8, 0},
        {12, 21, 10, 14, 0},
        {12, 22, 10, 6, 0},
        {12, 84, 10, -9, 0},
        {12, 85, 10, -15, 0},
        {12, 86, 10, -7, 0},
        {1, 99, 1, 0, 29},
    };
    for (const OpCase& c : cases) {
        CoreState st;
        const double r = real_operator(st, c.x, c.code, c.y);
        EXPECT_EQ(st.error_code, c.error) << c.x << " op" << c.code << " " << c.y;
        // In rows with an error the expected value is a filler and is not compared.
        if (c.error == 0) {
            EXPECT_DOUBLE_EQ(r, c.expected) << c.x << " op" << c.code << " " << c.y;
        }
    }
}

TEST(RealOperator, PowerIsExpOfLogInThatOrder) {
    CoreState st;
    // The comparison is exact on purpose: sqrt or pow may differ from exp(y * log(x)) in the last
    // bit.
    EXPECT_EQ(real_operator(st, 2.0, 15, 0.5), std::exp(0.5 * std::log(2.0)));
}

TEST(RealOperator, BetaWritesItsHint) {
    CoreState st;
    const double b = real_operator(st, 2.0, 47, 3.0);
    // Gamma(2) * Gamma(3) / Gamma(5) = 1 * 2 / 24 = 1/12.
    EXPECT_NEAR(b, 1.0 / 12.0, 1e-14);
    EXPECT_EQ(st.hint_text, u"B(p,q)");
}

// With pad layout 2 results are reduced modulo 2 to the word size and read as unsigned for 8 and
// 16 bits: 200 + 100 = 300 becomes 300 - 256 = 44.
TEST(RealOperator, BaseCalculatorCutsArithmeticToTheWord) {
    CoreState st;
    st.pad_layout = 2;
    st.settings[kSetWordSize] = 8;
    EXPECT_EQ(real_operator(st, 200, 1, 100), 44);
    EXPECT_EQ(real_operator(st, 15, 20, 9), 9);
    EXPECT_EQ(real_operator(st, 100, 2, 200), 156);  // -100 wraps into the word
    st.settings[kSetWordSize] = 16;
    EXPECT_EQ(real_operator(st, 65535, 1, 1), 0);
    st.pad_layout = 1;  // elsewhere nothing is cut
    EXPECT_EQ(real_operator(st, 65535, 1, 1), 65536);
}

struct FnCase {
    AngleUnit unit;
    int code;
    double x;
    double expected;
    int error;
};

// The unit applies to the argument of 24 to 26 and to the result of 27 to 29, so 28 of 0 is 100 in
// grads. Code 48 at 0 must return its limit 1 instead of dividing by zero; at pi/2 radians it is 1
// / (pi/2). Code 149 of 5 is 4! = 24.
TEST(RealFunction, ResultsByCode) {
    const double pi = 4.0 * std::atan(1.0);
    const FnCase cases[] = {
        {AngleUnit::Deg, 5, 3, 3, 0},
        {AngleUnit::Deg, 6, 3, -3, 0},
        {AngleUnit::Deg, 7, 4, 0.25, 0},
        {AngleUnit::Deg, 8, 50, 0.5, 0},
        {AngleUnit::Deg, 9, 5, 120, 0},
        {AngleUnit::Deg, 9, 0, 1, 0},
        {AngleUnit::Deg, 10, 9, 3, 0},
        {AngleUnit::Deg, 11, 27, 3, 0},
        {AngleUnit::Deg, 11, -8, -2, 0},
        {AngleUnit::Deg, 13, -3, 9, 0},
        {AngleUnit::Deg, 14, -2, -8, 0},
        {AngleUnit::Deg, 16, 1000, 3, 0},
        {AngleUnit::Deg, 17, std::exp(2.0), 2, 0},
        {AngleUnit::Deg, 18, 2, 100, 0},
        {AngleUnit::Deg, 19, 0, 1, 0},
        {AngleUnit::Deg, 24, 30, 0.5, 0},
        {AngleUnit::Deg, 25, 60, 0.5, 0},
        {AngleUnit::Deg, 26, 45, 1, 0},
        {AngleUnit::Rad, 24, pi / 2, 1, 0},
        {AngleUnit::Deg, 27, 1, 90, 0},
        {AngleUnit::Grad, 28, 0, 100, 0},
        {AngleUnit::Deg, 29, 1, 45, 0},
        {AngleUnit::Deg, 30, 0, 0, 0},
        {AngleUnit::Deg, 31, 0, 1, 0},
        {AngleUnit::Deg, 32, 0, 0, 0},
        {AngleUnit::Deg, 33, 0, 0, 0},
        {AngleUnit::Deg, 34, 1, 0, 0},
        {AngleUnit::Deg, 35, 0, 0, 0},
        {AngleUnit::Deg, 42, -2.5, 2.5, 0},
        {AngleUnit::Deg, 48, 0, 1, 0},
        {AngleUnit::Rad, 48, pi / 2, 2 / pi, 0},
        {AngleUnit::Deg, 67, 60, 2, 0},
        {AngleUnit::Deg, 68, 30, 2, 0},
        {AngleUnit::Deg, 69, 45, 1, 0},
        {AngleUnit::Deg, 70, 2, 60, 0},
        {AngleUnit::Deg, 71, 2, 30, 0},
        {AngleUnit::Deg, 72, 1, 45, 0},
        {AngleUnit::Deg, 73, 0, 1, 0},
        {AngleUnit::Deg, 76, 1, 0, 0},
        {AngleUnit::Deg, 149, 5, 24, 0},
    };
    for (const FnCase& c : cases) {
        CoreState st = state(DataMode::Dec, c.unit);
        // No row expects -77, so a function that returns 1 without storing a result is caught.
        double dest = -77.0;
        EXPECT_EQ(real_function(st, dest, c.code, c.x), 1) << "code " << c.code << " x " << c.x;
        // The tolerance grows with the result but never falls below 1e-12, so rows that expect 0
        // can pass too.
        EXPECT_NEAR(dest, c.expected, 1e-12 * (1 + std::fabs(c.expected))) << "code " << c.code << " x " << c.x;
        EXPECT_EQ(st.error_code, 0);
    }
}

TEST(RealFunction, DomainErrorsAndWhatTheyLeaveBehind) {
    struct Case {
        int code;
        double x;
        int error;
        // Tells whether the target is set to 0 on an error or keeps its old value. Codes 16, 17
        // and 34 clear it; the other codes in the table leave it alone.
        bool writes_zero;
    };
    const Case cases[] = {
        {7, 0, 6, false},    {9, 4.5, 28, false},  {9, -1, 28, false},  {9, NAN, 28, false},
        {10, -1, 28, false}, {16, 0, 28, true},    {16, -5, 28, true},  {17, 0, 28, true},
        {34, 0.5, 28, true}, {34, -2, 28, true},  {35, 1, 7, false},    {69, 0, 15, false},  {70, 0, 15, false},
        {71, 0, 15, false},  {72, 0, 15, false},   {74, 0, 15, false},  {75, 0, 15, false},
        {76, 0, 15, false},  {77, 0, 15, false},   {78, 0, 15, false},  {68, 0, 15, false},
        {44, 1, 29, false},  {36, 1, 29, false},
    };
    for (const Case& c : cases) {
        CoreState st;
        // A nonzero start separates a target that was cleared from one that was not touched.
        double dest = -77.0;
        EXPECT_EQ(real_function(st, dest, c.code, c.x), c.error) << "code " << c.code;
        EXPECT_EQ(st.error_code, c.error) << "code " << c.code;
        EXPECT_EQ(dest, c.writes_zero ? 0.0 : -77.0) << "code " << c.code;
    }
}

// Whether an argument counts as an integer depends on st.precision: 3.000000001 passes at 5 digits
// and gives 3! = 6, but at 14 digits its fraction shows and the result is error 28.
TEST(RealFunction, FactorialIntegerTestFollowsTheShownDigits) {
    CoreState st;
    st.scientific = true;  // the test reads the fixed form all the same
    double dest = 0;
    EXPECT_EQ(real_function(st, dest, 9, 5.0), 1);
    EXPECT_EQ(dest, 120.0);
    st.precision = 5;
    EXPECT_EQ(real_function(st, dest, 9, 3.000000001), 1);  // shows as 3
    EXPECT_EQ(dest, 6.0);
    st.precision = 14;
    EXPECT_EQ(real_function(st, dest, 9, 3.000000001), 28);
    // 170! is the largest factorial a double can hold, so 171 gives infinity, which counts as
    // success and not as an error.
    EXPECT_EQ(real_function(st, dest, 9, 171.0), 1);
    EXPECT_TRUE(std::isinf(dest));
    EXPECT_EQ(real_function(st, dest, 9, 1e300), 1);  // no walk through 1e300 factors
    EXPECT_TRUE(std::isinf(dest));
}

// The textbook form log(x + sqrt(x*x + 1)) cancels for large negative x, loses digits near zero
// and overflows in x*x at 1e200; the arguments below cover each of these.
TEST(RealFunction, InverseHyperbolicFunctionsStayAccurateAtTheEdges) {
    CoreState st;
    double dest = 0;
    const double xs[] = {-1e8, -3.5, -1e-12, 1e-12, 0.7, 1e8, 1e200};
    for (double x : xs) {
        real_function(st, dest, 33, x);
        EXPECT_NEAR(dest, std::asinh(x), 1e-15 * std::fabs(std::asinh(x))) << x;
        real_function(st, dest, 77, 1.0 / x);  // acsch(1/x) = asinh(x)
        EXPECT_NEAR(dest, std::asinh(x), 1e-15 * std::fabs(std::asinh(x)) + 1e-300) << x;
    }
    real_function(st, dest, 35, 1e-17);  // atanh: the quotient would round to 1
    EXPECT_EQ(dest, 1e-17);
    real_function(st, dest, 78, -1e20);  // actnh(x) = atanh(1/x)
    EXPECT_EQ(dest, -1e-20);
    real_function(st, dest, 35, 0.5);
    EXPECT_NEAR(dest, std::atanh(0.5), 1e-15);
    real_function(st, dest, 34, 1e200);
    // acosh(1e200) is about log(2e200), near 461, though squaring the argument would overflow.
    EXPECT_NEAR(dest, std::acosh(1e200), 1e-12);
    EXPECT_EQ(st.error_code, 0);
}

// Results are unsigned for words of 8 and 16 bits and signed for 32; word size 0 acts as 32 for
// code 23. Code 82 rotates left (129 = 10000001 gives 3) and 80 rotates right (3 gives 129), while
// 79 drops the top bit: 200 gives 144. Code 81 shifts right, keeping the sign at 32 bits (-4 gives
// -2) but not at 8 (128 gives 64).
TEST(RealFunction, LogicFunctionsWithinTheWordSize) {
    struct Case {
        int word;
        int code;
        double x;
        double expected;
    };
    const Case cases[] = {
        {8, 23, 0, 255},      {16, 23, 0, 65535},   {32, 23, 0, -1},       {0, 23, 0, -1},
        {8, 83, 1, 254},      {8, 82, 129, 3},      {8, 80, 3, 129},       {8, 79, 200, 144},
        {8, 81, 128, 64},     {32, 81, -4, -2},     {32, 80, 1, -2147483648.0},
        {16, 82, 32768, 1},   {32, 82, -1, -1},     {32, 23, 4294967295.0, 0},
    };
    for (const Case& c : cases) {
        CoreState st;
        st.settings[kSetWordSize] = c.word;
        double dest = 0;
        EXPECT_EQ(real_function(st, dest, c.code, c.x), 1);
        EXPECT_EQ(dest, c.expected) << "word " << c.word << " code " << c.code << " x " << c.x;
    }
}

// A plain cast of a double outside the integer range is undefined in C++, so the value is first
// reduced modulo 2^32: 4294967295 becomes -1. NaN and infinity have no remainder and give 0.
TEST(IntegerConversion, TruncatesAndWrapsInsteadOfOverflowing) {
    EXPECT_EQ(to_int32(7.9), 7);
    EXPECT_EQ(to_int32(-7.9), -7);
    EXPECT_EQ(to_int32(4294967295.0), -1);
    EXPECT_EQ(to_int32(1e300), to_int32(std::fmod(1e300, 4294967296.0)));
    EXPECT_EQ(to_int32(NAN), 0);
    EXPECT_EQ(to_uint32(-1.0), 4294967295u);
    EXPECT_EQ(to_uint32(HUGE_VAL), 0u);
}

TEST(Binomial, ProductOverFactorial) {
    EXPECT_EQ(binomial(5, 0), 1.0);
    // 10 * 9 * 8 / 3! = 720 / 6 = 120.
    EXPECT_EQ(binomial(10, 3), 120.0);
    // past the range of the product and of n!, the quotient where it exists
    EXPECT_NEAR(binomial(1000, 500) / 2.7028824094543656952e+299, 1.0, 1e-13);
    // The true quotient has well over a thousand digits, so infinity is the right answer here,
    // unlike for 1000 over 500.
    EXPECT_TRUE(std::isinf(binomial(1e6, 500)));
    CoreState st;
    // A negative lower number gives 28, while one above the upper number, as in 2 over 5, gives
    // 24.
    real_operator(st, 5, 44, -2);
    EXPECT_EQ(st.error_code, 28);
}

}  // namespace
}  // namespace zx
