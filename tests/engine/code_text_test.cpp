/*
 * Checks the editing and reading of code texts, where a token is a colon, a kind letter and an
 * optional payload. Insertion and deletion work at a cursor counted in tokens from the end, while
 * the readers find tokens by a number counted from 1 at either end. Two rewrites then change a
 * text in place, one joining neighbouring number tokens and one attaching digits to an argument.
 * The operator name table is checked last.
 */
#include "engine/code_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zx {
namespace {

// The cursor is the number of tokens to its right: 0 appends, and 2 in ":D1:O1:D2:O3" inserts
// before ":D2". The result is 1 even when an unknown tag is ignored, and 0 when "Back" finds no
// token left of the cursor.
struct InsertCase {
    const char16_t* before;
    int cursor;
    const char16_t* tag;
    const char16_t* payload;
    const char16_t* after;
    int result;
};

class InsertTokenTest : public ::testing::TestWithParam<InsertCase> {};

// Only text and cursor are set by hand, so the last check shows that insert_token brings
// token_count into step with the text, even in the cases that leave the text as it was.
TEST_P(InsertTokenTest, EditsAtTheCursor) {
    const InsertCase& c = GetParam();
    CoreState core;
    CodeText code;
    code.text = c.before;
    code.cursor = c.cursor;
    EXPECT_EQ(insert_token(core, code, c.tag, c.payload), c.result);
    EXPECT_EQ(code.text, std::u16string(c.after));
    EXPECT_EQ(code.token_count, count_tokens(code.text));
}

// "Back" shortens a number by one character, so ":D123" becomes ":D12", but removes the whole
// token when it is an operator, pi or a single digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertTokenTest,
    ::testing::Values(
        InsertCase{u"", 0, u":D", u"5", u":D5", 1},
        InsertCase{u":D1:O1:D2:O3", 2, u":O", u"36", u":D1:O1:O36:D2:O3", 1},
        InsertCase{u":D1:O1", 0, u":O", u"3", u":D1:O1:O3", 1},
        // A cursor beyond the token count inserts before the first token.
        InsertCase{u":D1:O1", 7, u":O", u"36", u":O36:D1:O1", 1},
        // Argument and variable tags ignore the payload.
        InsertCase{u":O36", 0, u":E", u"7", u":O36:E", 1},
        InsertCase{u"", 0, u":x", u"junk", u":x", 1},
        InsertCase{u"", 0, u":A", u"10", u":A10", 1},
        // A complete pi token is written as it stands.
        InsertCase{u":D2", 0, u":D", u":DG16", u":D2:DG16", 1},
        // Unknown tags change nothing.
        InsertCase{u":D2", 0, u":S", u"abc", u":D2", 1},
        InsertCase{u":D2", 0, u"junk", u"1", u":D2", 1},
        // Deleting.
        InsertCase{u":D123", 0, u"Back", u"", u":D12", 1},
        InsertCase{u":D1", 0, u"Back", u"", u"", 1},
        InsertCase{u":O1:DG16", 0, u"Back", u"", u":O1", 1},
        InsertCase{u":De", 0, u"Back", u"", u"", 1},
        InsertCase{u":D1:O36:D23", 1, u"Back", u"", u":D1:D23", 1},
        InsertCase{u":D1:O1", 2, u"Back", u"", u":D1:O1", 0},
        InsertCase{u"", 0, u"Back", u"", u"", 0}));

// Adding the 4 characters of ":O36" to 248 gives 252, which is reported as error 21 although the
// token stays in the text. One "Back" then removes that whole operator and returns to 248, a
// length that is accepted.
TEST(InsertToken, TooLongTextKeepsTheTokenAndReportsError21) {
    CoreState core;
    CodeText code;
    code.text.assign(246, u'1');
    code.text.insert(0, u":D");  // 248 characters
    EXPECT_EQ(insert_token(core, code, u":O", u"36"), 21);
    EXPECT_EQ(code.text.size(), 252u);
    EXPECT_EQ(core.error_code, 21);
    // Deleting back to the limit succeeds again.
    core.clear_error();
    EXPECT_EQ(insert_token(core, code, u"Back", u""), 1);
    EXPECT_EQ(code.text.size(), 248u);
}

// Unlike the case above, a token of 22 characters on top of 252 is refused outright: the result is
// again 21, but the text must stay unchanged.
TEST(InsertToken, NeverGrowsPastItsBuffer) {
    CoreState core;
    CodeText code;
    code.text = u":D" + std::u16string(250, u'1');
    std::u16string before = code.text;
    EXPECT_EQ(insert_token(core, code, u":D", std::u16string(20, u'2')), 21);
    EXPECT_EQ(code.text, before);
}

