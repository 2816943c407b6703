/*
 * Splits a text into fields closed by semicolons and turns number texts into 32-bit values. The
 * two number parsers share one digit loop that works on an unsigned magnitude, and each then
 * applies the sign and its own clamp. FieldReader keeps only a position in the caller's text and
 * hands out views into it, so that text must outlive the reader and its fields.
 */
#include "skin/text_fields.h"

#include <climits>

namespace zx {

bool FieldReader::next(std::u16string_view& field) {
    if (pos_ > text_.size()) return false;
    const std::size_t end = text_.find(u';', pos_);
    if (end == std::u16string_view::npos) return false;
    field = text_.substr(pos_, end - pos_);
    // Stepping past the semicolon lets an empty field come out as empty: "a;;b" gives "a", then
    // "", then false.
    pos_ = end + 1;
    return true;
}

namespace {

bool is_space(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

int digit_value(char16_t c, int base) {
    int d = -1;
    if (c >= u'0' && c <= u'9') d = c - u'0';
    else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
    return d < base ? d : -1;
}

// Returns the magnitude (saturated at limit) and the sign.
unsigned long long parse_magnitude(std::u16string_view text, int base, bool& negative,
                                   unsigned long long limit) {
    std::size_t i = 0;
    while (i < text.size() && is_space(text[i])) ++i;
    negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    // The prefix is skipped only when a hex digit follows it, so "0xg" reads the 0 and stops at
    // the x.
    if (base == 16 && i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X') &&
        i + 2 < text.size() && digit_value(text[i + 2], 16) >= 0)
        i += 2;
    unsigned long long v = 0;
    for (; i < text.size(); ++i) {
        const int d = digit_value(text[i], base);
        if (d < 0) break;
        v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        // Clamping at each digit keeps the next multiplication from overflowing, however long the
        // text is.
        if (v > limit) v = limit;
    }
    return v;
}

}  // namespace

int parse_decimal(std::u16string_view text) {
    bool negative = false;
    const unsigned long long m = parse_magnitude(text, 10, negative, 1ULL + INT_MAX);
    if (negative) return m > static_cast<unsigned long long>(INT_MAX) ? INT_MIN : -static_cast<int>(m);
    return m > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(m);
}

std::uint32_t parse_hex(std::u16string_view text) {
    // A 32-bit long: out-of-range texts saturate at 0x7FFFFFFF (or its negative).
    bool negative = false;
    const unsigned long long m = parse_magnitude(text, 16, negative, 1ULL + 0x7FFFFFFFULL);
    long long v = negative ? -static_cast<long long>(m) : static_cast<long long>(m);
    if (v > 0x7FFFFFFFLL) v = 0x7FFFFFFFLL;
    if (v < -0x80000000LL) v = -0x80000000LL;
    // A negative value wraps to its two's complement bits: "-1" gives 0xFFFFFFFF, while "FFFFFFFF"
    // saturates to 0x7FFFFFFF.
    return static_cast<std::uint32_t>(v);
}

}  // namespace zx
