// Values as text, and results as fractions.
//
// Key ideas:
//  - value_text writes a real, vector, matrix or complex value the way the
//    memory panel, the memory status line and the result display show it.
//    A complex value takes two lines: the opening and the real part or
//    modulus, then the rest (the polar angle line begins with the angle
//    glyph markup ":G40:S").
//  - Numbers are written with format_number in decimal, matrix elements in
//    the current data mode.
//  - to_fraction finds the nearest i/j below 10000 by walking i and j up
//    from 1/2, so its result is the same for the same double every time.
#pragma once

#include <string>

#include "numeric/core_state.h"
#include "numeric/value.h"

namespace zx {

constexpr int kValueTextLine = 255;
constexpr int kMatrixTextCut = 200;  // no element is appended past this length

struct ValueText {
    std::u16string line1;
    std::u16string line2;  // only complex values use it
    std::u16string joined() const { return line1 + line2; }
};

// The text of v; with_tag puts "Vct", "Mtx" or "Cpl" before the opening.
// For a complex value the type of current_result (when given) becomes
// ComplexRect or ComplexPolar, following the complex display setting.
ValueText value_text(const CoreState& core, const Value& v, bool with_tag, Value* current_result = nullptr);

// The two lines of a complex value as value_text writes them, each one a
// lead ("(", "+j", the angle glyph), a number and a tail (")", "°)"), so
// that a display can write a number in another form. `fixed` is false
// where the text is not the decimal form of `number` (degrees, minutes and
// seconds).
struct ComplexLine {
    std::u16string lead;
    double number = 0.0;
    std::u16string text;
    std::u16string tail;
    bool fixed = true;
    std::u16string joined() const { return lead + text + tail; }
};
struct ComplexLines {
    ComplexLine line[2];
};
ComplexLines complex_lines(const CoreState& core, const Value& v, bool with_tag);

// The one-line text of memory n (0..10) without tag; empty for other n.
std::u16string memory_text(const CoreState& core, int n);

struct Fraction {
    bool non_negative = true;  // x >= 0
    int whole = 0;
    int denominator = 1;
    int numerator = 0;
    // Whether the "a b/c" form (whole part and numerator) and the "b/c" form
    // (whole * denominator + numerator) fit an int. Where they do not, the
    // fields are no fraction of x, and x is to be shown as a decimal.
    bool fits_mixed = true;
    bool fits_improper = true;
};
Fraction to_fraction(double x);

}  // namespace zx
