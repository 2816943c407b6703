// The field syntax of the calculator's text files: fields each followed by
// ";", numbers read the way the runtime's wide-string conversions read them.
#pragma once

#include <cstdint>
#include <string_view>

namespace zx {

// Walks fields of a text that starts just after a ";".
class FieldReader {
public:
    explicit FieldReader(std::u16string_view text) : text_(text) {}
    // The text up to the next ";"; false when no ";" follows (the unfinished
    // rest of a file is not a field).
    bool next(std::u16string_view& field);

private:
    std::u16string_view text_;
    std::size_t pos_ = 0;
};

// Leading white space, an optional sign, then digits; stops at the first
// other character; no digits gives 0; values beyond the 32-bit range saturate.
int parse_decimal(std::u16string_view text);
// Same for base 16 with an optional "0x"; the result as a 32-bit value.
std::uint32_t parse_hex(std::u16string_view text);

}  // namespace zx
