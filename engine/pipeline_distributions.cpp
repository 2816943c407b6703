// The distribution pre-pass: finds a probability template in the working
// text, evaluates its arguments and replaces it by its value; in its checking
// form it only validates the template for the syntax check.
//
// Key ideas:
//  - The template is kind ( [a ,] z , dist ( p1 [, p2] ) ). A small state
//    machine reads it token by token; every argument may be any token
//    sequence, and its separators count only outside its own brackets.
//  - Arguments are evaluated like any expression, after the constants,
//    memories and user functions in them are substituted and their own
//    constructs computed, so the checking form (which runs before those
//    passes) sees the same values as the computing form.
#include <string>

#include "engine/engine.h"
#include "engine/pipeline.h"
#include "engine/pipeline_text.h"
#include "numeric/distributions.h"
#include "numeric/error_codes.h"

namespace zx {

using namespace pipe;

namespace {

struct Template {
    int kind = 0;
    int dist = 0;
    std::u16string_view a, z, p1, p2;
    bool has_dist = false;
    bool complete = false;
    int from = 0;  // position of the kind token
    int to = 0;    // position after the last token read
};

bool is_kind(const PipeToken& t) {
    return t.is_operator() && (t.code == +Op::Density || t.code == +Op::Distribution ||
                               t.code == +Op::InverseDistribution || t.code == +Op::ProbabilityBetween);
}

// Collects tokens from j up to the first terminator outside the argument's
// own brackets; j ends on the terminator (or at the end). Returns the text.
std::u16string_view collect(std::u16string_view text, const std::vector<PipeToken>& toks, size_t& j,
                            Op terminator) {
    const size_t start = j;
    int depth = 0;
    for (; j < toks.size(); ++j) {
        if (depth == 0 && toks[j].is_op(terminator)) break;
        depth += depth_change(toks[j]);
        if (depth < 0) depth = 0;
    }
    return token_span(text, toks, start, j);
}

bool read_template(std::u16string_view text, const std::vector<PipeToken>& toks, size_t i, Template& t) {
    t.kind = toks[i].code;
    t.from = toks[i].pos;
    t.to = toks[i].end();
    size_t j = i + 1;
    auto mark = [&](size_t k) { t.to = toks[k].end(); };
    if (j >= toks.size() || !toks[j].is_op(Op::Open)) return false;
    mark(j++);
    if (t.kind == +Op::ProbabilityBetween) {
        t.a = collect(text, toks, j, Op::Comma);
        if (j >= toks.size()) return false;
        mark(j++);
    }
    t.z = collect(text, toks, j, Op::Comma);
    if (j >= toks.size()) return false;
    mark(j++);
    while (j < toks.size() && !(toks[j].is_operator() && is_distribution_code(toks[j].code))) mark(j++);
    if (j >= toks.size()) return false;
    t.dist = toks[j].code;
    t.has_dist = true;
    mark(j++);
    if (j >= toks.size() || !toks[j].is_op(Op::Open)) return false;
    mark(j++);
    const bool two = distribution_parameter_count(t.dist) == 2;
    t.p1 = collect(text, toks, j, two ? Op::Comma : Op::Close);
    if (j >= toks.size()) return false;
    mark(j++);
    if (two) {
        t.p2 = collect(text, toks, j, Op::Close);
        if (j >= toks.size()) return false;
        mark(j++);
    }
    if (j >= toks.size() || !toks[j].is_op(Op::Close)) return false;
    mark(j);
    t.complete = true;
    return true;
}

// Evaluates one argument text; empty arguments count 0.
int evaluate_argument(PipelineContext& ctx, std::u16string_view text, double& v) {
    v = 0.0;
    if (text.empty()) return kSuccess;
    std::u16string work(text);
    int rc = substitute_constants(ctx, work);
    if (rc == kSuccess) rc = substitute_memories(ctx, work);
    for (int n = 0; rc == kSuccess; ++n) {
        bool found = false;
        rc = expand_user_functions(ctx, work, found);
        if (!found) break;
        if (n >= kExpansionLimit) rc = ctx.core.set_error(kErrInputToLong);
    }
    if (rc != kSuccess) return rc;
    // Fractions, degree groups, neighbouring numbers and constructs inside an
    // argument are worked out as anywhere else.
    std::vector<PipeToken> toks;
    split_tokens(work, toks);
    rc = compute_constructs(ctx, work, toks, true);
    if (rc == kFractionFailed) return ctx.core.set_error(kErrSyntax);
    if (rc != kSuccess) return rc;
    return evaluate_bracketed(ctx, work, nullptr, nullptr, 0, v);
}

bool needs_nonnegative(int dist) {
    return dist == +Op::DistChi || dist == +Op::DistF || dist == +Op::Gamma;
}

}  // namespace

int compute_distributions(PipelineContext& ctx, std::u16string& work, int pos, bool check_only, int& end) {
    std::vector<PipeToken> toks;
    split_tokens(work, toks);
    size_t i = 0;
    while (i < toks.size() && !(toks[i].pos >= pos && is_kind(toks[i]))) ++i;
    if (i == toks.size()) {
        end = pos;
        return 0;
    }
    Template t;
    read_template(work, toks, i, t);
    end = t.to;

    // An unfinished template fails the check without any evaluation.
    if (check_only && !t.complete) return 0;
    double a = 0, z = 0, p1 = 0, p2 = 0;
    int rc = evaluate_argument(ctx, t.a, a);
    if (rc == kSuccess) rc = evaluate_argument(ctx, t.z, z);
    if (rc == kSuccess) rc = evaluate_argument(ctx, t.p1, p1);
    if (rc == kSuccess) rc = evaluate_argument(ctx, t.p2, p2);

    if (check_only) {
        if (rc != kSuccess || !t.complete) return 0;
        // For the interval the first argument is the lower bound a and the
        // second the upper bound b.
        if (t.kind == +Op::InverseDistribution && !(z > 0.0)) return 0;
        if (t.kind == +Op::ProbabilityBetween && needs_nonnegative(t.dist) && !(a >= 0.0 && z >= 0.0)) return 0;
        if ((t.kind == +Op::Density || t.kind == +Op::Distribution) && needs_nonnegative(t.dist) && !(z >= 0.0)) return 0;
        switch (t.dist) {
        case +Op::DistNormal: return (!t.p1.empty() && !t.p2.empty() && p2 > 0.0) ? 1 : 0;
        case +Op::DistT:
        case +Op::DistChi: return (!t.p1.empty() && p1 > 0.0) ? 1 : 0;
        case +Op::DistF:
        case +Op::Gamma: return (!t.p1.empty() && !t.p2.empty() && p1 > 0.0 && p2 > 0.0) ? 1 : 0;
        default: return 0;
        }
    }
    if (rc != kSuccess) return rc;

    double value = 0.0;
    switch (static_cast<Op>(t.kind)) {
    case Op::Density: value = density(t.dist, z, p1, p2); break;
    case Op::Distribution: value = distribution(t.dist, z, p1, p2); break;
    case Op::ProbabilityBetween: value = interval_probability(t.dist, a, z, p1, p2); break;
    case Op::InverseDistribution:
        if (z > 1.0) {
            ctx.core.hint_text = u"error by input";
            value = 0.0;
        } else {
            rc = inverse_distribution(ctx.core, value, t.dist, z, p1, p2);
            if (rc != kSuccess) return rc;
        }
        break;
    default: break;
    }
    if (!replace_span(ctx.core, work, t.from, t.to - t.from, number_token(ctx.core, value)))
        return kErrInputToLong;
    end = t.from;
    return kSuccess;
}

}  // namespace zx
