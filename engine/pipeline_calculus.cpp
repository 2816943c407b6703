// The calculus pre-pass: sums, products, integrals and derivatives, nested
// up to three deep, computed and replaced by their values before the walk.
//
// Key ideas:
//  - A construct is op var ( lower , upper , expression ) — the derivative
//    has only its point before the expression. A calculus operator inside
//    the expression starts a nested construct; the text before it is that
//    level's prefix, the text after the inner construct up to the level's
//    own closing bracket its suffix.
//  - Each level is evaluated for every value of its variable: the innermost
//    expression directly, an outer level as prefix + inner result + suffix.
//    Bounds of an inner level may use the outer variables.
//  - Variable values go into the text as decimal numbers with the current
//    precision, so the precision setting bounds the accuracy of the result.
//  - Work is bounded: all levels together may spend kCalculusTermLimit
//    evaluations and walk kCalculusTextLimit characters, a distribution
//    counting as many characters as it costs time (error 30 beyond),
//    and a fourth level is a syntax error.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/pipeline.h"
#include "engine/pipeline_text.h"
#include "numeric/distributions.h"
#include "numeric/error_codes.h"
#include "platform/text.h"

namespace zx {

using namespace pipe;

namespace {

struct Level {
    int op = 0;
    char16_t var = 0;
    std::u16string_view lower, upper;
    std::u16string_view prefix, suffix;  // outer levels only
    int open_depth = 0;                  // bracket depth of the prefix where the inner construct began
};

struct Construct {
    Level levels[kCalculusLevels];
    int count = 0;
    std::u16string_view expression;  // of the innermost level
    int from = 0, to = 0;            // text span of the whole construct
};

enum class Parse { Complete, Unfinished, Malformed };

bool is_calculus(const PipeToken& t) { return t.is_operator() && t.code >= +Op::Sum && t.code <= +Op::Derivative; }

// Collects a bound up to the next separator outside its own brackets.
Parse collect_bound(std::u16string_view text, const std::vector<PipeToken>& toks, size_t& j,
                    std::u16string_view& out) {
    const size_t start = j;
    int depth = 0;
    for (; j < toks.size(); ++j) {
        if (depth == 0 && toks[j].is_op(Op::Comma)) break;
        if (depth == 0 && toks[j].is_op(Op::Close)) return Parse::Malformed;  // the construct closed early
        depth += depth_change(toks[j]);
        if (depth < 0) depth = 0;
    }
    if (j >= toks.size()) return Parse::Unfinished;
    out = token_span(text, toks, start, j);
    ++j;
    return out.empty() ? Parse::Malformed : Parse::Complete;
}

Parse parse_construct(std::u16string_view text, const std::vector<PipeToken>& toks, size_t i, Construct& c) {
    c.from = toks[i].pos;
    size_t j = i;
    for (;;) {
        Level& L = c.levels[c.count++];
        L.op = toks[j].code;
        ++j;
        if (j >= toks.size()) return Parse::Unfinished;
        if (toks[j].kind != TokenKind::Variable) return Parse::Malformed;
        L.var = toks[j].letter;
        ++j;
        if (j >= toks.size()) return Parse::Unfinished;
        if (!toks[j].is_op(Op::Open)) return Parse::Malformed;
        ++j;
        Parse p = collect_bound(text, toks, j, L.lower);
        if (p != Parse::Complete) return p;
        if (L.op != +Op::Derivative) {
            p = collect_bound(text, toks, j, L.upper);
            if (p != Parse::Complete) return p;
        }
        // The expression, up to the closing bracket of this level or the
        // start of a nested construct.
        const size_t start = j;
        int depth = 0;
        bool nested = false;
        for (; j < toks.size(); ++j) {
            const PipeToken& t = toks[j];
            if (is_calculus(t)) {
                if (c.count == kCalculusLevels) return Parse::Malformed;
                L.prefix = token_span(text, toks, start, j);
                L.open_depth = depth;
                nested = true;
                break;
            }
            if (depth == 0 && (t.is_op(Op::Close) || t.is_op(Op::BraceClose))) break;
            depth += depth_change(t);
        }
        if (nested) continue;
        if (j >= toks.size()) return Parse::Unfinished;
        c.expression = token_span(text, toks, start, j);
        ++j;
        break;
    }
    // The suffixes of the outer levels, innermost outward.
    for (int k = c.count - 2; k >= 0; --k) {
        Level& L = c.levels[k];
        const size_t start = j;
        int depth = L.open_depth;
        for (; j < toks.size(); ++j) {
            if (depth == 0 && (toks[j].is_op(Op::Close) || toks[j].is_op(Op::BraceClose))) break;
            depth += depth_change(toks[j]);
            if (depth < 0) depth = 0;
        }
        if (j >= toks.size()) return Parse::Unfinished;
        L.suffix = token_span(text, toks, start, j);
        ++j;
    }
    c.to = toks[j - 1].end();
    return Parse::Complete;
}

// What one evaluation of a term costs against the work bound: its length,
// plus the distributions it computes (an inverse runs a whole search).
long term_cost(std::u16string_view text) {
    std::vector<PipeToken> toks;
    split_tokens(text, toks);
    long cost = static_cast<long>(text.size()) + 8;
    for (const PipeToken& t : toks) {
        if (!t.is_operator()) continue;
        if (t.code == +Op::InverseDistribution) cost += 1200;
        if (t.code == +Op::Distribution || t.code == +Op::ProbabilityBetween) cost += 250;
        if (t.code == +Op::Density) cost += 30;
    }
    return cost;
}

// Whether a term needs the construct passes before it is walked: values
// side by side (numbers or bound variables, which become numbers), or a
// degree, distribution or fraction token. Most terms need none.
bool needs_passes(std::u16string_view text) {
    std::vector<PipeToken> toks;
    split_tokens(text, toks);
    auto value = [](const PipeToken& t) { return t.is_number() || t.kind == TokenKind::Variable; };
    for (size_t i = 0; i < toks.size(); ++i) {
        const PipeToken& t = toks[i];
        if (t.is_operator() && (t.code == +Op::Density || t.code == +Op::Distribution ||
                                t.code == +Op::InverseDistribution || t.code == +Op::ProbabilityBetween ||
                                t.code == +Op::Fraction || (t.code >= +Op::Degrees && t.code <= +Op::Seconds)))
            return true;
        if (i + 1 < toks.size() && value(t) && value(toks[i + 1])) return true;
    }
    return false;
}

// A term that needs no passes, split once: ":O36" + text + ":O37" with its
// bound variables (and, for an outer level, the inner result) still to be
// filled in. Filling them turns their tokens into number tokens whose
// payloads are the variable texts, which is the split the substituted text
// would give, so every term walks the same tokens without a text of its own.
struct TermSplit {
    std::u16string text;
    std::vector<PipeToken> toks;
    std::vector<std::pair<size_t, int>> vars;  // token index, first level of its letter
    size_t inner = SIZE_MAX;                    // the inner result's number token
    bool has_inner = false;                     // a one-character placeholder stands for it

