// The calculation pipeline: from a code text to the engine's display value.
//
// Key ideas:
//  - A working copy of the code text (at most 1000 characters) is rewritten
//    by a fixed sequence of passes until only numbers, memory references and
//    engine operators are left: constants, memories and user functions are
//    substituted, degree-minute-second groups, distributions, mixed
//    fractions and the calculus constructs are computed and replaced by
//    number tokens, the determinant is moved behind its operand and the
//    elements of brace literals are evaluated one by one. The token walker
//    then replays the text into the engine as entries, ending with "=".
//  - No pass may grow the working text past its 1000 characters: a rewrite
//    that would is refused with error 21, which also bounds a user function
//    that refers to itself.
//  - Inner evaluations (bounds, integrands, distribution arguments, literal
//    elements) run on the same engine, reset before and after, and before
//    the walker starts feeding. An arithmetic error inside one of them ends
//    the calculation with that error instead of being lost in the reset.
//  - The bound-work guard: the calculus constructs of one calculation may
//    evaluate at most kCalculusTermLimit terms and walk at most
//    kCalculusTextLimit characters, so nothing typed can keep the calculator
//    busy for long (error 30 "Calculation is invalide stoped" beyond).
//  - The checking forms of the construct passes (distribution, fraction,
//    calculus) only validate and report where the construct ends; the
//    syntax check uses them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/code_text.h"
#include "numeric/core_state.h"

namespace zx {

struct Engine;
struct DefinitionList;

constexpr int kWorkingTextLimit = 1000;   // characters of the working text
constexpr int kArgumentTextLimit = 99;    // characters of one user-function argument
constexpr int kMaxFunctionArguments = 10;
constexpr int kEntryTextLimit = 49;       // characters of the walker's entry text
constexpr int kPendingFunctionLimit = 10;
constexpr int kCalculusLevels = 3;
constexpr long kCalculusTermLimit = 200000;
constexpr long kCalculusTextLimit = 8000000;  // characters walked by the calculus pass (a distribution counts extra)
constexpr int kExpansionLimit = 500;      // user-function expansions per calculation

namespace pipe {
// One token of a split text: a view into the text plus where it stands.
struct PipeToken {
    TokenKind kind = TokenKind::None;
    char16_t letter = 0;
    int pos = 0;   // place of the ":"
    int len = 0;   // ":" + letter + payload
    int code = 0;  // operator code of ":O" and ":M" tokens, else 0
    std::u16string_view payload;
    int end() const { return pos + len; }
    bool is_op(Op c) const { return kind == TokenKind::Operator && code == +c; }
    bool is_operator() const { return kind == TokenKind::Operator; }
    bool is_number() const { return kind == TokenKind::Number; }
};
}  // namespace pipe

// Buffers a calculator keeps from one calculation to the next, so that a
// short calculation allocates next to nothing. Contents are meaningless
// between calls.
struct PipelineScratch {
    std::u16string code;                        // the equals key's copy of the code input
    std::u16string work;                        // calculate's working text
    std::vector<pipe::PipeToken> tokens;        // its split
    std::vector<pipe::PipeToken> check_tokens;  // the syntax check's split
    std::vector<pipe::PipeToken> code_tokens;   // the split of code the equals key shares
};

// Everything a calculation reads and writes. The lists may be absent (no
// constants or functions loaded): references then read as empty.
struct PipelineContext {
    CoreState& core;
    Engine& engine;
    const DefinitionList* constants = nullptr;
    const DefinitionList* functions = nullptr;
    long calculus_terms = 0;  // evaluations spent by the calculus pass so far
    long calculus_text = 0;   // characters those evaluations walked
    PipelineScratch* scratch = nullptr;  // reused buffers, when the caller has them
};

// Runs every pass and the walker on a working copy of text. Returns 1 or the
// error code; the value is the engine's display value.
int calculate(PipelineContext& ctx, std::u16string_view text);

// A function of one variable for the graphic calculator: every ":E" token
// becomes x, the engine is reset and the text calculated. result receives
// the first number of the display value. Returns 1 or the error code (also
// one the numeric library stored while the walk went on).
int evaluate_at(PipelineContext& ctx, std::u16string_view text, double x, double& result);

// ":O36" + expr + ":O37" with the bound variables letters[k] (k < n, n <= 3)
// replaced by the number texts values[k], walked on a freshly reset engine;
// result is the display value's first number, and the engine is reset
// again. Returns 1, or the error code the inner walk left (kept across the
// reset).
int evaluate_bracketed(PipelineContext& ctx, std::u16string_view expr, const char16_t* letters,
                       const std::u16string* values, int n, double& result);

// The passes, each on the working text. They return 1 or an error code.
int substitute_constants(PipelineContext& ctx, std::u16string& work);
int substitute_memories(PipelineContext& ctx, std::u16string& work);
// One expansion of the first ":F" reference. found tells whether there was one.
int expand_user_functions(PipelineContext& ctx, std::u16string& work, bool& found);
// Replaces the first degree-minute-second group; found tells whether there was one.
int convert_dms(PipelineContext& ctx, std::u16string& work, bool& found);
int insert_implicit_products(std::u16string& work);

// The mixed-fraction template at position pos (the ":O90" token). The
// computing form replaces it and returns 1, or returns 0 for a malformed
// template (error 32 is set when a second template follows directly). The
// checking form replaces nothing and sets end to the position after the
// closing bracket.
int compute_fraction(PipelineContext& ctx, std::u16string& work, int pos, bool check_only, int& end);

// The distribution template whose kind token (49, 50, 51, 106) is the first
// at or after pos. Computing form: replaces it by its value and returns 1 (or
// an error code of the inner evaluations). Checking form: returns 1 for a
// valid template, 0 otherwise, and sets end to the position after it.
int compute_distributions(PipelineContext& ctx, std::u16string& work, int pos, bool check_only,
                          int& end);

// The calculus construct (sum 144, product 145, integral 146, derivative
// 147) starting at the first calculus operator at or after pos. Computing
// form: replaces it and returns 1 or an error code (32 for a malformed
// construct). Checking form: returns 1 for a complete construct with end set
// to the position after it, 0 for an unfinished one, or 32 for a malformed
// one (error code set).
int compute_calculus(PipelineContext& ctx, std::u16string& work, int pos, bool check_only, int& end);

// Moves every determinant token behind the bracket or brace group that
// follows it. Returns whether one was moved.
bool move_determinant(std::u16string& work);
int evaluate_literal_elements(PipelineContext& ctx, std::u16string& work);

// The SI prefix operators 92..105 become their multipliers (equals key only,
// on the code text itself).
void apply_si_prefixes(std::u16string& text);
// The same reading text's split first; returns whether text changed (its
// split is then out of date).
bool apply_si_prefixes(std::u16string& text, const std::vector<pipe::PipeToken>& split);

// Replays the text into the engine. Returns 1 or the error code.
int walk_tokens(PipelineContext& ctx, std::u16string_view text);

}  // namespace zx
