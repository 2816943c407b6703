// The infix reader: texts to the code text the keys write and to the result
// the equals key computes, the message of a text it cannot read, and the
// way back from every key's code text.
#include "infix/infix.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/code_text.h"
#include "engine/engine.h"
#include "infix/calc_line.h"
#include "keypad/key_target.h"
#include "keypad/keypad.h"
#include "platform/text.h"

namespace zx {
namespace {

// Checks the translation between typed infix text and the calculator's code text in both
// directions. Reader tests compare the code text, then send the same input through calc_line to
// check the computed result or the error message. Session and stream tests follow Ans, the status
// and the printed lines over several inputs. Writer tests go the other way: code text, either from
// pressed keys or from a table, is written as infix and read back, and must give the same tokens.
// UTF-16 strings are converted to UTF-8 before most comparisons so that failures print readably.
std::string u8(std::u16string_view s) { return utf8_from_utf16(s); }

// The calculation options name the data type by a string while the reader takes the enum, so the
// tables hold the string and this maps it. "polar" shares the complex mode, and a name not listed
// here, "dec" included, gives decimal.
DataMode mode_of(const std::string& data) {
    if (data == "hex") return DataMode::Hex;
    if (data == "bin") return DataMode::Bin;
    if (data == "oct") return DataMode::Oct;
    if (data == "cpl" || data == "polar") return DataMode::Cpl;
    if (data == "mtx") return DataMode::Mtx;
    if (data == "vct") return DataMode::Vct;
    return DataMode::Dec;
}

TEST(InfixReader, TextsGiveTheKeysCodeTextAndTheirResult) {
    // One text with its expected code text and result. In the code text ":D" starts a number and
    // ":O" an operator, function or bracket: "5!" becomes ":D5:O9".
    struct Case { const char* data; const char* infix; const char16_t* code; const char* result; };
    // Angles are in degrees here, so pi evaluates to 180 and 2+3*sin(30) to 2 + 3 * 0.5 = 3.5.
    // Watch the bracketed sign after an operator: 10/-2*5 becomes 10/(-2*5) = -1, not -25, because
    // the bracket closes after the whole product, whereas in 2^-1+1 it closes before the plus and
    // gives 1.5. Numbers follow the data type, so "12 and 10" is 8 in decimal but 10 in
    // hexadecimal.
    const Case cases[] = {
        {"dec", "2+3*sin(30)", u":D2:O1:D3:O3:O24:O36:D30:O37", "3.5"},
        {"dec", "sqrt(2)*ln(10)", u":O36:D2:O37:O10:O3:O17:O36:D10:O37", "3.25635"},
        {"dec", "5!", u":D5:O9", "120"},
        {"dec", "2^10", u":D2:O15:D10", "1024"},
        {"dec", "2**10", u":D2:O15:D10", "1024"},
        {"dec", "7 mod 3", u":D7:O43:D3", "1"},
        {"dec", "12 and 10", u":D12:O20:D10", "8"},
        {"dec", "pi", u":DG16", "180"},
        {"dec", "\u03C0/2", u":DG16:O4:D2", "90"},
        {"dec", "e", u":De", "2.71828"},
        {"dec", "1.5e-3", u":D1.5e-3", "0.0015"},
        {"dec", "2E3+.5", u":D2E3:O1:D.5", "2000.5"},
        {"dec", "sum(n,1,100,n^2)", u":O144:n:O36:D1:O41:D100:O41:n:O15:D2:O37", "338350"},
        {"dec", "\u2211(n, 1, 10, n)", u":O144:n:O36:D1:O41:D10:O41:n:O37", "55"},
        // Implicit products stay as the keys leave them.
        {"dec", "2pi", u":D2:DG16", "360"},
        {"dec", "2(3+4)", u":D2:O36:D3:O1:D4:O37", "14"},
        {"dec", "2sin(30)", u":D2:O24:O36:D30:O37", "1"},
        // Roots and abs go after their operand, as their keys are pressed.
        {"dec", "\u221A2", u":D2:O10", "1.41421"},
        {"dec", "\u221A(9)+1", u":O36:D9:O37:O10:O1:D1", "4"},
        {"dec", "2\u221A9", u":D2:O3:D9:O10", "6"},
        {"dec", "2sqrt(9)", u":D2:O3:O36:D9:O37:O10", "6"},
        {"dec", "cbrt(27)", u":O36:D27:O37:O11", "3"},
        {"dec", "abs(-3)", u":O36:O2:D3:O37:O42", "3"},
        // Signs: at the start and after a bracket the minus key, after an
        // operator a bracketed sign that ends with its operand.
        {"dec", "-2^2", u":O2:D2:O15:D2", "-4"},
        {"dec", "2*-3", u":D2:O3:O36:O2:D3:O37", "-6"},
        {"dec", "2^-1+1", u":D2:O15:O36:O2:D1:O37:O1:D1", "1.5"},
        {"dec", "10/-2*5", u":D10:O4:O36:O2:D2:O3:D5:O37", "-1"},
        {"dec", "+4", u":D4", "4"},
        {"dec", "\u0393(5)", u":O149:O36:D5:O37", "24"},
        {"dec", "gamma(5)", u":O149:O36:D5:O37", "24"},
        {"dec", "arcsin(1)+asin(1)", u":O27:O36:D1:O37:O1:O27:O36:D1:O37", "180"},
        {"dec", "log(1000)", u":O16:O36:D1000:O37", "3"},
        {"dec", "lg(100)", u":O16:O36:D100:O37", "2"},
        {"dec", "6\u00F72\u00D73", u":D6:O4:D2:O3:D3", "9"},
        {"dec", "5\u22122", u":D5:O2:D2", "3"},
        {"dec", "binom(5,2)", u":O36:D5:O44:D2:O37", "10"},
        {"dec", "3\u00B2+2\u00B3", u":D3:O13:O1:D2:O14", "17"},
        {"dec", "4\u207B\u00B9", u":D4:O7", "0.25"},
        {"dec", "30\u00B030'", u":D30:O87:D30:O88", "30.5"},
        {"dec", "8 root 3", u":D8:O12:D3", "2"},
        {"dec", "exp(1)", u":O19:O36:D1:O37", "2.71828"},
        {"hex", "ff+1", u":Dff:O1:D1", "100"},
        {"hex", "12 and 10", u":D12:O20:D10", "10"},
        {"hex", "not(0)", u":O23:O36:D0:O37", "ffffffff"},
        {"bin", "101+1", u":D101:O1:D1", "110"},
        {"oct", "7+1", u":D7:O1:D1", "10"},
        {"cpl", "(1+2j)*(3-4j)", u":O36:D1:O1:D2:Dj:O37:O3:O36:D3:O2:D4:Dj:O37", "(11+j2)"},
        {"cpl", "(11+j2.5)*2", u":O36:D11:O1:Dj2.5:O37:O3:D2", "(22+j5)"},
        {"cpl", "3-J4", u":D3:O2:Dj4", "(3-j4)"},
        {"vct", "1i+2j", u":D1:Di:O1:D2:Dj", "(1,2,0)"},
        {"vct", "(2,3,4)*(1+1)", u":O38:D2:O41:D3:O41:D4:O39:O3:O36:D1:O1:D1:O37", "(4,6,8)"},
        {"mtx", "{1,2|3,4}", u":O38:D1:O41:D2:O40:D3:O41:D4:O39", "{1,2|3,4}"},
        {"mtx", "det{1,2|3,4}", u":O45:O38:D1:O41:D2:O40:D3:O41:D4:O39", "{-2}"},
        {"vct", "{1,2,3}+{1,1,1}", u":O38:D1:O41:D2:O41:D3:O39:O1:O38:D1:O41:D1:O41:D1:O39", "(2,3,4)"},
    };
    for (const Case& c : cases) {
        const InfixResult r = read_infix(utf16_from_utf8(c.infix), mode_of(c.data));
        // Stops the test at the first unreadable text, since neither the code text nor the result
        // would mean anything after that.
        ASSERT_TRUE(r.ok) << c.infix << ": " << u8(r.message);
        EXPECT_EQ(u8(r.code), u8(c.code)) << c.infix;
        CalcOptions o;
        // Only the data type is set; the unit, precision and format keep their defaults, on which
        // the expected results depend.
        o.data = c.data;
        const CalcLine line = calc_line(c.infix, o);
        EXPECT_EQ(line.line, c.result) << c.infix;
        EXPECT_EQ(line.status, 0) << c.infix;
    }
}

TEST(InfixReader, TheFirstUnreadableCharacterIsNamedByItsColumn) {
    struct Case { const char* data; const char* infix; int column; const char* message; };
    // Columns start at 1 and count characters, not UTF-8 bytes: in the second row the two
    // characters before the bad one take two bytes each, yet it is at column 5. That character is
    // a surrogate pair in UTF-16 and has to be quoted whole. An unclosed bracket is reported where
    // it was opened, so "3*(1+2" names column 3 rather than the end.
    const Case cases[] = {
        {"dec", "2+@", 3, "cannot read \"@\" at column 3"},
        {"dec", "2*\u03C0\u00B7\U0001D466", 5, "cannot read \"\U0001D466\" at column 5"},
        {"dec", "2 3", 3, "a number cannot follow a number at column 3"},
        {"dec", "1.5.2", 4, "a number cannot follow a number at column 4"},
        {"dec", "2*foo(2)", 3, "unknown name \"foo\" at column 3"},
        {"dec", "sin 30", 1, "\"sin\" needs its bracket: sin( at column 1"},
        {"dec", "3*(1+2", 3, "the bracket opened here is not closed at column 3"},
        {"dec", "1+2)", 4, "there is no bracket to close at column 4"},
        {"dec", "(1}", 3, "\"}\" does not match the bracket opened at column 1 at column 3"},
        {"dec", "2j3", 2, "\"j\" is read only in the complex and vector data types at column 2"},
        {"dec", "1,2", 2, "a comma is read only inside braces or a function's brackets at column 2"},
        {"dec", "{1}", 1, "braces are read only in the matrix and vector data types at column 1"},
        {"dec", "\u221A-2", 1, "\"\u221A\" needs a number or a bracket at column 1"},
        {"dec", "2+\u00D73", 3, "\"\u00D7\" needs something on its left at column 3"},
        {"hex", "1fg", 3, "\"g\" is not a hexadecimal digit at column 3"},
        {"bin", "1+102", 5, "\"2\" is not a binary digit at column 5"},
        {"oct", "8", 1, "\"8\" is not a octal digit at column 1"},
        {"hex", "sin(1)", 1, "\"sin\" is not available in this data type at column 1"},
        {"hex", "1.5", 2, "cannot read \".\" at column 2"},
        {"cpl", "2j j", 4, "a number cannot follow a number at column 4"},
        {"cpl", "7 mod 2", 3, "\"mod\" is not available in this data type at column 3"},
    };
    for (const Case& c : cases) {
        const InfixResult r = read_infix(utf16_from_utf8(c.infix), mode_of(c.data));
        EXPECT_FALSE(r.ok) << c.infix;
        EXPECT_EQ(r.column, c.column) << c.infix;
        EXPECT_EQ(u8(r.message), c.message) << c.infix;
        CalcOptions o;
        o.data = c.data;
        const CalcLine line = calc_line(c.infix, o);
        EXPECT_EQ(line.status, 1) << c.infix;
        // The calculation line passes the reader's message on unchanged, with status 1.
        EXPECT_EQ(line.line, c.message) << c.infix;
    }
}

TEST(CalcLine, AnsCarriesFromLineToLineAndFailuresSayWhy) {
    // One session is shared by the calls below, and their order matters: 5, then 5 * 2 = 10, then
    // 10^2 = 100.
    CalcSession session(CalcOptions{});
    EXPECT_EQ(calc_line(session, "2+3").line, "5");
    EXPECT_EQ(calc_line(session, "Ans*2").line, "10");
    EXPECT_EQ(calc_line(session, "Ans^2").line, "100");
    // This text gets past the reader, unlike those in the table above; the engine rejects it,
    // which is why it leaves a message box as well.
    const CalcLine syntax = calc_line(session, "2+");
    EXPECT_EQ(syntax.status, 1);
    EXPECT_EQ(syntax.line, "Syntax Error");
    EXPECT_FALSE(syntax.boxes.empty());
    const CalcLine error = calc_line(session, "1/0");
    EXPECT_EQ(error.status, 1);
    // Only the start of the line is checked, not the error's number or name.
    EXPECT_EQ(error.line.rfind("error ", 0), 0u) << error.line;
    // Ans is still 100 after two failures of different kinds, a syntax error and a division by
    // zero.
    EXPECT_EQ(calc_line(session, "Ans+1").line, "101");  // a failed line leaves Ans alone
    const CalcLine blank = calc_line(session, "   ");
    EXPECT_EQ(blank.status, 0);
    EXPECT_EQ(blank.line, "");

    CalcOptions o;
    o.unit = "rad";
    o.precision = 3;
    EXPECT_EQ(calc_line("pi", o).line, "3.142");
    // The precision of 3 set above still applies: three decimals in both formats, 3.142 and
    // 1.234e+03.
    o.scientific = true;
    EXPECT_EQ(calc_line("1234", o).line, "1.234e+03");
    // A text longer than the code input takes is refused as the keys refuse it.
    std::string many = "1";
    // The result is 261 characters: the first "1" and 130 times "+1".
    for (int i = 0; i < 130; ++i) many += "+1";
    const CalcLine too_long = calc_line(many, CalcOptions{});
    EXPECT_EQ(too_long.status, 1);
    EXPECT_EQ(too_long.line, "error 21 ErrorInputToLong");
}

// One text per line, blank lines skipped, Ans carried; the status says
// whether every line computed.
TEST(CalcLine, TheBatchPrintsOneResultPerLine) {
    struct Case { std::string in; std::string out; int status; };
    // The first row mixes line endings and blank lines, and ends with sqrt(10+6) = 4. In the
    // second, boxes are printed before the line they belong to, and the 3 still computes after two
    // failures, though the status stays 1. In the last, a line over the limit is refused even
    // though it is all spaces, and its surplus must be dropped, not read as another line, so that
    // 7 follows directly.
    const Case cases[] = {
        {"2+3\n\nAns*2\r\n  \nsqrt(Ans+6)", "5\n10\n4\n", 0},
        {"1+\n2@\n3", "box: Error 20 | Syntax Error\nSyntax Error\ncannot read \"@\" at column 2\n3\n", 1},
        {"", "", 0},
        {std::string(kCalcTextLimit + 10, ' ') + "\n7", "error 21 ErrorInputToLong\n7\n", 1},
    };
    for (const Case& c : cases) {
        std::FILE* in = std::tmpfile();
        std::FILE* out = std::tmpfile();
        ASSERT_TRUE(in && out);
        std::fwrite(c.in.data(), 1, c.in.size(), in);
        // Going back to the start is needed for calc_stream to see the text, and C requires a
        // reposition between writing and reading the same stream. The output file is rewound below
        // for the same reasons.
        std::rewind(in);
        // The message shows at most 40 characters, as one of the inputs is a very long run of
        // spaces.
        EXPECT_EQ(calc_stream(in, out, CalcOptions{}), c.status) << c.in.substr(0, 40);
        std::rewind(out);
        std::string printed;
        char buf[256];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, out)) printed.append(buf, n);
        EXPECT_EQ(printed, c.out) << c.in.substr(0, 40);
        std::fclose(in);
        std::fclose(out);
    }
}