    void build(std::u16string source, const char16_t* letters, int count, size_t inner_pos) {
        text = std::move(source);
        has_inner = inner_pos != SIZE_MAX;
        split_tokens(text, toks);
        for (size_t i = 0; i < toks.size(); ++i) {
            const PipeToken& t = toks[i];
            if (t.kind == TokenKind::Variable) {
                int k = 0;
                while (k < count && letters[k] != t.letter) ++k;
                if (k < count) vars.emplace_back(i, k);
            } else if (t.is_number() && static_cast<size_t>(t.pos) == inner_pos) {
                inner = i;
            }
        }
    }

    // The variables of the first n levels and the inner result filled in;
    // returns the length the substituted text would have.
    size_t fill(const std::u16string* values, int n, std::u16string_view inner_text) {
        size_t size = text.size();
        for (const auto& [i, k] : vars) {
            PipeToken& t = toks[i];
            if (k < n) {
                t.kind = TokenKind::Number;
                t.letter = u'D';
                t.payload = values[k];
                size += values[k].size();
            } else {
                t.kind = TokenKind::Variable;
                t.letter = text[static_cast<size_t>(t.pos) + 1];
                t.payload = std::u16string_view(text).substr(static_cast<size_t>(t.pos) + 2,
                                                            static_cast<size_t>(t.len) - 2);
            }
        }
        if (inner != SIZE_MAX) toks[inner].payload = inner_text;
        if (has_inner) size = size - 1 + inner_text.size();
        return size;
    }
};

class Evaluator {
public:
    Evaluator(PipelineContext& ctx, const Construct& c) : ctx_(ctx), c_(c) {
        for (int k = 0; k < c.count; ++k) letters_[k] = c.levels[k].var;
        innermost_needs_ = needs_passes(c.expression);
        innermost_cost_ = term_cost(c.expression);
        if (!innermost_needs_) {
            std::u16string text = u":O36";
            text += c.expression;
            text += u":O37";
            innermost_split_.build(std::move(text), letters_, c.count, SIZE_MAX);
        }
        for (int k = 0; k < c.count; ++k) {
            lower_needs_[k] = needs_passes(c.levels[k].lower);
            upper_needs_[k] = needs_passes(c.levels[k].upper);
            if (!lower_needs_[k])
                lower_split_[k].build(u":O36" + std::u16string(c.levels[k].lower) + u":O37", letters_, c.count, SIZE_MAX);
            if (!upper_needs_[k])
                upper_split_[k].build(u":O36" + std::u16string(c.levels[k].upper) + u":O37", letters_, c.count, SIZE_MAX);
        }
        for (int k = 0; k + 1 < c.count; ++k) {
            std::u16string shape(c.levels[k].prefix);
            shape += u":D0";
            shape += c.levels[k].suffix;
            outer_needs_[k] = needs_passes(shape);
            outer_cost_[k] = term_cost(shape);
            if (!outer_needs_[k])
                outer_split_[k].build(u":O36" + shape + u":O37", letters_, c.count, 4 + c.levels[k].prefix.size());
        }
    }

