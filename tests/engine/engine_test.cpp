/*
 * Feeds calculator keys to the engine and checks what it leaves in its display, its error code and
 * its level stack. EngineRun pairs a fresh CoreState with an Engine, and its key() turns one Key
 * into the calls the engine expects: operator first, entry state next, text last. The engine
 * answers 1 to go on and another number to stop, while arithmetic errors show only in
 * core.error_code. Most tests run tables of key sequences this way; others set memories, settings
 * or counters by hand first. The last one needs no engine and checks the precedence class of
 * operator codes.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/code_text.h"

namespace zx {
namespace {

// One key of an immediate calculator: the number typed before the operator
// (empty for none) and the operator that ends it.
struct Key {
    // This must not be null: key() takes it as a string view, which reads up to the terminating
    // zero.
    const char16_t* text;
    int op;
};

// Owns the state and the engine of one calculation, so two runs share nothing. Tests reach into
// both members directly to prepare memories or to inspect levels.
class EngineRun {
public:
    // The settings are written before reset_engine, so the reset already runs under the chosen
    // modes. Run mode 1 is the step run.
    explicit EngineRun(DataMode mode = DataMode::Dec, int run_mode = 0) {
        core.settings[kSetDataMode] = static_cast<int32_t>(mode);
        core.settings[kSetRunMode] = run_mode;
        reset_engine(core, engine);
    }
    // Feeds the keys in turn; returns the first result other than 1.
    int keys(const std::vector<Key>& ks) {
        // Keys after a failing one are not fed, so the level and the error code stay as the
        // failing key left them.
        for (const Key& k : ks) {
            int r = key(k.text, k.op);
            if (r != 1) return r;
        }
        return 1;
    }
    // The operator and the entry state have to be in place before enter_text, which receives only
    // the text. State 1 goes with an empty text and state 2 with a typed number.
    int key(std::u16string_view text, int op) {
        set_operator(engine, op);
        set_entry_state(engine, text.empty() ? 1 : 2);
        return enter_text(core, engine, text);
    }
    // For a real result the first element is the whole number; complex, vector and matrix tests
    // read the display themselves.
    double shown() const { return engine.display.data[0]; }

    CoreState core;
    Engine engine;
};

// The unary plus gives the int code of an Op, the form that Key and set_operator take.
constexpr int kPlus = +Op::Plus, kMinus = +Op::Minus, kTimes = +Op::Times, kDivide = +Op::Divide,
              kEq = +Op::Equals, kPow = +Op::Power, kSign = +Op::SignChange, kOpen = +Op::Open,
              kClose = +Op::Close, kSin = +Op::Sin, kSquare = +Op::Square, kRecall = +Op::MemoryRecall;

// A key sequence that must run without an error, and the real number it must show at the end.
struct ResultCase {
    const char* name;
    std::vector<Key> keys;
    double result;
};

TEST(EngineFeeding, PrecedenceAndBrackets) {
    // The expected values tell the possible groupings apart. Powers group from the left, so 2^3^2
    // is (2^3)^2 = 64 and not 2^9 = 512. The sign key acts on the exponent just typed: 2^(-3) =
    // 0.125. The nested case is 2*((1+2)^2) = 18, and 1+2(3) multiplies before it adds, giving 7.
    // For the bit operation, 12 is 1100 and 10 is 1010, which leaves 1000 = 8.
    const ResultCase cases[] = {
        {"add then multiply", {{u"2", kPlus}, {u"3", kTimes}, {u"4", kEq}}, 14.0},
        {"multiply then add", {{u"2", kTimes}, {u"3", kPlus}, {u"4", kEq}}, 10.0},
        {"powers left to right", {{u"2", kPow}, {u"3", kPow}, {u"2", kEq}}, 64.0},
        {"sign of the exponent", {{u"2", kPow}, {u"3", kSign}, {u"", kEq}}, 0.125},
        {"subtract chain", {{u"10", kMinus}, {u"4", kMinus}, {u"3", kEq}}, 3.0},
        {"sum times power", {{u"1", kPlus}, {u"2", kTimes}, {u"3", kPow}, {u"2", kEq}}, 19.0},
        {"divide then add", {{u"8", kDivide}, {u"4", kDivide}, {u"2", kPlus}, {u"1", kEq}}, 2.0},
        {"brackets", {{u"", kOpen}, {u"2", kPlus}, {u"3", kClose}, {u"", kTimes}, {u"4", kEq}}, 20.0},
        {"nested brackets",
         {{u"2", kTimes}, {u"", kOpen}, {u"", kOpen}, {u"1", kPlus}, {u"2", kClose}, {u"", kPow}, {u"2", kClose},
          {u"", kEq}},
         18.0},
        {"implicit product before a bracket", {{u"1", kPlus}, {u"2", kOpen}, {u"3", kClose}, {u"", kEq}}, 7.0},
        {"function result before a bracket", {{u"3", kSquare}, {u"", kOpen}, {u"2", kClose}, {u"", kEq}}, 18.0},
        {"bracket as the right operand of and", {{u"12", +Op::And}, {u"", kOpen}, {u"10", kClose}, {u"", kEq}}, 8.0},
        {"bracket as the right operand of mod", {{u"12", +Op::Mod}, {u"", kOpen}, {u"10", kClose}, {u"", kEq}}, 2.0},
        {"bracket after bracket", {{u"", kOpen}, {u"2", kClose}, {u"", kOpen}, {u"5", kClose}, {u"", kEq}}, 10.0},
        {"function on a result", {{u"30", kSin}, {u"", kSquare}, {u"", kEq}}, 0.25},
        {"function of a bracket", {{u"", kOpen}, {u"4", kPlus}, {u"5", kClose}, {u"", kSquare}, {u"", kEq}}, 81.0},
        {"function pushed on a sum", {{u"1", kPlus}, {u"3", kSquare}, {u"", kEq}}, 10.0},
        {"function on a product operand", {{u"2", kTimes}, {u"3", kSquare}, {u"", kEq}}, 18.0},
    };
    for (const ResultCase& c : cases) {
        EngineRun run;
        EXPECT_EQ(run.keys(c.keys), 1) << c.name;
        // The tolerance is needed for the sine case, since sin 30 degrees need not come out as
        // exactly 0.5 in floating point.
        EXPECT_NEAR(run.shown(), c.result, 1e-12) << c.name;
        EXPECT_EQ(run.core.error_code, 0) << c.name;
        // Level 0 shows that each bracket opened by the case has given its level back.
        EXPECT_EQ(run.engine.level, 0) << c.name;
    }
}

// In the step run the display follows every key, so the intermediate values are checked and not
// just the last one.
TEST(EngineFeeding, StepRunShowsEveryEntry) {
    EngineRun run(DataMode::Dec, 1);
    const std::vector<Key> keys = {{u"2", kPlus}, {u"3", kTimes}, {u"4", kEq}};
    // The second key shows the 3 just typed, because the waiting 2+ cannot be worked out before
    // the tighter binding product. The equals key then gives 2+3*4 = 14.
    const double shown[] = {2.0, 3.0, 14.0};
    for (size_t i = 0; i < keys.size(); ++i) {
        // A failed key ends the test here, since the later displays would mean nothing without it.
        ASSERT_EQ(run.key(keys[i].text, keys[i].op), 1);
        EXPECT_EQ(run.shown(), shown[i]);
    }
    // The equals key also writes the formatted text line and keeps the value as the last result.
    EXPECT_EQ(run.engine.text_line, u"14");
    EXPECT_EQ(run.engine.last_result.data[0], 14.0);

    EngineRun product(DataMode::Dec, 1);
    ASSERT_EQ(product.keys({{u"2", kTimes}, {u"3", kPlus}}), 1);
    EXPECT_EQ(product.shown(), 6.0);  // reduced as soon as + arrives
}

// The error field is what keys() must return, so 1 stands for a run that passes. The core then
// holds 0 instead of 1.
struct ErrorCase {
    const char* name;
    int run_mode;
    std::vector<Key> keys;
    int error;
};

TEST(EngineFeeding, EngineErrorsStopTheEntry) {
    // Levels run from 0 to 9. Nine opening brackets reach the last one, and the tenth finds no
    // room and gives error 19.
    std::vector<Key> ten_open(10, Key{u"", kOpen});
    std::vector<Key> nine_open(9, Key{u"", kOpen});
    // A number directly before an opening bracket is an implicit product after a plus in the
    // normal run, as 1+2(3) above shows. After a times, or in the step run, the same entry is
    // error 13.
    const ErrorCase cases[] = {
        {"number before ( in the step run", 1, {{u"1", kPlus}, {u"2", kOpen}}, 13},
        {"number before ( after *", 0, {{u"3", kTimes}, {u"2", kOpen}}, 13},
        {"number before ( after * in the step run", 1, {{u"3", kTimes}, {u"2", kOpen}}, 13},
        {"number after a function result", 0, {{u"30", kSin}, {u"5", kPlus}}, 14},
        {"closing below level 0", 0, {{u"2", kClose}}, 18},
        {"brace closed below level 0", 0, {{u"2", kPlus}, {u"", +Op::BraceClose}}, 18},
        {"tenth bracket level", 0, ten_open, 19},
        {"nine levels are fine", 0, nine_open, 1},
    };
    for (const ErrorCase& c : cases) {
        EngineRun run(DataMode::Dec, c.run_mode);
        EXPECT_EQ(run.keys(c.keys), c.error) << c.name;
        // Translates the success value 1 into the 0 that an error-free core holds; real error
        // codes are the same in both places.
        EXPECT_EQ(run.core.error_code, c.error == 1 ? 0 : c.error) << c.name;
    }
    EngineRun deep;
    deep.keys(ten_open);
    // The refused tenth bracket must not move the level, which would otherwise point past the last
    // one.
    EXPECT_EQ(deep.engine.level, 9);
}

// Each operator in 1+2*3^ binds tighter than the one before it, so nothing can be reduced and
// three slots stay occupied. A recalled value would need a fourth.
TEST(EngineFeeding, FourthSlotOnALevelIsError17AndChangesNothing) {
    EngineRun run;
    ASSERT_EQ(run.keys({{u"1", kPlus}, {u"2", kTimes}, {u"3", kPow}}), 1);
    ASSERT_EQ(run.engine.levels[0].count, 3);
    // The recall is called directly, so its own return value is seen and no key handling runs
    // before it.
    EXPECT_EQ(recall_memory(run.core, run.engine, 10), 17);
    EXPECT_EQ(run.core.error_code, 17);
    // The count is still 3, so the refused push left no half-made slot behind.
    EXPECT_EQ(run.engine.levels[0].count, 3);
}

// Dividing by zero does not stop the entry the way a bracket error does: each key still returns 1,
// and code 15 is still there after the later plus and equals.
TEST(EngineFeeding, ArithmeticErrorsCarryOnToTheEnd) {
    EngineRun run;
    EXPECT_EQ(run.keys({{u"1", kDivide}, {u"0", kPlus}, {u"2", kEq}}), 1);
    EXPECT_EQ(run.core.error_code, 15);
}

// Every slot and input slot of every level is the zero value again.
void expect_all_levels_empty(const Engine& e, const char* when) {
    // Comparing bytes is stricter than comparing numbers: a leftover -0.0 equals 0.0 as a double
    // but has its sign bit set and would fail here. All slots are compared, whatever the count
    // says, because a stale value can sit above it.
    const Value zero = zero_value();
    for (size_t i = 0; i < e.levels.size(); ++i) {
        const EngineLevel& l = e.levels[i];
        EXPECT_EQ(l.count, 0) << when << ", level " << i;
        EXPECT_FALSE(l.literal) << when << ", level " << i;
        for (const Value& slot : l.slots)
            EXPECT_EQ(std::memcmp(&slot, &zero, sizeof zero), 0) << when << ", level " << i;
    }
}

TEST(EngineFeeding, ResetEmptiesEverything) {
    EngineRun run;
    // Three levels deep with partial results on each, a literal begun on
    // the last and an error pending.
    run.keys({{u"1", kPlus}, {u"", kOpen}, {u"2", kTimes}, {u"", kOpen}, {u"", kOpen}, {u"5", kDivide},
              {u"0", kPlus}, {u"", +Op::BraceOpen}, {u"4", +Op::Comma}});
    // Guards the setup: if the keys stopped early, the reset would have little to empty and the
    // checks below would prove nothing.
    ASSERT_GE(run.engine.level, 3);
    // The bracket count and its hint are set by hand, so they are surely not empty before the
    // reset.
    run.engine.round_brackets = 2;
    run.engine.bracket_hint = u"((";
    reset_engine(run.core, run.engine);
    expect_all_levels_empty(run.engine, "after a deep calculation");
    EXPECT_EQ(run.engine.level, 0);
    // State 1 is the one key() uses for an empty text, so a reset engine starts with no number
    // entered.
    EXPECT_EQ(run.engine.entry_state, 1);
    EXPECT_EQ(run.engine.current_op, 0);
    EXPECT_EQ(run.engine.previous_op, 0);
    EXPECT_EQ(run.engine.brace_depth, 0);
    EXPECT_EQ(run.engine.round_brackets, 0);
    EXPECT_TRUE(run.engine.bracket_hint.empty());
    EXPECT_EQ(run.core.error_code, 0);

    // The calculator's own reset lowers the level before it resets the
    // engine: the levels left above it are emptied all the same, also on a
    // second round after a first reset.
    for (int round = 0; round < 2; ++round) {
        // Four brackets lead to level 4. There 7*8 is followed by a plus, which leaves a partial
        // result on the deepest level.
        run.keys({{u"", kOpen}, {u"", kOpen}, {u"", kOpen}, {u"", kOpen}, {u"7", kTimes}, {u"8", kPlus}});
        ASSERT_EQ(run.engine.level, 4);
        // Only the number is lowered; the slots of levels 1 to 4 keep their contents until the
        // reset has to find them.
        run.engine.level = 0;
        reset_engine(run.core, run.engine);
        expect_all_levels_empty(run.engine, "after the level was lowered from outside");
    }
}

// The reset empties only the slots a level uses, trusting that every step
// that gives up a slot clears it: after runs that end anywhere (an engine
// error in the middle of an entry, a recalled memory, complex and vector
// values, a literal) every level is all zero bytes again.
TEST(EngineFeeding, ResetEmptiesEveryLevelWhereverTheRunStopped) {
    struct Run {
        DataMode mode;
        std::vector<Key> keys;
    };
    // The runs differ in where they stop and in what kind of value lies in the slots at that
    // point. The last one leaves a literal open.
    const Run runs[] = {
        {DataMode::Dec, {{u"2", kPlus}, {u"3", kClose}}},                               // error 18 after a push
        {DataMode::Dec, {{u"1", kPlus}, {u"2", kTimes}, {u"3", kPow}, {u"4", kOpen}}},  // error 13
        {DataMode::Dec, {{u"1", kPlus}, {u"", kOpen}, {u"2", kPlus}, {u"3", kTimes}, {u"", kRecall}, {u"4", kClose}}},
        {DataMode::Cpl, {{u"", kOpen}, {u"1", kPlus}, {u"j", kTimes}, {u"2", kClose}, {u"3", kTimes}}},
        {DataMode::Vct, {{u"i", kPlus}, {u"", kOpen}, {u"2j", kTimes}, {u"3", kClose}}},
        {DataMode::Mtx, {{u"", +Op::BraceOpen}, {u"1", +Op::Comma}, {u"2", +Op::RowSeparator}, {u"3", kTimes}}},
    };
    for (const Run& r : runs) {
        EngineRun run(r.mode);
        // Every element of the memory is made nonzero, so a recalled copy that is cleared only in
        // part shows up in the byte comparison.
        run.core.memories[3].set_type(ValueType::Matrix);
        for (int i = 0; i < kValueElements; ++i) run.core.memories[3].data[i] = i + 1.0;
        // The result is ignored because some of the runs are meant to stop with an error.
        run.keys(r.keys);
        // The recall and the operator after it are fed even when the run has failed, so the reset
        // also meets an engine that was used on after an error.
        run.key(u"3", kRecall);
        run.key(u"", kTimes);
        reset_engine(run.core, run.engine);
        expect_all_levels_empty(run.engine, "after a run that stopped on the way");
    }
}

TEST(EngineLiterals, BracesBuildAMatrix) {
    EngineRun run(DataMode::Mtx);
    // A comma ends an element and the row separator ends an element and its row, so these keys
    // spell {1,2|3,4}. The closing brace brings the 4, and equals then comes with no number.
    ASSERT_EQ(run.keys({{u"", +Op::BraceOpen},
                        {u"1", +Op::Comma},
                        {u"2", +Op::RowSeparator},
                        {u"3", +Op::Comma},
                        {u"4", +Op::BraceClose},
                        {u"", kEq}}),
              1);
    const Value& m = run.engine.display;
    EXPECT_EQ(m.value_type(), ValueType::Matrix);
    EXPECT_EQ(m.cols, 2);
    EXPECT_EQ(m.rows, 2);
    // The index matches the number of elements entered, 2 rows of 2. The data lies row by row
    // without gaps, so the second row starts at data[2].
    EXPECT_EQ(m.index, 4);
    EXPECT_EQ(m.data[0], 1.0);
    EXPECT_EQ(m.data[1], 2.0);
    EXPECT_EQ(m.data[2], 3.0);
    EXPECT_EQ(m.data[3], 4.0);
    // An opening brace takes a level just as a bracket does, and closing it must give the level
    // back.
    EXPECT_EQ(run.engine.level, 0);
    EXPECT_EQ(run.engine.brace_depth, 0);
}

// A value has room for elements 0 to 24, and the 30 entries try to go past that.
TEST(EngineLiterals, ALiteralNeverWritesPastTwentyFiveElements) {
    EngineRun run(DataMode::Mtx);
    ASSERT_EQ(run.key(u"", +Op::BraceOpen), 1);
    // The returned values are not checked; what counts is that error 16 is set and the slot stays
    // intact.
    for (int i = 0; i < 30; ++i) run.key(u"7", +Op::Comma);
    EXPECT_EQ(run.core.error_code, 16);
    // The brace moved the engine to level 1, so the unfinished literal lies in the first slot
    // there.
    const Value& top = run.engine.levels[1].slots[0];
    EXPECT_EQ(top.data[24], 7.0);
    // The slot is still marked as an open literal after the surplus entries.
    EXPECT_EQ(top.pending_op, +Op::BraceOpen);
}

TEST(EngineLiterals, AFinishedMatrixCombinesWithARealOnEitherSide) {
    const Key open{u"", +Op::BraceOpen};
    // {1,2|3,4} as the keys enter it, followed by the rest of the case.
    auto literal_then = [&](std::vector<Key> rest) {
        // Builds a new list on each call, so the cases can extend the same matrix without
        // affecting one another.
        std::vector<Key> ks = {open, {u"1", +Op::Comma}, {u"2", +Op::RowSeparator}, {u"3", +Op::Comma}};
        ks.push_back({u"4", +Op::BraceClose});
        ks.insert(ks.end(), rest.begin(), rest.end());
        return ks;
    };
    struct Case {
        const char* name;
        std::vector<Key> keys;
        // The code expected in the core, with 0 for none. The keys themselves return 1 in every
        // case, also where the arithmetic fails.
        int error;
        std::vector<double> elements;
    };
    // Scaling acts on each element, and the result can be used further: {1,2|3,4}*2 is {2,4|6,8},
    // and adding a matrix of ones gives {3,5|7,9}. In the two error cases the display keeps the
    // left matrix unchanged.
    const Case cases[] = {
        {"matrix times real", literal_then({{u"", kTimes}, {u"2", kEq}}), 0, {2, 4, 6, 8}},
        {"real times matrix",
         {{u"2", kTimes}, open, {u"1", +Op::Comma}, {u"2", +Op::RowSeparator}, {u"3", +Op::Comma},
          {u"4", +Op::BraceClose}, {u"", kEq}},
         0,
         {2, 4, 6, 8}},
        {"matrix divided by real", literal_then({{u"", kDivide}, {u"4", kEq}}), 0, {0.25, 0.5, 0.75, 1}},
        {"scaled matrix plus matrix",
         literal_then({{u"", kTimes}, {u"2", kPlus}, open, {u"1", +Op::Comma}, {u"1", +Op::RowSeparator},
                       {u"1", +Op::Comma}, {u"1", +Op::BraceClose}, {u"", kEq}}),
         0,
         {3, 5, 7, 9}},
        {"matrix divided by zero", literal_then({{u"", kDivide}, {u"0", kEq}}), 15, {1, 2, 3, 4}},
        {"matrix plus real has no shape", literal_then({{u"", kPlus}, {u"1", kEq}}), 16, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        EngineRun run(DataMode::Mtx);
        EXPECT_EQ(run.keys(c.keys), 1) << c.name;
        EXPECT_EQ(run.core.error_code, c.error) << c.name;
        const Value& m = run.engine.display;
        EXPECT_EQ(m.rows, 2) << c.name;
        EXPECT_EQ(m.cols, 2) << c.name;
        // Exact comparison is possible because the quotients by 4 are quarters, which a double
        // holds without rounding.
        for (size_t k = 0; k < c.elements.size(); ++k) EXPECT_EQ(m.data[k], c.elements[k]) << c.name << " " << k;
    }
}

TEST(EngineLiterals, TheFinalEqualsOfAReplayedTextKeepsItsNumberInMatrixMode) {
    // The token walker feeds the last waiting number with "=" and entry
    // state 1; {1,2|3,4}*2 must still see the 2.
    EngineRun run(DataMode::Mtx);
    ASSERT_EQ(run.keys({{u"", +Op::BraceOpen},
                        {u"1", +Op::Comma},
                        {u"2", +Op::RowSeparator},
                        {u"3", +Op::Comma},
                        {u"4", +Op::BraceClose},
                        {u"", kTimes}}),
              1);
    // The three calls are made by hand because key() would choose state 2 for the text "2", and
    // this case needs a number that arrives with state 1.
    set_operator(run.engine, kEq);
    set_entry_state(run.engine, 1);
    ASSERT_EQ(enter_text(run.core, run.engine, u"2"), 1);
    const Value& m = run.engine.display;
    EXPECT_EQ(m.data[0], 2.0);
    // The last element is 4*2 = 8. Had the 2 been dropped, the matrix could not have doubled.
    EXPECT_EQ(m.data[3], 8.0);
    EXPECT_EQ(m.index, 4);
}

TEST(EngineLiterals, ARealInsideTheLiteralActsOnTheElementBeingEntered) {
    // {1|(2)*3} in the step run: the product belongs to the second element.
    EngineRun run(DataMode::Mtx, 1);
    ASSERT_EQ(run.keys({{u"", +Op::BraceOpen},
                        {u"1", +Op::RowSeparator},
                        {u"", kOpen},
                        {u"2", kClose},
                        {u"", kTimes},
                        {u"3", +Op::BraceClose},
                        {u"", kEq}}),
              1);
    EXPECT_EQ(run.core.error_code, 0);
    // The first element tells the two readings apart: multiplying the whole literal {1|2} by 3
    // would give 3 here, while the product inside the second element leaves 1.
    EXPECT_EQ(run.engine.display.data[0], 1.0);
    EXPECT_EQ(run.engine.display.data[1], 6.0);
}

// The result is in polar form, with the modulus in data[0] and the angle in degrees in data[1].
// The unit may stand before or after its number, and alone it counts as 1 at 90 degrees. A plain 4
// becomes a complex value with angle 0.
TEST(EngineLetters, ImaginaryUnitInComplexMode) {
    struct Case {
        const char16_t* text;
        double modulus;
        double angle;
    };
    const Case cases[] = {{u"3i", 3.0, 90.0}, {u"i", 1.0, 90.0}, {u"i2", 2.0, 90.0}, {u"4", 4.0, 0.0}};
    for (const Case& c : cases) {
        EngineRun run(DataMode::Cpl);
        ASSERT_EQ(run.key(c.text, kEq), 1);
        EXPECT_NEAR(run.engine.display.data[0], c.modulus, 1e-12);
        EXPECT_NEAR(run.engine.display.data[1], c.angle, 1e-12);
        EXPECT_EQ(run.engine.display.value_type(), ValueType::ComplexPolar);
    }
}

// The letter picks the component: 2j fills the second one and leaves the first at zero.
TEST(EngineLetters, VectorComponents) {
    EngineRun run(DataMode::Vct);
    ASSERT_EQ(run.key(u"2j", kEq), 1);
    EXPECT_EQ(run.engine.display.value_type(), ValueType::Vector);
    EXPECT_EQ(run.engine.display.data[0], 0.0);
    EXPECT_EQ(run.engine.display.data[1], 2.0);
}

// The text before the recall key is the number of the memory, not an operand. The 5 stored there
// enters as 2*(5)+1 = 11, and the plus that follows comes with an empty text because the value is
// already there.
TEST(EngineMemory, RecallStandsAsABracketedValue) {
    EngineRun run;
    run.core.memories[kAnsMemory].data[0] = 5.0;
    run.core.memories[kAnsMemory].set_type(ValueType::Real);
    ASSERT_EQ(run.keys({{u"2", kTimes}, {u"10", kRecall}, {u"", kPlus}, {u"1", kEq}}), 1);
    EXPECT_EQ(run.shown(), 11.0);
    EXPECT_EQ(run.engine.level, 0);
}

TEST(EngineMemory, NumberOutsideTheMemoriesRecallsTheZeroValue) {
    // Texts that reach the engine are not always checked by the walker: any
    // number may come in, and only 0..10 name a memory.
    const char16_t* texts[] = {u"2e28", u"-2e28", u"-1", u"11", u"10.5", u"1e400"};
    for (const char16_t* t : texts) {
        EngineRun run;
        // With 100 in every memory a wrong recall cannot pass unnoticed: 2+0+1 gives 3, while any
        // real memory would give 103.
        for (Value& m : run.core.memories) {
            m.set_type(ValueType::Real);
            m.data[0] = 100.0;
        }
        ASSERT_EQ(run.keys({{u"2", kPlus}, {t, kRecall}, {u"", kPlus}, {u"1", kEq}}), 1);
        EXPECT_EQ(run.shown(), 3.0);
        EXPECT_EQ(run.core.error_code, 0);
        EXPECT_EQ(run.engine.level, 0);
    }
    // The same keys with a valid number do reach the memory, which shows that the zero above comes
    // from the range rule.
    EngineRun in_range;
    in_range.core.memories[4].set_type(ValueType::Real);
    in_range.core.memories[4].data[0] = 100.0;
    ASSERT_EQ(in_range.keys({{u"2", kPlus}, {u"4", kRecall}, {u"", kPlus}, {u"1", kEq}}), 1);
    EXPECT_EQ(in_range.shown(), 103.0);
}

// The angle is stored in degrees while the current unit is grad, so the recall has to convert it
// on the way into the slot: 90/180*200 = 100.
TEST(EngineMemory, RecalledComplexAngleFollowsTheCurrentUnit) {
    EngineRun run(DataMode::Cpl);
    run.core.settings[kSetAngleUnit] = static_cast<int32_t>(AngleUnit::Grad);
    Value& m = run.core.memories[3];
    m.set_type(ValueType::ComplexPolar);
    m.data[0] = 2.0;
    m.data[1] = 90.0;
    m.unit = static_cast<int32_t>(AngleUnit::Deg);
    ASSERT_EQ(recall_memory(run.core, run.engine, 3), 1);
    const Value& top = run.engine.levels[0].slots[0];
    EXPECT_EQ(top.pending_op, kRecall);
    EXPECT_EQ(top.data[1], 90.0 / 180.0 * 200.0);
    EXPECT_EQ(run.core.memories[3].data[1], 90.0);  // the memory itself is untouched
}

// The counters are set by hand to reach each sign. A positive count yields opening characters and
// a negative one closing characters, with the round brackets written first.
TEST(EngineBracketHint, MissingBracketsAndTheStepRunError) {
    EngineRun normal;
    normal.engine.round_brackets = 2;
    normal.engine.braces = -1;
    EXPECT_EQ(update_bracket_hint(normal.core, normal.engine), 1);
    EXPECT_EQ(normal.engine.bracket_hint, u"((}");
    EXPECT_EQ(normal.core.error_code, 0);

    EngineRun step(DataMode::Dec, 1);
    step.engine.round_brackets = -1;
    // In the step run a negative bracket count is error 12, yet the hint is still written. The
    // normal run above returns 1 even with a negative brace count.
    EXPECT_EQ(update_bracket_hint(step.core, step.engine), 12);
    EXPECT_EQ(step.engine.bracket_hint, u")");
    step.engine.round_brackets = 1;
    // Clears the 12 left by the first call, so the second call starts without an error.
    step.core.clear_error();
    EXPECT_EQ(update_bracket_hint(step.core, step.engine), 1);
    EXPECT_EQ(step.engine.bracket_hint, u"(");
}

TEST(EnginePrecedence, ClassesOfTheCodes) {
    // Pairs of operator code and expected class. Many codes share a small class, some such as 36
    // or 148 form a class of their own number, and codes without one, among them 0, 49 and -1,
    // give 1000.
    const std::pair<int, int> cases[] = {
        {1, 0},   {2, 0},    {47, 0},   {3, 1},   {44, 1},  {86, 1},  {141, 1}, {12, 2},  {15, 2},
        {64, 2},  {6, 3},    {11, 3},   {13, 3},  {16, 3},  {19, 3},  {23, 3},  {35, 3},  {42, 3},
        {45, 3},  {48, 3},   {67, 3},   {83, 3},  {139, 3}, {143, 3}, {149, 3}, {144, 4}, {147, 4},
        {5, 5},   {36, 36},  {41, 41},  {116, 116}, {148, 148}, {0, 1000}, {12 + 0, 2}, {49, 1000},
        {87, 1000}, {92, 1000}, {140, 1}, {150, 1000}, {-1, 1000},
    };
    for (auto [code, cls] : cases) EXPECT_EQ(precedence_class(code), cls) << code;
}

}  // namespace
}  // namespace zx