// Every key of the scientific pad that writes code text, on both function
// pages and in every data mode's mode row: its code text written as infix
// reads back to the same tokens.
TEST(InfixWriter, EveryScientificKeyRoundTrips) {
    const DataMode modes[] = {DataMode::Dec, DataMode::Mtx, DataMode::Vct, DataMode::Cpl};
    // Counts the keys really compared, because keys without code text are skipped and a loop that
    // skipped them all would otherwise pass.
    int written = 0;
    for (DataMode mode : modes) {
        for (int page = 0; page < 2; ++page) {
            for (int key = 1; key <= 80; ++key) {
                // Everything is built anew for each key, so no input, shift or memory from an
                // earlier key can affect the text that the next one writes.
                CoreState core;
                Engine engine;
                CodeText code;
                ShellState shell;
                KeypadState pad;
                KeyTarget target{core, engine, code};
                target.owner = InputOwner::ListCode;  // the argument key writes ":E"
                core.pad_layout = 1;
                core.settings[kSetDataMode] = static_cast<int32_t>(mode);
                shell.function_page = page;
                reset_calculator(target, pad);
                if (key == 18 || key == 20 || key == 25 || key == 26 || key == 27 || key == 39 || key == 41) continue;
                press_key(target, shell, pad, key);
                if (code.text.empty()) continue;
                std::u16string keys_code = code.text;
                // Both sides go through merge_number_tokens before they are compared, so a number
                // split into several tokens by the keys equals the same number read as one.
                merge_number_tokens(keys_code);
                const auto infix = write_infix(code.text);
                ASSERT_TRUE(infix) << "key " << key << " page " << page << ": " << u8(code.text);
                // A single key often writes only a fragment, such as an operator with nothing on
                // its left, which the full reader would refuse. The part reader is used for that
                // reason.
                const InfixResult back = read_infix_part(*infix, mode);
                ASSERT_TRUE(back.ok) << "key " << key << ": " << u8(*infix) << ": " << u8(back.message);
                std::u16string read_code = back.code;
                merge_number_tokens(read_code);
                EXPECT_EQ(u8(read_code), u8(keys_code)) << "key " << key << " page " << page << " infix " << u8(*infix);
                ++written;
            }
        }
    }
    EXPECT_GT(written, 0);
}

