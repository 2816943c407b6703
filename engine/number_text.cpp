#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/engine.h"
#include "platform/text.h"

namespace zx {

namespace {

using namespace std::string_view_literals;

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

double half_turn(AngleUnit unit) {
    switch (unit) {
        case AngleUnit::Deg: return 180.0;
        case AngleUnit::Grad: return 200.0;
        case AngleUnit::Rad: return 4.0 * std::atan(1.0);
    }
    return 0.0;
}

// The characters of a literal in ASCII: on the stack, and on the heap only
// for a literal too long for it.
class LiteralText {
public:
    void push(char c) {
        if (size_ < sizeof small_) {
            small_[size_++] = c;
            return;
        }
        if (large_.empty()) large_.assign(small_, size_);
        large_ += c;
        ++size_;
    }
    const char* data() const { return large_.empty() ? small_ : large_.data(); }
    size_t size() const { return size_; }
    char operator[](size_t i) const { return data()[i]; }

private:
    char small_[64];
    std::string large_;
    size_t size_ = 0;
};

double parse_full_literal(std::u16string_view text);

// The floating-point literal at the start of text: optional sign, digits,
// one ".", and an exponent only when digits follow its "e".
//
// Without an exponent, at most 15 digits form an integer below 2^53 and a
// power of ten up to 10^15 is a double as well: one division of the two
// exact values rounds as the full conversion does. Everything else goes
// through the full conversion.
double parse_decimal_literal(std::u16string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    size_t digits = 0;
    size_t fraction_digits = 0;
    uint64_t mantissa = 0;
    while (i < text.size() && is_digit(text[i]) && digits < 16) {
        mantissa = mantissa * 10 + static_cast<uint64_t>(text[i++] - u'0');
        ++digits;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && is_digit(text[i]) && digits < 16) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(text[i++] - u'0');
            ++digits;
            ++fraction_digits;
        }
    }
    const bool more = i < text.size() && (is_digit(text[i]) || text[i] == u'e' || text[i] == u'E');
    if (digits == 0 || digits > 15 || more) return parse_full_literal(text);
    static constexpr double kPowersOfTen[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[fraction_digits];
    return negative ? -magnitude : magnitude;
}

double parse_full_literal(std::u16string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    LiteralText ascii;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') ascii.push('-');
        ++i;
    }
    size_t digits = 0;
    while (i < text.size() && is_digit(text[i])) {
        ascii.push(static_cast<char>(text[i++]));
        ++digits;
    }
    if (i < text.size() && text[i] == u'.') {
        ascii.push('.');
        ++i;
        while (i < text.size() && is_digit(text[i])) {
            ascii.push(static_cast<char>(text[i++]));
            ++digits;
        }
    }
    // The pipeline writes a not-a-number result back into its text as
    // "nan"; it must read back as what it was, not as 0.
    if (digits == 0) return text.substr(i) == u"nan"sv ? std::nan("") : 0.0;
    bool exponent_negative = false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
            exponent_negative = text[j] == u'-';
            ++j;
        }
        size_t first = j;
        while (j < text.size() && is_digit(text[j])) ++j;
        if (j > first) {
            ascii.push('e');
            if (exponent_negative) ascii.push('-');
            for (size_t k = first; k < j; ++k) ascii.push(static_cast<char>(text[k]));
        } else {
            exponent_negative = false;
        }
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the nearest the type holds.
        const bool negative = ascii.size() > 0 && ascii[0] == '-';
        bool has_exponent = false;
        for (size_t k = 0; k < ascii.size(); ++k) has_exponent = has_exponent || ascii[k] == 'e';
        const bool huge = has_exponent && !exponent_negative;
        value = huge ? (negative ? -HUGE_VAL : HUGE_VAL) : (negative ? -0.0 : 0.0);
    }
    return value;
}

// An unsigned integer in base 16 or 8 at the start of text, read as a
// 32-bit word (an overlong text saturates at all ones) and then taken as
// a signed int.
double parse_word(std::u16string_view text, int base) {
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    uint64_t v = 0;
    for (; i < text.size(); ++i) {
        char16_t c = text[i];
        int d;
        if (is_digit(c)) d = c - u'0';
        else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
        else break;
        if (d >= base) break;
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        if (v > 0xffffffffULL) v = 0xffffffffULL + 1;  // stays saturated below
    }
    uint32_t word = v > 0xffffffffULL ? 0xffffffffU : static_cast<uint32_t>(v);
    if (negative) word = 0U - word;
    return static_cast<double>(static_cast<int32_t>(word));
}

