// Keys on a whole Calculator (the normal run's equals key), the base
// converse panel and the memory panel.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "display/markup_renderer.h"
#include "engine/number_text.h"
#include "keypad/keypad.h"
#include "platform/font.h"
#include "platform/glyphs.h"
#include "screens/base_converse/base_panel.h"
#include "screens/memory_panel/memory_panel.h"
#include "tests/support/fake_host.h"

namespace zx {
namespace {

class Panels : public ::testing::Test {
protected:
    test::FakeHost host;
    Calculator calc{&host};
    ShellState shell;
    KeypadState pad;
    FontSystem fonts;
    GlyphAlphabet glyphs{fonts};
    MarkupRenderer renderer{fonts, glyphs};
    Bitmap display{240, 320};
    Bitmap window{240, 320};
    Bitmap skin;  // no skin image: the panel draws its own frames

    void use(PadLayout p, int run_mode, DataMode mode = DataMode::Dec) {
        set_pad_layout(calc.core, p);
        shell.calc_mode = p == PadLayout::Base ? CalcMode::Base
                          : p == PadLayout::Simple ? CalcMode::Simple
                                                   : CalcMode::Scientific;
        calc.core.settings[kSetRunMode] = run_mode;
        calc.core.settings[kSetDataMode] = static_cast<int32_t>(mode);
        reset_calculator(calc, pad);
    }
    void keys(const std::vector<std::u16string>& labels) {
        for (const auto& l : labels) {
            int k = find_key(pad_view(shell, calc.core), l);
            ASSERT_GT(k, 0);
            calc.core.clear_error();  // every pen-up clears the error first
            key_pressed(calc, shell, pad, k);
        }
    }
    void draw_base() { draw_base_panel(display, renderer, skin, calc, shell, pad); }
};

// The equals key of the normal run inserts implicit products; a product
// written with "*" before a bracket stays an error.
TEST_F(Panels, NormalRunEqualsKey) {
    struct Case {
        std::vector<std::u16string> keys;
        int error;
        std::u16string line;
    };
    const Case cases[] = {
        {{u"1", u"+", u"2", u"(", u"3", u")", u"="}, 0, u"7"},
        {{u"3", u"*", u"2", u"(", u"4", u")", u"="}, 13, u""},
        {{u"2", u"+", u"3", u"*", u"4", u"="}, 0, u"14"},
    };
    for (const Case& c : cases) {
        use(PadLayout::Scientific, 0);
        keys(c.keys);
        EXPECT_EQ(calc.core.error_code, c.error);
        if (c.error == 0) {
            EXPECT_EQ(calc.engine.text_line, c.line);
        }
    }
    // Choices made elsewhere enter as their keys would: a unit prefix after
    // a number, a variable.
    use(PadLayout::Scientific, 0);
    keys({u"2"});
    enter_operator(calc, shell, pad, 95);
    enter_character(calc, shell, pad, u'x');
    EXPECT_EQ(calc.code.text, u":D2:O95:x");
    use(PadLayout::Scientific, 0);
    keys({u"2", u"+", u"3", u"*", u"4", u"="});
    // The expression stays in the input line; "Ans" holds the result.
    EXPECT_EQ(calc.code.text, u":D2:O1:D3:O3:D4");
    EXPECT_EQ(calc.core.memories[kAnsMemory].data[0], 14.0);
}

TEST_F(Panels, BaseLinesCutToTheWordSize) {
    struct Case {
        int words;
        std::u16string typed;
        int other_base;
        std::u16string active, other;
    };
    const Case cases[] = {
        {8, u"300", 1, u"44", u"2c"},
        {16, u"65536", 1, u"0", u"0"},
        {16, u"65535", 1, u"65535", u"ffff"},
        {32, u"4294967295", 1, u"4294967295", u"ffffffff"},
        {8, u"5", 2, u"5", u"101"},
        {8, u"64", 3, u"64", u"100"},
    };
    for (const Case& c : cases) {
        use(PadLayout::Base, 1, DataMode::Dec);
        calc.core.settings[kSetWordSize] = c.words;
        pad.converter = ConverterState{};
        pad.converter.line_base = {0, c.other_base};
        calc.engine.text_line = c.typed;
        draw_base();
        EXPECT_EQ(calc.engine.text_line, c.active);
        EXPECT_EQ(pad.converter.second_line, c.other);
    }
}

TEST_F(Panels, BaseButtonsAndLineTaps) {
    use(PadLayout::Base, 1, DataMode::Dec);
    calc.core.settings[kSetWordSize] = 32;
    keys({u"1", u"0"});
    draw_base();
    // The lower base button opens popup 141; choosing Hex changes only the
    // lower line, and the data mode follows the (upper) active line.
    ASSERT_TRUE(base_panel_hit(calc, shell, pad, skin, window, host, 220, 70));
    EXPECT_EQ(shell.panel_id, PanelId::BasePanel);
    EXPECT_TRUE(base_panel_action(calc, shell, pad));
    EXPECT_EQ(shell.popup_id, kPopupLowerBase);
    base_popup_choice(calc, pad, 1, 1);
    draw_base();
    EXPECT_EQ(calc.engine.text_line, u"10");
    EXPECT_EQ(pad.converter.second_line, u"a");
    EXPECT_EQ(calc.core.data_mode(), DataMode::Dec);
    // A tap on the lower line makes it active; at pen-up the data mode
    // follows its base and the number is shown in it.
    ASSERT_TRUE(base_panel_hit(calc, shell, pad, skin, window, host, 100, 80));
    EXPECT_EQ(pad.converter.active_line, 1);
    EXPECT_FALSE(base_panel_action(calc, shell, pad));  // the pen-up goes on
    EXPECT_EQ(calc.core.data_mode(), DataMode::Hex);
    draw_base();
    EXPECT_EQ(calc.engine.text_line, u"a");
    EXPECT_EQ(pad.converter.second_line, u"10");
    // Choosing Bin for the active line turns the data mode into Bin.
    base_popup_choice(calc, pad, 1, 2);
    draw_base();
    EXPECT_EQ(calc.core.data_mode(), DataMode::Bin);
    EXPECT_EQ(calc.engine.text_line, u"1010");
    // In the panel but on none of its elements: the pen falls through.
    EXPECT_FALSE(base_panel_hit(calc, shell, pad, skin, window, host, 220, 15));
    EXPECT_FALSE(base_panel_hit(calc, shell, pad, skin, window, host, 120, 100));
}

TEST_F(Panels, MemoryPanelSelectsRecallsAndCloses) {
    use(PadLayout::Simple, 1);
    calc.core.memories[4].data[0] = 8;
    calc.core.memories[4].set_type(ValueType::Real);
    shell.memory_panel_shown = true;
    SkinColours colours{};
    draw_memory_panel(display, renderer, calc, pad, colours);
    // Label cell of register 4.
    Rect label = memory_panel_cell(5);
    ASSERT_TRUE(memory_panel_hit(shell, pad, window, host, label.left + 5, label.top + 5));
    EXPECT_TRUE(memory_panel_action(calc, shell, pad));
    EXPECT_EQ(pad.selected_memory, 4);
    // Its value cell: the recall token, and in the step run the value at once.
    keys({u"2", u"+"});
    Rect value = memory_panel_cell(15);
    ASSERT_TRUE(memory_panel_hit(shell, pad, window, host, value.left + 5, value.top + 5));
    EXPECT_TRUE(memory_panel_action(calc, shell, pad));
    EXPECT_TRUE(calc.code.text.ends_with(u":A4"));
    keys({u"="});
    EXPECT_EQ(calc.engine.text_line, u"10");
    // On the panel's frame, between its cells, the pen stays with the panel
    // and nothing happens (a key lies under it); outside the panel the pen
    // goes on; "Close" closes.
    std::u16string before = calc.code.text;
    ASSERT_TRUE(memory_panel_hit(shell, pad, window, host, kMemoryPanelArea.left + 1, 150));
    EXPECT_FALSE(memory_panel_action(calc, shell, pad));
    EXPECT_EQ(calc.code.text, before);
    EXPECT_TRUE(shell.memory_panel_shown);
    EXPECT_FALSE(memory_panel_hit(shell, pad, window, host, 5, 300));
    ASSERT_TRUE(memory_panel_hit(shell, pad, window, host, 120, 250));
    EXPECT_TRUE(memory_panel_action(calc, shell, pad));
    EXPECT_FALSE(shell.memory_panel_shown);
}

std::vector<std::u16string> texts(const ResultLine& line) {
    std::vector<std::u16string> out;
    for (const ResultPiece& p : line.pieces) out.push_back(p.text);
    return out;
}

TEST_F(Panels, ResultLineByDataMode) {
    using T = std::vector<std::u16string>;
    use(PadLayout::Scientific, 0, DataMode::Vct);
    Value& last = calc.engine.last_result;
    last = zero_value();
    last.set_type(ValueType::Vector);
    last.data[0] = 3, last.data[1] = -4, last.data[2] = 5;
    EXPECT_EQ(texts(result_line_layout(calc, shell, pad, renderer)), (T{u" i3-j4+k5"}));
    last.data[0] = 123456.125, last.data[1] = -2345678.5, last.data[2] = 0.03125;
    ResultLine three = result_line_layout(calc, shell, pad, renderer);
    EXPECT_EQ(texts(three), (T{u" i123456.125", u"-j2345678.5", u"+k0.03125"}));
    EXPECT_LT(three.pieces[0].rect.bottom, three.pieces[2].rect.bottom);

    // Matrix: a table of rows between brackets; one too tall for the
    // result area as its one-line text.
    use(PadLayout::Scientific, 0, DataMode::Mtx);
    last = zero_value();
    last.set_type(ValueType::Matrix);
    last.cols = 2, last.rows = 2, last.index = 4;
    last.data[0] = 1, last.data[1] = 2, last.data[2] = 3, last.data[3] = 40;
    ResultLine table = result_line_layout(calc, shell, pad, renderer);
    EXPECT_EQ(texts(table), (T{u"1", u"2", u"3", u"40"}));
    EXPECT_FALSE(table.matrix_brackets.empty());
    EXPECT_EQ(table.pieces[0].rect.bottom, table.pieces[2].rect.top);  // rows one under the other
    EXPECT_EQ(table.pieces[1].rect.right, table.pieces[3].rect.right);  // columns right-aligned
    last.cols = 1, last.index = 25;
    ResultLine column = result_line_layout(calc, shell, pad, renderer);
    ASSERT_EQ(column.pieces.size(), 1u);
    EXPECT_TRUE(column.pieces[0].text.starts_with(u"{1|2|3|40|0|"));
    EXPECT_TRUE(column.matrix_brackets.empty());

    // Complex: both parts on one line when they fit, else on two.
    use(PadLayout::Scientific, 0, DataMode::Cpl);
    calc.core.settings[kSetComplexDisplay] = 1;
    calc.core.settings[kSetAngleUnit] = static_cast<int32_t>(AngleUnit::Deg);
    last = zero_value();
    last.set_type(ValueType::ComplexPolar);
    last.unit = static_cast<int32_t>(AngleUnit::Deg);
    last.data[0] = 2, last.data[1] = 30.5;
    EXPECT_EQ(result_line_layout(calc, shell, pad, renderer).pieces.size(), 1u);
    last.data[0] = 1234567.125;
    EXPECT_EQ(result_line_layout(calc, shell, pad, renderer).pieces.size(), 2u);

    // Decimal: the normal run shows the last result, the step run the text line.
    use(PadLayout::Scientific, 0, DataMode::Dec);
    last = zero_value();
    last.set_type(ValueType::Real);
    last.data[0] = 2.75;
    calc.engine.text_line = u"something else";
    EXPECT_EQ(texts(result_line_layout(calc, shell, pad, renderer)), (T{u"2.75"}));
    calc.core.settings[kSetRunMode] = 1;
    EXPECT_EQ(texts(result_line_layout(calc, shell, pad, renderer)), (T{u"something else"}));
    calc.core.settings[kSetRunMode] = 0;
    // Fractions: numerator, denominator, then the whole part or the sign.
    pad.fraction_display = 1;
    EXPECT_EQ(texts(result_line_layout(calc, shell, pad, renderer)), (T{u"3", u"4", u"2"}));
    pad.fraction_display = 2;
    last.data[0] = -2.75;
    ResultLine improper = result_line_layout(calc, shell, pad, renderer);
    EXPECT_EQ(texts(improper), (T{u"11", u"4", u"-"}));
    EXPECT_FALSE(improper.fraction_bar.empty());
    // The fraction keys ask for it only while the text line has a result.
    pad.fraction_display = 0;
    calc.engine.text_line.clear();
    keys({u"a b/c"});
    EXPECT_EQ(pad.fraction_display, 0);
    calc.engine.text_line = u"2.75";
    keys({u"b/c"});
    EXPECT_EQ(pad.fraction_display, 2);
    keys({u"1"});  // the next tap goes back to the decimal display
    EXPECT_EQ(pad.fraction_display, 0);
}

// A decimal result too wide for the result line is drawn in the exponent
// form; what fits, and a tiny value that rounds to 0, stays in the fixed
// form. The text line keeps its text.
TEST_F(Panels, ResultTooWideForTheLineShowsInExponentForm) {
    struct Case {
        PadLayout pad_layout;
        int run_mode;
        int precision;
        double value;
        std::u16string shown;
    };
    const Case cases[] = {
        {PadLayout::Scientific, 0, 5, 265252859812191032188804700045312.0, u"2.65253e+32"},  // 30!
        {PadLayout::Scientific, 0, 5, std::ldexp(1.0, 200), u"1.60694e+60"},
        {PadLayout::Scientific, 0, 5, -1e300, u"-1.00000e+300"},
        {PadLayout::Scientific, 0, 14, -1e300, u"-1.00000000000000e+300"},
        {PadLayout::Simple, 1, 14, -1e300, u"-1.00000000000000e+300"},  // the step run's value
        {PadLayout::Scientific, 0, 5, 123456789012345678.0, u"123456789012345680"},  // fits
        {PadLayout::Scientific, 0, 5, 1e-9, u"0"},
        {PadLayout::Simple, 1, 5, 12345678.5, u"12345678.5"},
    };
    for (const Case& c : cases) {
        use(c.pad_layout, c.run_mode);
        calc.core.precision = c.precision;
        Value v = zero_value();
        v.set_type(ValueType::Real);
        v.data[0] = c.value;
        calc.engine.last_result = v;
        calc.engine.display = v;
        calc.engine.text_line = format_number(calc.core, c.value, 2);
        const std::u16string line = calc.engine.text_line;
        ResultLine shown = result_line_layout(calc, shell, pad, renderer);
        ASSERT_EQ(shown.pieces.size(), 1u);
        EXPECT_EQ(shown.pieces[0].text, c.shown) << c.value << " precision " << c.precision;
        EXPECT_LE(measure_markup(shown.pieces[0].text,
                                 MarkupContext{shown.font_width, shown.font_height, 400, 0.75}, renderer),
                  shown.pieces[0].rect.width());
        EXPECT_EQ(calc.engine.text_line, line);
    }
    // A vector component too wide for its line, the same way.
    use(PadLayout::Scientific, 0, DataMode::Vct);
    calc.core.precision = 5;
    Value& v = calc.engine.last_result;
    v = zero_value();
    v.set_type(ValueType::Vector);
    v.data[0] = std::ldexp(1.0, 200), v.data[1] = -2.5, v.data[2] = 3;
    EXPECT_EQ(texts(result_line_layout(calc, shell, pad, renderer)),
              (std::vector<std::u16string>{u" i1.60694e+60", u"-j2.5", u"+k3"}));
    // Complex parts, a line each, the same way; the degrees, minutes and
    // seconds of an angle stay.
    struct ComplexCase {
        PadLayout pad_layout;
        int display;  // 0 a+jb, 1 polar
        AngleUnit unit;
        int precision;
        double modulus, angle;  // the angle in `unit`
        std::vector<std::u16string> shown;
    };
    const ComplexCase complex_cases[] = {
        {PadLayout::Scientific, 0, AngleUnit::Rad, 5, std::ldexp(1.0, 200), 0.0, {u"(1.60694e+60", u"+j0)"}},
        {PadLayout::Scientific, 0, AngleUnit::Rad, 5, -1e300, std::numbers::pi,
         {u"(1.00000e+300", u"-j1.22465e+284)"}},
        {PadLayout::Scientific, 1, AngleUnit::Rad, 5, std::ldexp(1.0, 200), 0.5, {u"(1.60694e+60", u":G40:S0.5)"}},
        {PadLayout::Scientific, 1, AngleUnit::Deg, 5, 1e300, 30.0, {u"(1.00000e+300", u":G40:S30\u00b00'0\")"}},
        {PadLayout::Scientific, 1, AngleUnit::Grad, 3, 1e300, 1e30, {u"(1.000e+300", u":G40:S1.000e+30\u00b0)"}},
        {PadLayout::Scientific, 1, AngleUnit::Deg, 5, 1234567.125, 30.0, {u"(1234567.125", u":G40:S30\u00b00'0\")"}},
        {PadLayout::Simple, 1, AngleUnit::Rad, 14, -1e300, 0.5, {u"(-1.00000000000000e+300", u":G40:S0.5)"}},
    };
    for (const ComplexCase& c : complex_cases) {
        use(c.pad_layout, 0, DataMode::Cpl);
        calc.core.precision = c.precision;
        calc.core.settings[kSetComplexDisplay] = c.display;
        calc.core.settings[kSetAngleUnit] = static_cast<int32_t>(c.unit);
        v = zero_value();
        v.set_type(c.display == 1 ? ValueType::ComplexPolar : ValueType::ComplexRect);
        v.unit = static_cast<int32_t>(c.unit);
        v.data[0] = c.modulus, v.data[1] = c.angle;
        const ResultLine shown = result_line_layout(calc, shell, pad, renderer);
        EXPECT_EQ(texts(shown), c.shown) << c.modulus;
        for (const ResultPiece& piece : shown.pieces)
            EXPECT_LE(measure_markup(piece.text, MarkupContext{shown.font_width, shown.font_height, 400, 0.75},
                                     renderer),
                      piece.rect.width());
    }
    // A number being typed in the step run is shown as typed.
    use(PadLayout::Simple, 1);
    keys({u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"0", u"1", u"2", u"3", u"4", u"5",
          u"6", u"7", u"8", u"9", u"0", u"1", u"2", u"3"});
    EXPECT_EQ(texts(result_line_layout(calc, shell, pad, renderer)),
              (std::vector<std::u16string>{calc.engine.text_line}));
}

}  // namespace
}  // namespace zx
