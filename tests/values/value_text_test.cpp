/*
 * Tests how values become display text and how decimals become fractions. A complex value is split
 * over two lines, modulus or real part first, and the caller can also get back the value in the
 * form shown. The complex display setting selects polar (1) or rectangular (0) form, and the
 * boolean argument puts a type name such as Cpl, Vct or Mtx in front.
 */
#include "values/value_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/arithmetic.h"

namespace zx {
namespace {

Value complex_value(double modulus, double angle, AngleUnit unit) {
    Value v = zero_value();
    v.set_type(ValueType::ComplexPolar);
    v.data[0] = modulus;
    v.data[1] = angle;
    v.unit = static_cast<int32_t>(unit);
    return v;
}

CoreState complex_core(AngleUnit unit, int display) {
    CoreState core;
    core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Cpl);
    core.settings[kSetAngleUnit] = static_cast<int32_t>(unit);
    core.settings[kSetComplexDisplay] = display;
    return core;
}

TEST(ValueText, PolarDisplayByAngleUnit) {
    struct Case {
        AngleUnit unit;
        double modulus;
        double angle;
        const char16_t* line1;
        const char16_t* line2;
    };
    // Degrees are shown as degrees, minutes and seconds, with the sign on the degrees only: -10.25
    // gives -10, 15, 0. Rounding has to carry upwards, so 29.99999999 becomes 30, 0, 0 and never
    // 29, 59, 60. Grad and radian angles stay decimal.
    const Case cases[] = {
        {AngleUnit::Deg, 2.0, 30.5, u"(2", u":G40:S30\u00b030'0\")"},
        {AngleUnit::Deg, 1.0, -10.25, u"(1", u":G40:S-10\u00b015'0\")"},
        {AngleUnit::Deg, 1.0, 29.99999999, u"(1", u":G40:S30\u00b00'0\")"},
        {AngleUnit::Deg, 1.0, 10.99999999, u"(1", u":G40:S11\u00b00'0\")"},
        {AngleUnit::Deg, 1.0, 45.0 + 59.0 / 60.0 + 59.9999 / 3600.0, u"(1", u":G40:S46\u00b00'0\")"},
        {AngleUnit::Deg, 3.0, 12.0 + 34.0 / 60.0 + 56.0 / 3600.0, u"(3", u":G40:S12\u00b034'56\")"},
        {AngleUnit::Grad, 1.5, 50.0, u"(1.5", u":G40:S50\u00b0)"},
        {AngleUnit::Rad, 1.0, 0.5, u"(1", u":G40:S0.5)"},
    };
    for (const Case& c : cases) {
        CoreState core = complex_core(c.unit, 1);
        Value result = zero_value();
        ValueText t = value_text(core, complex_value(c.modulus, c.angle, c.unit), false, &result);
        EXPECT_EQ(t.line1, std::u16string(c.line1)) << c.angle;
        EXPECT_EQ(t.line2, std::u16string(c.line2)) << c.angle;
        EXPECT_EQ(result.value_type(), ValueType::ComplexPolar);
    }
}

TEST(ValueText, RectangularDisplay) {
    CoreState core = complex_core(AngleUnit::Rad, 0);
    Value result = zero_value();
    // The cosine of a quarter turn is not exactly 0 in floating point, yet the real part has to
    // show as a plain 0.
    ValueText t = value_text(core, complex_value(1.0, half_pi_value(), AngleUnit::Rad), true, &result);
    EXPECT_EQ(t.line1, u"Cpl(0");
    EXPECT_EQ(t.line2, u"+j1)");
    EXPECT_EQ(result.value_type(), ValueType::ComplexRect);

    // The value's own unit decides how its angle is read.
    t = value_text(core, complex_value(2.0, -90.0, AngleUnit::Deg), false);
    EXPECT_EQ(t.line1, u"(0");
    EXPECT_EQ(t.line2, u"-j2)");
    EXPECT_EQ(t.joined(), u"(0-j2)");
}

TEST(ValueText, RealVectorMatrixAndUntypedValues) {
    CoreState core;
    Value v = zero_value();
    v.set_type(ValueType::Real);
    v.data[0] = 2.5;
    EXPECT_EQ(value_text(core, v, true).line1, u"2.5");

    v.set_type(ValueType::Vector);
    v.data[0] = 1.0;
    v.data[1] = 2.0;
    v.data[2] = 3.0;
    EXPECT_EQ(value_text(core, v, true).line1, u"Vct(1,2,3)");
    EXPECT_EQ(value_text(core, v, false).line1, u"(1,2,3)");

    Value m = zero_value();
    m.set_type(ValueType::Matrix);
    m.cols = 2;
    m.rows = 2;
    m.index = 4;
    for (int k = 0; k < 4; ++k) m.data[k] = k + 1;
    // Elements are stored row by row, with a bar wherever a row of m.cols elements ends.
    EXPECT_EQ(value_text(core, m, true).line1, u"Mtx{1,2|3,4}");
    EXPECT_EQ(value_text(core, m, false).line1, u"{1,2|3,4}");
    m.cols = 0;  // no column count: one row, no division by zero
    EXPECT_EQ(value_text(core, m, false).line1, u"{1,2,3,4}");

    // These types have no text of their own here, so both lines stay empty.
    for (ValueType t : {ValueType::Fresh, ValueType::BinInt, ValueType::HexInt, ValueType::OctInt, ValueType::Angle}) {
        v.set_type(t);
        EXPECT_TRUE(value_text(core, v, true).line1.empty());
        EXPECT_TRUE(value_text(core, v, true).line2.empty());
    }
}

TEST(ValueText, LongMatrixStopsAppendingAtTwoHundredCharacters) {
    CoreState core;
    core.precision = 14;
    Value m = zero_value();
    m.set_type(ValueType::Matrix);
    m.cols = 5;
    m.rows = 5;
    m.index = 25;
    // At 14 digits each element takes about 16 characters, so all 25 would need some 400. The
    // length can pass 200 by the element being added when the limit is reached, hence the bound of
    // 230, and the closing brace still has to follow.
    for (int k = 0; k < 25; ++k) m.data[k] = 1.0 / 3.0 + k;
    std::u16string t = value_text(core, m, true).line1;
    EXPECT_LT(t.size(), 230u);
    EXPECT_EQ(t.back(), u'}');
    m.index = 1000;  // a damaged index reads at most the 25 elements
    EXPECT_EQ(value_text(core, m, true).line1, t);
}

TEST(ToFraction, NearestFractionBelowTenThousand) {
    struct Case {
        double x;
        bool non_negative;
        int whole;
        int numerator;
        int denominator;
    };
    // The sign is kept apart from the whole part, so -2.125 is 2 and 1/8 with non_negative false.
    // 0.999999 is nearer to 1 than to 9998/9999, so it carries into the whole part and leaves the
    // numerator 0.
    const Case cases[] = {
        {2.75, true, 2, 3, 4},      {-0.5, false, 0, 1, 2},    {0.999999, true, 1, 0, 2},
        {3.0, true, 3, 0, 1},       {0.0, true, 0, 0, 1},      {1.0 / 3.0, true, 0, 1, 3},
        {-2.125, false, 2, 1, 8},   {0.1, true, 0, 1, 10},
    };
    for (const Case& c : cases) {
        Fraction f = to_fraction(c.x);
        EXPECT_EQ(f.non_negative, c.non_negative) << c.x;
        EXPECT_EQ(f.whole, c.whole) << c.x;
        EXPECT_EQ(f.numerator, c.numerator) << c.x;
        EXPECT_EQ(f.denominator, c.denominator) << c.x;
    }
    // A value too large for an int is held at the largest one, and NaN gives 0, so neither reaches
    // an undefined conversion.
    Fraction huge = to_fraction(1e300);
    EXPECT_EQ(huge.whole, 2147483647);
    EXPECT_EQ(huge.denominator, 1);
    EXPECT_EQ(to_fraction(NAN).whole, 0);
}

// At and above 2^31 the whole part, and from 2^30 the numerator of b/c, no
// longer fit: the value is then shown as a decimal, not as a wrong fraction.
TEST(ToFraction, TellsWhetherEachFormFits) {
    // The cases sit on both sides of the limits. 1073741823.5 is 2147483647/2, whose numerator is
    // just the largest int; 1073741824.5 would need 2147483649/2, so only its mixed form fits.
    // 2147483648 is already too large as a whole part.
    const struct {
        double x;
        bool mixed, improper;
    } cases[] = {
        {99999999999.0, false, false}, {2147483648.0, false, false}, {NAN, false, false},
        {-1e300, false, false},        {1073741824.5, true, false},  {2147483646.0, true, true},
        {1073741823.5, true, true},    {2.75, true, true},
    };
    for (const auto& c : cases) {
        const Fraction f = to_fraction(c.x);
        EXPECT_EQ(f.fits_mixed, c.mixed) << c.x;
        EXPECT_EQ(f.fits_improper, c.improper) << c.x;
    }
}

}  // namespace
}  // namespace zx
