// The one split the equals key shares: the facts it gathers, the number
// merge done inside it, and the plain walk that skips the passes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/code_text.h"
#include "engine/engine.h"
#include "engine/pipeline.h"
#include "engine/pipeline_text.h"
#include "display/bracket_count.h"
#include "numeric/core_state.h"
#include "platform/text.h"

namespace zx::test {
namespace {

using pipe::PipeToken;
using pipe::SplitFacts;

struct FactCase {
    const char16_t* text;
    bool covers, mergeable, neighbours, si, substitutions, constructs, literals;
};

TEST(SplitFacts, TellWhichPassesHaveWork) {
    const FactCase cases[] = {
        {u":D2:O1:D3:O3:D4", true, false, false, false, false, false, false},
        {u":D1:D2", true, true, true, false, false, false, false},
        {u":D2:DG16", true, false, true, false, false, false, false},  // 2 pi: a product, no merge
        {u":D2:O92", true, false, false, true, false, false, false},
        {u":C3:O1:A1", true, false, false, false, true, false, false},
        {u":F2", true, false, false, false, true, false, false},
        {u":O144:n:O36:D1:O41:D9:O41:n:O37", true, false, false, false, false, true, false},
        {u":D1:O87", true, false, false, false, false, true, false},
        {u":O38:D1:O39", true, false, false, false, false, false, true},
        {u":O45:A1", true, false, false, false, true, false, true},
        {u":D1:Q:D2:D3", false, false, false, false, false, false, false},  // facts stop where the split does
        {u"", true, false, false, false, false, false, false},
    };
    for (const FactCase& c : cases) {
        std::vector<PipeToken> toks;
        SplitFacts f;
        pipe::split_tokens(c.text, toks, f);
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        EXPECT_EQ(f.covers, c.covers);
        EXPECT_EQ(f.mergeable_numbers, c.mergeable);
        EXPECT_EQ(f.neighbouring_numbers, c.neighbours);
        EXPECT_EQ(f.si_prefixes, c.si);
        EXPECT_EQ(f.substitutions, c.substitutions);
        EXPECT_EQ(f.constructs, c.constructs);
        EXPECT_EQ(f.literals, c.literals);
        std::vector<PipeToken> plain;
        pipe::split_tokens(c.text, plain);
        ASSERT_EQ(plain.size(), toks.size());
    }
}

TEST(SplitFacts, AnEmptyViewWithoutDataSplitsIntoNothing) {
    std::vector<PipeToken> toks(2);
    SplitFacts f;
    f.literals = true;
    pipe::split_tokens(std::u16string_view{}, toks, f);
    EXPECT_TRUE(toks.empty());
    EXPECT_TRUE(f.plain());
    pipe::split_tokens(std::u16string_view{}, toks);
    EXPECT_TRUE(toks.empty());
}

// The split reads an operator or matrix code as parse_small_int reads the
// payload, whatever the payload holds, and counts the brackets as
// count_brackets counts them on the split.
TEST(SplitFacts, CodesAndBracketCountsAsTheirOwnReaders) {
    const char16_t* payloads[] = {
        u"", u"1", u"9", u"0", u"24", u"36", u"37", u"38", u"39", u"99", u"144", u"999", u"0036", u"036",
        u"36x", u"3x", u"x", u"x36", u"-", u"+", u"-3", u"+36", u"-36", u"--1", u"4 5", u"123456",
        u"999999", u"1000000", u"1000001", u"9999999", u"99999999999", u"-99999999999", u"12345678901234567890",
        u"3.", u"/", u"\u0660",
    };
    for (const char16_t* payload : payloads) {
        for (const char16_t* kind : {u":O", u":M"}) {
            // The payload alone, at the end, and between other tokens.
            const std::u16string alone = std::u16string(kind) + payload;
            const std::u16string inside = u":O36" + alone + u":D1" + alone + u":O37" + alone;
            for (const std::u16string& text : {alone, inside}) {
                SCOPED_TRACE(std::string(text.begin(), text.end()));
                std::vector<PipeToken> toks;
                SplitFacts f;
                pipe::split_tokens(text, toks, f);
                ASSERT_TRUE(f.covers);
                for (const PipeToken& t : toks) {
                    EXPECT_EQ(t.kind, token_kind(t.letter));
                    if (t.kind == TokenKind::Operator || t.kind == TokenKind::Matrix)
                        EXPECT_EQ(t.code, parse_small_int(t.payload));
                    else
                        EXPECT_EQ(t.code, 0);
                }
                const BracketCounters counted = count_brackets(toks);
                EXPECT_EQ(f.round_brackets, counted.round);
                EXPECT_EQ(f.braces, counted.brace);
                // What the drawing counts on the text itself.
                EXPECT_EQ(counted, count_brackets(std::u16string_view(text)));
            }
        }
    }
}

// The bracket counts of whole texts, with the other counter beside them.
TEST(SplitFacts, BracketCountsOfWholeTexts) {
    const char16_t* texts[] = {
        u":O36:O36:D1:O37", u":O38:O38:O39:O39:O39", u":M36:M38:O37", u":O36x:O37", u":O036:O37", u":M0038:O0039:O00000000000036",
        u":D1:Q:O36", u":O24:O36:D30:O37:O13:O1:O25:O36:D30:O37:O13", u"x:O36", u":O37:O39:O36:O38",
    };
    for (const char16_t* t : texts) {
        const std::u16string text = t;
        std::vector<PipeToken> toks;
        SplitFacts f;
        pipe::split_tokens(text, toks, f);
        const BracketCounters counted = count_brackets(toks);
        EXPECT_EQ(f.round_brackets, counted.round) << std::string(text.begin(), text.end());
        EXPECT_EQ(f.braces, counted.brace) << std::string(text.begin(), text.end());
        if (f.covers) {
            EXPECT_EQ(counted, count_brackets(std::u16string_view(text)));
        }
    }
}

// joined with its split toks and facts f is what merge_number_tokens makes of
// original, split afresh: the same text, tokens and facts, with every view
// pointing into joined itself.
void expect_joined_split(const char16_t* original, const std::u16string& joined, const std::vector<PipeToken>& toks,
                         const SplitFacts& f) {
    std::u16string expected = original;
    merge_number_tokens(expected);
    std::vector<PipeToken> fresh;
    SplitFacts fresh_facts;
    pipe::split_tokens(expected, fresh, fresh_facts);
    EXPECT_EQ(joined, expected);
    ASSERT_EQ(toks.size(), fresh.size());
    for (size_t i = 0; i < toks.size(); ++i) {
        EXPECT_EQ(toks[i].kind, fresh[i].kind);
        EXPECT_EQ(toks[i].letter, fresh[i].letter);
        EXPECT_EQ(toks[i].pos, fresh[i].pos);
        EXPECT_EQ(toks[i].len, fresh[i].len);
        EXPECT_EQ(toks[i].code, fresh[i].code);
        EXPECT_EQ(toks[i].payload, fresh[i].payload);
        EXPECT_EQ(toks[i].payload.data(), joined.data() + toks[i].pos + 2);
    }
    EXPECT_TRUE(f == fresh_facts);
}

// The split that joins the numbers on the way gives the text
// merge_number_tokens gives and the split and facts a fresh split of it
// gives, also where the split stops early or there is text before the first
// token.
TEST(SplitFacts, JoiningInsideTheSplitMatchesMergeThenSplit) {
    const char16_t* texts[] = {
        u"",
        u":D1",
        u":D1:D2:O3:D4",
        u":D1:D2:D3:D.:D5",
        u":O36:D1:O1:D2:Dj:O37:O36:D3:O2:D4:Dj:O37",
        u":D1:D2:O1:D3:D4:O3:D5:D6:D.:D2:D5",
        u":D2:DG16:D3:D4",
        u":DG16:D2:D3:De:De:D4:D5",
        u":D:D1:D:D",
        u"x:D1:D2:O1:D3",
        u"xy",
        u":D1:D2:De:D3:D4:O37",
        // Tokens that move left after a join must still be read as they are:
        // pi here is not a number to join the 2 to.
        u":D1:D2:O92:O1:DG16:D2:O3:D3:D.:D5:Dj",
        u":D1:D2:De:D2",
        u":D1:D2:Q:D3:D4",  // the rest stays as it is behind an unknown token
        u":D1:D2:D3:D4:D5:D6:D7:D8:D9:D0:D1:D2:Q5:D3:D4:O1",  // a long piece behind the joins
        u":D1:D2:",
        u":D1:D2:D",
        u":C1:D1:D2:O38:D3:D4:O41:D5:O39:O36:D1:D2:D3:D4:D5:D6:D7:D8:D9:D0:D1:O37",
    };
    for (const char16_t* t : texts) {
        SCOPED_TRACE(std::string(t, t + std::char_traits<char16_t>::length(t)));
        std::u16string joined = t;
        std::vector<PipeToken> toks;
        SplitFacts f;
        pipe::split_joining_numbers(joined, toks, f);
        expect_joined_split(t, joined, toks, f);
    }
}

// A plain split walked as it is leaves the engine byte for byte as the full
// pass sequence leaves it, errors included, also when the walk knows the
// engine was just reset, and in the step run, which formats every entry.
TEST(SplitFacts, PlainWalkLeavesTheEngineAsTheFullPathDoes) {
    const char16_t* texts[] = {
        u":D2:O1:D3:O3:D4",
        u":O24:O36:D30:O37:O13",
        u":D2:O10:O3:O17:O36:D10:O37",
        u":D1:O4:D0",
        u":O36:O36:D1:O37",
        u":D2:O37",
        u":D1:O1:O1:O1",
        u":O2:D5",
    };
    for (const char16_t* t : texts) {
        for (int run_mode : {0, 1}) {
            for (bool engine_reset : {false, true}) {
                CoreState core_a, core_b;
                core_a.settings[kSetRunMode] = core_b.settings[kSetRunMode] = run_mode;
                Engine engine_a, engine_b;
                PipelineContext a{core_a, engine_a, nullptr, nullptr, 0};
                PipelineContext b{core_b, engine_b, nullptr, nullptr, 0};
                reset_engine(core_a, engine_a);
                reset_engine(core_b, engine_b);
                const std::u16string text = t;
                std::vector<PipeToken> toks;
                SplitFacts f;
                pipe::split_tokens(text, toks, f);
                ASSERT_TRUE(f.plain());
                EXPECT_EQ(calculate(a, text), pipe::calculate_split(b, text, toks, f, engine_reset));
                EXPECT_EQ(core_a.error_code, core_b.error_code);
                EXPECT_EQ(std::memcmp(&engine_a.display, &engine_b.display, sizeof(Value)), 0);
                EXPECT_EQ(std::memcmp(&engine_a.levels, &engine_b.levels, sizeof engine_a.levels), 0);
                EXPECT_EQ(engine_a.text_line, engine_b.text_line);
                EXPECT_EQ(engine_a.previous_op, engine_b.previous_op);
                EXPECT_EQ(engine_a.entry_state, engine_b.entry_state);
            }
        }
    }
}

}  // namespace
}  // namespace zx::test
