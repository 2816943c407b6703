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
#include <string>
#include <vector>

#include "engine/engine.h"

namespace zx {
namespace {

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
    const char* rounds_env = std::getenv("ZX_FORMAT_ROUNDS");
    const long rounds = rounds_env ? std::strtol(rounds_env, nullptr, 10) : 1500;
    for (long i = 0; i < rounds; ++i) {
        uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
        // Everyday magnitudes, and numbers just on a rounding edge.
        const double everyday = std::ldexp(static_cast<double>(random() >> 11), -53) *
                                std::pow(10.0, static_cast<int>(random() % 40) - 20);
        values.push_back(random() % 2 ? everyday : -everyday);
        const int digits = static_cast<int>(random() % 15);
        values.push_back((static_cast<double>(random() % 2000000) + 0.5) / std::pow(10.0, digits));
        // Binary fractions k / 2^n: exact ties at the precisions that cut
        // them, which must round half to even as printf does.
        values.push_back(std::ldexp(static_cast<double>(static_cast<int64_t>(random() % 2000001) - 1000000),
                                    -static_cast<int>(random() % 24)));
    }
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

}  // namespace
}  // namespace zx
