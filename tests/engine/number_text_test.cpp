#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "platform/text.h"

namespace zx {
namespace {

// The number texts as they were written before the fast paths: the
// reference every text and every parsed value must match bit for bit.
namespace reference {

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
[[maybe_unused]] void format_decimal_into(const CoreState& core, double x, std::u16string& out) {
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

}  // namespace reference

CoreState with_unit(AngleUnit u) {
    CoreState core;
    core.settings[kSetAngleUnit] = static_cast<int32_t>(u);
    return core;
}

TEST(ParseNumber, DecimalTextsAndNames) {
    CoreState deg = with_unit(AngleUnit::Deg);
    struct Case {
        const char16_t* text;
        double value;
    };
    const Case cases[] = {
        {u"", 0.0},         {u"0", 0.0},         {u"1.5e3", 1500.0},  {u"3i", 3.0},
        {u"-2.25", -2.25},  {u"+7", 7.0},        {u".5", 0.5},        {u"12.", 12.0},
        {u"e2", 0.0},       {u"pie", 0.0},       {u"1e", 1.0},        {u"1e-3", 0.001},
        {u"2.5E+2x", 250.0}, {u"abc", 0.0},      {u"-", 0.0},         {u"1.2.3", 1.2},
        {u"pi", 180.0},     {u"G16", 180.0},     {u":G16", 180.0},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_number(deg, c.text, 0), c.value) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    EXPECT_EQ(parse_number(deg, u"e", 0), 2.718281828459045);
    EXPECT_EQ(parse_number(with_unit(AngleUnit::Grad), u"pi", 0), 200.0);
    EXPECT_EQ(parse_number(with_unit(AngleUnit::Rad), u"pi", 0), 3.141592653589793);
    EXPECT_TRUE(std::isinf(parse_number(deg, u"1e999", 0)));
    // not-a-number written into a text reads back as itself; "nano" is no number
    EXPECT_TRUE(std::isnan(parse_number(deg, u"nan", 0)));
    EXPECT_TRUE(std::isnan(parse_number(deg, u"-nan", 0)));
    EXPECT_EQ(parse_number(deg, u"nano", 0), 0.0);

    CoreState core;
    core.memories[kAnsMemory].data[0] = 42.5;
    EXPECT_EQ(parse_number(core, u"Ans", 0), 42.5);
    EXPECT_EQ(parse_number(core, u"Ans2", 0), 0.0);
}

// Decimal texts read as the correctly rounded double, bit for bit: numbers
// of up to 15 digits take a short way, longer ones and exponents the full
// conversion. Random digit strings with the point anywhere, signed, and the
// number texts the formatting writes at every precision.
TEST(ParseNumber, DecimalTextsRoundAsTheFullConversion) {
    std::mt19937_64 random(1225);
    std::vector<std::string> texts = {"0.1", "-0.0", "0.", "123456789012345", "1234567890123456",
                                      "0.000000000000001", "9007199254740993", "999999999999999.9"};
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 18);
        std::string t = random() % 3 == 0 ? "-" : "";
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point) t += '.';
            t += static_cast<char>('0' + random() % 10);
        }
        texts.push_back(t);
    }
    CoreState core;
    for (int precision = 0; precision <= 14; ++precision) {
        core.precision = precision;
        for (int i = 0; i < 2000; ++i) {
            const double x = std::ldexp(static_cast<double>(random() >> 11), -53) *
                             std::pow(10.0, static_cast<int>(random() % 24) - 8);
            const std::u16string text = format_number(core, random() % 2 ? x : -x, 2);
            texts.emplace_back(text.begin(), text.end());
        }
    }
    for (const std::string& t : texts) {
        double expected = 0.0;
        std::from_chars(t.data(), t.data() + t.size(), expected);
        const double got = parse_number(core, std::u16string(t.begin(), t.end()), 0);
        uint64_t a = 0, b = 0;
        std::memcpy(&a, &expected, sizeof a);
        std::memcpy(&b, &got, sizeof b);
        ASSERT_EQ(a, b) << t;
    }
}

TEST(ParseNumber, BasesAsThirtyTwoBitWords) {
    CoreState core;
    struct Case {
        const char16_t* text;
        int kind;
        double value;
    };
    const Case cases[] = {
        {u"ff", 1, 255.0},           {u"FF", 1, 255.0},          {u"80000000", 1, -2147483648.0},
        {u"ffffffff", 1, -1.0},      {u"fffffffff", 1, -1.0},    {u"1g", 1, 1.0},
        {u"101", 2, 5.0},            {u"0", 2, 0.0},             {u"2", 2, 2.0},
        {u"17", 3, 15.0},            {u"18", 3, 1.0},            {u"37777777777", 3, -1.0},
        {u"", 1, 0.0},               {u"", 2, 0.0},              {u"", 3, 0.0},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_number(core, c.text, c.kind), c.value);
}

