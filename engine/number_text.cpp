#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/engine.h"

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

// The powers of ten that are doubles exactly.
constexpr double kPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The floating-point literal at the start of text by the full conversion:
// optional blanks and sign, digits, one ".", and an exponent only when
// digits follow its "e". Out of line: the everyday texts never get here.
[[gnu::noinline]] double parse_full_literal(std::u16string_view text) {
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

// The names, and the literals that open with a blank or a sign. The names
// start with a letter or ":"; a number never does.
[[gnu::noinline]] double parse_name_or_literal(const CoreState& core, std::u16string_view text) {
    if (text == u"e"sv) return std::exp(1.0);
    if (text == u"pi"sv || text == u"G16"sv || text == u":G16"sv) return half_turn(core.angle_unit());
    if (text == u"Ans"sv) return core.memories[kAnsMemory].data[0];
    return parse_full_literal(text);
}

// A decimal text, not empty. The usual one is a sign or none, digits with
// at most one "." and a short exponent or none: at most 15 digits form
// an integer below 2^53 and a power of ten up to 10^22 is a double as well,
// so one multiplication or division of the two exact values rounds as the
// full conversion does. Everything else (names, blanks, longer digit
// strings, far exponents) takes the ways above.
[[gnu::noinline]] double parse_decimal_literal(const CoreState& core, std::u16string_view text) {
    const char16_t* s = text.data();
    const size_t n = text.size();
    const bool negative = s[0] == u'-';
    const size_t start = negative || s[0] == u'+' ? 1 : 0;
    size_t i = start;
    uint64_t mantissa = 0;
    for (; i < n; ++i) {
        const unsigned d = static_cast<unsigned>(s[i]) - u'0';
        if (d > 9) break;
        mantissa = mantissa * 10 + d;
    }
    size_t digits = i - start;
    size_t fraction_digits = 0;
    if (i < n && s[i] == u'.') {
        const size_t first = ++i;
        for (; i < n; ++i) {
            const unsigned d = static_cast<unsigned>(s[i]) - u'0';
            if (d > 9) break;
            mantissa = mantissa * 10 + d;
        }
        fraction_digits = i - first;
        digits += fraction_digits;
    } else if (digits == 0) {
        return parse_name_or_literal(core, text);
    }
    if (digits == 0 || digits > 15) return parse_full_literal(text);
    // The exponent counts only when digits follow its "e".
    int exponent = 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        size_t j = i + 1;
        const bool exponent_negative = j < n && s[j] == u'-';
        if (j < n && (exponent_negative || s[j] == u'+')) ++j;
        const size_t first = j;
        for (; j < n && j - first < 3; ++j) {
            const unsigned d = static_cast<unsigned>(s[j]) - u'0';
            if (d > 9) break;
            exponent = exponent * 10 + static_cast<int>(d);
        }
        if (j < n && is_digit(s[j])) return parse_full_literal(text);
        if (exponent_negative) exponent = -exponent;
    }
    const int scale = exponent - static_cast<int>(fraction_digits);
    if (scale < -22 || scale > 22) return parse_full_literal(text);
    double magnitude = static_cast<double>(mantissa);
    if (scale > 0) magnitude *= kPowersOfTen[scale];
    if (scale < 0) magnitude /= kPowersOfTen[-scale];
    return negative ? -magnitude : magnitude;
}

// A decimal text, not empty. The commonest is a whole number of a few
// digits: read here without a call, every other text by the ways above.
[[gnu::always_inline]] inline double parse_decimal(const CoreState& core, std::u16string_view text) {
    const size_t n = text.size();
    if (n <= 15) {
        uint64_t whole = 0;
        size_t i = 0;
        for (; i < n; ++i) {
            const unsigned d = static_cast<unsigned>(text[i]) - u'0';
            if (d > 9) break;
            whole = whole * 10 + d;
        }
        if (i == n) return static_cast<double>(whole);
    }
    return parse_decimal_literal(core, text);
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

// A text of kind 1 (hex), 2 (binary) or 3 (octal).
[[gnu::noinline]] double parse_in_base(std::u16string_view text, int kind) {
    if (kind == 2) return parse_binary(text);
    return parse_word(text, kind == 1 ? 16 : 8);
}

// x + 0.5 as a 32-bit word: rounding half up, modulo 2^32, so a negative
// number keeps its two's complement; not-a-number and infinities give 0.
uint32_t rounded_word(double x) {
    double t = std::floor(x + 0.5);
    if (!std::isfinite(t) || std::fabs(t) >= 9.2e18) return 0U;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(t)));
}

// text into out, whose buffer is reused.
void assign_text(std::u16string& out, const char16_t* text, size_t n) {
    out.clear();
    out.append(text, n);
}

