/*
 * Joins the two markup parts of an operator's table row.
 */
#include "display/operator_markup.h"

#include "display/code_tokens.h"
#include "numeric/operators.h"

namespace zx {

std::u16string operator_markup(int code, int font_height) {
    const OperatorMarkup& m = operator_row(code).markup;
    std::u16string s(m.before);
    // Height 16 puts 8 between the parts, height 20 puts 10.
    if (m.raised) s += decimal_text(font_height / 2);
    s += m.after;
    return s;
}

}  // namespace zx
