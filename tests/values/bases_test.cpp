/*
 * Tests the base converter, which shows one value on two lines, each in its own base. The active
 * line's text is read in its base, cut to the word size and written back, and the other line shows
 * the same value. Bases are chosen by index: 0 decimal, 1 hexadecimal, 2 binary, 3 octal. The
 * active line's base also sets the calculator's data mode, so the two have to agree.
 */
#include "values/bases.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

struct Converter {
    Converter(int bits, int active_base, int other_base) {
        core.settings[kSetWordSize] = bits;
        core.settings[kSetRunMode] = 1;
        conv.line_base = {active_base, other_base};
        conv.active_line = 0;
        // The data mode is taken from the active base, so that a test starts with both in step.
        core.settings[kSetDataMode] = static_cast<int32_t>(base_info(active_base).mode);
    }
    CoreState core;
    Engine engine;
    ConverterState conv;
};

TEST(BaseConverter, CutsToTheWordSizeAndShowsBothBases) {
    struct Case {
        int bits;
        int active_base;
        int other_base;
        const char16_t* typed;
        const char16_t* active_text;
        const char16_t* other_text;
    };
    // Values wrap at the word size: in 8 bits 300 leaves 300 - 256 = 44, or 2c, and -1 becomes
    // 255. In 16 bits hexadecimal 12345 loses its top digit, and 2345 is 9029 in decimal.
    const Case cases[] = {
        {8, 0, 1, u"300", u"44", u"2c"},
        {8, 0, 2, u"255", u"255", u"11111111"},
        {8, 0, 1, u"-1", u"255", u"ff"},
        {16, 0, 1, u"65536", u"0", u"0"},
        {16, 0, 1, u"65535", u"65535", u"ffff"},
        {16, 1, 0, u"12345", u"2345", u"9029"},
        {32, 0, 1, u"4294967295", u"4294967295", u"ffffffff"},
        {32, 1, 0, u"ffffffff", u"ffffffff", u"4294967295"},
        {32, 2, 3, u"1010", u"1010", u"12"},
        {32, 3, 0, u"777", u"777", u"511"},
        {0, 0, 1, u"4294967295", u"4294967295", u"ffffffff"},  // unset word size works as 32
    };
    for (const Case& c : cases) {
        Converter t(c.bits, c.active_base, c.other_base);
        t.engine.text_line = c.typed;
        refresh_converter(t.core, t.engine, t.conv);
        EXPECT_EQ(t.engine.text_line, std::u16string(c.active_text)) << c.bits << " " << c.active_base;
        EXPECT_EQ(t.conv.second_line, std::u16string(c.other_text)) << c.bits << " " << c.active_base;
    }
}

TEST(BaseConverter, ActiveLineBaseDrivesTheDataMode) {
    Converter t(32, 0, 1);
    t.engine.display.data[0] = 10.0;
    t.engine.text_line = u"10";
    choose_line_base(t.core, t.engine, t.conv, 0, 2);
    EXPECT_EQ(t.core.data_mode(), DataMode::Bin);
    EXPECT_EQ(t.engine.text_line, u"1010");
    EXPECT_EQ(t.conv.second_line, u"a");

    // Tapping the other line switches to its base (hexadecimal).
    choose_active_line(t.core, t.engine, t.conv, 1);
    EXPECT_EQ(t.core.data_mode(), DataMode::Hex);
    EXPECT_EQ(t.engine.text_line, u"a");
    EXPECT_EQ(t.conv.second_line, u"1010");

    // Out-of-range choices change nothing.
    choose_line_base(t.core, t.engine, t.conv, 2, 0);
    choose_line_base(t.core, t.engine, t.conv, 0, 9);
    choose_active_line(t.core, t.engine, t.conv, 5);
    EXPECT_EQ(t.conv.line_base[0], 2);
    EXPECT_EQ(t.conv.active_line, 1);
}

TEST(BaseConverter, WordSizeChoiceRecallsAns) {
    Converter t(32, 0, 1);
    CodeText code;
    code.text = u":D1:O1:D2";
    // Only the display value is set, not the text line, so the 44 has to come from 300 cut to 8
    // bits. The three tokens typed before are replaced by the single recall token.
    t.engine.display.data[0] = 300.0;
    choose_word_size(t.core, t.engine, code, t.conv, 8);
    EXPECT_EQ(t.core.word_size(), 8);
    EXPECT_EQ(code.text, u":A10");
    EXPECT_EQ(code.token_count, 1);
    EXPECT_EQ(t.engine.text_line, u"44");
    EXPECT_EQ(t.conv.second_line, u"2c");
    // 12 is not a word size on offer, so the 8 chosen before stays.
    choose_word_size(t.core, t.engine, code, t.conv, 12);
    EXPECT_EQ(t.core.word_size(), 8);
}

TEST(BaseTable, LabelsAndModes) {
    EXPECT_EQ(base_info(0).label, u"Dec");
    EXPECT_EQ(base_info(0).chooser, u"Decimal");
    EXPECT_EQ(base_info(2).chooser, u"Binary");
    EXPECT_EQ(base_info(3).mode, DataMode::Oct);
    EXPECT_EQ(base_info(3).parse_kind, 3);
    // An index outside the table falls back to decimal, while an unknown word size gives an empty
    // text.
    EXPECT_EQ(base_info(-4).label, u"Dec");
    EXPECT_EQ(word_size_text(16), u"16Bit");
    EXPECT_EQ(word_size_text(7), u"");
}

}  // namespace
}  // namespace zx
