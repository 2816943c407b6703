#include "input/syntax_check.h"

#include <cstdio>
#include <initializer_list>
#include <vector>

#include "engine/engine.h"
#include "engine/pipeline_text.h"
#include "numeric/error_codes.h"
#include "numeric/operators.h"
#include "platform/text.h"

namespace zx {

using namespace pipe;

namespace {

struct Modes {
    bool arguments = false;  // a user function followed by "("
    bool literal = false;    // a "{" has been seen
};

bool is(int c, Op op) { return c == +op; }
bool one_of(int c, std::initializer_list<Op> ops) {
    for (Op op : ops)
        if (c == +op) return true;
    return false;
}
bool between(int c, Op lo, Op hi) { return c >= +lo && c <= +hi; }
bool angle_mark(int c) { return between(c, Op::Degrees, Op::Seconds); }

bool is_postfix(int c) { return in_syntax_set(c, kPostfix); }

// The sets widen in the two modes: inside a user function's arguments and
// inside a literal the separators stand where values and brackets may.
bool after_close(int c, const Modes& m) {
    if (m.arguments) return true;
    if (m.literal && between(c, Op::BraceClose, Op::Comma)) return true;
    return in_syntax_set(c, kAfterClose);
}

bool before_open(int c, const Modes& m) {
    if (m.arguments && is(c, Op::Comma)) return true;
    if (m.literal && one_of(c, {Op::BraceOpen, Op::RowSeparator, Op::Comma})) return true;
    return in_syntax_set(c, kBeforeOpen);
}

bool after_open(int c, const Modes& m) {
    if (m.literal && is(c, Op::BraceOpen)) return true;
    return in_syntax_set(c, kAfterOpen);
}

bool before_value(int c, const Modes& m) {
    if (m.arguments && is(c, Op::Comma)) return true;
    if (m.literal && one_of(c, {Op::BraceOpen, Op::RowSeparator, Op::Comma})) return true;
    return in_syntax_set(c, kBeforeValue);
}

bool after_value(int c, const Modes& m) {
    if (m.arguments && is(c, Op::Comma)) return true;
    if (m.literal && between(c, Op::BraceClose, Op::Comma)) return true;
    return in_syntax_set(c, kAfterValue);
}

bool function_after_function(int c) { return in_syntax_set(c, kFunctionAfterFunction); }

bool is_distribution_kind(int c) { return in_syntax_set(c, kDistributionKind); }
bool is_distribution_name(int c) { return in_syntax_set(c, kDistributionName); }
bool is_construct(int c) { return in_syntax_set(c, kConstruct); }

// The keys that act on the value before them (the token walker's postfix
// functions). Typed where no value stands before them (at the start, after
// "(" or a binary operator) they have nothing to act on: 2 * sqrt 9 would
// silently take the root of 2. Only "Abs" and the norm, directly followed by
// "(", mean the value of that bracket.
bool acts_on_value_before(int c) {
    return between(c, Op::SignChange, Op::CubeRoot) || one_of(c, {Op::Square, Op::Cube, Op::Abs, Op::Norm});
}

bool is_trig(int c) { return between(c, Op::Sin, Op::Atanh) || between(c, Op::Sec, Op::Actnh); }

// Whether an operator leaves a value for a following postfix key to act on:
// a closing bracket or brace, another postfix key, a degree or SI unit, a
// transpose or inverse, or a trigonometric function (sin x^2 (30) squares
// the sine).
bool leaves_value(int c) {
    return one_of(c, {Op::Close, Op::BraceClose, Op::Transpose, Op::Inverse}) || acts_on_value_before(c) ||
           between(c, Op::Degrees, Op::SiAtto) || is_trig(c);
}

bool prefix_use(const PipeToken& t, const PipeToken* next) {
    return (is(t.code, Op::Abs) || is(t.code, Op::Norm)) && next && next->is_op(Op::Open);
}

bool holds(std::u16string_view payload, char16_t c) { return payload.find(c) != std::u16string_view::npos; }

// Two operators side by side: 0 when allowed, else the rule number.
int operator_pair(int x, int y, const Modes& m) {
    const int cx = precedence_class(x);
    const int cy = precedence_class(y);
    if (is(x, Op::Close) && is(y, Op::Percent)) return 55;
    if (cx == kClassFunction && is(y, Op::Percent)) return 60;
    const bool closing_x = one_of(x, {Op::Close, Op::BraceClose});
    const bool opening_x = one_of(x, {Op::Open, Op::BraceOpen});
    const bool opening_y = one_of(y, {Op::Open, Op::BraceOpen});
    const bool ok =
        (angle_mark(x) && one_of(y, {Op::Plus, Op::Minus, Op::SignChange})) ||
        (is_postfix(x) && one_of(y, {Op::Close, Op::BraceClose})) || (closing_x && after_close(y, m)) ||
        (closing_x && one_of(y, {Op::Plus, Op::Minus, Op::Transpose, Op::Product, Op::Inverse})) ||
        (before_open(x, m) && opening_y) ||
        (one_of(x, {Op::Plus, Op::Minus, Op::Det, Op::Product}) && opening_y) || (opening_x && after_open(y, m)) ||
        (one_of(x, {Op::Transpose, Op::Inverse}) &&
         one_of(y, {Op::Plus, Op::Minus, Op::Open, Op::Transpose, Op::Product, Op::Inverse})) ||
        (is(x, Op::Comma) && (m.arguments || m.literal)) || is(y, Op::Fraction) || is_distribution_kind(y) ||
        (cx <= kClassMultiplicative && cy == kClassCalculus) || (cx == kClassFunction && cy != kClassFunction) ||
        ((cx == kClassAdditive || cx == kClassMultiplicative) && cy == kClassFunction) ||
        (cx == kClassFunction && cy == kClassFunction && function_after_function(y)) ||
        is_distribution_name(x) || is(x, Op::BetaName) || is(y, Op::BetaName) || is(x, Op::RowSeparator) ||
        is(y, Op::RowSeparator);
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
    return ascii_to_u16(buf);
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
    std::vector<PipeToken>& own_tokens = ctx.scratch ? ctx.scratch->check_tokens : local_tokens;
    if (!input.tokens) split_tokens(text, own_tokens);
    const std::vector<PipeToken>& toks = input.tokens ? *input.tokens : own_tokens;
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
            if (precedence_class(c) == kClassFunction || one_of(c, {Op::Close, Op::BraceClose}) ||
                between(c, Op::Degrees, Op::SiAtto))
                break;
            return fail(20);
        }
        const PipeToken& right = toks[i + 1];
        if (right.is_operator()) y = right.code;

