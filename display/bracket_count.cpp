#include "display/bracket_count.h"

#include "display/code_tokens.h"
#include "engine/errors.h"

namespace zx {

namespace {

bool all_digits(std::u16string_view payload) {
    for (char16_t c : payload)
        if (c < u'0' || c > u'9') return false;
    return !payload.empty();
}

}  // namespace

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
    // From the end, token by token, without splitting the whole text: a
    // token runs from its ":" to the next one, and anything before the first
    // ":" is not a token.
    BracketCounters counters;
    std::size_t end = code.size();
    while (end > 0) {
        const std::size_t pos = code.rfind(u':', end - 1);
        if (pos == std::u16string_view::npos) break;
        CodeToken t;
        if (end - pos >= 2) {
            t.letter = code[pos + 1];
            t.kind = token_kind(t.letter);
            t.payload = code.substr(pos + 2, end - pos - 2);
        }
        if (t.kind == TokenKind::None) break;
        if (t.is_operator()) count_bracket_code(t.code(), counters);
        end = pos;
    }
    return counters;
}

BracketCounters count_brackets(const std::vector<pipe::PipeToken>& split) {
    BracketCounters counters;
    for (const pipe::PipeToken& t : split) {
        // The split reads "36x" as 36; the drawing counts only a code of
        // digits alone ("36", also "036").
        if ((t.kind == TokenKind::Operator || t.kind == TokenKind::Matrix) && t.code >= +Op::Open &&
            t.code <= +Op::BraceClose && all_digits(t.payload))
            count_bracket_code(t.code, counters);
    }
    return counters;
}

std::u16string bracket_hint_text(const BracketCounters& counters) {
    return bracket_hint(counters.round, counters.brace);
}

}  // namespace zx