TEST(TokenReaders, ReadFromStartAndEnd) {
    const std::u16string text = u":D12:O36:E3:x:DG16:Q9:A10";
    std::u16string p;
    // Starts at a value that no check below expects, so the 0 proves that the position was
    // written.
    int pos = -2;
    EXPECT_EQ(token_at(text, 1, p, &pos), 2);
    EXPECT_EQ(p, u"12");
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(token_at(text, 2, p, &pos), 1);
    EXPECT_EQ(p, u"36");
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(token_at(text, 3, p), 3);
    EXPECT_EQ(p, u"3");
    EXPECT_EQ(token_at(text, 4, p), 7);
    EXPECT_EQ(p, u"x");
    EXPECT_EQ(token_at(text, 6, p), 0);  // unknown letter
    // An unknown letter and a number past the last token both return kind 0; for the missing token
    // the position is also set to -1.
    EXPECT_EQ(token_at(text, 8, p, &pos), 0);
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(token_at(u"", 1, p), 0);

    TokenScan scan;
    EXPECT_EQ(scan.from_end(text, 1, p), 18);
    EXPECT_EQ(p, u"10");
    EXPECT_EQ(last_token_position(scan), 21);
    EXPECT_EQ(scan.from_end(text, 5, p), 3);
    // Read from the end, an argument's payload keeps its letter, "E3", while token_at gives only
    // "3" for the same token. The unknown ":Q9" still counts as a token here, which makes ":E3"
    // the fifth.
    EXPECT_EQ(p, u"E3");
    EXPECT_EQ(scan.from_end(text, 4, p), 7);
    EXPECT_EQ(p, u"x");
    EXPECT_EQ(scan.from_end(text, 8, p), 0);
    EXPECT_EQ(count_tokens(text), 7);
}

TEST(TokenReaders, KindLettersInTableOrder) {
    const std::u16string letters = u"ODEFSMxyznmlGBbHZTNgCRA";
    // Paired with the letters by index, so both lists must grow together. The six letters x, y, z,
    // n, m and l share kind 7, and case matters: G is 8 but g is 15.
    const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    for (size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(static_cast<int>(token_kind(letters[i])), kinds[i]);
    EXPECT_EQ(token_kind(u'q'), TokenKind::None);
    EXPECT_EQ(token_kind(u':'), TokenKind::None);
}

struct RewriteCase {
    const char16_t* before;
    const char16_t* after;
};

// Joining drops the ":D" between neighbours, so ":D2:Dj" becomes ":D2j". Pi and e stay separate
// tokens and also end a run: in ":D2:DG16:D3:D4" only the last two join.
TEST(MergeNumberTokens, JoinsRunsButNotPiOrE) {
    const RewriteCase cases[] = {
        {u":D1:D2:O3:D4", u":D12:O3:D4"},
        {u":D1:D2:D3:D.:D5", u":D123.5"},
        {u":DG16:D2", u":DG16:D2"},
        {u":D2:De", u":D2:De"},
        {u":D2:DG16:D3:D4", u":D2:DG16:D34"},
        {u":D1:Q:D2:D3", u":D1:Q:D2:D3"},  // the walk stops at an unknown token
        {u":D1:D2:Q:D3:D4", u":D12:Q:D3:D4"},
        {u"x:D1:D2", u"x:D12"},             // text before the first token stays
        {u":O36:D1:O1:D2:Dj:O37", u":O36:D1:O1:D2j:O37"},
        {u":D1:D2:", u":D12:"},
        {u":D1::D2", u":D1::D2"},
        {u"", u""},
    };
    for (const RewriteCase& c : cases) {
        std::u16string t = c.before;
        merge_number_tokens(t);
        EXPECT_EQ(t, std::u16string(c.after));
    }
}

// Every bare number tag after the argument goes, so ":E:D:D3" ends as ":E3"; a number in front of
// the argument is left alone.
TEST(JoinArgumentDigits, RemovesTheNumberTagAfterAnArgument) {
    const RewriteCase cases[] = {
        {u":E:D3", u":E3"},
        {u":O36:E:D1:O1:E:D2:O37", u":O36:E1:O1:E2:O37"},
        {u":E:D:D3", u":E3"},
        {u":D1:E", u":D1:E"},
    };
    for (const RewriteCase& c : cases) {
        std::u16string t = c.before;
        join_argument_digits(t);
        EXPECT_EQ(t, std::u16string(c.after));
    }
}

TEST(OperatorNames, SlotsFollowTheCodes) {
    EXPECT_EQ(operator_display_name(1), u"+");
    EXPECT_EQ(operator_display_name(12), u"xwzly");
    EXPECT_EQ(operator_display_name(36), u"(");
    EXPECT_EQ(operator_display_name(40), u"|");
    EXPECT_EQ(operator_display_name(65), u"");
    EXPECT_EQ(operator_display_name(78), u"actnh");
    EXPECT_EQ(operator_display_name(97), u"da");
    EXPECT_EQ(operator_display_name(115), u"cMax");
    EXPECT_EQ(operator_display_name(116), u"");
    EXPECT_EQ(operator_display_name(0), u"");
    // Codes count from 1, so the loop includes kOperatorNameSlots itself; code 0 has no slot and
    // gives an empty name.
    for (int c = 1; c <= kOperatorNameSlots; ++c)
        EXPECT_LE(operator_display_name(c).size(), static_cast<size_t>(kOperatorNameWidth));
}

}  // namespace
}  // namespace zx