        if (is(x, Op::BraceOpen) && !modes.literal) {
            modes.literal = true;
            ++i;
            continue;
        }
        if (left.kind == TokenKind::Function && !modes.arguments) {
            if (right.is_op(Op::Open)) modes.arguments = true;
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
            if (is(x, Op::Fraction) && compute_fraction(ctx, working_text(), left.pos, true, end) == 1) {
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
            if ((is(x, Op::Binomial) && holds(right.payload, u'.')) ||
                (angle_mark(x) || is(x, Op::ComplexAngle) ? holds(right.payload, u'j') : false))
                return fail(75);
            if (!(one_of(x, {Op::TenPower, Op::ExpPower}) || before_value(x, modes))) return fail(80);
        } else if (is_value(left) && right.is_operator()) {
            if ((holds(left.payload, u'.') && one_of(y, {Op::Factorial, Op::Binomial})) ||
                ((is(y, Op::ComplexAngle) || angle_mark(y)) && holds(left.payload, u'j')))
                return fail(85);
            if (!(is(y, Op::BraceClose) && modes.literal)) {
                if (one_of(y, {Op::TenPower, Op::ExpPower})) return fail(86);
                if (!(after_value(y, modes) || precedence_class(y) == kClassFunction)) return fail(90);
            }
        }
        ++i;
    }
    if (core.error_code > 2) return fail(kNoRule);
    return result;
}

}  // namespace zx
