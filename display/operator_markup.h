// The markup that stands for an operator code on the input line.
//
// Key ideas:
//  - Most operators show their display name. Powers, roots, the reciprocal,
//    the transpose and inverse, the norm and a few others are drawn as
//    raised small text or the power arrow (glyph 69); the calculus signs,
//    the products, the angle, micro and gamma are glyphs.
//  - The raise amount is half the current font height, so the same operator
//    sits right in the 16 and the 20 pixel fonts of the input line.
#pragma once

#include <string>

namespace zx {

// The markup of code drawn in a font of font_height pixels, or an empty
// text when the code shows its display name instead.
std::u16string operator_markup(int code, int font_height);

}  // namespace zx
