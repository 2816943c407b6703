// The text-rewriting passes of the pipeline and calculate, which runs them
// in their fixed order.
#include <cmath>

#include "engine/engine.h"
#include "engine/number_text.h"
#include "engine/pipeline.h"
#include "engine/pipeline_text.h"
#include "lists/definition_list.h"
#include "numeric/error_codes.h"
#include "platform/text.h"

namespace zx {

using namespace pipe;

namespace {

bool starts_with(std::u16string_view s, std::u16string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

bool is_dms_unit(const PipeToken& t) { return t.is_operator() && is_dms_code(t.code); }

bool is_distribution_kind(const PipeToken& t) { return t.is_operator() && is_distribution_kind_code(t.code); }

bool is_calculus_operator(const PipeToken& t) { return t.is_operator() && is_calculus_code(t.code); }

// An argument token's number, or -1 for the plotted variable (no number).
int argument_number(std::u16string_view payload) {
    if (payload.empty() || payload.size() > 2) return -1;
    int v = 0;
    for (char16_t c : payload) {
        if (c < u'0' || c > u'9') return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

}  // namespace

int substitute_constants(PipelineContext& ctx, std::u16string& work) {
    if (!has_kind_letter(work, u'C')) return kSuccess;
    // The tokens are read from a copy: rewriting work may move its buffer.
    const std::u16string original = work;
    std::vector<PipeToken> toks;
    split_tokens(original, toks);
    // Rewrite from the end so that earlier positions stay valid; each
    // reference is replaced once and the inserted text is not scanned again,
    // so a constant whose value refers to a constant cannot loop.
    for (size_t k = toks.size(); k-- > 0;) {
        const PipeToken& t = toks[k];
        if (t.kind != TokenKind::Constant) continue;
        std::u16string value;
        if (ctx.constants) value = constant_value(*ctx.constants, parse_small_int(t.payload));
        // A reference the loaded list does not hold counts as 0.
        if (value.empty()) value = u":D0";
        if (!replace_span(ctx.core, work, t.pos, t.len, value)) return kErrInputToLong;
    }
    return kSuccess;
}

int substitute_memories(PipelineContext& ctx, std::u16string& work) {
    if (!has_kind_letter(work, u'A')) return kSuccess;
    const std::u16string original = work;
    std::vector<PipeToken> toks;
    split_tokens(original, toks);
    for (size_t k = toks.size(); k-- > 0;) {
        const PipeToken& t = toks[k];
        if (t.kind != TokenKind::Memory) continue;
        const int n = parse_small_int(t.payload);
        if (n < 0 || n >= kMemoryCount) continue;
        const Value& m = ctx.core.memories[static_cast<size_t>(n)];
        // Only real memories become numbers; complex, vector and matrix
        // memories stay references for the engine to recall.
        if (m.value_type() != ValueType::Real) continue;
        if (!replace_span(ctx.core, work, t.pos, t.len, number_token(ctx.core, m.data[0])))
            return kErrInputToLong;
    }
    return kSuccess;
}

int expand_user_functions(PipelineContext& ctx, std::u16string& work, bool& found) {
    found = false;
    if (!has_kind_letter(work, u'F')) return kSuccess;
    std::vector<PipeToken> toks;
    split_tokens(work, toks);
    size_t i = 0;
    while (i < toks.size() && toks[i].kind != TokenKind::Function) ++i;
    if (i == toks.size()) return kSuccess;
    found = true;
    const int item = parse_small_int(toks[i].payload);
    const std::u16string expr = ctx.functions ? function_expression(*ctx.functions, item) : std::u16string();
    const std::u16string_view text(work);

    auto wrap = [](std::u16string body) {
        if (starts_with(body, u":O38")) return body;
        return u":O36" + body + u":O37";
    };

    if (i + 1 >= toks.size() || !toks[i + 1].is_op(Op::Open)) {
        if (!replace_span(ctx.core, work, toks[i].pos, toks[i].len, wrap(expr))) return kErrInputToLong;
        return kSuccess;
    }

    // Collect the arguments: separators and the closing bracket count only
    // at the call's own depth, so a nested call or literal keeps its commas.
    std::vector<std::u16string_view> args;
    std::vector<int> arg_tokens;
    size_t start = i + 2;
    size_t end_index = toks.size();
    int depth = 0;
    bool closed = false;
    for (size_t j = i + 2; j < toks.size(); ++j) {
        const PipeToken& t = toks[j];
        if (depth == 0 && t.is_op(Op::Comma)) {
            args.push_back(token_span(text, toks, start, j));
            arg_tokens.push_back(static_cast<int>(j - start));
            start = j + 1;
            continue;
        }
        if (depth == 0 && (t.is_op(Op::Close) || t.is_op(Op::BraceClose))) {
            args.push_back(token_span(text, toks, start, j));
            arg_tokens.push_back(static_cast<int>(j - start));
            end_index = j + 1;
            closed = true;
            break;
        }
        depth += depth_change(t);
        if (depth < 0) depth = 0;
    }
    if (!closed) {
        // An unclosed call takes the rest of the text as its last argument.
        args.push_back(token_span(text, toks, start, toks.size()));
        arg_tokens.push_back(static_cast<int>(toks.size() - start));
    }
    if (args.size() > static_cast<size_t>(kMaxFunctionArguments)) args.resize(kMaxFunctionArguments);
    for (const auto& a : args)
        if (a.size() > static_cast<size_t>(kArgumentTextLimit)) return ctx.core.set_error(kErrInputToLong);

    // Each argument token of the expression is replaced once; an argument of
    // more than one token is bracketed so that it keeps its own precedence.
    std::vector<PipeToken> body;
    split_tokens(expr, body);
    std::u16string out;
    size_t copied = 0;
    for (const PipeToken& t : body) {
        if (t.kind != TokenKind::Argument) continue;
        const int k = argument_number(t.payload);
        if (k < 0 || static_cast<size_t>(k) >= args.size()) continue;
        out.append(expr, copied, static_cast<size_t>(t.pos) - copied);
        if (arg_tokens[static_cast<size_t>(k)] > 1) {
            out += u":O36";
            out += args[static_cast<size_t>(k)];
            out += u":O37";
        } else {
            out += args[static_cast<size_t>(k)];
        }
        copied = static_cast<size_t>(t.end());
        if (out.size() > static_cast<size_t>(kWorkingTextLimit)) return ctx.core.set_error(kErrInputToLong);
    }
    out.append(expr, copied, std::u16string::npos);

    const int from = toks[i].pos;
    const int to = end_index < toks.size() ? toks[end_index].pos
                                           : (closed ? toks[end_index - 1].end() : toks.back().end());
    if (!replace_span(ctx.core, work, from, to - from, wrap(std::move(out)))) return kErrInputToLong;
    return kSuccess;
}

int convert_dms(PipelineContext& ctx, std::u16string& work, bool& found) {
    found = false;
    std::vector<PipeToken> toks;
    split_tokens(work, toks);
    size_t i = 0;
    while (i + 1 < toks.size() && !(toks[i].is_number() && is_dms_unit(toks[i + 1]))) ++i;
    if (i + 1 >= toks.size()) return kSuccess;
    found = true;
    std::u16string_view parts[3];
    size_t j = i;
    while (j + 1 < toks.size() && toks[j].is_number() && is_dms_unit(toks[j + 1])) {
        parts[toks[j + 1].code - +Op::Degrees] = toks[j].payload;  // a unit given twice keeps the last
        j += 2;
    }
    double sum = 0.0;
    sum = sum + parse_number(ctx.core, parts[0], ParseKind::Decimal);
    sum = sum + parse_number(ctx.core, parts[1], ParseKind::Decimal) / 60.0;
    sum = sum + parse_number(ctx.core, parts[2], ParseKind::Decimal) / 3600.0;
    switch (ctx.core.angle_unit()) {
    case AngleUnit::Grad: sum = sum * 10.0 / 9.0; break;
    case AngleUnit::Rad: sum = sum * (4.0 * std::atan(1.0)) / 180.0; break;
    default: break;
    }
    const int from = toks[i].pos;
    const int to = toks[j - 1].end();
    if (!replace_span(ctx.core, work, from, to - from, number_token(ctx.core, sum))) return kErrInputToLong;
    return kSuccess;
}

int insert_implicit_products(std::u16string& work) {
    std::vector<PipeToken> toks;
    split_tokens(work, toks);
    for (size_t k = toks.size(); k-- > 1;) {
        if (toks[k].is_number() && toks[k - 1].is_number()) {
            if (work.size() + 4 > static_cast<size_t>(kWorkingTextLimit)) return kErrInputToLong;
            work.insert(static_cast<size_t>(toks[k].pos), u":O3");
        }
    }
    return kSuccess;
}

int compute_fraction(PipelineContext& ctx, std::u16string& work, int pos, bool check_only, int& end) {
    std::vector<PipeToken> toks;
    split_tokens(work, toks);
    size_t i = 0;
    while (i < toks.size() && !(toks[i].pos >= pos && toks[i].is_op(Op::Fraction))) ++i;
    if (i == toks.size()) return 0;
    // The template: f ( a , b / c ); the operators must come in this order.
    static constexpr int kOrder[4] = {+Op::Open, +Op::Comma, +Op::Divide, +Op::Close};
    std::u16string_view part[3];
    bool seen[3] = {false, false, false};
    int stage = 0;  // operators matched so far
    size_t j = i + 1;
    for (; j < toks.size() && stage < 4; ++j) {
        const PipeToken& t = toks[j];
        if (t.is_operator()) {
            if (t.code != kOrder[stage]) return 0;
            ++stage;
            continue;
        }
        if (!t.is_number() || stage == 0) return 0;
        const int slot = stage - 1;
        if (seen[slot]) return 0;  // one number per slot
        seen[slot] = true;
        part[slot] = t.payload;
    }
    if (stage < 4) return 0;
    if (j < toks.size() && toks[j].is_op(Op::Fraction)) {
        ctx.core.set_error(kErrSyntax);
        return 0;
    }
    const double a = parse_number(ctx.core, part[0], ParseKind::Decimal);
    const double b = parse_number(ctx.core, part[1], ParseKind::Decimal);
    const double c = parse_number(ctx.core, part[2], ParseKind::Decimal);
    if (!(a >= 0.0) || !(b >= 0.0) || !(c > 0.0)) return 0;
    const int after = toks[j - 1].end();
    if (check_only) {
        end = after;
        return 1;
    }
    const int from = toks[i].pos;
    if (!replace_span(ctx.core, work, from, after - from, number_token(ctx.core, a + b / c))) return 0;
    end = from;
    return 1;
}

bool move_determinant(std::u16string& work) {
    // A moved determinant is written as the matrix-line token ":M45", which
    // the walker treats exactly like ":O45"; that marks it as done, so every
    // determinant moves once, nested ones included, and the loop ends.
    bool moved = false;
    std::vector<PipeToken> toks;
    for (;;) {
        split_tokens(work, toks);
        size_t i = 0;
        while (i < toks.size() && !toks[i].is_op(Op::Det)) ++i;
        if (i == toks.size()) return moved;
        const size_t det_pos = static_cast<size_t>(toks[i].pos);
        const size_t det_len = static_cast<size_t>(toks[i].len);
        size_t open = i + 1;
        while (open < toks.size() && !toks[open].is_op(Op::Open) && !toks[open].is_op(Op::BraceOpen)) ++open;
        size_t close = toks.size();
        if (open < toks.size()) {
            const Op opening = toks[open].is_op(Op::Open) ? Op::Open : Op::BraceOpen;
            const Op closing = opening == Op::Open ? Op::Close : Op::BraceClose;
            int depth = 0;
            for (size_t k = open; k < toks.size(); ++k) {
                if (toks[k].is_op(opening)) ++depth;
                if (toks[k].is_op(closing) && --depth == 0) {
                    close = k;
                    break;
                }
            }
        }
        const std::u16string marker = u":M" + std::u16string(toks[i].payload);
        if (close == toks.size()) {
            work.replace(det_pos, det_len, marker);  // no operand: leave it in place
            continue;
        }
        const size_t after = static_cast<size_t>(toks[close].end());
        work.insert(after, marker);
        work.erase(det_pos, det_len);
        moved = true;
    }
}

int evaluate_literal_elements(PipelineContext& ctx, std::u16string& work) {
    std::vector<PipeToken> toks;
    split_tokens(work, toks);
    size_t i = 0;
    while (i < toks.size()) {
        if (!toks[i].is_op(Op::BraceOpen)) {
            ++i;
            continue;
        }
        size_t start = i + 1;
        size_t j = start;
        for (; j <= toks.size(); ++j) {
            const bool at_end = j == toks.size();
            const bool separator =
                !at_end && (toks[j].is_op(Op::Comma) || toks[j].is_op(Op::RowSeparator) ||
                            toks[j].is_op(Op::BraceClose) || toks[j].is_op(Op::BraceOpen));
            if (!at_end && !separator) continue;
            if (j > start) {
                const std::u16string element(token_span(work, toks, start, j));
                double v = 0.0;
                const int rc = evaluate_bracketed(ctx, element, nullptr, nullptr, 0, v);
                if (rc != kSuccess) return rc;
                const int from = toks[start].pos;
                const int to = toks[j - 1].end();
                if (!replace_span(ctx.core, work, from, to - from, number_token(ctx.core, v)))
                    return kErrInputToLong;
                split_tokens(work, toks);
                j = start + 1;  // the separator now follows the one number token
            }
            if (j >= toks.size() || toks[j].is_op(Op::BraceClose) || toks[j].is_op(Op::BraceOpen)) break;
            start = j + 1;
        }
        i = j;  // the search goes on with the next "{"
    }
    return kSuccess;
}

namespace {
bool is_si_prefix(const PipeToken& t) { return t.is_operator() && is_si_prefix_code(t.code); }
}  // namespace

bool apply_si_prefixes(std::u16string& text, const std::vector<PipeToken>& split) {
    if (split_covers(text, split)) {
        bool any = false;
        for (const PipeToken& t : split) any = any || is_si_prefix(t);
        if (!any) return false;
    }
    const std::u16string before = text;
    apply_si_prefixes(text);
    return text != before;
}

void apply_si_prefixes(std::u16string& text) {
    // The codes 92..105 cannot be written without a "9" or a "10": most texts
    // are done before any split.
    if (text.find(u'9') == std::u16string::npos && text.find(u"10") == std::u16string::npos) return;
    std::vector<PipeToken> toks;
    split_tokens(text, toks);
    bool any = false;
    for (const PipeToken& t : toks) any = any || is_si_prefix(t);
    if (!any) return;
    // The tokens are read from a copy: rewriting text may move its buffer.
    const std::u16string original = text;
    split_tokens(original, toks);
    for (size_t k = toks.size(); k-- > 0;) {
        const PipeToken& t = toks[k];
        if (!is_si_prefix(t)) continue;
        // The multipliers T, G, M, k, h, da, d, c, m, micro, n, p, f, a as
        // number tokens, in the forms the prefixes have always been written.
        static constexpr std::u16string_view kMultiplier[14] = {
            u":D1.000000e+12", u":D1.000000e+09", u":D1.000000e+06", u":D1.000000e+03", u":D100",
            u":D10",           u":D0.100000",     u":D0.010000",     u":D1.000000e-03", u":D1.000000e-06",
            u":D1.000000e-09", u":D1.000000e-12", u":D1.000000e-15", u":D1.000000e-18"};
        const int idx = t.code - +Op::SiTera;
        std::u16string repl(kMultiplier[idx]);
        if (k > 0 && toks[k - 1].is_number()) repl = u":O3" + repl;  // 5 k means 5 x 1000
        text.replace(static_cast<size_t>(t.pos), static_cast<size_t>(t.len), repl);
    }
}

int pipe::compute_constructs(PipelineContext& ctx, std::u16string& work, std::vector<PipeToken>& toks,
                             bool with_calculus) {
    int rc = kSuccess;
    bool dms = false;
    for (const PipeToken& t : toks) dms = dms || is_dms_unit(t);
    if (dms) {
        for (;;) {
            bool found = false;
            rc = convert_dms(ctx, work, found);
            if (rc != kSuccess) return rc;
            if (!found) break;
        }
        split_tokens(work, toks);
    }

    // Products of neighbouring numbers and the constructs, left to right. A
    // construct becomes a number token: the scan then looks at the token
    // before it again, so that a number written before a construct
    // (2 followed by 1 1/2) multiplies it as it would any number.
    size_t i = 0;
    const auto after_construct = [&i] {
        if (i > 0) --i;
    };
    while (i < toks.size()) {
        const PipeToken t = toks[i];
        if (t.is_number() && i + 1 < toks.size() && toks[i + 1].is_number()) {
            if (!replace_span(ctx.core, work, toks[i + 1].pos, 0, u":O3")) return kErrInputToLong;
            split_tokens(work, toks);
            i += 2;
            continue;
        }
        int end = 0;
        if (is_distribution_kind(t)) {
            rc = compute_distributions(ctx, work, t.pos, false, end);
            if (rc != kSuccess) return rc;
            split_tokens(work, toks);
            after_construct();
            continue;
        }
        if (t.is_op(Op::Fraction)) {
            if (compute_fraction(ctx, work, t.pos, false, end) != 1) {
                ctx.core.hint_text = u"Error";
                return kFractionFailed;
            }
            split_tokens(work, toks);
            after_construct();
            continue;
        }
        if (with_calculus && is_calculus_operator(t)) {
            rc = compute_calculus(ctx, work, t.pos, false, end);
            if (rc != kSuccess) return rc;
            split_tokens(work, toks);
            after_construct();
            continue;
        }
        ++i;
    }
    return kSuccess;
}

namespace {

bool has_kind(const std::vector<PipeToken>* split, TokenKind kind) {
    if (!split) return true;  // not known: the pass looks for itself
    for (const PipeToken& t : *split)
        if (t.kind == kind) return true;
    return false;
}

// calculate on text; split, when given, is text's split and covers it, so
// the passes whose tokens it lacks are skipped and, when nothing rewrote
// the text, the walk starts from it instead of splitting again.
int calculate_text(PipelineContext& ctx, std::u16string_view text, const std::vector<PipeToken>* split) {
    if (text.size() > static_cast<size_t>(kWorkingTextLimit)) return ctx.core.set_error(kErrInputToLong);
    // calculate does not nest (inner evaluations only walk), so one set of
    // scratch buffers serves it.
    std::u16string local_work;
    std::vector<PipeToken> local_tokens;
    std::u16string& work = ctx.scratch ? ctx.scratch->work : local_work;
    std::vector<PipeToken>& toks = ctx.scratch ? ctx.scratch->tokens : local_tokens;
    work.assign(text);
    ctx.calculus_terms = 0;
    ctx.calculus_text = 0;

    bool rewritten = false;
    int rc = kSuccess;
    if (has_kind(split, TokenKind::Constant)) {
        rewritten = true;
        rc = substitute_constants(ctx, work);
        if (rc != kSuccess) return rc;
    }
    if (has_kind(split, TokenKind::Memory)) {
        rewritten = true;
        rc = substitute_memories(ctx, work);
        if (rc != kSuccess) return rc;
    }
    if (has_kind(split, TokenKind::Function)) {
        rewritten = true;
        for (int n = 0;; ++n) {
            bool found = false;
            rc = expand_user_functions(ctx, work, found);
            if (rc != kSuccess) return rc;
            if (!found) break;
            if (n >= kExpansionLimit) return ctx.core.set_error(kErrInputToLong);
        }
    }
    // The later passes share one split of the text and skip themselves when
    // their tokens are absent; the split is renewed after every rewrite. The
    // given split has the positions of work, which is still a copy of text.
    if (split && !rewritten)
        toks = *split;
    else
        split_tokens(work, toks);
    auto any = [&toks](auto&& pred) {
        for (const PipeToken& t : toks)
            if (pred(t)) return true;
        return false;
    };
    rc = compute_constructs(ctx, work, toks, true);
    if (rc == kFractionFailed) return kSuccess;  // the hint says "Error"
    if (rc != kSuccess) return rc;

    if (any([](const PipeToken& t) { return t.is_op(Op::Det); })) {
        move_determinant(work);
        split_tokens(work, toks);
    }
    if (any([](const PipeToken& t) { return t.is_op(Op::BraceOpen); })) {
        rc = evaluate_literal_elements(ctx, work);
        if (rc != kSuccess) return rc;
        split_tokens(work, toks);
    }
    return walk_token_list(ctx, toks);
}

}  // namespace

int calculate(PipelineContext& ctx, std::u16string_view text) { return calculate_text(ctx, text, nullptr); }

int pipe::calculate_split(PipelineContext& ctx, std::u16string_view text, const std::vector<PipeToken>& split,
                          const SplitFacts& facts, bool engine_reset) {
    if (!facts.plain()) return calculate_text(ctx, text, facts.covers ? &split : nullptr);
    // No pass would change a thing: the walk reads the split as it is,
    // without the working copy.
    if (text.size() > static_cast<size_t>(kWorkingTextLimit)) return ctx.core.set_error(kErrInputToLong);
    ctx.calculus_terms = 0;
    ctx.calculus_text = 0;
    return walk_token_list(ctx, split, engine_reset);
}

int evaluate_at(PipelineContext& ctx, std::u16string_view text, double x, double& result) {
    result = 0.0;
    std::u16string work(text);
    std::vector<PipeToken> toks;
    split_tokens(work, toks);
    const std::u16string number = number_token(ctx.core, x);
    for (size_t k = toks.size(); k-- > 0;) {
        if (toks[k].kind != TokenKind::Argument) continue;
        if (work.size() + number.size() > static_cast<size_t>(kWorkingTextLimit))
            return ctx.core.set_error(kErrInputToLong);
        work.replace(static_cast<size_t>(toks[k].pos), static_cast<size_t>(toks[k].len), number);
    }
    reset_engine(ctx.core, ctx.engine);
    const int rc = calculate(ctx, work);
    result = ctx.engine.display.data[0];
    // The plot has no error box: an arithmetic error is the point's result.
    if (rc == kSuccess && ctx.core.error_code > 2) return ctx.core.error_code;
    return rc;
}

}  // namespace zx
