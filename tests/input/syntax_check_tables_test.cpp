// The syntax check reads its rules from tables by code derived from the
// operator rows. Here the check is compared, text by text, with the rules
// written out plainly as one formula per rule over the operator sets: every
// pair of tokens in each mode, and longer random texts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/pipeline_text.h"
#include "input/syntax_check.h"
#include "numeric/core_state.h"
#include "numeric/error_codes.h"
#include "numeric/operators.h"

namespace zx {
namespace {

using pipe::PipeToken;

// ---- the rules written out -------------------------------------------------

struct Modes {
    // Set when a function token stands directly before an opening bracket. Nothing clears it, so
    // commas stay allowed up to the end of the text.
    bool arguments = false;
    // Set at the first BraceOpen that has a token after it, and likewise kept until the walk ends,
    // even past the closing brace.
    bool literal = false;
};

bool is(int c, Op op) { return c == +op; }
bool one_of(int c, std::initializer_list<Op> ops) {
    for (Op op : ops)
        if (c == +op) return true;
    return false;
}
// Both ends count. The ranges asked for here rely on the numeric order of the Op codes, so
// renumbering an operator can move it into or out of a rule.
bool between(int c, Op lo, Op hi) { return c >= +lo && c <= +hi; }
bool angle_mark(int c) { return between(c, Op::Degrees, Op::Seconds); }
bool acts_on_value_before(int c) {
    return between(c, Op::SignChange, Op::CubeRoot) || one_of(c, {Op::Square, Op::Cube, Op::Abs, Op::Norm});
}
// Tells whether a value stands complete after operator c, so that a key acting on the value before
// it may follow. Such keys count themselves, which lets them be chained, as in a square after a
// factorial.
bool leaves_value(int c) {
    return one_of(c, {Op::Close, Op::BraceClose, Op::Transpose, Op::Inverse}) || acts_on_value_before(c) ||
           between(c, Op::Degrees, Op::SiAtto) || between(c, Op::Sin, Op::Atanh) || between(c, Op::Sec, Op::Actnh);
}
// Abs and Norm also belong to acts_on_value_before; directly before an opening bracket they are
// taken as prefixes instead. At the end of the text next is null and the answer is false.
bool prefix_use(const PipeToken& t, const PipeToken* next) {
    return one_of(t.code, {Op::Abs, Op::Norm}) && next && next->is_op(Op::Open);
}
bool holds(std::u16string_view payload, char16_t c) { return payload.find(c) != std::u16string_view::npos; }

// Judges operator y directly after operator x: 0 lets the pair pass, otherwise the number of the
// broken rule. The percent cases come first because the general formula below can only answer 0 or
// 70.
int operator_pair(int x, int y, const Modes& m) {
    const int cx = precedence_class(x);
    const int cy = precedence_class(y);
    if (is(x, Op::Close) && is(y, Op::Percent)) return 55;
    if (cx == kClassFunction && is(y, Op::Percent)) return 60;
    // The operator sets hold what is allowed in both modes and outside them; the modes only add
    // pairs. Inside a literal, for example, the codes from BraceClose through Comma may also
    // follow a closing bracket.
    const bool after_close = m.arguments || (m.literal && between(y, Op::BraceClose, Op::Comma)) ||
                             in_syntax_set(y, kAfterClose);
    const bool before_open = (m.arguments && is(x, Op::Comma)) ||
                             (m.literal && one_of(x, {Op::BraceOpen, Op::RowSeparator, Op::Comma})) ||
                             in_syntax_set(x, kBeforeOpen);
    const bool after_open = (m.literal && is(y, Op::BraceOpen)) || in_syntax_set(y, kAfterOpen);
    const bool closing_x = one_of(x, {Op::Close, Op::BraceClose});
    const bool opening_x = one_of(x, {Op::Open, Op::BraceOpen});
    const bool opening_y = one_of(y, {Op::Open, Op::BraceOpen});
    // One true clause is enough, and the clauses may overlap, so their order does not change the
    // answer. Some look at one side only: a RowSeparator or BetaName on either side passes
    // whatever its neighbour is.
    const bool ok =
        (angle_mark(x) && one_of(y, {Op::Plus, Op::Minus, Op::SignChange})) ||
        (in_syntax_set(x, kPostfix) && one_of(y, {Op::Close, Op::BraceClose})) || (closing_x && after_close) ||
        (closing_x && one_of(y, {Op::Plus, Op::Minus, Op::Transpose, Op::Product, Op::Inverse})) ||
        (before_open && opening_y) || (one_of(x, {Op::Plus, Op::Minus, Op::Det, Op::Product}) && opening_y) ||
        (opening_x && after_open) ||
        (one_of(x, {Op::Transpose, Op::Inverse}) &&
         one_of(y, {Op::Plus, Op::Minus, Op::Open, Op::Transpose, Op::Product, Op::Inverse})) ||
        (is(x, Op::Comma) && (m.arguments || m.literal)) || is(y, Op::Fraction) ||
        in_syntax_set(y, kDistributionKind) || (cx <= kClassMultiplicative && cy == kClassCalculus) ||
        (cx == kClassFunction && cy != kClassFunction) ||
        ((cx == kClassAdditive || cx == kClassMultiplicative) && cy == kClassFunction) ||
        (cx == kClassFunction && cy == kClassFunction && in_syntax_set(y, kFunctionAfterFunction)) ||
        in_syntax_set(x, kDistributionName) || is(x, Op::BetaName) || is(y, Op::BetaName) ||
        is(x, Op::RowSeparator) || is(y, Op::RowSeparator);
    return ok ? 0 : 70;
}

// Finds the first token that starts at or after pos. With tokens at 0, 3 and 6, pos 4 gives index
// 2, and pos 9 gives 3, the token count, which ends the walk.
size_t index_at(const std::vector<PipeToken>& toks, int pos) {
    size_t i = 0;
    while (i < toks.size() && toks[i].pos < pos) ++i;
    return i;
}

// What one check shows: its result, its boxes and the error it leaves.
struct Outcome {
    bool passed = true;
    // Stays kNoRule for a text that passes and also for a silent failure; only passed tells the
    // two apart.
    int rule = kNoRule;
    std::vector<std::u16string> boxes;
    int error = 0;
    // Compares all four fields, so a box with another wording or an error code left behind counts
    // as a difference even when the rule agrees.
    bool operator==(const Outcome&) const = default;
};
// GoogleTest finds this by its name and prints it when a comparison fails. It gives only the
// number of boxes, so outcomes that differ in box text alone print the same.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << (o.passed ? "passed" : "failed") << ", rule " << o.rule << ", " << o.boxes.size() << " box(es), error "
        << o.error;
}

Outcome rules_written_out(PipelineContext& ctx, std::u16string_view text, bool graphic) {
    CoreState& core = ctx.core;
    Outcome out;
    // Has three grades: kNoRule fails without a box, rule 0 shows a box but sets no error, and a
    // higher rule does both.
    auto fail = [&](int rule) {
        out.passed = false;
        out.rule = rule;
        if (rule == kNoRule) return out;
        out.boxes.push_back(syntax_error_caption(rule) + u" | Syntax Error");
        if (rule > 0) core.set_error(kErrSyntax);
        return out;
    };
    // Reads the error code last. The argument fail(rule) is evaluated before this body runs, so an
    // error set there is included.
    auto finish = [&](Outcome o) {
        o.error = core.error_code;
        return o;
    };
    std::vector<PipeToken> toks;
    pipe::split_tokens(text, toks);
    std::u16string work(text);
    for (const PipeToken& t : toks) {
        // Points are counted in all numbers before the walk starts, so :D1.2.3 fails silently even
        // when an earlier pair would break a numbered rule.
        int points = 0;
        for (char16_t c : t.payload) points += c == u'.';
        if (t.is_number() && points >= 2) return finish(fail(kNoRule));
    }
    auto is_value = [&](const PipeToken& t) {
        return t.kind == TokenKind::Constant || t.kind == TokenKind::Number ||
               (t.kind == TokenKind::Argument && graphic);
    };
    // A key that needs a value before it cannot open the text. This stands ahead of the walk, so
    // such a key alone answers 80 and not the 10 of a lone operator.
    if (!toks.empty() && toks[0].is_operator() && acts_on_value_before(toks[0].code) &&
        !prefix_use(toks[0], toks.size() > 1 ? &toks[1] : nullptr))
        return finish(fail(80));
    Modes modes;
    int x = 0;
    int y = 0;
    size_t i = 0;
    while (i < toks.size()) {
        // An error left by a construct computed on an earlier turn ends the check without a box.
        // Codes up to 2 let it go on.
        if (core.error_code > 2) return finish(fail(kNoRule));
        const PipeToken& left = toks[i];
        // A token of no accepted kind is caught here, when it becomes the left one. In :D2:O1:x
        // the pair of :O1 and :x matches no branch below, and the next turn answers rule 0.
        if (!left.is_operator() && left.kind != TokenKind::Memory && left.kind != TokenKind::Function &&
            !is_value(left))
            return finish(fail(0));
        if (left.is_operator()) x = left.code;
        // The last token has no right neighbour. A value may end the text; a lone operator is rule
        // 10, as in :O1, and an operator still waiting for its operand is rule 20, as in :D2:O1.
        if (i + 1 == toks.size()) {
            if (!left.is_operator()) break;
            if (toks.size() == 1) return finish(fail(10));
            if (precedence_class(x) == kClassFunction || one_of(x, {Op::Close, Op::BraceClose}) ||
                between(x, Op::Degrees, Op::SiAtto))
                break;
            return finish(fail(20));
        }
        const PipeToken& right = toks[i + 1];
        if (right.is_operator()) y = right.code;
        // Only the first brace comes through here, and its pair with the next token is not judged.
        // Later braces find literal already set and go through the pair rules.
        if (is(x, Op::BraceOpen) && !modes.literal) {
            modes.literal = true;
            ++i;
            continue;
        }
        // What follows a function token is not judged as a pair. Once arguments is set, a later
        // function token matches none of the branches below and reaches the same step forward.
        if (left.kind == TokenKind::Function && !modes.arguments) {
            if (right.is_op(Op::Open)) modes.arguments = true;
            ++i;
            continue;
        }
        if (left.is_operator() && in_syntax_set(x, kDistributionKind)) {
            int end = 0;
            // On success the walk resumes at the token found for end, so the tokens inside the
            // distribution are not judged again by the pair rules.
            if (compute_distributions(ctx, work, left.pos, true, end) != 1) return finish(fail(30));
            if (core.error_code > 2) return finish(fail(kNoRule));
            i = index_at(toks, end);
            continue;
        }
        if (left.is_operator() && in_syntax_set(x, kConstruct)) {
            int end = 0;
            // A fraction that does not compute here is not refused yet; it still gets its try in
            // compute_calculus below.
            if (is(x, Op::Fraction) && compute_fraction(ctx, work, left.pos, true, end) == 1) {
                i = index_at(toks, end);
                continue;
            }
            if (compute_calculus(ctx, work, left.pos, true, end) == 1) {
                // Steps one token back from end, unlike the fraction above, so that the last token
                // of the construct becomes the left one and is judged against what follows it.
                i = index_at(toks, end) - 1;
                continue;
            }
            // Must come before rule 40, because fail(40) shows a box. An error already set by the
            // computation, as for a malformed construct, fails silently instead.
            if (core.error_code > 2) return finish(fail(kNoRule));
            return finish(fail(40));
        }
        const bool left_num_or_mem = left.is_number() || left.kind == TokenKind::Memory;
        const bool right_num_or_mem = right.is_number() || right.kind == TokenKind::Memory;
        // G16 or e may directly follow a number, as in :D2:DG16. The reverse order, :DG16:D2, is
        // not excepted and falls to rule 50.
        if (left.is_number() && right.is_number() && (right.payload == u"G16" || right.payload == u"e")) {
            ++i;
            continue;
        }
        if (left_num_or_mem && right_num_or_mem) return finish(fail(50));
        if (left.is_operator() && right.is_operator()) {
            const int rule = operator_pair(x, y, modes);
            if (rule != 0) return finish(fail(rule));
            // The pair formula can accept a key that acts on a value although x leaves none, hence
            // this second test. :D2:O3:O42:D5 fails with 70, while the same :O42 before an opening
            // bracket passes as a prefix.
            if (acts_on_value_before(y) && !leaves_value(x) &&
                !prefix_use(right, i + 2 < toks.size() ? &toks[i + 2] : nullptr))
                return finish(fail(70));
        } else if (left.is_operator() && is_value(right)) {
            // Looks into the number before asking whether a value may stand here at all, so 75
            // wins over 80: a binomial refuses 2.5 on its right, and an angle operator refuses 3j.
            if ((is(x, Op::Binomial) && holds(right.payload, u'.')) ||
                ((angle_mark(x) || is(x, Op::ComplexAngle)) && holds(right.payload, u'j')))
                return finish(fail(75));
            const bool before_value = (modes.arguments && is(x, Op::Comma)) ||
                                      (modes.literal && one_of(x, {Op::BraceOpen, Op::RowSeparator, Op::Comma})) ||
                                      in_syntax_set(x, kBeforeValue);
            // TenPower and ExpPower take their value without a bracket. A closing bracket does
            // not, so :O36:D1:O37:D2 ends in rule 80.
            if (!(one_of(x, {Op::TenPower, Op::ExpPower}) || before_value)) return finish(fail(80));
        } else if (is_value(left) && right.is_operator()) {
            // The mirror of rule 75 for a value on the left: :D2.5:O9 and :D2j:O87 both give 85.
            if ((holds(left.payload, u'.') && one_of(y, {Op::Factorial, Op::Binomial})) ||
                ((is(y, Op::ComplexAngle) || angle_mark(y)) && holds(left.payload, u'j')))
                return finish(fail(85));
            if (!(is(y, Op::BraceClose) && modes.literal)) {
                // Asked before the general test so that a power function after a value, as in
                // :D2:O18:D3, reports 86 and not 90.
                if (one_of(y, {Op::TenPower, Op::ExpPower})) return finish(fail(86));
                const bool after_value = (modes.arguments && is(y, Op::Comma)) ||
                                         (modes.literal && between(y, Op::BraceClose, Op::Comma)) ||
                                         in_syntax_set(y, kAfterValue);
                if (!(after_value || precedence_class(y) == kClassFunction)) return finish(fail(90));
            }
        }
        ++i;
    }
    // A fraction at the end of the text moves i past the last token, so the test at the head of
    // the loop does not run again and its error is seen here.
    if (core.error_code > 2) return finish(fail(kNoRule));
    return finish(out);
}

// ---- the comparison --------------------------------------------------------

struct Probe {
    CoreState core;
    Engine engine;
    // Has to stay below core and engine: members are initialized in the order of their
    // declaration, and this one is built from both.
    PipelineContext ctx{core, engine, nullptr, nullptr, 0};

