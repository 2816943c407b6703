#include "input/syntax_check.h"

#include <cstdio>
#include <vector>

#include "engine/engine.h"
#include "engine/pipeline_text.h"
#include "numeric/error_codes.h"

namespace zx {

using namespace pipe;

namespace {

struct Modes {
    bool arguments = false;  // a user function followed by "("
    bool literal = false;    // a "{" has been seen
};

bool in(int c, int lo, int hi) { return c >= lo && c <= hi; }

// Every operator of the multiplicative class is binary: "*", "/", the logic
// operators of the base pads, "mod", the binomial separator and the vector
// products. Each may stand wherever "and" may (after a value or ")", before
// a value or "("), so the lists below take the whole class rather than
// naming its members one by one and forgetting some.
bool binary_multiplicative(int c) { return precedence_class(c) == kClassMultiplicative; }

bool is_postfix(int c) {
    return c == 6 || c == 7 || c == 8 || c == 10 || c == 11 || c == 13 || c == 14 || c == 39 || c == 139 ||
           c == 142 || in(c, 87, 105);
}

bool after_close(int c, const Modes& m) {
    if (m.arguments) return true;
    if (m.literal && in(c, 39, 41)) return true;
    if (binary_multiplicative(c)) return true;
    return in(c, 1, 4) || in(c, 6, 15) || c == 20 || c == 37 || c == 42 || c == 64 || in(c, 139, 143) ||
           c == 16 || c == 17 || in(c, 24, 35) || in(c, 67, 78);
}

bool before_open(int c, const Modes& m) {
    if (m.arguments && c == 41) return true;
    if (m.literal && (c == 38 || c == 40 || c == 41)) return true;
    if (binary_multiplicative(c)) return true;
    return in(c, 1, 4) || c == 9 || in(c, 12, 17) || in(c, 20, 22) || in(c, 24, 37) || c == 42 || c == 43 ||
           c == 46 || c == 48 || c == 64 || in(c, 67, 78) || in(c, 84, 86) || c == 140 || c == 141 ||
           c == 143 || c == 149;
}

bool after_open(int c, const Modes& m) {
    if (m.literal && c == 38) return true;
    return c == 2 || c == 9 || c == 13 || c == 14 || c == 36 || c == 48 || c == 143 || c == 149 || c == 16 ||
           c == 17 || in(c, 24, 35) || in(c, 67, 78);
}

bool before_value(int c, const Modes& m) {
    if (m.arguments && c == 41) return true;
    if (m.literal && (c == 38 || c == 40 || c == 41)) return true;
    if (binary_multiplicative(c)) return true;
    return in(c, 1, 4) || c == 6 || c == 7 || c == 8 || c == 10 || c == 11 || c == 12 || c == 15 || c == 20 ||
           c == 36 || c == 44 || c == 47 || c == 64 || in(c, 87, 89);
}

bool after_value(int c, const Modes& m) {
    if (m.arguments && c == 41) return true;
    if (m.literal && in(c, 39, 41)) return true;
    if (binary_multiplicative(c)) return true;
    return in(c, 1, 4) || in(c, 6, 15) || c == 20 || c == 36 || c == 37 || c == 44 || c == 47 || c == 64 ||
           in(c, 87, 105) || c == 140 || c == 141;
}

bool function_after_function(int c) {
    return c == 6 || c == 7 || c == 8 || c == 10 || c == 11 || c == 13 || c == 14 || c == 42 || c == 143;
}

// The keys that act on the value before them (the token walker's postfix
// functions). Typed where no value stands before them (at the start, after
// "(" or a binary operator) they have nothing to act on: 2 * sqrt 9 would
// silently take the root of 2. Only "Abs" and the norm, directly followed by
// "(", mean the value of that bracket.
bool acts_on_value_before(int c) { return in(c, 6, 11) || c == 13 || c == 14 || c == 42 || c == 143; }

bool is_trig(int c) { return in(c, 24, 35) || in(c, 67, 78); }

// Whether an operator leaves a value for a following postfix key to act on:
// a closing bracket or brace, another postfix key, a degree or SI unit, a
// transpose or inverse, or a trigonometric function (sin x^2 (30) squares
// the sine).
bool leaves_value(int c) {
    return c == 37 || c == 39 || acts_on_value_before(c) || in(c, 87, 105) || c == 139 || c == 142 || is_trig(c);
}

bool prefix_use(const PipeToken& t, const PipeToken* next) {
    return (t.code == 42 || t.code == 143) && next && next->is_op(36);
}

bool is_distribution_kind(int c) { return c == 49 || c == 50 || c == 51 || c == 106; }
bool is_distribution_name(int c) { return in(c, 52, 55) || c == 149; }
bool is_construct(int c) { return c == 90 || in(c, 144, 147); }

bool holds(std::u16string_view payload, char16_t c) { return payload.find(c) != std::u16string_view::npos; }

// Two operators side by side: 0 when allowed, else the rule number.
int operator_pair(int x, int y, const Modes& m) {
    const int cx = precedence_class(x);
    const int cy = precedence_class(y);
    if (x == 37 && y == 8) return 55;
    if (cx == kClassFunction && y == 8) return 60;
    const bool closing_x = x == 37 || x == 39;
    const bool opening_x = x == 36 || x == 38;
    const bool opening_y = y == 36 || y == 38;
    const bool ok =
        (in(x, 87, 89) && (y == 1 || y == 2 || y == 6)) || (is_postfix(x) && (y == 37 || y == 39)) ||
        (closing_x && after_close(y, m)) ||
        (closing_x && (y == 1 || y == 2 || y == 139 || y == 140 || y == 142)) ||
        (before_open(x, m) && opening_y) || ((x == 1 || x == 2 || x == 45 || x == 140) && opening_y) ||
        (opening_x && after_open(y, m)) ||
        ((x == 139 || x == 142) && (y == 1 || y == 2 || y == 36 || y == 139 || y == 140 || y == 142)) ||
        (x == 41 && (m.arguments || m.literal)) || y == 90 || is_distribution_kind(y) ||
        (cx <= 1 && cy == kClassCalculus) || (cx == kClassFunction && cy != kClassFunction) ||
        ((cx == 0 || cx == 1) && cy == kClassFunction) ||
        (cx == kClassFunction && cy == kClassFunction && function_after_function(y)) ||
        is_distribution_name(x) || x == 46 || y == 46 || x == 40 || y == 40;
    return ok ? 0 : 70;
}

size_t index_at(const std::vector<PipeToken>& toks, int pos) {
    size_t i = 0;
    while (i < toks.size() && toks[i].pos < pos) ++i;
    return i;
}

}  // namespace

std::u16string syntax_error_caption(int rule) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%3d", "Error", rule);
    return ascii_text(buf);
}

