/*
 * Checks the error name table, the storing and clearing of the error code in the core, and the
 * text made from bracket counts.
 */
#include "engine/errors.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// Codes 3 to 32 have a name, and the samples are compared letter by letter, odd spellings
// included.
TEST(ErrorNames, ExactTextsAndEmptyOutsideTheRange) {
    EXPECT_EQ(error_name(3), u"ErrorZeroLog");
    EXPECT_EQ(error_name(13), u"ErrorKlamaAufWithData 13");
    EXPECT_EQ(error_name(15), u"ErrorDiviZero");
    EXPECT_EQ(error_name(21), u"ErrorInputToLong");
    EXPECT_EQ(error_name(30), u"Calculation is invalide stoped");
    EXPECT_EQ(error_name(32), u"Syntax Error");
    for (int code : {-1, 0, 1, 2, 33, 1000}) EXPECT_TRUE(error_name(code).empty()) << code;
    for (int code = 3; code <= 32; ++code) {
        EXPECT_FALSE(error_name(code).empty()) << code;
        // Strictly shorter, so a field of that width has a character to spare.
        EXPECT_LT(error_name(code).size(), static_cast<size_t>(kErrorNameWidth));
    }
}

TEST(ErrorCode, SetReturnsTheCodeAndClearStoresZero) {
    CoreState core;
    EXPECT_EQ(set_error(core, 15), 15);
    EXPECT_EQ(error_code(core), 15);
    clear_error(core);
    EXPECT_EQ(error_code(core), 0);
}

// Positive counts give opening characters, negative ones closing characters, round brackets first.
TEST(BracketHint, CountsBecomeMissingBrackets) {
    EXPECT_EQ(bracket_hint(0, 0), u"");
    EXPECT_EQ(bracket_hint(2, 0), u"((");
    EXPECT_EQ(bracket_hint(-1, 0), u")");
    EXPECT_EQ(bracket_hint(1, -2), u"(}}");
    EXPECT_EQ(bracket_hint(0, 3), u"{{{");
}

}  // namespace
}  // namespace zx
