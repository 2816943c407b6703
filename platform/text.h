// Wide text helpers: the calculator's text is UTF-16 (std::u16string); UTF-8
// is used only where text leaves the program (paths, standard output).
#pragma once

#include <string>
#include <string_view>

namespace zx {

// Reads the code points out of UTF-16, pairing surrogates; a lone surrogate
// reads as U+FFFD.
template <typename Fn>
void for_each_code_point(std::u16string_view text, Fn&& fn) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        fn(c);
    }
}

// Unpaired surrogates and invalid bytes become U+FFFD.
std::string utf8_from_utf16(std::u16string_view text);
std::u16string utf16_from_utf8(std::string_view text);

// ASCII-only conversions for fixed texts and numbers.
std::u16string ascii_to_u16(std::string_view text);

// n in decimal ("-12", "0", "149"), as operator, memory and markup tokens
// and the settings file carry numbers.
std::u16string decimal_text(long long n);

// Reads a decimal number leniently: optional sign, then digits; stops at the
// first other character; 0 when there are no digits. Clamped to +-1000000 so
// a damaged text cannot overflow. Inline: every split reads one per token.
inline int parse_small_int(std::u16string_view text) {
    const char16_t* s = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool negative = false;
    if (n != 0 && (s[0] == u'-' || s[0] == u'+')) {
        negative = s[0] == u'-';
        i = 1;
    }
    long value = 0;
    for (; i < n; ++i) {
        const unsigned digit = static_cast<unsigned>(s[i]) - u'0';
        if (digit > 9) break;
        value = value * 10 + static_cast<long>(digit);
        if (value > 1000000) value = 1000000;
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace zx
