// The walk from a reset engine publishes the display once at its end and
// replays itself when an entry fails: the state it leaves must be the one an
// entry-by-entry walk leaves, byte for byte, whether the walk succeeds or an
// entry fails half way through.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/pipeline.h"
#include "engine/pipeline_text.h"
#include "numeric/core_state.h"
#include "numeric/operators.h"

namespace zx::test {
namespace {

std::u16string op(Op code) {
    const std::string n = std::to_string(+code);
    return u":O" + std::u16string(n.begin(), n.end());
}

struct Walk {
    CoreState core;
    Engine engine;
    int rc = 0;

    Walk(DataMode mode, const std::u16string& text, bool defer) {
        core.settings[kSetDataMode] = static_cast<int32_t>(mode);
        core.memories[1].data[0] = 7.0;
        core.memories[1].type = static_cast<int32_t>(ValueType::Real);
        core.memories[2].type = static_cast<int32_t>(ValueType::Matrix);
        core.memories[2].rows = core.memories[2].cols = 2;
        for (int i = 0; i < 4; ++i) core.memories[2].data[i] = i + 1.0;
        core.memories[3].type = static_cast<int32_t>(ValueType::ComplexPolar);
        core.memories[3].data[0] = 2.0;
        core.memories[3].data[1] = 30.0;
        // A display left over from an earlier calculation: a walk that fails
        // at its first entry leaves it as it was.
        engine.display.data[0] = 99.0;
        engine.display.data[4] = 5.0;
        PipelineContext ctx{core, engine};
        reset_engine(core, engine);
        std::vector<pipe::PipeToken> toks;
        pipe::split_tokens(text, toks);
        rc = pipe::walk_token_list(ctx, toks, true, defer);
    }
};

void expect_same(const Walk& a, const Walk& b, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(a.rc, b.rc);
    EXPECT_EQ(a.core.error_code, b.core.error_code);
    EXPECT_EQ(a.core.hint_text, b.core.hint_text);
    EXPECT_EQ(std::memcmp(&a.engine.display, &b.engine.display, sizeof(Value)), 0);
    EXPECT_EQ(a.engine.level, b.engine.level);
    EXPECT_EQ(a.engine.levels_used, b.engine.levels_used);
    EXPECT_EQ(a.engine.entry_state, b.engine.entry_state);
    EXPECT_EQ(a.engine.previous_op, b.engine.previous_op);
    EXPECT_EQ(a.engine.current_op, b.engine.current_op);
    EXPECT_EQ(a.engine.brace_depth, b.engine.brace_depth);
    EXPECT_FALSE(a.engine.display_stale);
    for (size_t k = 0; k < a.engine.levels.size(); ++k) {
        const EngineLevel& x = a.engine.levels[k];
        const EngineLevel& y = b.engine.levels[k];
        EXPECT_EQ(x.count, y.count) << "level " << k;
        EXPECT_EQ(x.literal, y.literal) << "level " << k;
        EXPECT_EQ(std::memcmp(x.slots.data(), y.slots.data(), sizeof(Value) * x.slots.size()), 0) << "level " << k;
    }
}

std::string ascii(const std::u16string& s) { return std::string(s.begin(), s.end()); }

constexpr DataMode kModes[] = {DataMode::Dec, DataMode::Cpl, DataMode::Vct, DataMode::Mtx, DataMode::Hex};

TEST(DeferredDisplay, LeavesTheStateOfAnEntryByEntryWalk) {
    // Successful walks, and walks whose entry fails after it has changed the
    // levels: a closing bracket at level 0 after a fold, a full level, too
    // many brackets, a missing bracket after a function, a bad memory.
    const std::u16string cases[] = {
        u":D2" + op(Op::Plus) + u":D3" + op(Op::Times) + u":D4",
        op(Op::Sin) + op(Op::Open) + u":D30" + op(Op::Close) + op(Op::Square),
        u":D2" + op(Op::Times) + u":D3" + op(Op::Plus) + u":D4" + op(Op::Close) + op(Op::Plus) + u":D1",
        u":D2" + op(Op::Plus) + u":D3" + op(Op::Times) + u":D4" + op(Op::Power) + op(Op::Open) + u":D5" +
            op(Op::Close) + op(Op::Close),
        u":D1" + op(Op::Plus) + u":D2" + op(Op::Times) + u":D3" + op(Op::Power) + u":A1",
        u":D1" + op(Op::Plus) + u":D2" + op(Op::Times) + u":D3" + op(Op::Power) + op(Op::Open) + u":A2" +
            op(Op::Close),
        std::u16string(12, u'?'),  // replaced below by twelve open brackets
        op(Op::Sin) + u":D30",
        u":A99",
        u":D1" + op(Op::Divide) + u":D0" + op(Op::Plus) + u":D2",
        op(Op::BraceOpen) + u":D1" + op(Op::Comma) + u":D2" + op(Op::RowSeparator) + u":D3" + op(Op::Comma) +
            u":D4" + op(Op::BraceClose) + op(Op::Times) + u":D2",
        u":D2j" + op(Op::Times) + op(Op::Open) + u":D3" + op(Op::Minus) + u":D4j" + op(Op::Close),
        u":A3" + op(Op::Plus) + u":D1" + op(Op::Close),
        // A function waiting since before a ")" comes due at the next "(":
        // it acts between that "(" and the number after it.
        op(Op::Open) + u":D2" + op(Op::Plus) + op(Op::Sin) + op(Op::Close) + op(Op::Open) + u":D30" +
            op(Op::Close),
        op(Op::Open) + u":D2" + op(Op::Plus) + op(Op::Sin) + op(Op::Close) + op(Op::Open) + u":D30" +
            op(Op::Close) + op(Op::Times) + op(Op::Open) + op(Op::Open) + u":D5" + op(Op::Close) + op(Op::Close),
        op(Op::Sin) + op(Op::Close) + op(Op::Open) + u":D30" + op(Op::Close) + op(Op::Open) + op(Op::Open) +
            u":D5" + op(Op::Close) + op(Op::Close),
    };
    for (DataMode mode : kModes) {
        for (std::u16string text : cases) {
            if (text[0] == u'?') {
                text.clear();
                for (int i = 0; i < 12; ++i) text += op(Op::Open);
                text += u":D1";
            }
            expect_same(Walk(mode, text, true), Walk(mode, text, false),
                        ascii(text) + " mode " + std::to_string(static_cast<int>(mode)));
        }
    }
}

TEST(DeferredDisplay, RandomTokenRunsLeaveTheSameState) {
    const std::u16string pool[] = {
        u":D1", u":D2", u":D0", u":D30", u":D2.5", u":Dj", u":D3i", u":A1", u":A2", u":A3",
        op(Op::Plus), op(Op::Minus), op(Op::Times), op(Op::Divide), op(Op::Power), op(Op::Root),
        op(Op::Open), op(Op::Open), op(Op::Close), op(Op::Close), op(Op::Sin), op(Op::Ln), op(Op::Square),
        op(Op::SignChange), op(Op::Factorial), op(Op::Abs), op(Op::TenPower), op(Op::BraceOpen),
        op(Op::BraceClose), op(Op::Comma), op(Op::RowSeparator), op(Op::Det), op(Op::Equals),
        // Numbers alone in brackets, which a deferred walk takes in one step.
        op(Op::Open) + u":D30" + op(Op::Close), op(Op::Open) + u":D0" + op(Op::Close),
        op(Op::Open) + u":DG16" + op(Op::Close), op(Op::Open) + u":De" + op(Op::Close),
        op(Op::Open) + u":D2j" + op(Op::Close), op(Op::Open) + u":D,5" + op(Op::Close),
        op(Op::Sin) + op(Op::Open) + u":D45" + op(Op::Close), op(Op::Sin) + op(Op::Square),
    };
    std::mt19937 rng(20261226);
    std::uniform_int_distribution<size_t> pick(0, std::size(pool) - 1);
    std::uniform_int_distribution<int> length(1, 14);
    int failed = 0;
    for (int n = 0; n < 8000; ++n) {
        std::u16string text;
        for (int k = length(rng); k > 0; --k) text += pool[pick(rng)];
        // Every other run in decimal mode, where bracketed numbers take the
        // short way.
        const DataMode mode = n % 2 ? DataMode::Dec : kModes[static_cast<size_t>(n / 2) % std::size(kModes)];
        const Walk deferred(mode, text, true);
        if (deferred.rc != 1) ++failed;
        expect_same(deferred, Walk(mode, text, false), ascii(text) + " mode " + std::to_string(static_cast<int>(mode)));
        if (HasFailure()) break;
    }
    EXPECT_GT(failed, 400);  // the failing walks, which replay, are well represented
}

}  // namespace
}  // namespace zx::test