    // The value of level k with the variables of the outer levels set.
    int level(int k, double& result) {
        const Level& L = c_.levels[k];
        double lower = 0.0, upper = 0.0;
        int rc = lower_needs_[k] ? term(L.lower, k, true, lower) : split_term(lower_split_[k], k, {}, lower);
        if (rc != kSuccess) return rc;
        if (L.op != +Op::Derivative) {
            rc = upper_needs_[k] ? term(L.upper, k, true, upper) : split_term(upper_split_[k], k, {}, upper);
            if (rc != kSuccess) return rc;
        }
        switch (static_cast<Op>(L.op)) {
        case Op::Sum:
        case Op::Prod: return series(k, L.op == +Op::Sum, lower, upper, result);
        case Op::Integral: return integral(k, lower, upper, result);
        default: return derivative(k, lower, result);
        }
    }

private:
    // The level's function at the value already placed in values_[k].
    int f(int k, double& out) {
        if (++ctx_.calculus_terms > kCalculusTermLimit) return ctx_.core.set_error(kErrCalculationStopped);
        if (k == c_.count - 1) {
            if (!spend(innermost_cost_)) return ctx_.core.set_error(kErrCalculationStopped);
            if (!innermost_needs_) return split_term(innermost_split_, k + 1, {}, out);
            return term(c_.expression, k + 1, innermost_needs_, out);
        }
        double inner = 0.0;
        int rc = level(k + 1, inner);
        if (rc != kSuccess) return rc;
        if (!outer_needs_[k]) {
            if (!spend(outer_cost_[k])) return ctx_.core.set_error(kErrCalculationStopped);
            decimal_text_into(ctx_.core, inner, inner_text_);
            return split_term(outer_split_[k], k + 1, inner_text_, out);
        }
        const Level& L = c_.levels[k];
        std::u16string text(L.prefix);
        text += number_token(ctx_.core, inner);
        text += L.suffix;
        if (!spend(outer_cost_[k])) return ctx_.core.set_error(kErrCalculationStopped);
        return term(text, k + 1, outer_needs_[k], out);
    }

    // One term with the first n variables set. A term that needs them gets
    // the construct passes on its substituted text, so that "2n", a degree
    // group or a density inside a sum or an integral mean what they mean
    // anywhere else.
    int term(std::u16string_view text, int n, bool needs, double& out) {
        engine_reset_ = false;
        if (!needs) return evaluate_bracketed(ctx_, text, letters_, values_, n, out);
        std::u16string t = substitute_variables(text, letters_, values_, n);
        std::vector<PipeToken> toks;
        split_tokens(t, toks);
        const int rc = compute_constructs(ctx_, t, toks, false);
        if (rc == kFractionFailed) return ctx_.core.set_error(kErrSyntax);
        if (rc != kSuccess) return rc;
        return evaluate_bracketed(ctx_, t, nullptr, nullptr, 0, out);
    }

    // A term of a prepared split: the variables of the first n levels and
    // the inner result filled in and walked as evaluate_bracketed walks the
    // substituted text.
    int split_term(TermSplit& split, int n, std::u16string_view inner_text, double& out) {
        if (split.fill(values_, n, inner_text) > static_cast<size_t>(kWorkingTextLimit)) {
            out = 0.0;
            return ctx_.core.set_error(kErrInputToLong);
        }
        // Only a split term leaves the engine as its reset left it; every
        // other evaluation clears the mark.
        const int rc = evaluate_split(ctx_, split.toks, out, engine_reset_);
        engine_reset_ = true;
        return rc;
    }

