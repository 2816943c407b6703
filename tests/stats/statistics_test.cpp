/*
 * Runs the statistics menu items on small tables and compares what they print, the formulas they
 * build and the message boxes they raise. The fixture fills the table through data(); item() and
 * formula() then call statistics_item, which leaves plain results in the engine's text line and
 * model formulas in the code text. The sums and fitted coefficients live in one StatsState that
 * lasts through a test, so a failed fit shows the coefficients of the one before. In the formulas
 * :O1 is plus, :O2 minus and :O3 times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/calculator.h"
#include "tests/support/recording_host.h"
#include "platform/text.h"
#include "stats/statistics.h"
#include "table/table_state.h"

namespace zx {
namespace {

class Statistics : public ::testing::Test {
protected:
    RecordingHost host;
    Calculator calc{&host};
    TableState t;
    StatsState s;

    // Writes x to column 1 and y to column 2, with rows and columns counted from 1. Replacing the
    // table leaves s alone, so coefficients carry over from one call to the next.
    void data(const std::vector<std::pair<const char16_t*, const char16_t*>>& pairs) {
        t.kind = TableKind::Statistic;
        ASSERT_TRUE(set_default_grid(t, static_cast<int>(pairs.size()), 2));
        int i = 1;
        for (const auto& [x, y] : pairs) {
            t.set_cell(i, 1, x);
            t.set_cell(i++, 2, y);
        }
    }
    std::string item(int n) {
        calc.engine.text_line.clear();
        statistics_item(calc, t, s, n);
        return utf8_from_utf16(calc.engine.text_line);
    }
    std::string formula(int model) {
        calc.code.text.clear();
        statistics_item(calc, t, s, kFirstModelItem + model);
        return utf8_from_utf16(calc.code.text);
    }
    std::string last_box() const {
        return host.boxes.empty() ? "" : utf8_from_utf16(host.boxes.back().caption) + " | " + utf8_from_utf16(host.boxes.back().text);
    }
};

TEST_F(Statistics, SumsMeansAndSpreadOfAStraightLine) {
    data({{u"1", u"2"}, {u"2", u"4"}, {u"3", u"6"}});
    // With x = 1, 2, 3 and y = 2, 4, 6, item 4 is 4 + 16 + 36 = 56 and item 9 is 1 + 16 + 81 = 98.
    // The variances divide by n, not n - 1: 2/3 for x and 8/3 for y.
    const std::pair<int, const char*> cases[] = {
        {0, "6"},  {1, "12"}, {2, "3"},   {3, "14"},  {4, "56"}, {5, "28"}, {6, "36"},
        {7, "288"}, {8, "144"}, {9, "98"}, {10, "1568"}, {11, "72"}, {12, "2"}, {16, "4"},
        {18, "1.33333"}, {19, "1"}, {13, "MaxX=3; MaxY=6;"}, {14, "VarX=0.66667; VarY=2.66667;"},
        {17, "MinX=1; MinY=2;"},
    };
    for (const auto& [n, expected] : cases) EXPECT_EQ(item(n), expected) << "item " << n;
    EXPECT_EQ(item(15), "");  // "Plan" does nothing
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(print_stats(s), "stats: n=3 su=6 sv=12 a=0 b=0 c=0");
}

TEST_F(Statistics, StraightLineFormulas) {
    data({{u"1", u"2"}, {u"2", u"4"}, {u"3", u"6"}});
    EXPECT_EQ(formula(2), ":D0:O1:D2:O3:x");
    EXPECT_EQ(s.a, 0.0);
    EXPECT_EQ(s.b, 2.0);
    data({{u"1", u"3"}, {u"2", u"1"}});
    EXPECT_EQ(formula(2), ":D5:O2:D2:O3:x");  // 5 - 2x: the minus sign and the absolute value
    EXPECT_EQ(s.b, -2.0);
    EXPECT_EQ(print_stats(s), "stats: n=2 su=3 sv=4 a=5 b=-2 c=0");
}

TEST_F(Statistics, SmallCoefficientsKeepTheirDigits) {
    data({{u"1", u"3"}, {u"2", u"3.0000024"}});  // b = 0.0000024, five decimals would say 0
    // The intercept 3 - b is 2.9999976, which rounds to 3 at five decimals; b would round to 0 and
    // so takes the exponent form.
    EXPECT_EQ(formula(2), ":D3:O1:D2.40000e-06:O3:x");
    data({{u"0", u"0"}, {u"1", u"-0"}});
    EXPECT_EQ(formula(2), ":D0:O1:D0:O3:x");  // never "-0"
}

TEST_F(Statistics, TransformedModels) {
    const double e = std::exp(1.0);
    data({{u"1", u"2.718281828459045"}, {u"2", u"7.38905609893065"}});
    EXPECT_EQ(formula(1), ":D1:O3:De:O15:O36:D1:O3:x:O37");
    EXPECT_NEAR(s.a, 1.0, 1e-12);
    EXPECT_NEAR(s.b, 1.0, 1e-12);

    data({{u"1", u"3"}, {u"2", u"12"}, {u"4", u"48"}});  // 3 x^2
    EXPECT_EQ(formula(3), ":D3:O3:x:O15:D2");
    EXPECT_NEAR(s.a, 3.0, 1e-12);
    EXPECT_NEAR(s.b, 2.0, 1e-12);

    data({{u"1", u"5"}, {u"2.718281828459045", u"6"}, {u"7.38905609893065", u"7"}});  // 5 + ln x
    EXPECT_EQ(formula(0), ":D5:O1:D1:O3:O17:O36:x:O37");

    // 2 * 3^(1/x)
    data({{u"1", u"6"}, {u"2", std::u16string(ascii_to_u16(std::to_string(2 * std::sqrt(3.0)))).c_str()}});
    // to_string keeps six decimals, so the second y is 3.464102 and the fit can be expected to
    // meet 2 and 3 only within 1e-5.
    formula(4);
    EXPECT_NEAR(s.a, 2.0, 1e-5);
    EXPECT_NEAR(s.b, 3.0, 1e-5);
    (void)e;
}

TEST_F(Statistics, TheParabola) {
    data({{u"1", u"1"}, {u"2", u"4"}, {u"3", u"9"}});
    EXPECT_EQ(formula(5), ":D0:O1:D0:O3:x:O1:D1:O3:x:O13");
    EXPECT_NEAR(s.a, 0.0, 1e-12);
    EXPECT_NEAR(s.b, 0.0, 1e-12);
    EXPECT_NEAR(s.c, 1.0, 1e-12);
    data({{u"1", u"1"}, {u"1", u"2"}, {u"2", u"3"}});  // two distinct x: singular
    // Resets the code so that the 20 below comes from this fit and not from an earlier step.
    calc.core.clear_error();
    formula(5);
    EXPECT_EQ(calc.core.error_code, 20);
    EXPECT_NEAR(s.c, 1.0, 1e-12);  // the coefficients of the last good fit stay
}

TEST_F(Statistics, FailuresAndTheirMessages) {
    // ln 0 has no finite value, so the logarithmic model fails on the first row.
    data({{u"0", u"1"}, {u"2", u"3"}});
    EXPECT_EQ(formula(0), ":D0:O1:D0:O3:O17:O36:x:O37");  // the previous (zero) coefficients
    EXPECT_EQ(last_box(), "Error | Error by Calculator");

    data({{u"2", u"1"}, {u"2", u"3"}, {u"2", u"5"}});
    formula(2);
    EXPECT_EQ(last_box(), "Error | Error by Calculator");
    host.boxes.clear();
    EXPECT_EQ(item(19), "");
    EXPECT_EQ(last_box(), "Error | Error by divi 0.");

    // In doubles three times 0.1 sums to slightly more than 0.3, so dividing by 3 need not give
    // 0.1 back; the spread of x must still count as zero.
    data({{u"0.1", u"1"}, {u"0.1", u"2"}, {u"0.1", u"3"}});  // equal x whose mean rounds
    host.boxes.clear();
    item(19);
    EXPECT_EQ(last_box(), "Error | Error by divi 0.");
    EXPECT_EQ(item(14), "VarX=0; VarY=0.66667;");
}

TEST_F(Statistics, NoDataAndSkippedRows) {
    t.kind = TableKind::Plain;
    set_default_grid(t, 2, 2);
    item(0);
    EXPECT_EQ(last_box(), "Info | Please input data.");
    data({{u"", u""}, {u"x", u"1"}});
    host.boxes.clear();
    formula(2);
    EXPECT_EQ(last_box(), "Info | Please input data.");
    EXPECT_EQ(item(2), "");

    data({{u"1", u"5"}, {u"", u"8"}, {u"milk", u"9"}, {u"-2", u"7"}});
    EXPECT_EQ(item(2), "2");
    EXPECT_EQ(item(17), "MinX=-2; MinY=5;");
}

TEST_F(Statistics, PlainSumsAfterARegression) {
    data({{u"1", u"5"}, {u"2.718281828459045", u"6"}});
    formula(0);  // works on ln x
    // su now holds ln 1 + ln e = 1, so item 0 has to sum the table again to get 1 + 2.71828.
    EXPECT_NEAR(s.su, 1.0, 1e-12);
    EXPECT_EQ(item(0), "3.71828");  // the plain sum again, without any edit
}

TEST_F(Statistics, LargeOffsetsKeepTheirSpread) {
    // The squares are near 1e16, beyond the 2^53 up to which doubles hold each whole number, so a
    // variance taken as the difference of large sums would lose the 2/3.
    data({{u"100000001", u"1"}, {u"100000002", u"3"}, {u"100000003", u"5"}});
    EXPECT_EQ(item(14), "VarX=0.66667; VarY=2.66667;");
    EXPECT_EQ(item(19), "1");
    formula(2);
    EXPECT_DOUBLE_EQ(s.b, 2.0);
    EXPECT_NEAR(s.a, -200000001.0, 1e-6);
}

TEST(StatisticsList, TwentySixTexts) {
    EXPECT_EQ(statistics_list_text(0), u":N:G33:S x");
    EXPECT_EQ(statistics_list_text(19), u"r");
    EXPECT_EQ(statistics_list_text(25), u"a+bx+cx:B:H4:S2:b");
    EXPECT_TRUE(statistics_list_text(26).empty());
    EXPECT_EQ(model_transform(0), 1);
    EXPECT_EQ(model_transform(4), 4);
}

}  // namespace
}  // namespace zx