TEST(ParseNumber, InModeUsesTheDataModesKind) {
    CoreState core;
    const std::pair<DataMode, double> cases[] = {
        {DataMode::Hex, 16.0}, {DataMode::Bin, 2.0}, {DataMode::Oct, 8.0},
        {DataMode::Dec, 10.0}, {DataMode::Cpl, 10.0}, {DataMode::Mtx, 10.0}, {DataMode::Vct, 10.0},
    };
    for (auto [mode, value] : cases) {
        core.settings[kSetDataMode] = static_cast<int32_t>(mode);
        EXPECT_EQ(parse_in_mode(core, u"10"), value);
    }
}

TEST(FormatNumber, DecimalPrecisionScientificAndTrimming) {
    CoreState core;
    struct Case {
        double x;
        int precision;
        bool scientific;
        const char16_t* text;
    };
    const Case cases[] = {
        {2.5, 5, false, u"2.5"},       {100.0, 5, false, u"100"},    {100.0, 0, false, u"100"},
        {0.0, 5, false, u"0"},         {1.0 / 3.0, 5, false, u"0.33333"}, {2.0 / 3.0, 2, false, u"0.67"},
        {-1.26, 1, false, u"-1.3"},    {123456.0, 14, false, u"123456"}, {0.000001, 5, false, u"0"},
        {1234.6, 3, true, u"1.235e+03"}, {0.0, 2, true, u"0.00e+00"}, {-0.00124, 1, true, u"-1.2e-03"},
        {1e300, 5, false, u"1.00000e+300"}, {-1e-17, 5, false, u"0"}, {-0.0, 3, false, u"0"},
        {-0.4, 0, false, u"0"},
        {-std::nan(""), 5, false, u"nan"}, {-std::nan(""), 2, true, u"nan"}, {-HUGE_VAL, 5, false, u"-inf"},
    };
    for (const Case& c : cases) {
        core.precision = c.precision;
        core.scientific = c.scientific;
        EXPECT_EQ(format_number(core, c.x, 2), std::u16string(c.text)) << c.x;
    }
    core.precision = 3;
    core.scientific = true;
    EXPECT_EQ(parse_number(core, format_number(core, 1234.6, 2), 0), 1235.0);
}

// The small whole numbers of operator, memory and markup tokens.
TEST(ParseSmallInt, LenientAndClamped) {
    const std::pair<const char16_t*, int> cases[] = {
        {u"", 0},          {u"24", 24},       {u"-7", -7},          {u"+13x", 13},     {u"-", 0},
        {u"x5", 0},        {u"0012", 12},     {u"1000000", 1000000}, {u"99999999999", 1000000},
        {u"-99999999999", -1000000},          {u"4 5", 4},          {u"--1", 0},
    };
    for (auto [text, value] : cases) EXPECT_EQ(parse_small_int(text), value);
}

// How many rounds the comparisons run: ZX_FORMAT_ROUNDS, or the suite's
// default.
long rounds_or(long fallback) {
    const char* rounds_env = std::getenv("ZX_FORMAT_ROUNDS");
    return rounds_env ? std::strtol(rounds_env, nullptr, 10) : fallback;
}

// Four values a round: any bit pattern, an everyday magnitude, a number
// just on a rounding edge, and a binary fraction k / 2^n (exact ties at the
// precisions that cut them, which must round half to even as printf does).
void add_random_values(std::mt19937_64& random, long rounds, std::vector<double>& values) {
    for (long i = 0; i < rounds; ++i) {
        uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
        const double everyday = std::ldexp(static_cast<double>(random() >> 11), -53) *
                                std::pow(10.0, static_cast<int>(random() % 40) - 20);
        values.push_back(random() % 2 ? everyday : -everyday);
        const int digits = static_cast<int>(random() % 15);
        values.push_back((static_cast<double>(random() % 2000000) + 0.5) / std::pow(10.0, digits));
        values.push_back(std::ldexp(static_cast<double>(static_cast<int64_t>(random() % 2000001) - 1000000),
                                    -static_cast<int>(random() % 24)));
    }
}

// The fixed and exponent forms have always been printf's "%.*f" and "%.*e"
// in the C locale; stored texts and tokens carry them. Random doubles of
// every magnitude, values half a last digit apart and the special values
// must come out byte for byte the same at every precision. Not-a-number is
// the one exception: it shows as "nan" whatever its sign bit.
std::u16string printf_form(double x, int precision, bool scientific) {
    if (std::isnan(x)) return u"nan";
    char buf[kNumberScratch + 1];
    if (!scientific) {
        const int n = std::snprintf(buf, sizeof buf, "%.*f", precision, x);
        if (n >= 0 && n < kNumberScratch) {
            std::u16string text(buf, buf + n);
            trim_zeros(text);
            return text == u"-0" ? u"0" : text;
        }
    }
    const int n = std::snprintf(buf, sizeof buf, "%.*e", precision, x);
    return std::u16string(buf, buf + n);
}

