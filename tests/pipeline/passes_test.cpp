// The rewriting passes one by one, on the texts they produce, and the
// calculation entry points the other calculators use.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/pipeline.h"
#include "lists/definition_list.h"
#include "numeric/core_state.h"
#include "pipeline_fixture.h"

namespace zx::test {
namespace {

// Owns everything a PipelineContext is built from, so each test gets its own lists, engine and
// error state. ctx is declared last because its initialiser uses the four members above it. Tests
// that need an untouched state build a second fixture instead of resetting the first.
struct PassFixture {
    CoreState core;
    Engine engine;
    DefinitionList constants;
    DefinitionList functions;
    PipelineContext ctx{core, engine, &constants, &functions, 0};

    // Each list is given its kind and one sub-list before the helpers below add items to it. Both
    // lists start without items, so the first item added is number 0.
    PassFixture() {
        reset_list(constants, ListKind::Constant);
        reset_list(functions, ListKind::Function);
        new_sub_list(constants, nullptr);
        new_sub_list(functions, nullptr);
        reset_engine(core, engine);
    }
    // Items are numbered in the order they are added: the first call is what :C0 refers to, the
    // second :C1. The value is a code text held in field 1, not a number.
    int constant(const char16_t* value) {
        const int n = new_item(constants, nullptr);
        set_item_field(constants, n, 1, value);
        return n;
    }
    // Numbered like the constants, from :F0. In the body :E0 and :E1 stand for the first and
    // second argument.
    int function(const char16_t* body) {
        const int n = new_item(functions, nullptr);
        set_item_field(functions, n, 1, body);
        return n;
    }
    double value() const { return engine.display.data[0]; }
};

// A prefix directly behind a number becomes a product, so :D5:O95 turns into 5 * 1000. With no
// number before it, as at the start or behind an opening bracket, only the factor is written. :O91
// passes through unchanged.
TEST(Passes, SiPrefixTexts) {
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {":D5:O95", ":D5:O3:D1.000000e+03"},
        {":O96", ":D100"},
        {":D2:O97", ":D2:O3:D10"},
        {":O98:O1:O99", ":D0.100000:O1:D0.010000"},
        {":D1:O101", ":D1:O3:D1.000000e-06"},
        {":O36:O105:O37", ":O36:D1.000000e-18:O37"},
        {":D3:O91", ":D3:O91"},
    };
    for (const auto& c : cases) {
        std::u16string t = u16(c.in);
        apply_si_prefixes(t);
        EXPECT_EQ(utf8(t), c.out) << c.in;
    }
}

// The operand is the whole bracket or brace group that follows, found by matching nested pairs.
// The mark changes from :O45 to :M45 when it is placed, so a mark already handled can't be taken
// for a new one. In the third row the inner mark lands behind the inner bracket and the outer one
// behind the last.
TEST(Passes, DeterminantMovesBehindItsOperandOnce) {
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {":O45:O36:D1:O37", ":O36:D1:O37:M45"},
        {":O45:O38:D1:O39:O1:D2", ":O38:D1:O39:M45:O1:D2"},
        {":O45:O36:O45:O36:D1:O37:O1:D2:O37", ":O36:O36:D1:O37:M45:O1:D2:O37:M45"},
        {":O45:O36:O36:D1:O37:O37:O1:O45:O38:D2:O39", ":O36:O36:D1:O37:O37:M45:O1:O38:D2:O39:M45"},
        {":D1:O45", ":D1:M45"},  // no operand: marked in place, never moved
    };
    for (const auto& c : cases) {
        std::u16string t = u16(c.in);
        move_determinant(t);
        EXPECT_EQ(utf8(t), c.out) << c.in;
    }
}

TEST(Passes, NeighbouringNumbersMultiply) {
    std::u16string t = u":D2:D3:DG16:O1:D4";
    EXPECT_EQ(insert_implicit_products(t), 1);
    EXPECT_EQ(utf8(t), ":D2:O3:D3:O3:DG16:O1:D4");
}

