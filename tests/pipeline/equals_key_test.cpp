// The equals key end to end: code texts as the keys insert them, the result
// line they give, the message boxes they show and what they leave behind.
#include <gtest/gtest.h>

#include "core/data_type.h"
#include "engine/engine.h"
#include "pipeline_fixture.h"

namespace zx::test {
namespace {

struct Case {
    const char* code;
    const char* expected;
    int precision = 5;
};

void run_table(const std::vector<Case>& cases, void (*setup)(Calculator&) = nullptr) {
    for (const Case& c : cases) {
        CalcFixture f;
        if (setup) setup(f.calc);
        f.calc.core.precision = c.precision;
        EXPECT_EQ(f.eval(c.code), c.expected) << c.code;
        EXPECT_TRUE(f.host.boxes.empty()) << c.code << " showed " << f.host.boxes.front();
    }
}

TEST(EqualsKey, ArithmeticAndTheWalker) {
    run_table({
        {":D2:O1:D3:O3:D4", "14"},
        {":D2:O3:D3:O1:D4", "10"},
        {":D2:O15:D3:O15:D2", "64"},  // powers reduce left to right
        {":D2:O15:D3:O6", "0.125"},   // the sign change belongs to the exponent
        {":D1:D2:O1:D3", "15"},       // digit tokens are merged first
        {":O24:O36:D30:O37", "0.5"},
        {":O24:O36:D30:O37:O13:O1:O25:O36:D30:O37:O13", "1"},
        {":O36:D2:O1:D3:O37:O3:D4", "20"},
        // A code with leading zeros is still a bracket, for the count the
        // hint shows as for the walker.
        {":O036:D2:O1:D3:O37:O3:D4", "20"},
        {":O036:D2:O1:D3:O0037:O3:D4", "20"},
        {":D1:O1:D2:O36:D3:O37", "7"},  // a number before "(" multiplies it
        {":D-2:O36:D3:O37", "-6"},      // whatever its sign
        {":D0:O36:D3:O37", "0"},
        {":D1:O1:D-2:O36:D3:O37", "-5"},
        {":D1:O1:D0:O36:D3:O37", "1"},
        {":DG16", "180"},               // pi is a half turn in degrees
        {":D2:DG16", "360"},            // and multiplies a number before it
        {":O19:D1", "2.71828"},         // e^x takes the number right after it
        {":D1:O4:D3", "0.33333333333333", 14},
        {":D5:O9", "120"},
        {":O42:O36:D0:O2:D5:O37", "5"},  // Abs ( ... ) is the absolute value of the bracket
        {":D2:O3:O42:O36:D0:O2:D5:O37:O1:D1", "11"},
        {":O36:D0:O2:D5:O37:O42:O36:D2:O37", "10"},  // after a value it stays postfix
    });
}

TEST(EqualsKey, ErrorsEndTheCalculationByName) {
    run_table({
        {":D1:O4:D0", "error 15 ErrorDiviZero"},
        {":D1:O4:O36:D2:O2:D2:O37", "error 15 ErrorDiviZero"},
        {":D2:O9:O1:D1:O4:D0", "error 15 ErrorDiviZero"},
        {":O144:n:O36:D1:O41:D1000000:O41:n:O37", "error 30 Calculation is invalide stoped"},
    });
}

TEST(EqualsKey, SiPrefixesScaleTheNumberBeforeThem) {
    run_table({
        {":D5:O95", "5000"},
        {":D2:O100", "0.002"},
        {":O96", "100"},
        {":D3:O98", "0.3"},
        {":D2:O95:O1:D3:O96", "2300"},
        {":D7:O101", "0.000007", 6},
    });
}

TEST(EqualsKey, DegreeMinuteSecondGroupsFollowTheAngleUnit) {
    run_table({{":D30:O87:D30:O88", "30.5"}, {":D1:O87:D30:O88:D36:O89:O1:D1", "2.51"}});
    run_table({{":D30:O87:D30:O88", "0.53232542185827", 14}},
              [](Calculator& c) { set_angle_unit(c, AngleUnit::Rad); });
    run_table({{":D90:O87", "100"}}, [](Calculator& c) { set_angle_unit(c, AngleUnit::Grad); });
}

TEST(EqualsKey, MixedFractions) {
    run_table({
        {":O90:O36:D1:O41:D1:O4:D2:O37", "1.5"},
        {":O90:O36:O41:D3:O4:D4:O37", "0.75"},
        {":D2:O3:O90:O36:D1:O41:D1:O4:D4:O37", "2.5"},
        {":D2:O90:O36:D1:O41:D1:O4:D2:O37", "3"},  // a number before it multiplies it
        {":O90:O36:D1:O41:D1:O4:D2:O37:D2", "3"},  // as one after it does
        {":O144:n:O36:D1:O41:D2:O41:D3:O90:O36:D1:O41:D1:O4:D2:O37:O37", "9"},
    });
}

TEST(EqualsKey, SumsProductsIntegralsAndDerivatives) {
    run_table({
        {":O144:n:O36:D1:O41:D4:O41:n:O37", "10"},
        {":O144:n:O36:D4:O41:D1:O41:n:O37", "10"},  // bounds in either order
        {":O145:n:O36:D1:O41:D5:O41:n:O37", "120"},
        {":O144:n:O36:D1:O41:D3:O41:n:O13:O37:O1:D1", "15"},
        {":O146:x:O36:D0:O41:D1:O41:x:O37", "0.5"},
        {":O146:x:O36:D0:O41:D1:O41:x:O13:O37", "0.33333"},
        {":O147:x:O36:D3:O41:x:O13:O37", "6"},
        {":O147:x:O36:D0:O41:O24:O36:x:O37:O37", "1"},  // derivative in rad
        // a variable before "(" multiplies the bracket at every sign
        {":O144:n:O36:D-2:O41:D-1:O41:n:O36:n:O1:D1:O37:O37", "2"},
        {":O144:n:O36:D0:O41:D2:O41:n:O36:n:O1:D1:O37:O37", "8"},
        {":O146:x:O36:D-1:O41:D0:O41:x:O36:x:O1:D1:O37:O37", "-0.16667"},
        // nested: the inner bounds and expression see the outer variable
        {":O144:n:O36:D1:O41:D3:O41:O144:m:O36:D1:O41:D2:O41:m:O3:n:O37:O37", "18"},
        {":O144:n:O36:D1:O41:D3:O41:O144:m:O36:D1:O41:n:O41:m:O37:O37", "10"},
        {":O144:n:O36:D1:O41:D2:O41:D2:O3:O144:m:O36:D1:O41:D2:O41:m:O37:O1:D1:O37", "14"},
        {":O146:x:O36:D0:O41:D1:O41:O146:y:O36:D0:O41:D1:O41:O146:z:O36:D0:O41:D1:O41:x:O3:y:O3:z:"
         "O37:O37:O37",
         "0.125"},
    });
}

TEST(EqualsKey, AnOverflowInsideAConstructStaysAnOverflow) {
    run_table({
        {":O145:n:O36:D1:O41:D200:O41:n:O37", "inf"},
        {":O145:n:O36:D1:O41:D200:O41:n:O37:O2:O145:n:O36:D1:O41:D200:O41:n:O37", "nan"},
        {":O145:n:O36:D1:O41:D171:O41:n:O37:O1:D1", "inf"},
        {":O145:n:O36:D1:O41:D171:O41:n:O37:O3:D-1", "-inf"},
        {":D2:O3:O146:x:O36:D0:O41:D1e300:O41:x:O37", "inf"},
        {":O144:n:O36:D1:O41:D2:O41:D1e308:O3:D10:O2:D1e308:O3:D10:O37", "nan"},
        {":O50:O36:D1e308:O3:D10:O41:O52:O36:D0:O41:D1:O37:O37", "1"},
    });
    run_table({{":O38:D1e308:O3:D10:O41:D2:O39", "{inf,2}"}},
              [](Calculator& c) { set_data_type(c, DataTypeChoice::Matrix); });
}

TEST(EqualsKey, TermsOfAConstructGetTheSamePassesAsAnyText) {
    run_table({
        {":O144:n:O36:D1:O41:D3:O41:D2:n:O37", "12"},  // 2n multiplies
        {":O144:n:O36:D1:O41:D3:O41:n:n:O37", "14"},
        {":O144:n:O36:D1:O41:D2:O41:O90:O36:D1:O41:D1:O4:D2:O37:O3:n:O37", "4.5"},
        {":O144:n:O36:D1:O41:D3:O41:n:O87:O37", "6"},
        {":O146:x:O36:D0:O41:D1:O41:O49:O36:x:O41:O52:O36:D0:O41:D1:O37:O37:O37", "0.3413447461", 10},
        {":O144:n:O36:D1:O41:D3:O41:D2:O3:O144:m:O36:D1:O41:D2:O41:D2:m:O37:O37", "36"},
        {":O144:n:O36:D1:O41:D2:O41:O144:m:O36:D1:O41:D2:n:O41:m:O37:O37", "13"},  // bound 2n
        {":O50:O36:O90:O36:D1:O41:D1:O4:D2:O37:O41:O52:O36:D0:O41:D1:O37:O37", "0.9331928", 8},
    });
}

TEST(EqualsKey, IntegralAndDerivativeSwitchToRadians) {
    CalcFixture f;
    EXPECT_EQ(f.eval(":O146:x:O36:D0:O41:D1:O41:x:O37"), "0.5");
    EXPECT_EQ(f.calc.core.angle_unit(), AngleUnit::Rad);
    CalcFixture g;
    EXPECT_EQ(g.eval(":O144:n:O36:D1:O41:D2:O41:n:O37"), "3");
    EXPECT_EQ(g.calc.core.angle_unit(), AngleUnit::Deg);
}

TEST(EqualsKey, CalculusNestsThreeLevelsAndNoMore) {
    // A fourth level is malformed: the check fails without a box.
    CalcFixture f;
    const char* four =
        ":O144:n:O36:D1:O41:D2:O41:O144:m:O36:D1:O41:D2:O41:O144:l:O36:D1:O41:D2:O41:"
        "O144:x:O36:D1:O41:D2:O41:x:O37:O37:O37:O37";
    EXPECT_EQ(f.eval(four), "Syntax Error");
    EXPECT_TRUE(f.host.boxes.empty());
    EXPECT_EQ(f.calc.core.error_code, 32);
}

TEST(EqualsKey, DistributionsToTheLastDigit) {
    run_table({
        {":O49:O36:D0:O41:O52:O36:D0:O41:D1:O37:O37", "0.39894228040143", 14},
        {":O49:O36:D0:O41:O53:O36:D1:O37:O37", "0.31830988618379", 14},
        {":O50:O36:D1.96:O41:O52:O36:D0:O41:D1:O37:O37", "0.97500210485", 11},
        {":O50:O36:D2:O41:O54:O36:D2:O37:O37", "0.63212055882856", 14},
        {":O50:O36:D1:O41:O149:O36:D2:O41:D1:O37:O37", "0.2642411176571", 13},
        {":O51:O36:D0.975:O41:O52:O36:D0:O41:D1:O37:O37", "1.9599609375", 10},
        {":O106:O36:D-1:O41:D1:O41:O52:O36:D0:O41:D1:O37:O37", "0.6827", 4},
        // arguments are expressions
        {":O50:O36:D3:O4:D2:O41:O52:O36:D1:O1:D0:O41:D2:O3:D1:O37:O37", "0.59871", 5},
    });
}

TEST(EqualsKey, InverseAboveOneIsAnInputErrorWithValueZero) {
    CalcFixture f;
    EXPECT_EQ(f.eval(":O51:O36:D1.5:O41:O52:O36:D0:O41:D1:O37:O37"), "0");
    EXPECT_EQ(utf8(f.calc.core.hint_text), "error by input");
    EXPECT_EQ(f.calc.core.error_code, 0);
}

TEST(EqualsKey, DataModes) {
    run_table({{":O45:O36:O38:D1:O41:D2:O40:D3:O41:D4:O39:O37", "{-2}"},
               {":O38:D1:O1:D2:O41:D2:O3:D3:O40:D4:O41:D5:O39", "{3,6|4,5}"},
               {":O45:O38:D1:O1:D2:O41:D2:O3:D3:O40:D4:O41:D5:O39", "{-9}"}},
              [](Calculator& c) { set_data_type(c, DataTypeChoice::Matrix); });
    run_table({{":D1:O1:D2:Dj", "(1+j2)"}},
              [](Calculator& c) { set_data_type(c, DataTypeChoice::ComplexRect); });
    run_table({{":D1:Di:O1:D2:Dj:O1:D3:Dk", "(1,2,3)"}},
              [](Calculator& c) { set_data_type(c, DataTypeChoice::Vector); });
    run_table({{":Dff:O1:D1", "100"}}, [](Calculator& c) { set_number_base(c, DataMode::Hex); });
}

// The logic operators and "mod" are binary operators of the multiplicative
// class: each stands after a value or ")" and before a value or "(", as
// "and" does, in every base. The operands are the digits 110 and 101 read in
// the mode's base; the bracketed form must give the same result (a bracket
// after a binary operator is its right operand, not a product).
TEST(EqualsKey, LogicOperatorsAndModStandWhereAndStands) {
    struct Row {
        int code;
        const char* dec;
        const char* hex;
        const char* bin;
    } rows[] = {
        {20, "100", "100", "100"},
        {21, "111", "111", "111"},
        {22, "11", "11", "11"},
        {43, "9", "f", "1"},
        {84, "-101", "fffffeff", "11111111111111111111111111111011"},
        {85, "-112", "fffffeee", "11111111111111111111111111111000"},
        {86, "-12", "ffffffee", "11111111111111111111111111111100"},
    };
    struct Mode {
        DataMode mode;
        const char* Row::*expected;
    } modes[] = {{DataMode::Dec, &Row::dec}, {DataMode::Hex, &Row::hex}, {DataMode::Bin, &Row::bin}};
    for (const Mode& m : modes) {
        for (const Row& r : rows) {
            const std::string op = ":O" + std::to_string(r.code);
            for (const std::string& code : {":D1:D1:D0" + op + ":D1:D0:D1",
                                            ":O36:D1:D1:D0:O37" + op + ":D1:D0:D1",
                                            ":D1:D1:D0" + op + ":O36:D1:D0:D1:O37",
                                            ":O36:D1:D1:D0:O37" + op + ":O36:D1:D0:D1:O37"}) {
                CalcFixture f;
                if (m.mode != DataMode::Dec) set_number_base(f.calc, m.mode);
                EXPECT_EQ(f.eval(code), r.*m.expected) << code << " in mode " << static_cast<int>(m.mode);
                EXPECT_TRUE(f.host.boxes.empty()) << code;
            }
        }
    }
}

TEST(EqualsKey, BracketsAroundTheOperandsOfOtherBinaryOperators) {
    run_table({
        {":O36:O36:D2:O1:D3:O37:O44:D2:O37", "10"},  // the binomial (2+3, 2)
        {":O36:D5:O44:O36:D2:O37:O37", "10"},
        {":D6:O4:O36:D3:O37", "2"},
        {":D2:O3:O36:D3:O37", "6"},
        {":D3:O13:O36:D2:O37", "18"},  // after a function result the bracket multiplies
    });
    run_table({{":O36:D1:Di:O37:O141:D3:Dj", "(0,0,3)"}, {":D2:Di:O141:O36:D3:Dj:O37", "(0,0,6)"}},
              [](Calculator& c) { set_data_type(c, DataTypeChoice::Vector); });
}

TEST(EqualsKey, ConstantsMemoriesAndAns) {
    CalcFixture f;
    DefinitionList& c = f.calc.list(ListKind::Constant);
    new_sub_list(c, nullptr);
    new_item(c, nullptr);
    new_item(c, nullptr);
    set_item_field(c, 1, 1, u":D3");
    EXPECT_EQ(f.eval(":D2:C1"), "6");  // neighbouring numbers multiply
    EXPECT_EQ(f.eval(":C7:O1:D1"), "1");  // a constant the list does not hold is 0
    f.calc.core.memories[4].set_type(ValueType::Real);
    f.calc.core.memories[4].data[0] = 2.5;
    EXPECT_EQ(f.eval(":A4:O3:D2"), "5");
    EXPECT_EQ(f.calc.core.memories[kAnsMemory].data[0], 5.0);
    EXPECT_EQ(f.eval(":A10:O1:D1"), "6");  // Ans continues from the result
}

struct FunctionFixture : CalcFixture {
    FunctionFixture() {
        DefinitionList& fl = calc.list(ListKind::Function);
        new_sub_list(fl, nullptr);
        const char16_t* bodies[] = {
            u":E0:O1:E1",            // F0(a, b) = a + b
            u":E0:O13",              // F1(a) = a squared
            u":F2:O1:D1",            // F2 calls itself
            u":D2:O3:DG16",          // F3 = 2 pi, no arguments
            u":F0:O36:E0:O41:D1:O37",  // F4(a) = F0(a, 1)
        };
        for (const char16_t* b : bodies) set_item_field(fl, new_item(fl, nullptr), 1, b);
    }
};

TEST(EqualsKey, UserFunctions) {
    FunctionFixture f;
    EXPECT_EQ(f.eval(":F0:O36:D2:O41:D3:O37:O3:D2"), "10");
    EXPECT_EQ(f.eval(":F1:O36:D1:O1:D2:O37"), "9");  // an argument keeps its own precedence
    EXPECT_EQ(f.eval(":F3:O4:D2"), "180");
    EXPECT_EQ(f.eval(":F4:O36:D5:O37"), "6");
    EXPECT_EQ(f.eval(":F0:O36:F1:O36:D3:O37:O41:D1:O37"), "10");  // a call inside an argument
}

TEST(EqualsKey, SelfReferencingFunctionStopsWithError21) {
    FunctionFixture f;
    EXPECT_EQ(f.eval(":F2:O1:D1"), "error 21 ErrorInputToLong");
}

TEST(EqualsKey, SyntaxErrorLeavesEverythingAsItWas) {
    CalcFixture f;
    EXPECT_EQ(f.eval(":D7"), "7");
    ASSERT_EQ(f.calc.history.count, 1);
    EXPECT_EQ(f.eval(":D2:O1"), "Syntax Error");
    ASSERT_EQ(f.host.boxes.size(), 1u);
    EXPECT_EQ(f.host.boxes[0], "Error 20 | Syntax Error");
    EXPECT_EQ(utf8(f.calc.code.text), ":D2:O1");
    EXPECT_EQ(f.calc.history.count, 1);
    EXPECT_EQ(f.calc.core.memories[kAnsMemory].data[0], 7.0);
}

TEST(EqualsKey, CodeInputIsRestoredAndRemembered) {
    CalcFixture f;
    EXPECT_EQ(f.eval(":D1:D2:O1:D5:O95"), "5012");
    EXPECT_EQ(utf8(f.calc.code.text), ":D1:D2:O1:D5:O95");
    ASSERT_EQ(f.calc.history.count, 1);
    EXPECT_EQ(utf8(f.calc.history.slots[0]), ":D1:D2:O1:D5:O95");

    // A failed calculation is not remembered and keeps the last Ans.
    EXPECT_EQ(f.eval(":D1:O4:D0"), "error 15 ErrorDiviZero");
    EXPECT_EQ(f.calc.history.count, 1);
    EXPECT_EQ(f.calc.core.memories[kAnsMemory].data[0], 5012.0);

    // Nor are evaluations for the graphic calculator.
    f.calc.input_owner = InputOwner::GraphicFunction;
    EXPECT_EQ(f.eval(":D3"), "3");
    EXPECT_EQ(f.calc.history.count, 1);
}

TEST(EqualsKey, ListEditorCollectsTheResultAsNumberToken) {
    CalcFixture f;
    f.calc.input_owner = InputOwner::ListValue;
    f.eval(":D1:O4:D4");
    EXPECT_EQ(utf8(f.calc.code.text), ":D0.25");
    EXPECT_EQ(f.calc.history.count, 0);
}

TEST(EqualsKey, EmptyCodeInputDoesNothing) {
    CalcFixture f;
    f.calc.engine.text_line = u"42";
    EXPECT_EQ(equals_key(f.calc), 0);
    EXPECT_EQ(utf8(f.calc.engine.text_line), "42");
}

}  // namespace
}  // namespace zx::test