TEST(FormatNumber, DecimalFormsArePrintfsDigits) {
    std::mt19937_64 random(20261225);
    std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 1e22, 1e23, 9.999999999999999e22,
                                  5e-324, -5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                                  -1.7976931348623157e308, std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::quiet_NaN()};
    // ZX_FORMAT_ROUNDS=1000000 compares three million values (a long run, for
    // a change of the formatting); the suite runs 1500 rounds.
    add_random_values(random, rounds_or(1500), values);
    CoreState core;
    for (int precision = 0; precision <= 14; ++precision) {
        core.precision = precision;
        for (bool scientific : {false, true}) {
            core.scientific = scientific;
            for (double x : values)
                ASSERT_EQ(format_number(core, x, 2), printf_form(x, precision, scientific))
                    << x << " at precision " << precision << (scientific ? " scientific" : "");
        }
    }
}

TEST(FormatNumber, BasesRoundHalfUp) {
    CoreState core;
    struct Case {
        double x;
        int kind;
        const char16_t* text;
    };
    const Case cases[] = {
        {254.5, 0, u"ff"}, {255.0, 0, u"ff"},  {0.0, 0, u"0"},        {4294967295.0, 0, u"ffffffff"},
        {-1.0, 0, u"ffffffff"}, {5.0, 4, u"101"}, {0.0, 4, u""},      {1.6, 4, u"10"},
        {8.0, 7, u"10"},   {-1.0, 7, u"37777777777"}, {NAN, 0, u"0"}, {3.0, 6, u""},
        {10.0, 1, u"10"},  {10.0, 3, u"10"},   {10.0, 5, u"10"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_number(core, c.x, c.kind), std::u16string(c.text)) << c.x;
}

TEST(TrimZeros, OnlyTheFractionLosesZeros) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"2.50000", u"2.5"}, {u"100", u"100"}, {u"100.000", u"100"}, {u"0.0", u"0"},
        {u"1.05", u"1.05"},   {u"", u""},       {u".", u""},          {u"-3.10", u"-3.1"},
    };
    for (auto [in, out] : cases) {
        std::u16string t = in;
        trim_zeros(t);
        EXPECT_EQ(t, std::u16string(out));
    }
}

TEST(FormatResult, WritesTheTextLineByDataMode) {
    CoreState core;
    Engine engine;
    engine.display.data[0] = 10.0;
    engine.text_line = u"old";

    core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Hex);
    format_result(core, engine);
    EXPECT_EQ(engine.text_line, u"a");
    core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Bin);
    format_result(core, engine);
    EXPECT_EQ(engine.text_line, u"1010");
    core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Oct);
    format_result(core, engine);
    EXPECT_EQ(engine.text_line, u"12");
    core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Dec);
    core.settings[kSetAngleUnit] = static_cast<int32_t>(AngleUnit::Grad);
    format_result(core, engine);
    EXPECT_EQ(engine.text_line, u"10");
    EXPECT_EQ(engine.last_result.type, static_cast<int32_t>(ValueType::Real));
    EXPECT_EQ(engine.last_result.unit, static_cast<int32_t>(AngleUnit::Grad));
    EXPECT_EQ(engine.last_result.data[0], 10.0);

    // Complex and vector values are drawn from the value, not the text line.
    engine.text_line = u"kept";
    core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Cpl);
    engine.display.data[0] = 3.0;
    format_result(core, engine);
    EXPECT_EQ(engine.text_line, u"kept");
    EXPECT_EQ(engine.last_result.type, static_cast<int32_t>(ValueType::ComplexPolar));
    EXPECT_EQ(engine.last_result.data[0], 3.0);
}