TEST(Passes, ConstantsBecomeTheirValueTexts) {
    PassFixture f;
    f.constant(u":D3");
    f.constant(u":C0");  // a value that refers to a constant is not rescanned
    std::u16string t = u":C0:O1:C1:O1:C9";
    // C0 is replaced by its text, C1 by a text that itself names C0 and stays so, and C9, which
    // has no item, by zero.
    EXPECT_EQ(substitute_constants(f.ctx, t), 1);
    EXPECT_EQ(utf8(t), ":D3:O1:C0:O1:D0");
}

TEST(Passes, OnlyRealMemoriesBecomeNumbers) {
    PassFixture f;
    f.core.memories[2].set_type(ValueType::Real);
    f.core.memories[2].data[0] = 1.25;
    f.core.memories[3].set_type(ValueType::ComplexPolar);
    std::u16string t = u":A2:O3:A3";
    EXPECT_EQ(substitute_memories(f.ctx, t), 1);
    EXPECT_EQ(utf8(t), ":D1.25:O3:A3");
}

// The expansion is bracketed as a whole, and so is an argument of more than one token: F0 of 1+2
// and 3 must give (1+2)*3, not 1+2*3. A single number goes in bare.
TEST(Passes, UserFunctionExpansion) {
    PassFixture f;
    f.function(u":E0:O3:E1");                 // F0(a, b) = a * b
    f.function(u":O38:E0:O41:E0:O39");        // F1(a) = {a, a}, a literal keeps no bracket
    f.function(u":D7");                       // F2 = 7
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {":F0:O36:D2:O41:D3:O37", ":O36:D2:O3:D3:O37"},
        {":F0:O36:D1:O1:D2:O41:D3:O37:O1:D1", ":O36:O36:D1:O1:D2:O37:O3:D3:O37:O1:D1"},
        {":F1:O36:D5:O37", ":O38:D5:O41:D5:O39"},
        {":F2:O3:D2", ":O36:D7:O37:O3:D2"},
        // separators inside an argument's own brackets belong to it
        {":F0:O36:F0:O36:D1:O41:D2:O37:O41:D3:O37", ":O36:O36:F0:O36:D1:O41:D2:O37:O37:O3:D3:O37"},
        {":F0:O36:D4", ":O36:D4:O3:E1:O37"},  // unclosed call, missing argument
    };
    for (const auto& c : cases) {
        std::u16string t = u16(c.in);
        bool found = false;
        // One call expands just the outer function. In the nested row the inner F0 is still in the
        // text afterwards, now inside the bracketed argument.
        EXPECT_EQ(expand_user_functions(f.ctx, t, found), 1) << c.in;
        EXPECT_TRUE(found);
        EXPECT_EQ(utf8(t), c.out) << c.in;
    }
}

TEST(Passes, OverlongArgumentAndWorkingTextAreError21) {
    PassFixture f;
    f.function(u":E0");
    std::u16string arg;
    while (arg.size() <= 100) arg += u":D1:O1";
    // The loop stops at 17 pieces of 6 characters, so with the closing :D1 the argument is 105
    // characters long.
    std::u16string t = u":F0:O36" + arg + u":D1:O37";
    bool found = false;
    EXPECT_EQ(expand_user_functions(f.ctx, t, found), 21);
    EXPECT_EQ(f.core.error_code, 21);

    // Forty references to a long constant would outgrow the working text.
    PassFixture g;
    // This value text has 33 characters. The input below is only 243 long, but 40 copies of the
    // value with their plus signs and the last number come to 1443.
    g.constant(u":D1234567890.12345678901234567890");
    std::u16string many;
    for (int i = 0; i < 40; ++i) many += u":C0:O1";
    many += u":D1";
    EXPECT_EQ(calculate(g.ctx, many), 21);
}

