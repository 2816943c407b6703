#include <gtest/gtest.h>

#include "display/operator_markup.h"
#include "display/token_markup.h"

namespace zx {
namespace {

struct Converted {
    std::u16string markup;
    int covers;
};

// Converts token k (from the end) of code in the 16-pixel font (h = 8).
Converted convert(std::u16string_view code, int k, int cursor = 0,
                  const MarkupNames& names = {}) {
    std::vector<CodeToken> tokens = split_code_tokens(code);
    BracketCounters counters;
    TokenMarkup m = token_markup(tokens, k, 16, cursor, names, counters);
    return {m.markup, m.covers};
}

std::string narrow(std::u16string_view s) { return std::string(s.begin(), s.end()); }

}  // namespace

TEST(OperatorMarkup, RaiseFollowsTheFontHeightAndOtherCodesHaveNone) {
    EXPECT_EQ(operator_markup(13, 16), u":H8:G69:S2");
    EXPECT_EQ(operator_markup(13, 20), u":H10:G69:S2");
    EXPECT_EQ(operator_markup(12, 16), u":H8:G69:S1/y");
    EXPECT_EQ(operator_markup(18, 16), u":S10:H8:G69");
    EXPECT_EQ(operator_markup(19, 20), u":Se:H10:G69");
    EXPECT_EQ(operator_markup(142, 16), u":H8:S-1");
    EXPECT_EQ(operator_markup(54, 20), u":G3:H4:S2");  // fixed raise
    EXPECT_EQ(operator_markup(146, 16), u":G41");
    EXPECT_EQ(operator_markup(91, 16), u"R");
    for (int code : {0, 1, 9, 16, 36, 44, 116, 148, 150, -1}) EXPECT_EQ(operator_markup(code, 16), u"") << code;
}

TEST(TokenMarkup, TokensOnTheirOwn) {
    struct Case {
        std::u16string code;
        int k;
        std::u16string markup;
    } cases[] = {
        {u":D12", 1, u"12"},
        {u":DG16", 1, u":G16"},  // pi as glyph 16, not the letters G16
        {u":De", 1, u"e"},
        {u":O9", 1, u"!"},
        {u":O16", 1, u"lg"},
        {u":O17", 1, u"ln"},
        {u":O24", 1, u"sin"},
        {u":O13", 1, u":H8:G69:S2"},
        {u":M140", 1, u":G57"},
        {u":O101", 1, u":G13"},
        {u":O148", 1, u""},
        {u":E3", 1, u"E3"},
        {u":x", 1, u"x"},
        {u":A3", 1, u"m3"},
        {u":A10", 1, u"Ans"},
        {u":Sabc", 1, u"abc"},
        {u":G33", 1, u":G33"},  // a display token keeps its meaning
        {u":D1:O1:D2", 1, u"2"},
    };
    for (const Case& c : cases) {
        Converted got = convert(c.code, c.k);
        EXPECT_EQ(narrow(got.markup), narrow(c.markup)) << narrow(c.code);
        EXPECT_EQ(got.covers, 1) << narrow(c.code);
    }
}

TEST(TokenMarkup, ExponentsAreRaisedAndBoundVariablesLowered) {
    struct Case {
        std::u16string code;
        int k;
        std::u16string markup;
        int covers;
    } cases[] = {
        {u":D2:O15:D3", 1, u":H8:S3", 1},
        {u":D2:O15:D3", 2, u":H8:G69", 1},
        {u":O18:D2", 1, u":H8:S2", 1},
        {u":O18:D2", 2, u":S10:H8:G69", 1},
        {u":O19:x", 1, u":H8:Sx", 1},
        {u":D2:O15:DG16", 1, u":H8:G16", 1},
        // The root operator merges into its exponent.
        {u":D8:O12:D3", 1, u":H8:G69:S1/:S3", 2},
        // The later digits of a longer exponent are raised too.
        {u":D2:O15:D1:D0", 1, u":H8:S0", 1},
        {u":D8:O12:D1:D0", 1, u":H8:S0", 1},
        {u":D2:O15:D1:D0:O1:D4", 1, u"4", 1},
        {u":D2:O15:D3:DG16", 1, u":G16", 1},  // pi after the exponent's first token stays down
        // Bound variables of the calculus signs.
        {u":O144:n:O36", 2, u":T8:Sn", 1},
        {u":O147:x", 1, u":T8:Sx", 1},
        {u":O91:D2", 1, u":T8:S2", 1},
    };
    for (const Case& c : cases) {
        Converted got = convert(c.code, c.k);
        EXPECT_EQ(narrow(got.markup), narrow(c.markup)) << narrow(c.code) << " k=" << c.k;
        EXPECT_EQ(got.covers, c.covers) << narrow(c.code) << " k=" << c.k;
    }
}

TEST(TokenMarkup, NamesComeFromTheDefinitionLists) {
    DefinitionList constants;
    constants.items.push_back(ConstantItem{u"speed of light", u":D299792458", u"c", u"m/s"});
    constants.items.push_back(ConstantItem{u"unnamed", u":D1", u"", u""});
    DefinitionList functions;
    functions.kind = ListKind::Function;
    functions.items.push_back(FunctionItem{u"area", u":E0:O3:E1", u"A", u"a,b"});
    MarkupNames names{&constants, &functions};
    EXPECT_EQ(convert(u":C0", 1, 0, names).markup, u"c");
    EXPECT_EQ(convert(u":C1", 1, 0, names).markup, u"unnamed");
    EXPECT_EQ(convert(u":D2:O15:C0", 1, 0, names).markup, u":H8:Sc");
    EXPECT_EQ(convert(u":F0", 1, 0, names).markup, u"A");
    EXPECT_EQ(convert(u":C7", 1, 0, names).markup, u"");
    EXPECT_EQ(convert(u":C0", 1).markup, u"");  // no list at hand
}

TEST(TokenMarkup, BinomialCoefficientIsOneStackedCell) {
    // ( 1 0 , 3 ) : token 2 from the end is the first inner token.
    const std::u16string code = u":O36:D1:D0:O44:D3:O37";
    struct Case {
        std::u16string code;
        int cursor;
        std::u16string markup;
        int covers;
    } cases[] = {
        {code, 0, u":B:T7:S3:H7:S10:b", 4},
        {code, 6, u":B:T7:S3:H7:S10:b", 4},  // cursor before "(": outside
        {code, 1, u"3", 1},                  // cursor just before ")": inside
        {code, 3, u"3", 1},
        {code, 5, u"3", 1},                  // cursor just after "(": inside
        {u":O36:DG16:O44:D1:O37", 0, u":B:T7:S1:H7:G16:b", 3},
        {u":O36:O44:D3:O37", 0, u"3", 1},            // nothing before the comma
        {u":O36:D5:O41:D3:O37", 0, u"3", 1},         // not the binomial comma
        {u":O36:D1:O1:D2:O44:D3:O37", 0, u"3", 1},   // a second operator inside
        {u":D9:O44:D3:O37", 0, u"3", 1},             // no opening bracket
    };
    for (const Case& c : cases) {
        Converted got = convert(c.code, 2, c.cursor);
        EXPECT_EQ(narrow(got.markup), narrow(c.markup)) << narrow(c.code) << " cursor " << c.cursor;
        EXPECT_EQ(got.covers, c.covers) << narrow(c.code) << " cursor " << c.cursor;
    }
    // Nothing after the comma: the ")" itself is drawn, the "3"-less pair is not stacked.
    EXPECT_EQ(convert(u":O36:D1:O44:O37", 2).markup, u",");
    // The brackets themselves are drawn as they are.
    EXPECT_EQ(convert(code, 1).markup, u")");
    EXPECT_EQ(convert(code, 6).markup, u"(");
}

TEST(TokenMarkup, ConvertingEveryTokenCountsAsCountBrackets) {
    for (std::u16string_view code :
         {u":O24:O36:D1", u":O36:D1:D0:O44:D3:O37:O37", u":O38:D1:O40:D2:O39:O39:M36"}) {
        std::vector<CodeToken> tokens = split_code_tokens(code);
        BracketCounters counters;
        for (int k = 1; k <= static_cast<int>(tokens.size());)
            k += token_markup(tokens, k, 16, 0, {}, counters).covers;
        EXPECT_EQ(counters, count_brackets(code)) << narrow(code);
    }
}

}  // namespace zx