uint64_t bits_of(double x) {
    uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// A random text as the keys, the walker and stored files hand it over:
// blanks, signs, digit strings of every length with a point anywhere,
// exponents (also far out of range), a trailing character that ends the
// number, the names, and base-mode words.
std::u16string random_number_text(std::mt19937_64& random) {
    static const char* const kNames[] = {"e", "pi", "G16", ":G16", "Ans", "Ans2", "nan", "-nan", "nano",
                                         "", "0", ".", "-", "+", "e5", "E", " 1", "\t-2", "- 3"};
    static const char kTails[] = "ix.eE+-a ";
    const auto pick = [&](uint64_t n) { return random() % n; };
    std::string t;
    switch (pick(8)) {
        case 0: t = kNames[pick(std::size(kNames))]; break;
        case 1: {
            // A word in base 16, 8 or 2 (of any case, overlong at times).
            static const char kDigits[] = "0123456789abcdefABCDEFg";
            const uint64_t n = pick(12);
            if (pick(6) == 0) t += pick(2) ? '-' : '+';
            for (uint64_t k = 0; k < n; ++k) t += kDigits[pick(sizeof kDigits - 1)];
            break;
        }
        default: {
            if (pick(10) == 0) t += pick(2) ? ' ' : '\t';
            if (pick(4) == 0) t += pick(3) ? '-' : '+';
            const uint64_t digits = pick(pick(4) ? 8 : 24);
            const uint64_t point = pick(digits + 2);
            for (uint64_t d = 0; d < digits; ++d) {
                if (d == point) t += '.';
                t += static_cast<char>('0' + pick(10));
            }
            if (point == digits) t += '.';
            if (pick(4) == 0) {
                t += pick(2) ? 'e' : 'E';
                if (pick(2)) t += pick(2) ? '-' : '+';
                const uint64_t exponent_digits = pick(5);
                for (uint64_t d = 0; d < exponent_digits; ++d) t += static_cast<char>('0' + pick(10));
            }
            if (pick(5) == 0) t += kTails[pick(sizeof kTails - 1)];
        }
    }
    return std::u16string(t.begin(), t.end());
}

TEST(NumberTextReference, ParsingReadsEveryTextAsBefore) {
    std::mt19937_64 random(1226);
    CoreState core;
    core.memories[kAnsMemory].data[0] = -7.25;
    const DataMode modes[] = {DataMode::Hex, DataMode::Mtx, DataMode::Dec, DataMode::Cpl,
                              DataMode::Bin, DataMode::Vct, DataMode::Oct};
    const long texts = 20 * rounds_or(1500);
    for (long i = 0; i < texts; ++i) {
        const std::u16string text = random_number_text(random);
        core.settings[kSetAngleUnit] = static_cast<int32_t>(random() % 3);
        const std::string shown(text.begin(), text.end());
        for (int kind = 0; kind <= 4; ++kind)
            ASSERT_EQ(bits_of(parse_number(core, text, kind)), bits_of(reference::parse_number(core, text, kind)))
                << '"' << shown << "\" of kind " << kind;
        const DataMode mode = modes[random() % std::size(modes)];
        core.settings[kSetDataMode] = static_cast<int32_t>(mode);
        ASSERT_EQ(bits_of(parse_in_mode(core, text)),
                  bits_of(reference::parse_number(core, text, parse_kind_of_mode(mode))))
            << '"' << shown << "\" in mode " << static_cast<int>(mode);
    }
}

// Random doubles of every magnitude, everyday ones, values half a last
// digit apart, exact binary ties and the special values, at every
// precision (and the clamped ones beside them), fixed and scientific, in
// every format kind and through the reused text line of format_result.
TEST(NumberTextReference, FormattingWritesEveryTextAsBefore) {
    std::mt19937_64 random(1227);
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, 2.5, 1e15, 1e16, 1e19, 1.8446744073709552e19,
                                  4503599627370496.5, 5e-324, 1.7976931348623157e308,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::quiet_NaN(), 4294967295.5, -2147483648.5,
                                  6.02214076e23, -1.5e30, 9.999999999999999e32, 1e33, 9.5e33, 4.2e-25,
                                  -9.99999999999995e-21, 2.2250738585072014e-308};
    // Magnitudes on both sides of where the exact ways hand over to to_chars.
    for (int k = -40; k <= 40; ++k) values.push_back(1.2345678901234567 * std::pow(10.0, k));
    add_random_values(random, rounds_or(1500), values);
    CoreState core;
    Engine engine;
    for (double x : values)
        for (int kind : {0, 4, 6, 7, 8})
            ASSERT_EQ(format_number(core, x, kind), reference::format_number(core, x, kind)) << x << " kind " << kind;
    const DataMode modes[] = {DataMode::Hex, DataMode::Dec, DataMode::Bin, DataMode::Oct};
    for (int precision = -1; precision <= 15; ++precision) {
        core.precision = precision;
        for (bool scientific : {false, true}) {
            core.scientific = scientific;
            for (double x : values) {
                const std::u16string expected = reference::format_number(core, x, 2);
                ASSERT_EQ(format_number(core, x, 2), expected)
                    << x << " at precision " << precision << (scientific ? " scientific" : "");
                const DataMode mode = modes[random() % std::size(modes)];
                core.settings[kSetDataMode] = static_cast<int32_t>(mode);
                engine.display.data[0] = x;
                format_result(core, engine);
                ASSERT_EQ(engine.text_line, reference::format_number(core, x, static_cast<int>(mode)))
                    << x << " at precision " << precision << " in mode " << static_cast<int>(mode);
            }
        }
    }
}

}  // namespace
}  // namespace zx