TEST(Passes, FractionTemplates) {
    PassFixture f;
    struct {
        const char* code;
        int result;
        double value;
    } cases[] = {
        {":O90:O36:D2:O41:D1:O4:D4:O37", 1, 2.25},
        {":O90:O36:D1:O41:D1:O4:D0:O37", 0, 0},     // denominator 0
        {":O90:O36:D1:O4:D1:O41:D2:O37", 0, 0},     // operators out of order
        {":O90:D1:O36:D1:O41:D1:O4:D2:O37", 0, 0},  // a number before "("
        {":O90:O36:D1:O41:D1:O4:D2", 0, 0},         // unfinished
    };
    for (const auto& c : cases) {
        std::u16string t = u16(c.code);
        int end = -1;
        // The rows share one fixture, so an error left by one row must not reach the next.
        f.core.clear_error();
        EXPECT_EQ(compute_fraction(f.ctx, t, 0, false, end), c.result) << c.code;
        if (c.result == 1) {
            EXPECT_EQ(utf8(t), ":D2.25");
        }
    }
    // The checking form reports the end and leaves the text alone.
    std::u16string t = u":O90:O36:D2:O41:D1:O4:D4:O37:O1:D1";
    int end = -1;
    EXPECT_EQ(compute_fraction(f.ctx, t, 0, true, end), 1);
    // The end is the index just behind the closing bracket, here 28, where the rest of the
    // expression starts.
    EXPECT_EQ(end, static_cast<int>(t.find(u":O1:")));
    EXPECT_EQ(utf8(t), ":O90:O36:D2:O41:D1:O4:D4:O37:O1:D1");
}

TEST(Passes, MalformedFractionSetsTheHintAndTwoInARowAreError32) {
    PassFixture f;
    // A malformed fraction doesn't stop the calculation: the result is still 1 and no error code
    // is set, only the hint text shows it.
    EXPECT_EQ(calculate(f.ctx, u":D1:O1:O90:O36:D1:O41:D1:O4:D0:O37"), 1);
    EXPECT_EQ(utf8(f.core.hint_text), "Error");
    EXPECT_EQ(f.core.error_code, 0);

    PassFixture g;
    std::u16string two = u":O90:O36:D1:O41:D1:O4:D2:O37:O90:O36:D1:O41:D1:O4:D2:O37";
    int end = 0;
    // The result is 0, as for a merely malformed fraction. Only the error code tells the two cases
    // apart.
    EXPECT_EQ(compute_fraction(g.ctx, two, 0, false, end), 0);
    EXPECT_EQ(g.core.error_code, 32);
}

// An unfinished construct gives 0 and no error, while a wrongly built one gives 32 both as result
// and as error code. The text must stay as it was in every row.
TEST(Passes, CalculusCheckingForm) {
    PassFixture f;
    struct {
        const char* code;
        int result;
        int error;
    } cases[] = {
        {":O144:n:O36:D1:O41:D4:O41:n:O37:O1:D1", 1, 0},
        {":O147:x:O36:D1:O41:x:O37", 1, 0},
        {":O144:n:O36:D1:O41:D4:O41:n", 0, 0},         // unfinished
        {":O144:n", 0, 0},
        {":O144:D2:O36:D1:O41:D4:O41:D2:O37", 32, 32},  // no variable
        {":O144:n:D1:O41:D4:O41:n:O37", 32, 32},        // no bracket
        {":O144:n:O36:O41:D4:O41:n:O37", 32, 32},       // empty lower bound
        {":O144:n:O36:D1:O41:O41:n:O37", 32, 32},       // empty upper bound
    };
    for (const auto& c : cases) {
        std::u16string t = u16(c.code);
        int end = -1;
        f.core.clear_error();
        EXPECT_EQ(compute_calculus(f.ctx, t, 0, true, end), c.result) << c.code;
        EXPECT_EQ(f.core.error_code, c.error) << c.code;
        EXPECT_EQ(utf8(t), c.code);
        if (c.result == 1) {
            // The 4 is the length of :O37, so the end lies just behind the closing bracket, at 31
            // in the first row.
            EXPECT_EQ(end, static_cast<int>(t.find(u":O37") + 4)) << c.code;
        }
    }
}

