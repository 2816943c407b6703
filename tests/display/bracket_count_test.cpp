#include <gtest/gtest.h>

#include "display/bracket_count.h"

namespace zx {

struct BracketCase {
    std::u16string code;
    BracketCounters counters;
    std::u16string hint;
};

TEST(BracketCount, CountsOpeningsMinusClosingsAndBuildsTheHint) {
    const BracketCase cases[] = {
        {u"", {0, 0}, u""},
        {u":O24:O36:D3:D0:O37", {0, 0}, u""},
        {u":O24:O36:D3:D0", {1, 0}, u"("},
        {u":O36:O36:D1", {2, 0}, u"(("},
        {u":D1:O37:O37", {-2, 0}, u"))"},
        {u":O38:D1:O41:D2", {0, 1}, u"{"},
        {u":D1:O39:O36", {1, -1}, u"(}"},
        // The matrix formula line's operators count as well.
        {u":M36:D1:M38", {1, 1}, u"({"},
        // Number tokens that look like brackets do not.
        {u":D36:D37:D(", {0, 0}, u""},
        // Operator 63 shows "(" as a name but is no bracket.
        {u":O63:O64", {0, 0}, u""},
    };
    for (const BracketCase& c : cases) {
        SCOPED_TRACE(std::string(c.code.begin(), c.code.end()));
        BracketCounters got = count_brackets(c.code);
        EXPECT_EQ(got, c.counters);
        EXPECT_EQ(bracket_hint_text(got), c.hint);
    }
}

TEST(BracketCount, WalkFromTheEndStopsAtAnUnknownKindLetter) {
    // Only the tokens right of the damaged one are reached from the end.
    EXPECT_EQ(count_brackets(u":O36:O36:Q5:O37"), (BracketCounters{-1, 0}));
    EXPECT_EQ(count_brackets(u":O36:O36:"), (BracketCounters{0, 0}));
}

}  // namespace zx
