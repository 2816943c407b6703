/*
 * Cuts a code text into tokens at its colons in one forward pass, and turns an operator token's
 * payload into a number only on request.
 */
#include "display/code_tokens.h"

namespace zx {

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
        // A lone ":" keeps letter 0 and kind None, so ":O36::S1" gives three tokens, the middle
        // one without a kind.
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
