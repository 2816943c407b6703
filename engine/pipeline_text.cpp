#include "engine/pipeline_text.h"

#include "engine/number_text.h"
#include "numeric/error_codes.h"

namespace zx::pipe {

void split_tokens(std::u16string_view text, std::vector<PipeToken>& out) {
    out.clear();
    int pos = 0;
    TokenView v;
    while (next_token(text, pos, v)) {
        if (v.kind == TokenKind::None) break;
        PipeToken t;
        t.kind = v.kind;
        t.letter = v.letter;
        t.pos = v.position;
        t.len = v.length;
        t.payload = v.payload;
        if (v.kind == TokenKind::Operator || v.kind == TokenKind::Matrix) t.code = small_int(v.payload);
        out.push_back(t);
    }
}

int small_int(std::u16string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long v = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        v = v * 10 + (text[i] - u'0');
        if (v > 1000000) v = 1000000;
    }
    return static_cast<int>(negative ? -v : v);
}

bool replace_span(CoreState& core, std::u16string& work, int pos, int len, std::u16string_view repl) {
    const size_t new_size = work.size() - static_cast<size_t>(len) + repl.size();
    if (new_size > static_cast<size_t>(kWorkingTextLimit)) {
        core.set_error(kErrInputToLong);
        return false;
    }
    work.replace(static_cast<size_t>(pos), static_cast<size_t>(len), repl);
    return true;
}

std::u16string decimal_text(const CoreState& core, double x) { return format_number(core, x, 2); }

std::u16string number_token(const CoreState& core, double x) { return u":D" + decimal_text(core, x); }

std::u16string ascii_text(std::string_view s) { return std::u16string(s.begin(), s.end()); }

std::u16string_view token_span(std::u16string_view text, const std::vector<PipeToken>& toks,
                               size_t first, size_t last) {
    if (first >= last || first >= toks.size()) return {};
    const size_t from = static_cast<size_t>(toks[first].pos);
    const size_t to = static_cast<size_t>(toks[last - 1].end());
    return text.substr(from, to - from);
}

int depth_change(const PipeToken& t) {
    if (t.kind != TokenKind::Operator) return 0;
    if (t.code == 36 || t.code == 38) return 1;
    if (t.code == 37 || t.code == 39) return -1;
    return 0;
}

}  // namespace zx::pipe
