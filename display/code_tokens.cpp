#include "display/code_tokens.h"

namespace zx {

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

std::u16string decimal_text(int n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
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
            t.kind = token_kind(t.letter);
            t.payload = code.substr(pos + 2, end - pos - 2);
        }
        t.whole = code.substr(pos, end - pos);
        tokens.push_back(t);
        pos = next;
    }
    return tokens;
}

}  // namespace zx
