/*
 * Picks the line by a fixed priority: a failed syntax check, then an error code, then the result
 * in the form its mode needs.
 */
#include "core/result_line.h"

#include <string>

#include "core/calculator.h"
#include "engine/errors.h"
#include "platform/text.h"
#include "values/value_text.h"

namespace zx {

std::u16string result_line(const Calculator& calc) {
    if (calc.last_syntax_failed) return u"Syntax Error";
    const int err = calc.core.error_code;
    // Codes up to 2 fall through to the result, as in equals_key.
    if (err > 2) {
        return u"error " + decimal_text(err) + u" " + std::u16string(error_name(err));
    }
    switch (calc.core.data_mode()) {
    case DataMode::Cpl:
    case DataMode::Vct:
    case DataMode::Mtx: return value_text(calc.core, calc.engine.display, false).joined();
    default: return calc.engine.text_line;
    }
}

}  // namespace zx