double parse_binary(std::u16string_view text) {
    double v = 0.0;
    for (char16_t c : text) v = (v + static_cast<double>(static_cast<int>(c) - '0')) * 2.0;
    return v * 0.5;
}

// x + 0.5 as a 32-bit word: rounding half up, modulo 2^32, so a negative
// number keeps its two's complement; not-a-number and infinities give 0.
uint32_t rounded_word(double x) {
    double t = std::floor(x + 0.5);
    if (!std::isfinite(t) || std::fabs(t) >= 9.2e18) return 0U;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(t)));
}

// The fixed form of x with p digits after the point, as to_chars writes it
// (the exact binary value rounded half to even) and trim_zeros trims it, for
// the values whose scaled digits fit in 64 bits: x = m * 2^e exactly, and
// m * 10^p, below 2^100, is shifted by -e in 128-bit arithmetic with its
// remainder deciding the rounding. Returns nullptr for every other value (infinities, large
// magnitudes), which then take the full conversion.
char* fixed_chars_fast(char* out, double x, int p) {
    static constexpr uint64_t kPowers[15] = {1ULL,
                                             10ULL,
                                             100ULL,
                                             1000ULL,
                                             10000ULL,
                                             100000ULL,
                                             1000000ULL,
                                             10000000ULL,
                                             100000000ULL,
                                             1000000000ULL,
                                             10000000000ULL,
                                             100000000000ULL,
                                             1000000000000ULL,
                                             10000000000000ULL,
                                             100000000000000ULL};
    __extension__ typedef unsigned __int128 u128;
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    uint64_t m = bits & ((1ULL << 52) - 1);
    if (biased == 0x7ff) return nullptr;
    int e = -1074;
    if (biased != 0) {
        m |= 1ULL << 52;
        e = biased - 1075;
    }
    const uint64_t scale = kPowers[p];
    u128 q = 0;
    if (e >= 0) {
        if (e > 11) return nullptr;
        q = static_cast<u128>(m << e) * scale;
    } else {
        const u128 product = static_cast<u128>(m) * scale;
        const int s = -e;
        if (s < 128) {
            q = product >> s;
            const u128 rest = product - (q << s);
            const u128 half = static_cast<u128>(1) << (s - 1);
            if (rest > half || (rest == half && (q & 1) != 0)) ++q;
        }
    }
    if ((q >> 64) != 0) return nullptr;
    const uint64_t scaled = static_cast<uint64_t>(q);
    uint64_t whole = scaled / scale;
    uint64_t fraction = scaled % scale;
    if (negative) *out++ = '-';
    char digits[20];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (n > 0) *out++ = digits[--n];
    // The zeros that end the fraction are dropped here already, as
    // trim_zeros would drop them from the text (with the point, when none
    // but zeros follow it).
    while (p > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --p;
    }
    if (p > 0) {
        *out++ = '.';
        for (int k = p - 1; k >= 0; --k) {
            out[k] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        out += p;
    }
    return out;
}

// ASCII characters into out without a temporary string of their own.
void assign_ascii(std::u16string& out, const char* text, size_t n) {
    char16_t wide[kNumberScratch + 1];
    for (size_t k = 0; k < n; ++k) wide[k] = static_cast<char16_t>(static_cast<unsigned char>(text[k]));
    out.assign(wide, n);
}

// The fixed and exponent forms are written by std::to_chars (or the exact
// path above where it gives the same characters), which uses "." whatever
// the locale, with the digits printf's "%.*f" and "%.*e" give. Writes into
// out, whose buffer is reused: the text line of every result takes its text
// this way.
void format_decimal_into(const CoreState& core, double x, std::u16string& out) {
    // The sign of not-a-number means nothing: it shows as "nan", never "-nan".
    if (std::isnan(x)) {
        out.assign(u"nan");
        return;
    }
    int p = core.precision;
    if (p < 0) p = 0;
    if (p > 14) p = 14;
    char scratch[kNumberScratch + 1];
    if (!core.scientific) {
        // The fixed form must leave room in the scratch buffer.
        char* end = fixed_chars_fast(scratch, x, p);
        std::to_chars_result fixed{end, std::errc{}};
        if (end == nullptr) fixed = std::to_chars(scratch, scratch + kNumberScratch - 1, x, std::chars_format::fixed, p);
        if (fixed.ec == std::errc{}) {
            // trim_zeros on the ASCII form, before it is widened.
            size_t n = static_cast<size_t>(fixed.ptr - scratch);
            const void* dot = std::memchr(scratch, '.', n);
            if (dot != nullptr) {
                const size_t point = static_cast<size_t>(static_cast<const char*>(dot) - scratch);
                while (n > point + 1 && scratch[n - 1] == '0') --n;
                if (n == point + 1) n = point;
            }
            // A negative number too small for the precision rounds to zero
            // and shows as zero, not as "-0".
            if (n == 2 && scratch[0] == '-' && scratch[1] == '0') {
                out.assign(u"0");
                return;
            }
            assign_ascii(out, scratch, n);
            return;
        }
        // A fixed form longer than the scratch buffer would be cut into a
        // different number; the exponent form says the same value exactly.
    }
    const auto exponent = std::to_chars(scratch, scratch + kNumberScratch, x, std::chars_format::scientific, p);
    assign_ascii(out, scratch, static_cast<size_t>(exponent.ptr - scratch));
}

std::u16string format_decimal(const CoreState& core, double x) {
    std::u16string text;
    format_decimal_into(core, x, text);
    return text;
}

}  // namespace