TEST(Passes, CalculusReplacesTheConstruct) {
    PassFixture f;
    std::u16string sum = u":D1:O1:O144:n:O36:D1:O41:D3:O41:n:O37:O3:D2";
    int end = 0;
    // The start index points at the construct itself, here 6. The sum 1+2+3 replaces it as a bare
    // 6, and the text on both sides stays. The integral of x from 0 to 2 comes back in brackets
    // instead.
    EXPECT_EQ(compute_calculus(f.ctx, sum, static_cast<int>(sum.find(u":O144")), false, end), 1);
    EXPECT_EQ(utf8(sum), ":D1:O1:D6:O3:D2");
    std::u16string integral = u":O146:x:O36:D0:O41:D2:O41:x:O37";
    EXPECT_EQ(compute_calculus(f.ctx, integral, 0, false, end), 1);
    EXPECT_EQ(utf8(integral), ":O36:D2:O37");
}

TEST(Passes, InnerErrorsAreNotLostInTheReset) {
    // 1/n at n = 0 fails inside the sum; the sum must fail, not add garbage.
    PassFixture f;
    // The very first term, n = 0, divides by zero, so the error has to outlive the terms that
    // would follow.
    EXPECT_EQ(calculate(f.ctx, u":O144:n:O36:D0:O41:D2:O41:D1:O4:n:O37"), 15);
    EXPECT_EQ(f.core.error_code, 15);
    // And in a literal element.
    PassFixture g;
    g.core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Mtx);
    EXPECT_EQ(calculate(g.ctx, u":O38:D1:O4:D0:O41:D2:O39"), 15);
}

TEST(Passes, WalkerPendingFunctions) {
    PassFixture f;
    EXPECT_EQ(calculate(f.ctx, u":O24:O36:D30"), 11);  // bracket still open at the end
    EXPECT_EQ(f.core.error_code, 11);

    PassFixture g;
    // The square applies to the sine, not to the angle: sin(30) is 0.5 and its square 0.25,
    // whereas squaring 30 first would give sin(900), which is 0.
    EXPECT_EQ(calculate(g.ctx, u":O24:O13:O36:D30:O37"), 1);  // sine then the square key
    EXPECT_DOUBLE_EQ(g.value(), 0.25);

    PassFixture h;
    EXPECT_EQ(calculate(h.ctx, u":O24:O36:O25:O36:D60:O37:O3:D60:O37"), 1);  // sin(cos(60) * 60)
    EXPECT_DOUBLE_EQ(h.value(), 0.5);

    PassFixture k;  // damaged memory references are refused, not recalled
    EXPECT_EQ(calculate(k.ctx, u":A99:O1:D1"), 29);
    EXPECT_EQ(calculate(k.ctx, u":D1:O116:D3"), 29);
}

TEST(Passes, EvaluateAtReplacesThePlotVariable) {
    PassFixture f;
    double y = 0;
    // A bare :E is the plot variable, unlike the numbered :E0 of a function body. With 3 put in, 3
    // squared plus 1 gives 10 in y, while the return value carries only success or the error code.
    EXPECT_EQ(evaluate_at(f.ctx, u":E:O13:O1:D1", 3.0, y), 1);
    EXPECT_EQ(y, 10.0);
    EXPECT_EQ(evaluate_at(f.ctx, u":D1:O4:E", 0.0, y), 15);
}

TEST(Passes, EvaluateBracketedSubstitutesBoundVariables) {
    PassFixture f;
    const char16_t letters[] = {u'x', u'n'};
    const std::u16string values[] = {u"2", u"5"};
    double v = 0;
    // Letters and values are matched by index, and the count says how many pairs are in force: x
    // is 2 and n is 5, so the product is 10.
    EXPECT_EQ(evaluate_bracketed(f.ctx, u":x:O3:n:O1:y", letters, values, 2, v), 1);
    EXPECT_EQ(v, 10.0);  // y is not bound and is skipped by the walker
    // With a count of 0 the same arrays bind nothing, so x is skipped too and only the 1 is left.
    EXPECT_EQ(evaluate_bracketed(f.ctx, u":x:O1:D1", letters, values, 0, v), 1);
    EXPECT_EQ(v, 1.0);
}

}  // namespace
}  // namespace zx::test