// x as a 32-bit word in base 16, 8 or 2, lower-case digits, no leading
// zeros; zero is "0" in bases 16 and 8 and the empty text in base 2.
void format_word_into(double x, unsigned shift, std::u16string& out) {
    uint32_t word = rounded_word(x);
    char16_t text[32];
    char16_t* first = text + 32;
    const uint32_t mask = (1U << shift) - 1;
    while (word != 0) {
        *--first = u"0123456789abcdef"[word & mask];
        word >>= shift;
    }
    if (first == text + 32 && shift != 1) *--first = u'0';
    assign_text(out, first, static_cast<size_t>(text + 32 - first));
}

// The powers of ten that fit in 64 bits, 10^0 to 10^19.
constexpr uint64_t kWordPowers[20] = {1ULL,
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
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL,
                                      10000000000000000000ULL};

constexpr int kFixedMost = 48;  // sign, 20 digits, point, padding zeros

// Two decimal digits at a time: the pair of characters of 0..99.
struct DigitPairs {
    char16_t pair[100][2];
    constexpr DigitPairs() : pair{} {
        for (int k = 0; k < 100; ++k) {
            pair[k][0] = static_cast<char16_t>(u'0' + k / 10);
            pair[k][1] = static_cast<char16_t>(u'0' + k % 10);
        }
    }
};
constexpr DigitPairs kDigitPairs;

// The decimal digits of v written backwards so that they end at out;
// returns the first.
char16_t* digits_backwards(char16_t* out, uint64_t v) {
    while (v >= 100) {
        const auto r = static_cast<size_t>(v % 100);
        v /= 100;
        out -= 2;
        std::memcpy(out, kDigitPairs.pair[r], sizeof kDigitPairs.pair[r]);
    }
    if (v >= 10) {
        out -= 2;
        std::memcpy(out, kDigitPairs.pair[v], sizeof kDigitPairs.pair[v]);
    } else {
        *--out = static_cast<char16_t>(u'0' + v);
    }
    return out;
}

struct WholeAndFraction {
    uint64_t whole;
    uint64_t fraction;
};

template <int P>
WholeAndFraction split_by_power(uint64_t scaled) {
    constexpr uint64_t power = kWordPowers[P];
    return {scaled / power, scaled % power};
}

// scaled = whole * 10^p + fraction; a divisor known at compile time for
// every precision, so that no division instruction is needed.
WholeAndFraction split_at_point(uint64_t scaled, int p) {
    switch (p) {
        case 1: return split_by_power<1>(scaled);
        case 2: return split_by_power<2>(scaled);
        case 3: return split_by_power<3>(scaled);
        case 4: return split_by_power<4>(scaled);
        case 5: return split_by_power<5>(scaled);
        case 6: return split_by_power<6>(scaled);
        case 7: return split_by_power<7>(scaled);
        case 8: return split_by_power<8>(scaled);
        case 9: return split_by_power<9>(scaled);
        case 10: return split_by_power<10>(scaled);
        case 11: return split_by_power<11>(scaled);
        case 12: return split_by_power<12>(scaled);
        case 13: return split_by_power<13>(scaled);
        case 14: return split_by_power<14>(scaled);
        default: return {scaled, 0};
    }
}

// The first and the end of a text in a buffer.
struct TextSpan {
    const char16_t* first;
    const char16_t* end;
};

