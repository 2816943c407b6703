#include "display/bracket_count.h"

#include "display/code_tokens.h"

namespace zx {

void count_bracket_code(int code, BracketCounters& counters) {
    switch (code) {
        case 36: ++counters.round; break;
        case 37: --counters.round; break;
        case 38: ++counters.brace; break;
        case 39: --counters.brace; break;
        default: break;
    }
}

BracketCounters count_brackets(std::u16string_view code) {
    BracketCounters counters;
    std::vector<CodeToken> tokens = split_code_tokens(code);
    for (std::size_t i = tokens.size(); i-- > 0;) {
        const CodeToken& t = tokens[i];
        if (t.kind == TokenKind::None) break;
        if (t.is_operator()) count_bracket_code(t.code(), counters);
    }
    return counters;
}

std::u16string bracket_hint_text(const BracketCounters& counters) {
    std::u16string hint;
    // The counters come from a text of at most a few hundred tokens, but a
    // caller may hand in anything: never build more than one screen's worth.
    constexpr int kMostShown = 64;
    auto repeat = [&hint](int n, char16_t c) {
        for (int i = 0; i < n && i < kMostShown; ++i) hint.push_back(c);
    };
    if (counters.round > 0) repeat(counters.round, u'(');
    else repeat(-counters.round, u')');
    if (counters.brace > 0) repeat(counters.brace, u'{');
    else repeat(-counters.brace, u'}');
    return hint;
}

}  // namespace zx