    Outcome check(const std::u16string& text, bool graphic, bool split_here) {
        core.clear_error();
        std::vector<PipeToken> split;
        pipe::split_tokens(text, split);
        Outcome out;
        // The zeros take the place of the bracket counts, so unbalanced texts reach the pair
        // rules, just as the reference has no rule for balance. A null token list makes the check
        // split the text itself.
        const SyntaxCheckInput in{text, 0, 0, graphic, split_here ? nullptr : &split};
        const SyntaxCheckResult r =
            syntax_check(ctx, in, [&out](const std::u16string& caption, const std::u16string& message) {
                // Joins caption and message exactly as fail does in the reference; otherwise equal
                // boxes would compare as different.
                out.boxes.push_back(caption + u" | " + message);
            });
        out.passed = r.passed;
        out.rule = r.rule;
        out.error = core.error_code;
        return out;
    }
    Outcome reference(const std::u16string& text, bool graphic) {
        core.clear_error();
        return rules_written_out(ctx, text, graphic);
    }
};

std::string narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// Every operator code, a few codes without a row, and the other tokens the
// check tells apart, with the payloads its rules look into.
std::vector<std::u16string> token_alphabet() {
    std::vector<std::u16string> tokens;
    for (int code = -1; code <= +Op::Gamma + 2; ++code) {
        const std::string s = ":O" + std::to_string(code);
        tokens.emplace_back(s.begin(), s.end());
    }
    // The payloads reach the special cases: two points for the silent failure, 2.5 and 3j for
    // rules 75 and 85, G16 and e for the exception to rule 50.
    for (const char16_t* t : {u":O999", u":D2", u":D2.5", u":D1.2.3", u":D3j", u":D2.5j", u":DG16", u":De", u":D",
                              u":A1", u":A10", u":F0", u":C0", u":C1.5", u":E", u":E1", u":x", u":n", u":S2",
                              u":M3"})
        tokens.emplace_back(t);
    return tokens;
}

// The assertion leaves only this helper when it fails, so callers must ask HasFatalFailure and
// return themselves.
void expect_same(Probe& p, const std::u16string& text, bool graphic) {
    const Outcome want = p.reference(text, graphic);
    const Outcome got = p.check(text, graphic, false);
    ASSERT_EQ(got, want) << narrow(text) << (graphic ? " (graphic)" : "");
}

TEST(SyntaxCheckTables, EveryPairOfTokensInEveryModeAsTheRulesSay) {
    const std::vector<std::u16string> tokens = token_alphabet();
    // Lead-ins that leave the walk in each mode: none, a literal, the
    // arguments of a user function, and both.
    const std::u16string lead_ins[] = {u"", u":D1:O1", u":O38", u":F0:O36:D1:O41", u":O38:D1:O41:F0:O36"};
    Probe p;
    for (const std::u16string& lead : lead_ins)
        for (const std::u16string& a : tokens)
            for (const std::u16string& b : tokens)
                for (bool graphic : {false, true}) {
                    // The graphic calculator only changes what an argument is.
                    const std::u16string text = lead + a + b;
                    // Without an :E token the graphic run would only repeat the plain one.
                    if (graphic && text.find(u":E") == std::u16string::npos) continue;
                    expect_same(p, text, graphic);
                    if (HasFatalFailure()) return;
                }
}

TEST(SyntaxCheckTables, LongerTextsAsTheRulesSay) {
    const std::vector<std::u16string> tokens = token_alphabet();
    // Weighted toward the codes and tokens of everyday texts.
    const std::u16string common[] = {u":D2", u":D30", u":O1", u":O2", u":O3", u":O36", u":O37", u":O13",
                                     u":O24", u":O42", u":O9", u":O38", u":O39", u":O41", u":O40", u":O87",
                                     u":A1", u":F0", u":O143", u":O10"};
    // The fixed seed and the plain remainders give the same texts on each run, so a failing text
    // can be reproduced.
    std::mt19937 rng(20261225);
    Probe p;
    for (int n = 0; n < 40000; ++n) {
        std::u16string text;
        // Gives 1 to 9 tokens, about two thirds of them drawn from the common list.
        const int len = 1 + static_cast<int>(rng() % 9);
        for (int k = 0; k < len; ++k)
            text += rng() % 3 != 0 ? common[rng() % std::size(common)] : tokens[rng() % tokens.size()];
        const bool graphic = rng() % 4 == 0;
        expect_same(p, text, graphic);
        if (HasFatalFailure()) return;
        // The check splits a text itself when its caller has not.
        ASSERT_EQ(p.check(text, graphic, true), p.check(text, graphic, false)) << narrow(text);
    }
}

TEST(SyntaxCheckTables, LookupsByCodeReadTheOperatorRows) {
    for (int code = -5; code <= 300; ++code) {
        const OperatorRow* row = nullptr;
        for (const OperatorRow& r : operator_table::kRows)
            if (+r.code == code) row = &r;
        // A code without a row, such as -5, must read as a default row, so lookups outside the
        // table are covered too.
        const OperatorRow empty{};
        const OperatorRow& want = row ? *row : empty;
        const OperatorRow& got = operator_row(code);
        EXPECT_EQ(got.code, want.code) << code;
        EXPECT_EQ(got.name, want.name) << code;
        EXPECT_EQ(got.markup.before, want.markup.before) << code;
        EXPECT_EQ(got.step_run, want.step_run) << code;
        EXPECT_EQ(got.refused_modes, want.refused_modes) << code;
        EXPECT_EQ(got.syntax_sets, want.syntax_sets) << code;
        // A class of its own is numbered by the code.
        const int want_class = want.precedence == -1 ? code : want.precedence;
        // A row may store -1 for a class of its own, but the lookup must return it resolved: with
        // -1 stored, code 24 would read as class 24.
        EXPECT_EQ(got.precedence, want_class) << code;
        EXPECT_EQ(precedence_class(code), want_class) << code;
        // Asks for one bit at a time, so a failure names the set that differs.
        for (int b = 0; b < 16; ++b) {
            const auto set = static_cast<SyntaxSets>(1 << b);
            EXPECT_EQ(in_syntax_set(code, set), (want.syntax_sets & set) != 0) << code << " set " << b;
        }
    }
}

}  // namespace
}  // namespace zx