    // Long expressions cost more per term: the walked text counts too.
    bool spend(long cost) {
        ctx_.calculus_text += cost;
        return ctx_.calculus_text <= kCalculusTextLimit;
    }

    int series(int k, bool sum, double lower, double upper, double& result) {
        // Bounds beyond any count the term limit allows would also overflow
        // the integer conversion: stop them before it.
        constexpr double kRange = 1e12;
        if (!(std::fabs(lower) < kRange) || !(std::fabs(upper) < kRange))
            return ctx_.core.set_error(kErrCalculationStopped);
        int64_t a = static_cast<int64_t>(lower);
        int64_t b = static_cast<int64_t>(upper);
        if (a > b) std::swap(a, b);
        if (b - a + 1 > kCalculusTermLimit - ctx_.calculus_terms)
            return ctx_.core.set_error(kErrCalculationStopped);
        double acc = sum ? 0.0 : 1.0;
        for (int64_t v = a; v <= b; ++v) {
            values_[k] = zx::decimal_text(v);
            double term = 0.0;
            int rc = f(k, term);
            if (rc != kSuccess) return rc;
            acc = sum ? acc + term : acc * term;
        }
        result = acc;
        return kSuccess;
    }

    int integral(int k, double lower, double upper, double& result) {
        const double half = (upper - lower) / 2.0;
        const double middle = (upper + lower) / 2.0;
        double acc = 0.0;
        for (const GaussNode& n : kGauss16) {
            const double x = n.t * half + middle;
            decimal_text_into(ctx_.core, x, values_[k]);
            double fx = 0.0;
            int rc = f(k, fx);
            if (rc != kSuccess) return rc;
            acc = acc + n.w * half * fx;
        }
        result = acc;
        return kSuccess;
    }

    int derivative(int k, double x0, double& result) {
        constexpr double h = 0.00001;
        double fx[3];
        const double at[3] = {x0, x0 + h, x0 + 2.0 * h};
        for (int s = 0; s < 3; ++s) {
            decimal_text_into(ctx_.core, at[s], values_[k]);
            int rc = f(k, fx[s]);
            if (rc != kSuccess) return rc;
        }
        // Dividing by 2h is a multiplication by the double just below 50000.
        result = (-3.0 * fx[0] + 4.0 * fx[1] - fx[2]) * 49999.99999999999;
        return kSuccess;
    }

    PipelineContext& ctx_;
    const Construct& c_;
    char16_t letters_[kCalculusLevels] = {};
    std::u16string values_[kCalculusLevels];
    std::u16string inner_text_;
    bool engine_reset_ = false;
    TermSplit innermost_split_;
    TermSplit outer_split_[kCalculusLevels];
    TermSplit lower_split_[kCalculusLevels];
    TermSplit upper_split_[kCalculusLevels];
    bool innermost_needs_ = false;
    long innermost_cost_ = 0;
    long outer_cost_[kCalculusLevels] = {};
    bool outer_needs_[kCalculusLevels] = {};
    bool lower_needs_[kCalculusLevels] = {};
    bool upper_needs_[kCalculusLevels] = {};
};

}  // namespace

int compute_calculus(PipelineContext& ctx, std::u16string& work, int pos, bool check_only, int& end) {
    std::vector<PipeToken> toks;
    split_tokens(work, toks);
    size_t i = 0;
    while (i < toks.size() && toks[i].pos < pos) ++i;
    end = pos;
    if (i == toks.size() || !is_calculus(toks[i])) return check_only ? 0 : ctx.core.set_error(kErrSyntax);

    Construct c;
    const Parse p = parse_construct(work, toks, i, c);
    if (p == Parse::Malformed || (p == Parse::Unfinished && !check_only)) return ctx.core.set_error(kErrSyntax);
    if (p == Parse::Unfinished) return 0;
    if (check_only) {
        end = c.to;
        return 1;
    }

    const int innermost = c.levels[c.count - 1].op;
    if (innermost == +Op::Integral || innermost == +Op::Derivative)
        ctx.core.settings[kSetAngleUnit] = static_cast<int32_t>(AngleUnit::Rad);

    Evaluator ev(ctx, c);
    double value = 0.0;
    int rc = ev.level(0, value);
    if (rc != kSuccess) return rc;

    const int outer = c.levels[0].op;
    std::u16string repl = number_token(ctx.core, value);
    if (outer == +Op::Integral || outer == +Op::Derivative) repl = u":O36" + repl + u":O37";
    if (!replace_span(ctx.core, work, c.from, c.to - c.from, repl)) return kErrInputToLong;
    end = c.from;
    return kSuccess;
}

}  // namespace zx
