// The syntax check's rules, each with a text that breaks it and the box,
// rule and error code that follow; and texts that must pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/bracket_count.h"
#include "engine/engine.h"
#include "input/syntax_check.h"
#include "lists/definition_list.h"
#include "numeric/core_state.h"

namespace zx {
namespace {

std::u16string u16(std::string_view s) { return std::u16string(s.begin(), s.end()); }

struct Check {
    CoreState core;
    Engine engine;
    PipelineContext ctx{core, engine, nullptr, nullptr, 0};
    std::vector<std::u16string> boxes;

    SyntaxCheckResult run(std::string_view code, bool graphic = false) {
        core.clear_error();
        boxes.clear();
        const std::u16string text = u16(code);
        const BracketCounters c = count_brackets(text);
        SyntaxCheckInput in{text, c.round, c.brace, graphic};
        return syntax_check(ctx, in, [this](const std::u16string& caption, const std::u16string& message) {
            boxes.push_back(caption + u" | " + message);
        });
    }
};

TEST(SyntaxCheck, TextsThatPass) {
    const char* ok[] = {
        ":D2:O1:D3",
        ":D2:DG16",
        ":D2:De",
        ":O24:O36:D30:O37:O13",
        ":O36:D2:O37:O3:O36:D3:O37",
        ":D30:O87:D30:O88",
        ":D5:O9",
        ":D2:O15:D3:O6",
        ":O38:D1:O41:D2:O40:D3:O41:D4:O39",  // commas and bars in a literal
        ":O45:O38:D1:O41:D2:O40:D3:O41:D4:O39",
        ":F0:O36:D1:O41:D2:O37",             // commas between user-function arguments
        ":F0",
        ":A10:O1:D1",
        ":O144:n:O36:D1:O41:D4:O41:n:O37:O1:D1",
        ":O90:O36:D1:O41:D1:O4:D2:O37:O1:D1",
        ":O50:O36:D1.96:O41:O52:O36:D0:O41:D1:O37:O37",
        ":O50:O36:D1.96:O41:O52:O36:D0:O41:D1:O37:O37:O3:D2",
        ":O106:O36:D0:O41:D1:O41:O54:O36:D2:O37:O37",
        ":O147:x:O36:D3:O41:x:O13:O37",
        // postfix keys after what leaves a value; Abs and the norm before "("
        ":O24:O13:O36:D30:O37",
        ":D3:O9:O36:D2:O37",
        ":D5:O9:O13",
        ":O42:O36:D0:O2:D5:O37",
        ":D2:O3:O42:O36:D0:O2:D5:O37",
        ":O143:O36:D3i:O1:D4j:O37",
    };
    for (const char* code : ok) {
        Check c;
        const SyntaxCheckResult r = c.run(code);
        EXPECT_TRUE(r.passed) << code << " failed with rule " << r.rule;
        EXPECT_TRUE(c.boxes.empty()) << code;
        EXPECT_EQ(c.core.error_code, 0) << code;
    }
}

TEST(SyntaxCheck, RulesWithTheirBoxes) {
    struct Case {
        const char* code;
        int rule;
        const char* caption;
    } cases[] = {
        {":O1", 10, "Error 10"},
        {":D2:O1", 20, "Error 20"},
        {":D2:O3:O36:D3:O37:O1", 20, "Error 20"},
        {":O50:O36:D-1:O41:O54:O36:D2:O37:O37", 30, "Error 30"},       // X below 0
        {":O50:O36:D1:O41:O52:O36:D0:O41:D0:O37:O37", 30, "Error 30"},  // sigma 0
        {":O50:O36:D1:O41:O53:O36:O37:O37", 30, "Error 30"},            // t without n
        {":O51:O36:D0:O41:O52:O36:D0:O41:D1:O37:O37", 30, "Error 30"},  // inverse of 0
        {":D1:O1:O144:n", 40, "Error 40"},
        {":D1:O1:O90:O36:D1:O41:D1:O4:D0:O37", 40, "Error 40"},  // denominator 0
        {":D2:A3", 50, "Error 50"},
        {":A1:D2", 50, "Error 50"},
        {":O36:D2:O37:O8", 55, "Error 55"},
        {":O24:O8", 60, "Error 60"},
        {":D2:O1:O3:D3", 70, "Error 70"},
        {":D2:O3:O10:D9", 70, "Error 70"},  // a postfix key with no value before it
        {":D2:O3:O9:O36:D3:O37", 70, "Error 70"},
        {":O36:O13:D3:O37", 70, "Error 70"},
        {":D2:O3:O42:D5", 70, "Error 70"},
        {":O10:D9", 80, "Error 80"},
        {":O6:D3", 80, "Error 80"},
        {":O24:O25:O36:D1:O37", 70, "Error 70"},
        {":D2:O44:D2.5", 75, "Error 75"},
        {":D2:O64:D3j", 75, "Error 75"},
        {":O36:D1:O37:D2", 80, "Error 80"},
        {":D2.5:O9", 85, "Error 85"},
        {":D2j:O87", 85, "Error 85"},
        {":D2:O18:D3", 86, "Error 86"},
        {":D1:O41:D2", 90, "Error 90"},
    };
    for (const Case& k : cases) {
        Check c;
        const SyntaxCheckResult r = c.run(k.code);
        EXPECT_FALSE(r.passed) << k.code;
        EXPECT_EQ(r.rule, k.rule) << k.code;
        ASSERT_EQ(c.boxes.size(), 1u) << k.code;
        EXPECT_EQ(c.boxes[0], u16(k.caption) + u" | Syntax Error") << k.code;
        EXPECT_EQ(c.core.error_code, 32) << k.code;
    }
}

TEST(SyntaxCheck, BinaryMultiplicativeOperatorsStandWhereAndStands) {
    // "*", "/", "and", "or", "xor", "mod", the binomial separator, "nand",
    // "nor", "nxor" and the two vector products.
    const int codes[] = {3, 4, 20, 21, 22, 43, 44, 84, 85, 86, 140, 141};
    for (int code : codes) {
        const std::string op = ":O" + std::to_string(code);
        for (const std::string& text : {":D12" + op + ":D10", ":O36:D12:O37" + op + ":D10",
                                        ":D12" + op + ":O36:D10:O37", ":O36:D12:O37" + op + ":O36:D10:O37",
                                        ":D12" + op + ":A1", ":D12" + op + ":O24:O36:D1:O37"}) {
            Check c;
            const SyntaxCheckResult r = c.run(text);
            EXPECT_TRUE(r.passed) << text << " failed with rule " << r.rule;
            EXPECT_EQ(c.core.error_code, 0) << text;
        }
        // They still need a right operand and do not follow each other.
        Check c;
        EXPECT_EQ(c.run(":D12" + op).rule, 20) << op;
        EXPECT_EQ(c.run(op).rule, 10) << op;
        EXPECT_EQ(c.run(":D12" + op + ":O43:D10").rule, 70) << op;
        EXPECT_EQ(c.run(":D12:O1" + op + ":D10").rule, 70) << op;
    }
    // The binomial separator keeps its own rules on fractions.
    Check c;
    EXPECT_EQ(c.run(":O36:D2.5:O44:D2:O37").rule, 85);
    EXPECT_EQ(c.run(":O36:O36:D2:O37:O44:D2.5:O37").rule, 75);
}

TEST(SyntaxCheck, RuleZeroShowsItsBoxButSetsNoError) {
    const char* cases[] = {":E1", ":D2:O1:x", ":S2"};
    for (const char* code : cases) {
        Check c;
        const SyntaxCheckResult r = c.run(code);
        EXPECT_FALSE(r.passed) << code;
        EXPECT_EQ(r.rule, 0) << code;
        ASSERT_EQ(c.boxes.size(), 1u) << code;
        EXPECT_EQ(c.boxes[0], u"Error  0 | Syntax Error");
        EXPECT_EQ(c.core.error_code, 0) << code;
    }
    Check g;  // argument tokens are values in the graphic calculator
    EXPECT_TRUE(g.run(":E:O13", true).passed);
}

TEST(SyntaxCheck, SilentFailures) {
    struct Case {
        const char* code;
        int error;
    } cases[] = {
        {":O36:D2", 32},                      // brackets not balanced
        {":O38:D2", 32},                      // braces not balanced
        {":D2:O37", 32},
        {":D1.2.3:O1:D1", 0},                 // two points in one number
        {":O144:D2:O36:D1:O41:D2:O41:D2:O37", 32},  // malformed construct
    };
    for (const Case& k : cases) {
        Check c;
        const SyntaxCheckResult r = c.run(k.code);
        EXPECT_FALSE(r.passed) << k.code;
        EXPECT_EQ(r.rule, kNoRule) << k.code;
        EXPECT_TRUE(c.boxes.empty()) << k.code;
        EXPECT_EQ(c.core.error_code, k.error) << k.code;
    }
}

TEST(SyntaxCheck, ArgumentModeWidensTheTables) {
    Check c;
    // Without a user function the comma cannot follow a value ...
    EXPECT_EQ(c.run(":O36:D1:O41:D2:O37").rule, 90);
    // ... with one it separates its arguments, also after a bracket.
    EXPECT_TRUE(c.run(":F2:O36:O36:D1:O37:O41:D2:O37").passed);
}

TEST(SyntaxCheck, ConstructArgumentsMayUseConstants) {
    CoreState core;
    Engine engine;
    DefinitionList constants;
    reset_list(constants, ListKind::Constant);
    new_sub_list(constants, nullptr);
    set_item_field(constants, new_item(constants, nullptr), 1, u":D0.975");
    PipelineContext ctx{core, engine, &constants, nullptr, 0};
    const std::u16string text = u":O51:O36:C0:O41:O52:O36:D0:O41:D1:O37:O37";
    SyntaxCheckInput in{text, 0, 0, false};
    EXPECT_TRUE(syntax_check(ctx, in, nullptr).passed);
}

TEST(SyntaxCheck, CaptionFormat) {
    EXPECT_EQ(syntax_error_caption(0), u"Error  0");
    EXPECT_EQ(syntax_error_caption(70), u"Error 70");
}

}  // namespace
}  // namespace zx