// The fixed form of x with p digits after the point, trimmed as trim_zeros
// trims it, in text (kFixedMost characters). The text is the one to_chars
// writes (the exact binary value rounded half to even), for the values whose
// scaled digits fit in 64 bits: x = m * 2^e exactly, and m * 10^p, below
// 2^100, is shifted by -e in 128-bit arithmetic with its remainder deciding
// the rounding. The first is nullptr for every other value (infinities,
// large magnitudes), which then take the full conversion.
TextSpan fixed_chars_fast(char16_t* text, double x, int p) {
    __extension__ typedef unsigned __int128 u128;
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    uint64_t m = bits & ((1ULL << 52) - 1);
    if (biased == 0x7ff) return {nullptr, nullptr};
    int e = -1074;
    if (biased != 0) {
        m |= 1ULL << 52;
        e = biased - 1075;
    }
    const uint64_t scale = kWordPowers[p];
    u128 q = 0;
    if (e >= 0) {
        if (e > 11) return {nullptr, nullptr};
        q = static_cast<u128>(m << e) * scale;
    } else {
        const u128 product = static_cast<u128>(m) * scale;
        const int s = -e;
        if (s < 64) {
            // The everyday magnitudes: the shift and the remainder in
            // 64-bit words.
            const auto high = static_cast<uint64_t>(product >> 64);
            const auto low = static_cast<uint64_t>(product);
            if ((high >> s) != 0) return {nullptr, nullptr};
            uint64_t shifted = (high << (64 - s)) | (low >> s);
            const uint64_t rest = low & ((1ULL << s) - 1);
            const uint64_t half = 1ULL << (s - 1);
            if (rest > half || (rest == half && (shifted & 1) != 0)) {
                if (shifted == ~0ULL) return {nullptr, nullptr};
                ++shifted;
            }
            q = shifted;
        } else if (s < 128) {
            q = product >> s;
            const u128 rest = product - (q << s);
            const u128 half = static_cast<u128>(1) << (s - 1);
            if (rest > half || (rest == half && (q & 1) != 0)) ++q;
        }
    }
    if ((q >> 64) != 0) return {nullptr, nullptr};
    const uint64_t scaled = static_cast<uint64_t>(q);
    char16_t* const end = text + kFixedMost;
    // A number that rounds to zero shows as zero, never as "-0".
    if (scaled == 0) {
        end[-1] = u'0';
        return {end - 1, end};
    }
    // The fraction digits, zeros before them up to p, and the zeros that
    // end them dropped (with the point, when none but zeros follow it);
    // then the whole part, at least one digit.
    const WholeAndFraction parts = split_at_point(scaled, p);
    char16_t* first = end;
    const char16_t* last = end;
    if (parts.fraction != 0) {
        first = digits_backwards(end, parts.fraction);
        while (end - first < p) *--first = u'0';
        while (last[-1] == u'0') --last;
        *--first = u'.';
    }
    first = digits_backwards(first, parts.whole);
    if (negative) *--first = u'-';
    return {first, last};
}

// ASCII characters into out without a temporary string of their own.
void assign_ascii(std::u16string& out, const char* text, size_t n) {
    char16_t wide[kNumberScratch + 1];
    for (size_t k = 0; k < n; ++k) wide[k] = static_cast<char16_t>(static_cast<unsigned char>(text[k]));
    assign_text(out, wide, n);
}

// The fixed form of a value the fast way does not take (a large magnitude
// or an infinity) by std::to_chars, trimmed; false when it is longer than
// the scratch buffer.
[[gnu::noinline]] bool fixed_chars_full(double x, int p, std::u16string& out) {
    char scratch[kNumberScratch + 1];
    const auto fixed = std::to_chars(scratch, scratch + kNumberScratch - 1, x, std::chars_format::fixed, p);
    if (fixed.ec != std::errc{}) return false;
    size_t n = static_cast<size_t>(fixed.ptr - scratch);
    const void* dot = std::memchr(scratch, '.', n);
    if (dot != nullptr) {
        const size_t point = static_cast<size_t>(static_cast<const char*>(dot) - scratch);
        while (n > point + 1 && scratch[n - 1] == '0') --n;
        if (n == point + 1) n = point;
    }
    assign_ascii(out, scratch, n);
    return true;
}

// m * 2^e * 10^k rounded half to even to a whole number, exactly, for
// m < 2^53 and |k| <= 19; false when the numbers do not fit 128 bits or
// the result not 64.
bool scaled_exactly(uint64_t m, int e, int k, uint64_t& result) {
    __extension__ typedef unsigned __int128 u128;
    // value = numerator / denominator, both whole numbers.
    u128 numerator = m;
    u128 denominator = 1;
    if (k >= 0) numerator *= kWordPowers[k];
    else denominator = kWordPowers[-k];
    if (e >= 0) {
        if (e > 127 || (numerator >> (127 - e)) != 0) return false;
        numerator <<= e;
    } else {
        if (-e > 127 || (denominator >> (127 + e)) != 0) return false;
        denominator <<= -e;
    }
    // A power of two (no power of ten below the line) divides by a shift.
    const u128 q = k >= 0 ? numerator >> (e < 0 ? -e : 0) : numerator / denominator;
    const u128 rest = numerator - q * denominator;
    u128 rounded = q;
    if (rest * 2 > denominator || (rest * 2 == denominator && (q & 1) != 0)) ++rounded;
    if ((rounded >> 64) != 0) return false;
    result = static_cast<uint64_t>(rounded);
    return true;
}

