// Helpers the pipeline passes share: a token list with positions, operator
// codes, bounded rewrites of the working text and number tokens.
//
// Key ideas:
//  - A pass splits the working text once into tokens that know where they
//    stand, decides, and rewrites a span; after a rewrite it splits again.
//    The split stops at a token with an unknown kind letter, as every walker
//    does; the text behind it is carried along untouched.
//  - Every rewrite goes through replace_span, which refuses (error 21) to
//    grow the working text past its limit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/code_text.h"
#include "engine/pipeline.h"

namespace zx {

// The helpers live in their own namespace so their plain names stay private
// to the pipeline and the syntax check.
namespace pipe {


// The tokens of text up to (not including) the first unknown one.
void split_tokens(std::u16string_view text, std::vector<PipeToken>& out);

// Whether toks, the split of text, holds every token of it: the split did
// not stop at a token of an unknown kind.
bool split_covers(std::u16string_view text, const std::vector<PipeToken>& toks);

// The operator codes of the passes: SI prefixes (rewritten by the equals
// key), and the degree-minute-second units, distributions, fractions and
// calculus constructs that compute_constructs replaces by numbers.
constexpr bool is_si_prefix_code(int c) { return c >= +Op::SiTera && c <= +Op::SiAtto; }
constexpr bool is_dms_code(int c) { return c == +Op::Degrees || c == +Op::Minutes || c == +Op::Seconds; }
constexpr bool is_distribution_kind_code(int c) {
    return c == +Op::Density || c == +Op::Distribution || c == +Op::InverseDistribution ||
           c == +Op::ProbabilityBetween;
}
constexpr bool is_calculus_code(int c) { return c >= +Op::Sum && c <= +Op::Derivative; }
constexpr bool is_construct_code(int c) {
    return is_dms_code(c) || is_distribution_kind_code(c) || c == +Op::Fraction || is_calculus_code(c);
}

// What one look over a split tells the equals key and calculate: which
// passes have anything to do. A split that does not cover its text says
// nothing of the rest, so only covers = true makes the other facts whole.
struct SplitFacts {
    bool covers = false;
    bool mergeable_numbers = false;     // two number tokens merge_number_tokens joins
    bool neighbouring_numbers = false;  // two number tokens side by side (pi and e too)
    bool si_prefixes = false;           // an SI prefix operator
    bool substitutions = false;         // a constant, memory or user-function reference
    bool constructs = false;            // a degree-minute-second unit, distribution, fraction or calculus operator
    bool literals = false;              // a determinant or a "{"
    // The bracket counters of the split as count_brackets counts them on it
    // ("(" minus ")", "{" minus "}"), so the equals key needs no second pass.
    int round_brackets = 0;
    int braces = 0;
    friend bool operator==(const SplitFacts&, const SplitFacts&) = default;
    // Nothing for any pass to rewrite: the walker can take the split as it is.
    bool plain() const {
        return covers && !neighbouring_numbers && !si_prefixes && !substitutions && !constructs && !literals;
    }
};
// split_tokens, gathering the facts of the split on the way.
void split_tokens(std::u16string_view text, std::vector<PipeToken>& out, SplitFacts& facts);

// merge_number_tokens on text, then split_tokens with its facts, in one pass
// (the text is joined in place, so the views point into it).
void split_joining_numbers(std::u16string& text, std::vector<PipeToken>& out, SplitFacts& facts);

// calculate on text with its split and the split's facts at hand: a plain
// split is walked as it is. engine_reset tells that the engine is as
// reset_engine left it.
int calculate_split(PipelineContext& ctx, std::u16string_view text, const std::vector<PipeToken>& split,
                    const SplitFacts& facts, bool engine_reset = false);

// Whether a token with this kind letter occurs (a quick test before a pass).
bool has_kind_letter(std::u16string_view text, char16_t letter);

// Replaces work[pos, pos+len) by repl. Refuses with error 21 (returns false)
// when the result would be longer than the working-text limit.
bool replace_span(CoreState& core, std::u16string& work, int pos, int len, std::u16string_view repl);

// ":D" and x in decimal with the current precision.
std::u16string number_token(const CoreState& core, double x);
// x in decimal with the current precision.
std::u16string decimal_text(const CoreState& core, double x);
// The same text written into out, reusing its buffer.
void decimal_text_into(const CoreState& core, double x, std::u16string& out);

// Text of tokens [first, last) of a split, as a view into text.
std::u16string_view token_span(std::u16string_view text, const std::vector<PipeToken>& toks,
                               size_t first, size_t last);

// Bracket depth change of a token: +1 for "(" and "{", -1 for ")" and "}".
int depth_change(const PipeToken& t);

// The token walker on an existing split (whose views must still be valid).
// after_reset tells that the engine is as reset_engine left it; such a walk
// publishes the display once at its end unless defer_display is false (the
// end state is the same either way).
int walk_token_list(PipelineContext& ctx, const std::vector<PipeToken>& toks, bool after_reset = false,
                    bool defer_display = true);

// evaluate_bracketed on a split that is already bracketed and substituted.
// engine_reset tells that the engine is still as the last reset left it (the
// leading reset would change nothing).
int evaluate_split(PipelineContext& ctx, const std::vector<PipeToken>& toks, double& result,
                   bool engine_reset = false);

// The expression text with the bound variables letters[k] (k < n) replaced
// by ":D" and values[k].
std::u16string substitute_variables(std::u16string_view expr, const char16_t* letters,
                                    const std::u16string* values, int n);

// What compute_constructs returns when a mixed-fraction template was
// malformed (the hint text then reads "Error").
constexpr int kFractionFailed = -1;

// The degree-minute-second groups, then, left to right, the products of
// neighbouring numbers, the distributions, the fractions and (when asked)
// the calculus constructs of work. toks is work's split and stays current.
int compute_constructs(PipelineContext& ctx, std::u16string& work, std::vector<PipeToken>& toks,
                       bool with_calculus);

}  // namespace pipe
}  // namespace zx