SyntaxCheckResult syntax_check(PipelineContext& ctx, const SyntaxCheckInput& input,
                               const SyntaxMessageSink& message) {
    CoreState& core = ctx.core;
    SyntaxCheckResult result;
    auto fail = [&](int rule) {
        result.passed = false;
        result.rule = rule;
        if (rule == kNoRule) return result;
        if (message) message(syntax_error_caption(rule), u"Syntax Error");
        if (rule > 0) core.set_error(kErrSyntax);
        return result;
    };

    if (input.round_brackets != 0 || input.braces != 0) {
        core.set_error(kErrSyntax);
        return fail(kNoRule);
    }
    const std::u16string_view text = input.code;
    std::vector<PipeToken> local_tokens;
    std::vector<PipeToken>& toks = ctx.scratch ? ctx.scratch->check_tokens : local_tokens;
    split_tokens(text, toks);
    // The construct checks read a working text; they only get a copy when a
    // construct is met, and the copy's positions are those of text.
    std::u16string work;
    auto working_text = [&]() -> std::u16string& {
        if (work.empty()) work.assign(text);
        return work;
    };
    for (const PipeToken& t : toks) {
        if (!t.is_number()) continue;
        int points = 0;
        for (char16_t c : t.payload) points += c == u'.';
        if (points >= 2) return fail(kNoRule);
    }

    auto is_value = [&](const PipeToken& t) {
        return t.kind == TokenKind::Constant || t.kind == TokenKind::Number ||
               (t.kind == TokenKind::Argument && input.graphic_active);
    };

    if (!toks.empty() && toks[0].is_operator() && acts_on_value_before(toks[0].code) &&
        !prefix_use(toks[0], toks.size() > 1 ? &toks[1] : nullptr))
        return fail(80);

    Modes modes;
    int x = 0;  // current operator: the last operator met as a left token
    int y = 0;  // next operator: the last operator met as a right token
    size_t i = 0;
    while (i < toks.size()) {
        if (core.error_code > 2) return fail(kNoRule);
        const PipeToken& left = toks[i];
        const bool has_right = i + 1 < toks.size();
        if (!left.is_operator() && left.kind != TokenKind::Memory && left.kind != TokenKind::Function &&
            !is_value(left))
            return fail(0);
        if (left.is_operator()) x = left.code;
        if (!has_right) {
            if (!left.is_operator()) break;
            if (toks.size() == 1) return fail(10);
            const int c = left.code;
            if (precedence_class(c) == kClassFunction || c == 37 || c == 39 || in(c, 87, 105)) break;
            return fail(20);
        }
        const PipeToken& right = toks[i + 1];
        if (right.is_operator()) y = right.code;

        if (x == 38 && !modes.literal) {
            modes.literal = true;
            ++i;
            continue;
        }
        if (left.kind == TokenKind::Function && !modes.arguments) {
            if (right.is_op(36)) modes.arguments = true;
            ++i;
            continue;
        }
        if (left.is_operator() && is_distribution_kind(x)) {
            int end = 0;
            if (compute_distributions(ctx, working_text(), left.pos, true, end) != 1) return fail(30);
            if (core.error_code > 2) return fail(kNoRule);
            i = index_at(toks, end);
            continue;
        }
        if (left.is_operator() && is_construct(x)) {
            int end = 0;
            if (x == 90 && compute_fraction(ctx, working_text(), left.pos, true, end) == 1) {
                i = index_at(toks, end);
                continue;
            }
            const int rc = compute_calculus(ctx, working_text(), left.pos, true, end);
            if (rc == 1) {
                i = index_at(toks, end) - 1;  // the construct's closing bracket
                continue;
            }
            if (core.error_code > 2) return fail(kNoRule);
            return fail(40);
        }
        const bool left_num_or_mem = left.is_number() || left.kind == TokenKind::Memory;
        const bool right_num_or_mem = right.is_number() || right.kind == TokenKind::Memory;
        if (left.is_number() && right.is_number() && (right.payload == u"G16" || right.payload == u"e")) {
            ++i;
            continue;
        }
        if (left_num_or_mem && right_num_or_mem) return fail(50);
        if (left.is_operator() && right.is_operator()) {
            const int rule = operator_pair(x, y, modes);
            if (rule != 0) return fail(rule);
            if (acts_on_value_before(y) && !leaves_value(x) &&
                !prefix_use(right, i + 2 < toks.size() ? &toks[i + 2] : nullptr))
                return fail(70);
        } else if (left.is_operator() && is_value(right)) {
            if ((x == 44 && holds(right.payload, u'.')) || (in(x, 87, 89) || x == 64 ? holds(right.payload, u'j') : false))
                return fail(75);
            if (!(x == 18 || x == 19 || before_value(x, modes))) return fail(80);
        } else if (is_value(left) && right.is_operator()) {
            if ((holds(left.payload, u'.') && (y == 9 || y == 44)) ||
                ((y == 64 || in(y, 87, 89)) && holds(left.payload, u'j')))
                return fail(85);
            if (!(y == 39 && modes.literal)) {
                if (y == 18 || y == 19) return fail(86);
                if (!(after_value(y, modes) || precedence_class(y) == kClassFunction)) return fail(90);
            }
        }
        ++i;
    }
    if (core.error_code > 2) return fail(kNoRule);
    return result;
}

}  // namespace zx
