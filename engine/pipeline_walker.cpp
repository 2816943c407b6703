// The token walker: replays a rewritten code text into the engine as a
// stream of entries, and the bracketed evaluation the construct passes use.
//
// Key ideas:
//  - A number token only collects its text; the operator that follows it
//    feeds the number together with that operator, as a key press would.
//  - Prefix functions (sin, ln, ...) wait on a small stack until the bracket
//    that follows them closes: each entry counts the brackets opened and
//    closed since it was pushed, and is applied when the two counts agree.
//  - Postfix functions act at once, on the waiting number or on the value of
//    the bracket just closed.
#include <array>
#include <cstdint>

#include "engine/engine.h"
#include "engine/pipeline.h"
#include "engine/pipeline_text.h"
#include "numeric/error_codes.h"
#include "platform/text.h"

namespace zx {

using namespace pipe;

namespace {

// Left uninitialised in the walker's stack: only the entries below its
// depth are ever read, and each is written whole when pushed.
struct PendingFunction {
    int code;
    int opened;
    int closed;
    int follow_up;
};

constexpr bool is_postfix_code(int code) {
    return (code >= +Op::SignChange && code <= +Op::CubeRoot) || code == +Op::Square || code == +Op::Cube ||
           code == +Op::Abs || code == +Op::Norm;
}

constexpr bool is_trig_code(int code) {
    return (code >= +Op::Sin && code <= +Op::Atanh) || (code >= +Op::Sec && code <= +Op::Actnh);
}

constexpr bool acts_on_current_code(int code) {
    return code == +Op::Det || code == +Op::Transpose || code == +Op::Inverse;
}

// What the walker asks of an operator code, one bit each, read with one load.
enum : uint8_t { kWalkPostfix = 1, kWalkTrig = 2, kWalkCurrent = 4, kWalkFunction = 8 };
constexpr int kWalkCodes = 160;
constexpr std::array<uint8_t, kWalkCodes> kWalkFlags = [] {
    std::array<uint8_t, kWalkCodes> f{};
    for (int c = 0; c < kWalkCodes; ++c) {
        uint8_t bits = 0;
        if (is_postfix_code(c)) bits |= kWalkPostfix;
        if (is_trig_code(c)) bits |= kWalkTrig;
        if (acts_on_current_code(c)) bits |= kWalkCurrent;
        if (precedence_class(c) == kClassFunction) bits |= kWalkFunction;
        f[static_cast<size_t>(c)] = bits;
    }
    return f;
}();

uint8_t walk_flags(int code) {
    if (code >= 0 && code < kWalkCodes) return kWalkFlags[static_cast<size_t>(code)];
    return (is_postfix_code(code) ? kWalkPostfix : 0) | (is_trig_code(code) ? kWalkTrig : 0) |
           (acts_on_current_code(code) ? kWalkCurrent : 0) |
           (precedence_class(code) == kClassFunction ? kWalkFunction : 0);
}

bool is_postfix(int code) { return (walk_flags(code) & kWalkPostfix) != 0; }
bool acts_on_current(int code) { return (walk_flags(code) & kWalkCurrent) != 0; }

// "Abs" and the norm act on the value before them; where none stands and a
// bracket follows, Abs ( 0 - 5 ) means the absolute value of the bracket.
bool used_as_prefix(int code, bool waiting, const PipeToken* before, const PipeToken* after) {
    if ((code != +Op::Abs && code != +Op::Norm) || waiting || !after || !after->is_op(Op::Open)) return false;
    if (!before) return true;
    if (before->kind == TokenKind::Memory) return false;
    if (!before->is_operator()) return true;
    const int c = before->code;
    return !(c == +Op::Close || c == +Op::BraceClose || is_postfix(c) || acts_on_current(c));
}

// One entry: the current operator becomes code and the text is fed with the
// given entry state.
int feed(CoreState& core, Engine& engine, int code, int state, std::u16string_view text) {
    set_operator(engine, code);
    set_entry_state(engine, state);
    return enter_text(core, engine, text);
}

// The walk itself: every entry as the keys would make it.
int walk(PipelineContext& ctx, const std::vector<PipeToken>& toks, bool after_reset) {
    CoreState& core = ctx.core;
    Engine& engine = ctx.engine;
    std::array<PendingFunction, kPendingFunctionLimit> stack;
    int depth = 0;
    std::u16string_view entry;
    bool waiting = false;

    // After a reset the current operator is 0, which the engine ignores: this
    // only publishes the empty state. Straight after a reset a leading "("
    // publishes that same state with its own entry, so the empty one is left
    // out there (every term of a sum or an integral starts so).
    // On a reset engine that empty entry reaches no slot: only its
    // publishing is left.
    int rc = kSuccess;
    if (!after_reset) {
        rc = enter_text(core, engine, u"");
        if (rc != kSuccess) return rc;
    } else if (toks.empty() || !toks[0].is_op(Op::Open)) {
        publish_reset_state(core, engine);
    }

    const PipeToken* const first = toks.data();
    const PipeToken* const last = first + toks.size();
    for (const PipeToken* at = first; at < last; ++at) {
        const PipeToken& t = *at;
        const PipeToken* u = at + 1 < last ? at + 1 : nullptr;
        if (t.is_number()) {
            entry = t.payload.substr(0, kEntryTextLimit);
            waiting = true;
            continue;
        }
        if (t.kind == TokenKind::Memory) {
            // Only the memories m0..m9 and "Ans" exist; a damaged reference
            // (from a file, say) is refused rather than handed on.
            const int n = parse_small_int(t.payload);
            if (t.payload.empty() || t.payload.size() > 2 || n < 0 || n >= kMemoryCount)
                return core.set_error(kErrImSorry);
            set_operator(engine, +Op::MemoryRecall);
            rc = enter_text(core, engine, t.payload);
            if (rc != kSuccess) return rc;
            continue;
        }
        const bool op_token = t.kind == TokenKind::Operator;
        const uint8_t flags = walk_flags(t.code);
        if ((op_token || t.kind == TokenKind::Matrix) && (flags & kWalkCurrent)) {
            rc = enter_operator(core, engine, t.code);
            if (rc != kSuccess) return rc;
            continue;
        }
        if (!op_token) continue;  // every other kind is not the engine's
        const int code = t.code;
        // Memory recall is the engine's own operator for ":A" tokens; written
        // into a text (no key does that) it would recall by an arbitrary number.
        if (code == +Op::MemoryRecall) return core.set_error(kErrImSorry);
        if (flags & kWalkFunction) {
            if ((flags & kWalkTrig) && u && u->is_operator() && is_postfix(u->code)) {
                if (depth >= kPendingFunctionLimit) return core.set_error(kErrBlockOverFlow);
                stack[static_cast<size_t>(depth++)] = {code, 0, 0, u->code};
                ++at;  // sine followed by the square key squares the sine
                continue;
            }
            if ((flags & kWalkPostfix) && !used_as_prefix(code, waiting, at > first ? at - 1 : nullptr, u)) {
                rc = waiting ? feed(core, engine, code, 2, entry) : enter_operator(core, engine, code);
                waiting = false;
                if (rc != kSuccess) return rc;
                continue;
            }
            if ((code == +Op::TenPower || code == +Op::ExpPower) && u && u->is_number()) {
                rc = feed(core, engine, code, 2, u->payload.substr(0, kEntryTextLimit));
                waiting = false;
                ++at;
                if (rc != kSuccess) return rc;
                continue;
            }
            if (depth >= kPendingFunctionLimit) return core.set_error(kErrBlockOverFlow);
            stack[static_cast<size_t>(depth++)] = {code, 0, 0, 0};
            continue;
        }
        // A number alone in brackets, as in sin ( 30 ), in one step where
        // the engine can take it so; no waiting function may come due
        // between the "(" and the ")".
        bool bracketed = false;
        if (code == +Op::Open && !waiting && last - at > 2 && at[1].is_number() && at[2].is_op(Op::Close)) {
            bool due = false;
            for (int k = 0; k < depth; ++k)
                due |= stack[static_cast<size_t>(k)].opened + 1 == stack[static_cast<size_t>(k)].closed;
            if (!due) {
                rc = enter_bracketed_number(core, engine, at[1].payload.substr(0, kEntryTextLimit), bracketed);
                if (bracketed) {
                    if (rc != kSuccess) return rc;
                    at += 2;
                }
            }
        }
        if (!bracketed) {
            rc = waiting ? feed(core, engine, code, 2, entry) : enter_operator(core, engine, code);
            waiting = false;
            if (rc != kSuccess) return rc;
        }
        if (depth == 0) continue;
        for (int k = 0; k < depth; ++k) {
            if (code == +Op::Open || bracketed) ++stack[static_cast<size_t>(k)].opened;
            if (code == +Op::Close || bracketed) ++stack[static_cast<size_t>(k)].closed;
        }
        for (int k = 0; k < depth;) {
            const PendingFunction f = stack[static_cast<size_t>(k)];
            if (f.opened != f.closed) {
                ++k;
                continue;
            }
            rc = enter_operator(core, engine, f.code);
            if (rc != kSuccess) return rc;
            if (f.follow_up != 0) {
                rc = enter_operator(core, engine, f.follow_up);
                if (rc != kSuccess) return rc;
            }
            for (int m = k; m + 1 < depth; ++m) stack[static_cast<size_t>(m)] = stack[static_cast<size_t>(m + 1)];
            --depth;
        }
    }
    if (depth != 0) return core.set_error(kErrDAfop01);
    return feed(core, engine, +Op::Equals, 1, waiting ? entry : std::u16string_view());
}

// What a walk from a reset engine starts from, besides its empty levels.
struct WalkStart {
    int entry_state, previous_op, current_op, brace_depth, error_code;
};

}  // namespace

int walk_tokens(PipelineContext& ctx, std::u16string_view text) {
    std::vector<PipeToken> toks;
    split_tokens(text, toks);
    return walk_token_list(ctx, toks);
}

// Only the state after the last entry is ever read, so a walk from a reset
// engine publishes the display once at the end instead of after every
// entry. A failing entry may have changed the levels after the display the
// entry before published, and that display is what a failed walk leaves:
// the walk is then replayed from the same start with every entry published,
// which gives exactly that state. Nothing a walk reads besides the engine
// and the error code changes while it runs.
int pipe::walk_token_list(PipelineContext& ctx, const std::vector<PipeToken>& toks, bool after_reset,
                          bool defer_display) {
    CoreState& core = ctx.core;
    Engine& engine = ctx.engine;
    const bool replayable = defer_display && after_reset && !engine.deferred_display && engine.level == 0 &&
                            engine.levels_used == 0 && engine.levels[0].count == 0 &&
                            core.settings[kSetRunMode] != 1 && !core.text_input;
    if (!replayable) return walk(ctx, toks, after_reset);
    const WalkStart start{engine.entry_state, engine.previous_op, engine.current_op, engine.brace_depth,
                          core.error_code};
    engine.deferred_display = true;
    engine.display_stale = false;
    int rc = walk(ctx, toks, true);
    engine.deferred_display = false;
    if (rc == kSuccess) {
        settle_display(core, engine);
        return rc;
    }
    engine.display_stale = false;
    empty_levels(engine);
    engine.entry_state = start.entry_state;
    engine.previous_op = start.previous_op;
    engine.current_op = start.current_op;
    engine.brace_depth = start.brace_depth;
    core.error_code = start.error_code;
    return walk(ctx, toks, true);
}

std::u16string pipe::substitute_variables(std::u16string_view expr, const char16_t* letters,
                                          const std::u16string* values, int n) {
    if (n > kCalculusLevels) n = kCalculusLevels;
    std::u16string text;
    text.reserve(expr.size() + 16);
    std::vector<PipeToken> toks;
    split_tokens(expr, toks);
    size_t copied = 0;
    for (const PipeToken& t : toks) {
        if (t.kind != TokenKind::Variable) continue;
        int k = 0;
        while (k < n && letters[k] != t.letter) ++k;
        if (k == n) continue;
        text += expr.substr(copied, static_cast<size_t>(t.pos) - copied);
        text += u":D";
        text += values[k];
        copied = static_cast<size_t>(t.end());
    }
    text += expr.substr(copied);
    return text;
}

int evaluate_bracketed(PipelineContext& ctx, std::u16string_view expr, const char16_t* letters,
                       const std::u16string* values, int n, double& result) {
    result = 0.0;
    if (n > kCalculusLevels) n = kCalculusLevels;
    std::u16string text;
    text.reserve(expr.size() + 16);
    text += u":O36";
    if (n <= 0) {
        text += expr;
    } else {
        text += substitute_variables(expr, letters, values, n);
    }
    text += u":O37";
    if (text.size() > static_cast<size_t>(kWorkingTextLimit)) return ctx.core.set_error(kErrInputToLong);

    std::vector<PipeToken> toks;
    split_tokens(text, toks);
    return evaluate_split(ctx, toks, result);
}

int pipe::evaluate_split(PipelineContext& ctx, const std::vector<PipeToken>& toks, double& result,
                         bool engine_reset) {
    if (!engine_reset) reset_engine(ctx.core, ctx.engine);
    int rc = walk_token_list(ctx, toks, true);
    result = ctx.engine.display.data[0];
    const int err = ctx.core.error_code;
    reset_engine(ctx.core, ctx.engine);
    // The reset clears the error code; an error of the inner walk must still
    // end the calculation rather than pass as a value.
    if (rc == kSuccess && err > 2) rc = err;
    if (rc != kSuccess) ctx.core.set_error(rc);
    return rc;
}

}  // namespace zx
