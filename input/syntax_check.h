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
//  - What the rules ask of a code is derived at compile time from the
//    operator table into one small record per code, so a pair of tokens
//    costs a few loads and masks; nothing is allocated unless a construct
//    is met or the caller has not split the text.
//  - A quick pass clears the common text that breaks no rule, switches no
//    mode and holds no construct with one shared bit per pair of tokens;
//    any other text is walked in full, so the results are the same.
//  - A failure with a rule number shows "Syntax Error" in a box captioned
//    "Error" and the rule number, and sets error 32 (rule 0 shows the box
//    but sets no error). The bracket balance, the number check and a
//    malformed construct fail silently.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/pipeline.h"

namespace zx {

// Receives a message box: caption, text. It refers to the callable it is
// made from and does not own it, so the callable must outlive the check (a
// lambda written in the call does). Empty when made from nullptr or a null
// function pointer; the check only calls it when a rule fails.
class SyntaxMessageSink {
public:
    SyntaxMessageSink() = default;
    SyntaxMessageSink(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<
                           !std::is_same_v<std::remove_cvref_t<F>, SyntaxMessageSink> &&
                           std::is_invocable_v<F&, const std::u16string&, const std::u16string&>>>
    SyntaxMessageSink(F&& f) {
        using Callable = std::remove_reference_t<F>;
        if constexpr (std::is_pointer_v<std::remove_cv_t<Callable>>) {
            if (f == nullptr) return;
        }
        object_ = const_cast<void*>(static_cast<const void*>(std::addressof(f)));
        call_ = [](void* object, const std::u16string& caption, const std::u16string& text) {
            (*static_cast<Callable*>(object))(caption, text);
        };
    }

    explicit operator bool() const { return call_ != nullptr; }
    void operator()(const std::u16string& caption, const std::u16string& text) const {
        call_(object_, caption, text);
    }

private:
    void* object_ = nullptr;
    void (*call_)(void*, const std::u16string&, const std::u16string&) = nullptr;
};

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

SyntaxCheckResult syntax_check(PipelineContext& ctx, const SyntaxCheckInput& input, SyntaxMessageSink message);

// The caption of a rule's message box: "Error" and the rule in three places.
std::u16string syntax_error_caption(int rule);

}  // namespace zx
