// The bracket counters of a code text and the bracket hint built from them.
//
// Key ideas:
//  - Two signed counters: round brackets and braces, each the number of
//    openings minus the number of closings. A positive counter means open
//    brackets are still waiting to be closed, a negative one means more
//    closings than openings (the step run reports that as error 12).
//  - Drawing the input line counts the operator tokens 36..39 (":O", and
//    ":M" of the matrix line) while it walks the text from its end, and
//    stops, as every walker does, at a token whose kind letter is unknown.
//    count_brackets is that same count without any drawing, so the syntax
//    check sees exactly what the hint shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/pipeline.h"

namespace zx {

struct BracketCounters {
    int round = 0;  // "(" minus ")"
    int brace = 0;  // "{" minus "}"
    friend bool operator==(const BracketCounters&, const BracketCounters&) = default;
};

// Adds one operator code to the counters; codes other than 36..39 do nothing.
void count_bracket_code(int code, BracketCounters& counters);

// The counters of a whole code text, counted as drawing it counts them.
BracketCounters count_brackets(std::u16string_view code);

// The same from the pipeline's split of a code text, when that split covers
// the whole text (no token of an unknown kind: pipe::split_covers).
BracketCounters count_brackets(const std::vector<pipe::PipeToken>& split);

// The hint: as many "(" as the round counter is positive or ")" as it is
// negative, followed likewise by "{" or "}" for the brace counter.
std::u16string bracket_hint_text(const BracketCounters& counters);

}  // namespace zx
