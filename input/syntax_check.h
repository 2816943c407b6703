// The syntax check the equals key runs before it evaluates the code input.
//
// Key ideas:
//  - Neighbouring tokens are tested pair by pair against the operator
//    table's syntax sets: which operators may follow which, and which may
//    stand before or after a value. The first broken rule stops the check
//    with its rule number.
//  - The distribution, fraction and calculus constructs are handed to their
//    pre-passes in checking form, which validate them and say where they
//    end; the walk resumes there.
//  - Two modes widen the tables once switched on: the function-argument mode
//    (a user function followed by "(") and the literal mode (after "{").
//  - A failure with a rule number shows "Syntax Error" in a box captioned
//    "Error" and the rule number, and sets error 32. The bracket balance,
//    the number check, rule 0 and a malformed construct fail silently.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pipeline.h"

namespace zx {

// Receives a message box: caption, text.
using SyntaxMessageSink = std::function<void(const std::u16string&, const std::u16string&)>;

struct SyntaxCheckInput {
    std::u16string_view code;  // the code text as the equals key hands it over
    int round_brackets = 0;    // bracket counters of the drawn code text
    int braces = 0;
    bool graphic_active = false;  // argument tokens are values there
    // code's split (pipe::split_tokens), when the caller has made it.
    const std::vector<pipe::PipeToken>* tokens = nullptr;
};

// Rule numbers of the check; kNoRule for the silent failures.
constexpr int kNoRule = -1;

struct SyntaxCheckResult {
    bool passed = true;
    int rule = kNoRule;
};

SyntaxCheckResult syntax_check(PipelineContext& ctx, const SyntaxCheckInput& input,
                               const SyntaxMessageSink& message);

// The caption of a rule's message box: "Error" and the rule in three places.
std::u16string syntax_error_caption(int rule);

}  // namespace zx
