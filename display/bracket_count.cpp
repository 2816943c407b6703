#include "display/bracket_count.h"

#include "display/code_tokens.h"
#include "engine/errors.h"

namespace zx {

void count_bracket_code(int code, BracketCounters& counters) {
    switch (static_cast<Op>(code)) {
        case Op::Open: ++counters.round; break;
        case Op::Close: --counters.round; break;
        case Op::BraceOpen: ++counters.brace; break;
        case Op::BraceClose: --counters.brace; break;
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
    return bracket_hint(counters.round, counters.brace);
}

}  // namespace zx
