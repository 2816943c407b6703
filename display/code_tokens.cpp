#include "display/code_tokens.h"

namespace zx {

namespace {

// The fixed kind-letter table of the token readers.
TokenKind token_kind_of_letter(char16_t letter) {
    switch (letter) {
        case u'O': return TokenKind::Operator;
        case u'D': return TokenKind::Number;
        case u'E': return TokenKind::Argument;
        case u'F': return TokenKind::Function;
        case u'S': return TokenKind::Text;
        case u'M': return TokenKind::Matrix;
        case u'x': case u'y': case u'z': case u'n': case u'm': case u'l':
            return TokenKind::Variable;
        case u'G': return TokenKind::Glyph;
        case u'B': return TokenKind::BlockBegin;
        case u'b': return TokenKind::BlockEnd;
        case u'H': return TokenKind::Raise;
        case u'Z': return TokenKind::Normal;
        case u'T': return TokenKind::Lower;
        case u'N': return TokenKind::Reset;
        case u'g': return TokenKind::Nothing;
        case u'C': return TokenKind::Constant;
        case u'R': return TokenKind::NothingR;
        case u'A': return TokenKind::Memory;
        default: return TokenKind::None;
    }
}

}  // namespace

int parse_small_int(std::u16string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i] - u'0');
        if (value > 1000000) value = 1000000;
    }
    return static_cast<int>(negative ? -value : value);
}

int CodeToken::code() const {
    if (!is_operator() || payload.empty()) return 0;
    for (char16_t c : payload)
        if (c < u'0' || c > u'9') return 0;
    return parse_small_int(payload);
}

std::vector<CodeToken> split_code_tokens(std::u16string_view code) {
    std::vector<CodeToken> tokens;
    std::size_t pos = code.find(u':');
    while (pos != std::u16string_view::npos) {
        std::size_t next = code.find(u':', pos + 1);
        std::size_t end = next == std::u16string_view::npos ? code.size() : next;
        CodeToken t;
        if (end - pos >= 2) {
            t.letter = code[pos + 1];
            t.kind = token_kind_of_letter(t.letter);
            t.payload = code.substr(pos + 2, end - pos - 2);
        }
        t.whole = code.substr(pos, end - pos);
        tokens.push_back(t);
        pos = next;
    }
    return tokens;
}

}  // namespace zx
