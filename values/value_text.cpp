/*
 * Turns calculator values into display text and splits a double into a whole part plus a fraction.
 * value_text picks the form by value type, hands matrices and complex numbers to helpers, and cuts
 * both lines to length at the end. Complex layout is built in one place, complex_lines, so the
 * joined text and its separate parts agree. Settings and angle unit are read from the core state;
 * the one thing changed outside is the type of an optional current result. to_fraction stands
 * apart and depends on its argument alone.
 */
#include "values/value_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/number_text.h"
#include "numeric/arithmetic.h"

namespace zx {

namespace {

// Each byte becomes one UTF-16 unit, so this suits ASCII only; the degree sign is therefore
// appended separately. The unsigned char step stops bytes from 0x80 up being sign-extended.
std::u16string widen(const char* s) {
    std::u16string out;
    for (; *s; ++s) out += static_cast<char16_t>(static_cast<unsigned char>(*s));
    return out;
}

std::u16string decimal(const CoreState& core, double x) { return format_number(core, x, 2); }

// An angle in degrees as degrees, minutes and seconds. The seconds are
// rounded, and a rounding that reaches a full minute or degree carries, so
// an angle a hair below 30 degrees reads 30°0'0, never 29°60'0.
std::u16string degrees_minutes_seconds(double angle) {
    double a = std::fabs(angle);
    // Keeps the cast to long long defined: infinities, NaN and huge angles are written with zero
    // degrees.
    if (!std::isfinite(a) || a >= 1e15) a = 0.0;
    long long degrees = static_cast<long long>(a);
    // The fraction of a degree in seconds, rounded half up: 12.51 leaves 1836, written as 30'36".
    long long s = static_cast<long long>((a - static_cast<double>(degrees)) * 3600.0 + 0.5);
    if (s >= 3600) {
        degrees += s / 3600;
        s %= 3600;
    }
    char scratch[96];
    // The sign comes from the original angle as text, because a whole part of 0 could not carry
    // it: -0.5 reads -0°30'0".
    std::snprintf(scratch, sizeof scratch, "%s%lld", angle < 0.0 ? "-" : "", degrees);
    std::u16string text = widen(scratch);
    text += u'\u00b0';
    std::snprintf(scratch, sizeof scratch, "%lld'%lld\"", s / 60, s % 60);
    text += widen(scratch);
    return text;
}

void complex_text(const CoreState& core, const Value& v, bool with_tag, Value* current_result, ValueText& out) {
    const ComplexLines lines = complex_lines(core, v, with_tag);
    out.line1 = lines.line[0].joined();
    out.line2 = lines.line[1].joined();
    // Tests the same setting as complex_lines, so the type matches the form just written.
    if (current_result)
        current_result->set_type(core.settings[kSetComplexDisplay] != 1 ? ValueType::ComplexRect
                                                                          : ValueType::ComplexPolar);
}

void matrix_text(const CoreState& core, const Value& v, bool with_tag, ValueText& out) {
    std::u16string& t = out.line1;
    t = with_tag ? u"Mtx{" : u"{";
    int count = v.index;
    if (count < 0) count = 0;
    if (count > kValueElements) count = kValueElements;
    const int kind = static_cast<int>(core.data_mode());
    for (int k = 0; k < count; ++k) {
        // Checked before an element is added, so the text can pass the limit by one element, and a
        // cut text ends in a separator before the brace.
        if (t.size() >= static_cast<size_t>(kMatrixTextCut)) break;
        t += format_number(core, v.data[k], kind);
        if (k + 1 < count) {
            // A value without a column count is shown as one row.
            bool row_end = v.cols > 0 && (k + 1) % v.cols == 0;
            t += row_end ? u'|' : u',';
        }
    }
    t += u'}';
}

void cut_line(std::u16string& line) {
    if (line.size() > static_cast<size_t>(kValueTextLine)) line.resize(kValueTextLine);
}

}  // namespace

ComplexLines complex_lines(const CoreState& core, const Value& v, bool with_tag) {
    ComplexLines out;
    ComplexLine& first = out.line[0];
    ComplexLine& second = out.line[1];
    first.lead = with_tag ? u"Cpl(" : u"(";
    second.tail = u")";
    // data[0] is the modulus and data[1] the angle in the value's own unit, even for a rectangular
    // value. Radians serve cos and sin here and the conversion to the current unit below.
    double theta = to_radians(static_cast<AngleUnit>(v.unit), v.data[1]);
    if (core.settings[kSetComplexDisplay] != 1) {
        double x = v.data[0] * std::cos(theta);
        double y = v.data[0] * std::sin(theta);
        first.number = x;
        first.text = decimal(core, x);
        // The sign moves into the lead and the number stays a magnitude: y = -3 gives "-j" and 3.
        second.lead = y >= 0.0 ? u"+j" : u"-j";
        second.number = y >= 0.0 ? y : -y;
        second.text = decimal(core, second.number);
        return out;
    }
    first.number = v.data[0];
    first.text = decimal(core, v.data[0]);
    double angle = from_radians(core.angle_unit(), theta);
    second.lead = u":G40:S";
    second.number = angle;
    switch (core.angle_unit()) {
        case AngleUnit::Deg:
            second.text = degrees_minutes_seconds(angle);
            second.fixed = false;
            break;
        case AngleUnit::Grad:
            second.text = decimal(core, angle);
            second.tail = u"\u00b0)";
            break;
        default:
            second.text = decimal(core, angle);
            break;
    }
    return out;
}

ValueText value_text(const CoreState& core, const Value& v, bool with_tag, Value* current_result) {
    ValueText out;
    switch (v.value_type()) {
        case ValueType::Real:
            out.line1 = decimal(core, v.data[0]);
            break;
        case ValueType::Vector:
            out.line1 = with_tag ? u"Vct(" : u"(";
            out.line1 += decimal(core, v.data[0]);
            out.line1 += u',';
            out.line1 += decimal(core, v.data[1]);
            out.line1 += u',';
            out.line1 += decimal(core, v.data[2]);
            out.line1 += u')';
            break;
        case ValueType::Matrix:
            matrix_text(core, v, with_tag, out);
            break;
        case ValueType::ComplexRect:
        case ValueType::ComplexPolar:
            complex_text(core, v, with_tag, current_result, out);
            break;
        // Other types, such as Fresh, leave both lines empty.
        default:
            break;
    }
    cut_line(out.line1);
    cut_line(out.line2);
    return out;
}

std::u16string memory_text(const CoreState& core, int n) {
    if (n < 0 || n >= kMemoryCount) return {};
    return value_text(core, core.memories[static_cast<size_t>(n)], false).joined();
}

Fraction to_fraction(double x) {
    Fraction f;
    f.non_negative = x >= 0.0;
    double ax = std::fabs(x);
    // Beyond the int range (or not a number) there is no fraction to find:
    // the whole part is as close as an int gets.
    if (!(ax < 2147483647.0)) {
        // The negated test also brings NaN here, since any comparison with NaN is false.
        f.whole = std::isnan(ax) ? 0 : 2147483647;
        f.fits_mixed = f.fits_improper = false;
        return f;
    }
    f.whole = static_cast<int>(ax);
    double s = ax - static_cast<double>(f.whole);
    if (s > 0.0) {
        int i = 1, j = 2, best_i = 0, best_j = 1;
        double best = 1.0, z;
        // A fraction too large raises j, one too small raises i, so the walk ends in fewer than
        // 20000 passes. For 0.75 it tries 1/2, 2/2, 2/3, 3/3 and stops at 3/4. The strict
        // comparison keeps the first of equally close fractions.
        do {
            z = s - static_cast<double>(i) / static_cast<double>(j);
            if (std::fabs(z) < best) {
                best = std::fabs(z);
                best_j = j;
                best_i = i;
            }
            if (z < 0.0) ++j;
            else if (z > 0.0) ++i;
        } while (j < 10000 && i < 10000 && z != 0.0);
        // The closest fraction equals 1, so it carries into the whole part: 2.99999 finds 2/2 and
        // becomes whole 3, numerator 0, denominator 2.
        if (best_i == best_j) {
            f.numerator = 0;
            ++f.whole;
        } else {
            f.numerator = best_i;
        }
        f.denominator = best_j;
    }
    // Computed in long long because the product can exceed an int: 2147483646.5 gives 4294967293
    // over 2, so only the mixed form fits.
    const long long improper = static_cast<long long>(f.whole) * f.denominator + f.numerator;
    f.fits_improper = improper <= 2147483647LL;
    return f;
}

}  // namespace zx
