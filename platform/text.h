// Wide text helpers: the calculator's text is UTF-16 (std::u16string); UTF-8
// is used only where text leaves the program (paths, standard output).
#pragma once

#include <string>
#include <string_view>

namespace zx {

// Unpaired surrogates and invalid bytes become U+FFFD.
std::string utf8_from_utf16(std::u16string_view text);
std::u16string utf16_from_utf8(std::string_view text);

// ASCII-only conversions for fixed texts and numbers.
std::u16string ascii_to_u16(std::string_view text);

}  // namespace zx
