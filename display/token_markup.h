// How one token of a code text becomes markup on the input line.
//
// Key ideas:
//  - The input line is drawn from the end of the code text, token by token,
//    so the token on the left of a token is the one converted next. A
//    token's look depends on that left neighbour: after the power operators
//    12, 15, 18 and 19 a value starts an exponent and is raised; after the
//    sum, product, integral and derivative signs (and 91) it is the bound
//    variable and is lowered.
//  - The root operator 12 merges into the exponent on its right ("↑1/3"),
//    and a binomial coefficient (n,k) is drawn as one stacked block between
//    its brackets. Such a cell stands for more than one token: `covers`
//    says how many, counted from the converted token towards the start.
//  - Brackets met on the way update the bracket counters, exactly as
//    count_brackets counts them.
//  - Constant and function references show their names from the definition
//    lists; without a list they show nothing.
#pragma once

#include <string>
#include <vector>

#include "display/bracket_count.h"
#include "display/code_tokens.h"
#include "lists/definition_list.h"

namespace zx {

struct MarkupNames {
    const DefinitionList* constants = nullptr;
    const DefinitionList* functions = nullptr;
};

struct TokenMarkup {
    std::u16string markup;
    int covers = 1;  // tokens this cell stands for: itself and covers-1 on its left
};

// Converts token k (counted from the end, 1 = last) of the split code text.
// font_height is the input line's font height (h is half of it); cursor is
// the number of tokens right of the cursor (a binomial coefficient with the
// cursor inside is drawn token by token, so it can be edited).
TokenMarkup token_markup(const std::vector<CodeToken>& tokens, int k, int font_height,
                         int cursor, const MarkupNames& names, BracketCounters& counters);

}  // namespace zx
