// Text helpers for tests: literals in ASCII or UTF-8, results read as UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace zx::test {

inline std::string utf8(std::u16string_view s) { return utf8_from_utf16(s); }
inline std::u16string u16(std::string_view s) { return utf16_from_utf8(s); }

}  // namespace zx::test
