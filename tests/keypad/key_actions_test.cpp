// Key actions on the parts of a calculator: code input, templates, the step
// run, memories and the requests a key hands to the shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/code_text.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "keypad/key_target.h"
#include "keypad/keypad.h"
#include "numeric/core_state.h"

namespace zx {
namespace {

std::string narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

class Keys : public ::testing::Test {
protected:
    CoreState core;
    Engine engine;
    CodeText code;
    ShellState shell;
    KeypadState pad;
    KeyTarget target{core, engine, code};

    void SetUp() override {
        set_pad_layout(core, PadLayout::Scientific);
        reset_calculator(target, pad);
    }
    void use_pad(PadLayout p, int run_mode, DataMode mode = DataMode::Dec) {
        set_pad_layout(core, p);
        core.settings[kSetRunMode] = run_mode;
        core.settings[kSetDataMode] = static_cast<int32_t>(mode);
        reset_calculator(target, pad);
    }
    // Taps the key shown with `label` on the current pad; fails when absent.
    void key(const std::u16string& label) {
        int k = find_key(pad_view(shell, core), label);
        ASSERT_GT(k, 0) << "no key " << narrow(label);
        press_key(target, shell, pad, k);
    }
    // Taps each label in turn and collects the text line after each.
    std::vector<std::string> run(const std::vector<std::u16string>& labels) {
        std::vector<std::string> lines;
        for (const auto& l : labels) {
            key(l);
            lines.push_back(narrow(engine.text_line));
        }
        return lines;
    }
};

using Lines = std::vector<std::string>;

TEST_F(Keys, StepRunShowsTheRunningValue) {
    struct Case {
        std::vector<std::u16string> keys;
        Lines lines;
    };
    const Case cases[] = {
        {{u"2", u"+", u"3", u"*", u"4", u"="}, {"2", "2", "3", "3", "4", "14"}},
        {{u"2", u"*", u"3", u"+"}, {"2", "2", "3", "6"}},  // the product is reduced at +
        {{u"0", u"5"}, {"0", "5"}},                        // never "05"
        {{u"9", u"-", u"4", u"=", u"+", u"1", u"="}, {"9", "9", "4", "5", "5", "1", "6"}},
        {{u"9", u"-", u"4", u"=", u"7", u"+", u"1", u"="}, {"9", "9", "4", "5", "7", "7", "1", "8"}},
        {{u"1", u".", u"5", u"*", u"2", u"="}, {"1", "1.", "1.5", "1.5", "2", "3"}},
    };
    for (const Case& c : cases) {
        use_pad(PadLayout::Simple, 1);
        EXPECT_EQ(run(c.keys), c.lines);
        EXPECT_EQ(core.error_code, 0);
    }
}

TEST_F(Keys, StepRunOnTheScientificPad) {
    struct Case {
        std::vector<std::u16string> keys;
        Lines lines;
    };
    const Case cases[] = {
        {{u"3", u"0", u"sin"}, {"3", "30", "0.5"}},                      // functions act at once
        {{u"2", u"x:H4:Sy", u"3", u"="}, {"2", "2", "3", "8"}},          // a power waits for its operand
        {{u"4", u"x:H4:S2", u"+", u"1", u"="}, {"4", "16", "16", "1", "17"}},
        {{u"5", u"n!"}, {"5", "120"}},
        // Functions written before their number take the number typed
        // after them when the next operator ends it.
        {{u"10:H4:Sx", u"2", u"="}, {"", "2", "100"}},
        {{u"10:H4:Sx", u"2", u"+", u"1", u"="}, {"", "2", "100", "1", "101"}},
        {{u"2", u"+", u"e:H4:Sx", u"1", u"="}, {"2", "2", "2", "1", "4.71828"}},
        {{u":G29", u"5", u"sin"}, {"", "5", "0.40674"}},  // sin 24 degrees
        // A number typed before one multiplies it, as in the normal run.
        {{u"3", u":G29", u"4", u"="}, {"3", "3", "4", "18"}},
    };
    for (const Case& c : cases) {
        use_pad(PadLayout::Scientific, 1);
        EXPECT_EQ(run(c.keys), c.lines);
        EXPECT_EQ(core.error_code, 0);
    }
    // A waiting function does not outlive a switch to the normal run.
    use_pad(PadLayout::Scientific, 1);
    run({u"10:H4:Sx"});
    core.settings[kSetRunMode] = 0;
    key(u"Mc");
    core.settings[kSetRunMode] = 1;
    EXPECT_EQ(run({u"5", u"+", u"1", u"="}).back(), "6");
    // A bracket opened after an operator: the product waits for its close.
    use_pad(PadLayout::Scientific, 1);
    EXPECT_EQ(run({u"2", u"*", u"(", u"1", u"+", u"2", u")", u"="}).back(), "6");
    EXPECT_EQ(core.error_code, 0);
}

TEST_F(Keys, StepRunContinuesFromAnsAfterEquals) {
    use_pad(PadLayout::Simple, 1);
    run({u"6", u"*", u"7", u"="});
    key(u"+");
    EXPECT_EQ(code.text, u":A10:O1");
    EXPECT_EQ(core.memories[kAnsMemory].data[0], 42.0);
    run({u"8", u"="});
    EXPECT_EQ(engine.text_line, u"50");
}

TEST_F(Keys, StepRunNumberBeforeBracketIsError13) {
    use_pad(PadLayout::Simple, 1);
    run({u"1", u"+", u"2"});
    key(u"(");
    EXPECT_EQ(core.error_code, 13);
    EXPECT_EQ(engine.text_line, u"2");  // the typed number stays
    use_pad(PadLayout::Simple, 1);
    run({u"3", u"*", u"2", u"("});
    EXPECT_EQ(core.error_code, 13);
}

TEST_F(Keys, StepRunFunctionsAndMemoryRecall) {
    use_pad(PadLayout::Simple, 1);
    core.settings[kSetAngleUnit] = static_cast<int32_t>(AngleUnit::Rad);
    EXPECT_EQ(run({u"9", u"x:B:H5:S1/2:b"}), (Lines{"9", "3"}));
    // Pi is a number entered: the next operator carries it.
    use_pad(PadLayout::Simple, 1);
    EXPECT_EQ(run({u"2", u"*", u":G16", u"="}).back(), "6.28319");
    // A digit after pi starts a number of its own.
    use_pad(PadLayout::Simple, 1);
    EXPECT_EQ(run({u":G16", u"2", u"+", u"1", u"="}), (Lines{":G16", "2", "2", "1", "3"}));
    use_pad(PadLayout::Simple, 1);
    EXPECT_EQ(run({u"5", u"(-)", u"+", u"3", u"="}), (Lines{"5", "-5", "-5", "3", "-2"}));
    use_pad(PadLayout::Simple, 1);
    EXPECT_EQ(run({u"5", u"0", u"%"}), (Lines{"5", "50", "0.5"}));
    use_pad(PadLayout::Simple, 1);
    core.memories[kAnsMemory].data[0] = 4;
    core.memories[kAnsMemory].set_type(ValueType::Real);
    EXPECT_EQ(run({u"2", u"+", u"Ans", u"="}), (Lines{"2", "2", "4", "6"}));
}

TEST_F(Keys, NormalRunInsertsTokensAndTemplates) {
    struct Case {
        int page;
        std::u16string label;
        std::u16string code;
        std::u16string hint;
    };
    const Case cases[] = {
        {0, u"sin", u":O24:O36", u""},
        {0, u"10:H4:Sx", u":O18", u""},  // no bracket after the exponentials
        {0, u"x:H4:S2", u":O13", u""},
        {0, u"B", u":O46:O36:O47:O37", u"prototype B(p,q)"},
        {0, u":G33", u":O144:O36:O41:O41:O37", u":G33:Svar(low,up, expre)"},
        {0, u":G29", u":O149:O36", u""},
        {1, u"(:B:H4:Sn:T4:Sk:b:N:S)", u":O36:O44:O37", u"(n,k)"},
        {1, u"P(a,b)", u":O106:O36:O41:O41:O37", u"(Low, Hight, distribution)"},
        {1, u"p(Z=z)", u":O49:O36:O41:O37", u"(value,distribution)"},
        {1, u"t(n)", u":O53:O36:O37", u""},
        {1, u":G29:S(k,:G12:S)", u":O149:O36:O41:O37", u""},
        {1, u":G4", u":O147:O36:O41:O37", u":G4:Svar(data,function)"},
        {1, u"asinh", u":O33:O36", u""},
    };
    for (const Case& c : cases) {
        use_pad(PadLayout::Scientific, 0);
        shell.function_page = c.page;
        key(c.label);
        EXPECT_EQ(code.text, c.code) << narrow(c.label);
        EXPECT_EQ(core.hint_text, c.hint) << narrow(c.label);
    }
}

// The letter and glyph pages write the text line, not the code input; a
// letter after a glyph gets a text token of its own.
TEST_F(Keys, LetterAndGlyphPagesWriteTheTextLine) {
    use_pad(PadLayout::Scientific, 0);
    struct Tap {
        int page;
        std::u16string label;
    };
    const Tap taps[] = {{3, u"B"}, {4, u":G2"}, {2, u"a"}, {2, u"^"}, {5, u":G41"}, {3, u"Z"}};
    for (const Tap& t : taps) {
        shell.function_page = t.page;
        key(t.label);
    }
    EXPECT_EQ(engine.text_line, u"B:G2:Sa^:G41:SZ");
    EXPECT_EQ(code.text, u"");
}

TEST_F(Keys, CharactersFollowTheDataMode) {
    struct Case {
        DataMode mode;
        std::vector<std::u16string> keys;
        std::u16string code;
    };
    const Case cases[] = {
        {DataMode::Dec, {u"1", u"2", u".", u"5"}, u":D1:D2:D.:D5"},
        {DataMode::Dec, {u"(", u"3", u")"}, u":O36:D3:O37"},
        {DataMode::Cpl, {u"3", u"j"}, u":D3:Dj"},
        {DataMode::Mtx, {u"{}"}, u":O38:O39"},
        {DataMode::Mtx, {u"{}", u"1"}, u":O38:D1:O39"},  // typing goes between the braces
        {DataMode::Mtx, {u"1", u",", u"2", u"|"}, u":D1:O41:D2:O40"},
        {DataMode::Vct, {u"()"}, u":O36:Di:O1:Dj:O1:Dk:O37"},
        {DataMode::Dec, {u"frc"}, u":O90:O36:O41:O4:O37"},
        {DataMode::Dec, {u"E"}, u""},  // only while a function is defined
    };
    for (const Case& c : cases) {
        use_pad(PadLayout::Scientific, 0, c.mode);
        for (const auto& k : c.keys) key(k);
        EXPECT_EQ(code.text, c.code);
    }
    // A comma outside braces in decimal mode is ignored (the letter page has one).
    use_pad(PadLayout::Scientific, 0, DataMode::Dec);
    EXPECT_EQ(shell.notify_text, u"this is just for define function and input of graphic function");
    character_key(target, shell, pad, u',');
    EXPECT_EQ(code.text, u"");
    character_key(target, shell, pad, u'{');  // braces belong to matrix mode
    EXPECT_EQ(code.text, u"");
    // In binary mode the digit 2 does nothing; 1 is a digit.
    use_pad(PadLayout::Base, 1, DataMode::Bin);
    run({u"2", u"1", u"0", u"2"});
    EXPECT_EQ(engine.text_line, u"10");
}

TEST_F(Keys, InputLimitGivesError21) {
    use_pad(PadLayout::Scientific, 0);
    for (int i = 0; i < 130; ++i) key(u"1");
    EXPECT_LE(code.text.size(), 253u);
    EXPECT_EQ(core.error_code, 21);
}

// A number longer than a calculation keeps is refused at the digit that
// does not fit, wherever the cursor stands in it; the next number starts
// afresh, and pi or e next to a number are not part of it.
TEST_F(Keys, ANumberTooLongToKeepIsRefusedAtTheDigitThatDoesNotFit) {
    const std::u16string digits = u"1234567890123456789012345678901234567890123456789";
    ASSERT_EQ(digits.size(), 49u);
    for (PadLayout p : {PadLayout::Scientific, PadLayout::Simple}) {
        use_pad(p, 0);
        code = CodeText{};
        for (char16_t d : digits) key(std::u16string(1, d));
        EXPECT_EQ(core.error_code, 0);
        std::u16string kept = code.text;
        key(u"5");
        EXPECT_EQ(core.error_code, 21);
        EXPECT_EQ(code.text, kept);
        key(u".");  // the point would lengthen the number too
        EXPECT_EQ(code.text, kept);
        // In the middle of the number: still refused.
        clear_error(core);
        code.cursor = 10;
        key(u"7");
        EXPECT_EQ(core.error_code, 21);
        EXPECT_EQ(code.text, kept);
        // After an operator a new number starts (the code text's own limit
        // comes first here).
        clear_error(core);
        code.cursor = 0;
        key(u"+");
        for (int i = 0; i < 20; ++i) key(u"4");
        EXPECT_EQ(core.error_code, 0);
        EXPECT_EQ(count_tokens(code.text), 49 + 1 + 20);
    }
    // The base pad calculates at once: a word of 64 binary digits is typed whole.
    use_pad(PadLayout::Base, 1, DataMode::Bin);
    code = CodeText{};
    for (int i = 0; i < 64; ++i) key(u"1");
    EXPECT_EQ(core.error_code, 0);
    // Pi is a number of its own.
    use_pad(PadLayout::Scientific, 0);
    code = CodeText{};
    for (int i = 0; i < 48; ++i) key(u"9");
    key(u":G16");
    key(u"9");
    key(u"9");
    EXPECT_EQ(core.error_code, 0);
}

TEST_F(Keys, MemoryKeysWorkOnTheSelectedRegister) {
    use_pad(PadLayout::Scientific, 0);
    pad.selected_memory = 3;
    engine.last_result.data[0] = 2.5;
    engine.last_result.set_type(ValueType::Real);
    key(u"Ms");
    EXPECT_EQ(core.memories[3].data[0], 2.5);
    key(u"Mr");
    EXPECT_EQ(code.text, u":A3");
    // M+ on an empty register leaves the display value in it.
    pad.selected_memory = 5;
    engine.display.data[0] = 5;
    engine.display.set_type(ValueType::Real);
    key(u"M+");
    key(u"M+");
    EXPECT_EQ(core.memories[5].data[0], 10.0);
    EXPECT_EQ(core.memories[5].pending_op, 0);
    // A real added to a matrix register has no fitting shape: error 16,
    // and the register keeps its elements.
    core.memories[5].set_type(ValueType::Matrix);
    core.memories[5].rows = core.memories[5].cols = 1;
    core.memories[5].index = 1;
    key(u"M+");
    EXPECT_EQ(core.error_code, 16);
    EXPECT_EQ(core.memories[5].data[0], 10.0);
    key(u"Mc");
    EXPECT_EQ(core.memories[5].data[0], 0.0);
    key(u"M1");
    EXPECT_EQ(pad.selected_memory, 1);
    // The register chooser opens the memory panel.
    key(u"Mn");
    EXPECT_TRUE(shell.memory_panel_shown);
}

TEST_F(Keys, MarkedTokensAreReplacedByTheNextKey) {
    use_pad(PadLayout::Scientific, 0);
    run({u"1", u"+", u"2", u"*", u"3"});
    // Mark "+2" (tokens 2 and 3): anchor before them, cursor after them.
    pad.mark = MarkState::Marked;
    pad.mark_anchor = 4;
    code.cursor = 2;
    key(u"7");
    EXPECT_EQ(code.text, u":D1:D7:O3:D3");
    EXPECT_EQ(code.undo, u":D1:O1:D2:O3:D3");
    // The clear key with a marking deletes only the marked part.
    pad.mark = MarkState::Marked;
    pad.mark_anchor = 0;
    code.cursor = 2;
    key(u"C");
    EXPECT_EQ(code.text, u":D1:D7");
    // Memory keys leave a marking alone.
    pad.mark = MarkState::Marked;
    pad.mark_anchor = 1;
    key(u"Ms");
    EXPECT_EQ(pad.mark, MarkState::Marked);
}

TEST_F(Keys, ClearAndUndo) {
    use_pad(PadLayout::Simple, 0);
    run({u"4", u"+", u"5"});
    key(u"C");
    EXPECT_EQ(code.text, u"");
    key(u"#36");  // the undo key puts the text back
    EXPECT_EQ(code.text, u":D4:O1:D5");
    use_pad(PadLayout::Scientific, 0);
    code.undo = u":D9";
    run({u"1"});
    key(u"#27");  // swaps the text and its undo copy
    EXPECT_EQ(code.text, u":D9");
    EXPECT_EQ(code.undo, u":D1");
}

TEST_F(Keys, ShellRequests) {
    use_pad(PadLayout::Scientific, 0);
    key(u"#26");
    EXPECT_TRUE(shell.menu_toggle_requested);
    key(u"Var");
    EXPECT_TRUE(shell.popup_requested);
    EXPECT_EQ(shell.popup_id, kPopupVariable);
    shell.popup_open = true;
    key(u"Var");  // a second tap on the opener closes it
    EXPECT_EQ(shell.popup_id, kPopupNone);
    key(u"Dec");
    EXPECT_EQ(shell.popup_id, kPopupDataType);
    // The whole mode row rests in the step run, the data-type key too.
    shell.popup_id = kPopupNone;
    shell.popup_requested = false;
    shell.popup_open = false;
    core.settings[kSetRunMode] = 1;
    key(u"Dec");
    EXPECT_FALSE(shell.popup_requested);
    core.settings[kSetRunMode] = 0;
    key(u"hyp");
    EXPECT_EQ(shell.function_page, 1);
    EXPECT_TRUE(shell.full_redraw);
    // The run-mode key of the simple pad toggles and says so in the text line.
    use_pad(PadLayout::Simple, 0);
    key(u"Nrm");
    EXPECT_EQ(core.settings[kSetRunMode], 1);
    EXPECT_EQ(engine.text_line, u"Step Run");
    key(u"Step");
    EXPECT_EQ(engine.text_line, u"Normal Run");
}

TEST_F(Keys, BasePadExecutesImmediately) {
    struct Case {
        DataMode mode;
        int words;
        std::vector<std::u16string> keys;
        std::string line;
    };
    const Case cases[] = {
        {DataMode::Hex, 32, {u"F", u"F", u"and", u"3", u"C", u"="}, "3c"},
        {DataMode::Hex, 32, {u"A", u"+", u"6", u"="}, "10"},
        {DataMode::Dec, 8, {u"2", u"0", u"0", u"+", u"1", u"0", u"0", u"="}, "44"},
        {DataMode::Bin, 32, {u"1", u"0", u"1", u"or", u"1", u"0", u"="}, "111"},
        {DataMode::Oct, 32, {u"7", u"*", u"1", u"0", u"="}, "70"},
    };
    for (const Case& c : cases) {
        use_pad(PadLayout::Base, 1, c.mode);
        core.settings[kSetWordSize] = c.words;
        run(c.keys);
        EXPECT_EQ(narrow(engine.text_line), c.line);
    }
    // Functions the integer modes cannot take are refused.
    use_pad(PadLayout::Scientific, 1, DataMode::Hex);
    key(u"sin");
    EXPECT_EQ(code.text, u"");
    // On the hexadecimal pad "E" is a digit, not the argument of a function.
    use_pad(PadLayout::Base, 1, DataMode::Hex);
    run({u"1", u"E"});
    EXPECT_EQ(code.text, u":D1:DE");
    EXPECT_EQ(engine.text_line, u"1E");
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

// Thousands of random keys on every pad, page, data mode and run: nothing
// crashes (the sanitizer build watches), and the buffers keep their limits.
TEST(KeyStress, RandomKeysKeepEveryLimit) {
    CoreState core;
    Engine engine;
    CodeText code;
    ShellState shell;
    KeypadState pad;
    KeyTarget t{core, engine, code};
    unsigned seed = 12345;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    const int kWords[] = {8, 16, 32};
    const DataMode modes[] = {DataMode::Dec, DataMode::Mtx, DataMode::Vct, DataMode::Cpl,
                              DataMode::Hex, DataMode::Bin, DataMode::Oct};
    for (int i = 0; i < 20000; ++i) {
        if (next(200) == 0) {
            set_pad_layout(core, static_cast<PadLayout>(next(3)));
            core.settings[kSetDataMode] = static_cast<int32_t>(modes[next(7)]);
            core.settings[kSetRunMode] = static_cast<int32_t>(next(2));
            core.settings[kSetWordSize] = kWords[next(3)];
            shell.function_page = static_cast<int>(next(8));
            reset_calculator(t, pad);
        }
        if (next(50) == 0) {
            // A marking over part of the text, as the input line leaves it.
            int count = count_tokens(code);
            pad.mark = MarkState::Marked;
            pad.mark_anchor = count ? static_cast<int>(next(static_cast<unsigned>(count) + 1)) : 0;
            code.cursor = count ? static_cast<int>(next(static_cast<unsigned>(count) + 1)) : 0;
        }
        core.clear_error();
        int key = 1 + static_cast<int>(next(static_cast<unsigned>(
                          kPadKeyCount[core.pad_layout])));
        press_key(t, shell, pad, key);
        shell.popup_requested = shell.menu_toggle_requested = shell.full_redraw = false;
        ASSERT_LE(code.text.size(), 256u);
        ASSERT_LE(engine.text_line.size(), 255u);
        ASSERT_GE(code.cursor, 0);
        ASSERT_GE(pad.selected_memory, 0);
        ASSERT_LE(pad.selected_memory, 9);
        if (code.text.size() > 200) {
            code.text.clear();
            code.cursor = 0;
        }
    }
}

}  // namespace
}  // namespace zx
