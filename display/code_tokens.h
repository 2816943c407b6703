// A code text split into its tokens, for the walkers of the formula display.
//
// Key ideas:
//  - The input line walks the code text from its end and looks at the
//    neighbours of every token (the exponent and calculus rules, the stacked
//    binomial coefficient), so it splits the text once into views and then
//    reads tokens by number in constant time.
//  - The kind letter is recognised as every walker does: a letter outside the
//    known set is kind 0, and a walker stops when it reaches such a token.
//    The split keeps those tokens so that a walk from the start and a walk
//    from the end each stop where they should. A ":" with nothing after it
//    is kind 0 as well.
//  - Views point into the caller's text; the text must outlive the split.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/code_text.h"
#include "platform/text.h"

namespace zx {

struct CodeToken {
    TokenKind kind = TokenKind::None;
    char16_t letter = 0;
    std::u16string_view payload;  // the characters after the kind letter
    std::u16string_view whole;    // ":" + letter + payload

    bool is_operator() const { return kind == TokenKind::Operator || kind == TokenKind::Matrix; }
    // Operator code of an operator token, 0 for every other token or a
    // payload that is not a plain decimal number.
    int code() const;
};

// Every token of code in text order, those of kind 0 included. Anything
// before the first ":" is not a token and is ignored.
std::vector<CodeToken> split_code_tokens(std::u16string_view code);

}  // namespace zx