// The exponent form of x with p digits after the point ("d.ddde+XX"), as
// to_chars writes it (the exact binary value rounded half to even to p + 1
// digits), in text (kFixedMost characters), for the finite nonzero values
// whose digits the 128-bit arithmetic above reaches; the first is nullptr
// for every other value (zeros, infinities, far magnitudes).
TextSpan exponent_chars_fast(char16_t* text, double x, int p) {
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    uint64_t m = bits & ((1ULL << 52) - 1);
    if (biased == 0x7ff || biased == 0) return {nullptr, nullptr};
    m |= 1ULL << 52;
    const int e = biased - 1075;
    // floor(log10 x) is this estimate or one more: 2^(e + 52) <= x.
    int exponent = ((e + 52) * 78913) >> 18;
    uint64_t digits = 0;
    for (int tries = 0;; ++tries) {
        const int k = p - exponent;
        if (tries > 2 || k < -19 || k > 19 || !scaled_exactly(m, e, k, digits)) return {nullptr, nullptr};
        // p + 1 digits; more means the estimate was low (or the rounding
        // carried to 10^(p + 1), which the next exponent reads as 1.00..).
        if (digits < kWordPowers[p + 1]) break;
        ++exponent;
    }
    if (digits < kWordPowers[p]) return {nullptr, nullptr};
    char16_t* const end = text + kFixedMost;
    char16_t* first = end;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    first = digits_backwards(first, static_cast<uint64_t>(magnitude));
    if (magnitude < 10) *--first = u'0';
    *--first = exponent < 0 ? u'-' : u'+';
    *--first = u'e';
    first = digits_backwards(first, digits);
    if (p > 0) {
        // The point after the first digit.
        first[-1] = first[0];
        first[0] = u'.';
        --first;
    }
    if (negative) *--first = u'-';
    return {first, end};
}

// The exponent form into out: the exact way when it reaches x, else to_chars.
[[gnu::noinline]] void exponent_chars(double x, int p, std::u16string& out) {
    char16_t text[kFixedMost];
    const TextSpan fast = exponent_chars_fast(text, x, p);
    if (fast.first != nullptr) {
        assign_text(out, fast.first, static_cast<size_t>(fast.end - fast.first));
        return;
    }
    char scratch[kNumberScratch + 1];
    const auto exponent = std::to_chars(scratch, scratch + kNumberScratch, x, std::chars_format::scientific, p);
    assign_ascii(out, scratch, static_cast<size_t>(exponent.ptr - scratch));
}

// The fixed and exponent forms are the digits printf's "%.*f" and "%.*e"
// give, with "." whatever the locale: the exact paths above or std::to_chars.
// Writes into out, whose buffer is reused: the text line of every result
// takes its text this way.
void format_decimal_into(const CoreState& core, double x, std::u16string& out) {
    // The sign of not-a-number means nothing: it shows as "nan", never "-nan".
    if (std::isnan(x)) {
        out.assign(u"nan");
        return;
    }
    int p = core.precision;
    if (p < 0) p = 0;
    if (p > 14) p = 14;
    if (!core.scientific) {
        char16_t text[kFixedMost];
        const TextSpan fixed = fixed_chars_fast(text, x, p);
        if (fixed.first != nullptr) {
            assign_text(out, fixed.first, static_cast<size_t>(fixed.end - fixed.first));
            return;
        }
        // A fixed form longer than the scratch buffer would be cut into a
        // different number; the exponent form says the same value exactly.
        if (fixed_chars_full(x, p, out)) return;
    }
    exponent_chars(x, p, out);
}

}  // namespace

void format_decimal_number(const CoreState& core, double x, std::u16string& out) {
    format_decimal_into(core, x, out);
}

double parse_number(const CoreState& core, std::u16string_view text, int kind) {
    // Every kind reads the empty text as 0.
    if (text.empty()) return 0.0;
    if (kind >= 1 && kind <= 3) return parse_in_base(text, kind);
    return parse_decimal(core, text);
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
    if (text.empty()) return 0.0;
    const int kind = parse_kind_of_mode(core.data_mode());
    if (kind != 0) return parse_in_base(text, kind);
    return parse_decimal(core, text);
}

std::u16string format_number(const CoreState& core, double x, int format_kind) {
    std::u16string text;
    switch (format_kind) {
        case 0: format_word_into(x, 4, text); break;
        case 1:
        case 2:
        case 3:
        case 5: format_decimal_into(core, x, text); break;
        case 4: format_word_into(x, 1, text); break;
        case 7: format_word_into(x, 3, text); break;
        default: break;
    }
    return text;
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
        case DataMode::Hex: format_word_into(shown.data[0], 4, engine.text_line); break;
        case DataMode::Bin: format_word_into(shown.data[0], 1, engine.text_line); break;
        case DataMode::Oct: format_word_into(shown.data[0], 3, engine.text_line); break;
        case DataMode::Dec:
            shown.set_type(ValueType::Real);
            format_decimal_into(core, shown.data[0], engine.text_line);
            break;
        case DataMode::Mtx:
            shown.set_type(ValueType::Matrix);
            if (core.settings[kSetRunMode] == 2) format_decimal_into(core, shown.data[0], engine.text_line);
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