void format_decimal_number(const CoreState& core, double x, std::u16string& out) {
    format_decimal_into(core, x, out);
}

double parse_number(const CoreState& core, std::u16string_view text, int kind) {
    if (text.empty() || text == u"0"sv) return 0.0;
    switch (kind) {
        case 1: return parse_word(text, 16);
        case 2: return parse_binary(text);
        case 3: return parse_word(text, 8);
        default: break;
    }
    // The names start with a letter or ":"; a number never does.
    if (!is_digit(text[0]) && text[0] != u'.') {
        if (text == u"e"sv) return std::exp(1.0);
        if (text == u"pi"sv || text == u"G16"sv || text == u":G16"sv) return half_turn(core.angle_unit());
        if (text == u"Ans"sv) return core.memories[kAnsMemory].data[0];
    }
    return parse_decimal_literal(text);
}

double parse_number(const CoreState& core, std::u16string_view text, ParseKind kind) {
    return parse_number(core, text, static_cast<int>(kind));
}

int parse_kind_of_mode(DataMode mode) {
    switch (mode) {
        case DataMode::Hex: return 1;
        case DataMode::Bin: return 2;
        case DataMode::Oct: return 3;
        default: return 0;
    }
}

double parse_in_mode(const CoreState& core, std::u16string_view text) {
    return parse_number(core, text, parse_kind_of_mode(core.data_mode()));
}

std::u16string format_number(const CoreState& core, double x, int format_kind) {
    switch (format_kind) {
        case 0: {
            char scratch[16];
            std::snprintf(scratch, sizeof scratch, "%x", static_cast<unsigned>(rounded_word(x)));
            return ascii_to_u16(scratch);
        }
        case 1:
        case 2:
        case 3:
        case 5:
            return format_decimal(core, x);
        case 4: {
            uint32_t n = rounded_word(x);
            std::u16string bits;
            for (int b = 31; b >= 0; --b) {
                bool one = (n >> b) & 1U;
                if (one || !bits.empty()) bits += one ? u'1' : u'0';
            }
            return bits;
        }
        case 7: {
            char scratch[16];
            std::snprintf(scratch, sizeof scratch, "%o", static_cast<unsigned>(rounded_word(x)));
            return ascii_to_u16(scratch);
        }
        default:
            return {};
    }
}

void trim_zeros(std::u16string& text) {
    size_t point = text.find(u'.');
    if (point == std::u16string::npos) return;
    size_t end = text.size();
    while (end > point + 1 && text[end - 1] == u'0') --end;
    if (end == point + 1) end = point;
    text.resize(end);
}

void format_result(const CoreState& core, Engine& engine) {
    Value& shown = engine.display;
    DataMode mode = core.data_mode();
    switch (mode) {
        case DataMode::Hex:
        case DataMode::Bin:
        case DataMode::Oct:
            engine.text_line = format_number(core, shown.data[0], static_cast<int>(mode));
            break;
        case DataMode::Dec:
            shown.set_type(ValueType::Real);
            format_decimal_into(core, shown.data[0], engine.text_line);
            break;
        case DataMode::Mtx:
            shown.set_type(ValueType::Matrix);
            if (core.settings[kSetRunMode] == 2) engine.text_line = format_number(core, shown.data[0], 2);
            break;
        case DataMode::Cpl:
            shown.set_type(ValueType::ComplexPolar);
            break;
        case DataMode::Vct:
            if (shown.value_type() != ValueType::Real) shown.set_type(ValueType::Vector);
            break;
        default:
            break;
    }
    if (engine.text_line.size() > static_cast<size_t>(kTextLineLimit)) engine.text_line.resize(kTextLineLimit);
    shown.unit = static_cast<int32_t>(core.angle_unit());
    engine.last_result = shown;
}

}  // namespace zx