// Here the tokens must match exactly, without merging numbers first. The text ":D2:De:D3" shows
// why that matters: written without a gap it would be 2e3, which reads back as one number instead
// of 2, e and 3.
TEST(InfixWriter, LongerCodeTextsRoundTripAndUnspellableTokensAreRefused) {
    const char16_t* codes[] = {
        u":D2:O1:D3:O3:O24:O36:D30:O37",
        u":O144:n:O36:D1:O41:D100:O41:n:O15:D2:O37",
        u":D2:De:D3",
        u":D4:O10:O1:O36:O2:D3:O37:O42",
        u":A10:O3:A3:O1:E2:O3:x",
        u":O36:D5:O44:D2:O37:O1:O46:O36:D2:O47:D3:O37",
    };
    for (const char16_t* c : codes) {
        const auto infix = write_infix(c);
        ASSERT_TRUE(infix) << u8(c);
        const InfixResult back = read_infix(*infix);
        ASSERT_TRUE(back.ok) << u8(*infix) << ": " << u8(back.message);
        EXPECT_EQ(u8(back.code), u8(c)) << u8(*infix);
    }
    // A round trip accepts any spelling that reads back, so one spelling is fixed here, without
    // extra brackets or spaces.
    EXPECT_EQ(u8(*write_infix(u":D2:O1:D3:O3:O24:O36:D30:O37")), "2+3*sin(30)");
    const char16_t* refused[] = {u":C3", u":O24:D2", u":O999", u"junk", u":D2:O10:O36:D3:O37", u":S text"};
    // The writer returns no value rather than a text that would read back differently. For
    // instance ":O24:D2" is a sine without its bracket, a form the reader does not accept either.
    for (const char16_t* c : refused) EXPECT_FALSE(write_infix(c)) << u8(c);
}

}  // namespace
}  // namespace zx
