#include "engine/code_text.h"

#include <array>

#include "engine/errors.h"

namespace zx {

namespace {

// Letters in the order they are compared, with their kinds.
struct LetterKind {
    char16_t letter;
    TokenKind kind;
};
constexpr std::array<LetterKind, 23> kLetters = {{
    {u'O', TokenKind::Operator}, {u'D', TokenKind::Number},    {u'E', TokenKind::Argument},
    {u'F', TokenKind::Function}, {u'S', TokenKind::Text},      {u'M', TokenKind::Matrix},
    {u'x', TokenKind::Variable}, {u'y', TokenKind::Variable},  {u'z', TokenKind::Variable},
    {u'n', TokenKind::Variable}, {u'm', TokenKind::Variable},  {u'l', TokenKind::Variable},
    {u'G', TokenKind::Glyph},    {u'B', TokenKind::BlockBegin}, {u'b', TokenKind::BlockEnd},
    {u'H', TokenKind::Raise},    {u'Z', TokenKind::Normal},    {u'T', TokenKind::Lower},
    {u'N', TokenKind::Reset},    {u'g', TokenKind::Nothing},   {u'C', TokenKind::Constant},
    {u'R', TokenKind::NothingR}, {u'A', TokenKind::Memory},
}};

// The tail of the text is saved through a buffer of this size while a
// token goes in.
constexpr size_t kTailCapacity = 255;

int end_of_token(std::u16string_view text, int colon) {
    size_t next = text.find(u':', static_cast<size_t>(colon) + 1);
    return next == std::u16string_view::npos ? static_cast<int>(text.size()) : static_cast<int>(next);
}

// Kind and payload of the token whose ":" is at pos.
int read_token_at(std::u16string_view text, int pos, std::u16string& payload, bool keep_letter_of_args) {
    payload.clear();
    if (pos < 0 || pos + 1 >= static_cast<int>(text.size())) return 0;
    TokenKind kind = token_kind(text[pos + 1]);
    if (kind == TokenKind::None) return 0;
    int end = end_of_token(text, pos);
    bool with_letter = kind == TokenKind::Variable || (keep_letter_of_args && kind == TokenKind::Argument);
    int from = with_letter ? pos + 1 : pos + 2;
    payload.assign(text.substr(from, end - from));
    return static_cast<int>(kind);
}

bool is_number_token(std::u16string_view token) { return token.size() >= 2 && token[1] == u'D'; }

// A number token that may be joined with its neighbour: not pi, not e.
bool is_mergeable_number(std::u16string_view token) {
    return is_number_token(token) && joins_neighbours(token.substr(2));
}

// Where a token goes in (and which token is left of the cursor).
struct CursorSpot {
    int insert_at;    // position for a new token
    int left_token;   // ":" of the token left of the cursor, -1 if none
};

CursorSpot cursor_spot(const CodeText& code) {
    int a = count_tokens(code.text);
    int k = a - code.cursor;
    if (k < 0) k = 0;
    CursorSpot spot{};
    int next = token_position(code.text, k + 1);
    spot.insert_at = next < 0 ? static_cast<int>(code.text.size()) : next;
    spot.left_token = k > 0 ? token_position(code.text, k) : -1;
    return spot;
}

int finish_edit(CoreState& core, CodeText& code) {
    count_tokens(code);
    if (static_cast<int>(code.text.size()) > kCodeTextLimit) return set_error(core, 21);
    return 1;
}

}  // namespace

std::u16string_view operator_display_name(int code) {
    if (code < 1 || code > kOperatorNameSlots) return {};
    return operator_row(code).name;
}

// The kinds of the ASCII letters, looked up instead of searched.
const std::array<TokenKind, 128> detail::kKindOfAscii = [] {
    std::array<TokenKind, 128> kinds{};
    for (const LetterKind& lk : kLetters) kinds[lk.letter] = lk.kind;
    return kinds;
}();

int count_tokens(std::u16string_view text) {
    int n = 0;
    for (char16_t c : text)
        if (c == u':') ++n;
    return n;
}

int count_tokens(CodeText& code) {
    code.token_count = count_tokens(code.text);
    return code.token_count;
}

int token_position(std::u16string_view text, int n) {
    if (n < 1) return -1;
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u':' && ++seen == n) return static_cast<int>(i);
    }
    return -1;
}

int token_at(std::u16string_view text, int n, std::u16string& payload, int* position) {
    int pos = token_position(text, n);
    if (position) *position = pos;
    if (pos < 0) {
        payload.clear();
        return 0;
    }
    return read_token_at(text, pos, payload, false);
}

int token_from_end(std::u16string_view text, int n, std::u16string& payload, int* position) {
    int total = count_tokens(text);
    int pos = (n >= 1 && n <= total) ? token_position(text, total - n + 1) : -1;
    if (position) *position = pos;
    if (pos < 0) {
        payload.clear();
        return 0;
    }
    return read_token_at(text, pos, payload, true);
}

bool next_token(std::u16string_view text, int& pos, TokenView& out) {
    if (pos < 0) pos = 0;
    size_t colon = text.find(u':', static_cast<size_t>(pos));
    if (colon == std::u16string_view::npos) {
        pos = static_cast<int>(text.size());
        return false;
    }
    int start = static_cast<int>(colon);
    int end = end_of_token(text, start);
    out = TokenView{};
    out.position = start;
    out.length = end - start;
    if (start + 1 < end) {
        out.letter = text[start + 1];
        out.kind = token_kind(out.letter);
        if (out.kind != TokenKind::Variable) out.payload = text.substr(start + 2, end - start - 2);
    }
    pos = end;
    return true;
}

int insert_token(CoreState& core, CodeText& code, std::u16string_view tag, std::u16string_view payload) {
    if (tag == u"Back") {
        CursorSpot spot = cursor_spot(code);
        if (spot.left_token < 0) {
            count_tokens(code);
            return 0;
        }
        int end = end_of_token(code.text, spot.left_token);
        std::u16string_view token = std::u16string_view(code.text).substr(spot.left_token, end - spot.left_token);
        bool pi = token.size() >= 3 && token[2] == u'G';
        if (is_number_token(token) && !pi && token.size() > 3)
            code.text.erase(static_cast<size_t>(end - 1), 1);
        else
            code.text.erase(static_cast<size_t>(spot.left_token), static_cast<size_t>(end - spot.left_token));
        return finish_edit(core, code);
    }
    if (tag.size() != 2 || tag[0] != u':') return finish_edit(core, code);

    std::u16string piece;
    TokenKind kind = token_kind(tag[1]);
    switch (kind) {
        case TokenKind::Argument:
        case TokenKind::Variable:
            piece = tag;
            break;
        case TokenKind::Memory:
        case TokenKind::Function:
        case TokenKind::Constant:
        case TokenKind::Operator:
            piece = tag;
            piece += payload;
            break;
        case TokenKind::Number:
            if (payload.size() >= 3 && payload.substr(0, 3) == u":DG") {
                piece = payload;
            } else {
                piece = tag;
                piece += payload;
            }
            break;
        default:
            return finish_edit(core, code);
    }

    CursorSpot spot = cursor_spot(code);
    std::u16string tail = code.text.substr(static_cast<size_t>(spot.insert_at));
    if (tail.size() > kTailCapacity) tail.resize(kTailCapacity);
    std::u16string result = code.text.substr(0, static_cast<size_t>(spot.insert_at));
    result += piece;
    result += tail;
    // The text lives in a 256-character buffer: a token that would not fit
    // it is refused rather than cut, so no half token is ever left behind.
    // The state file keeps 254 characters, so that is the most it may hold.
    if (result.size() < static_cast<size_t>(kCodeTextCapacity - 1)) code.text = std::move(result);
    else {
        count_tokens(code);
        return set_error(core, 21);
    }
    return finish_edit(core, code);
}

void merge_number_tokens(std::u16string& text) {
    // Joining keeps the first token's start, and the joined token is as
    // joinable as its first part, so one left-to-right pass finds every pair
    // the repeated scan from the start would find. The pass compacts the
    // text in place: a token joined to the one before loses its ":D".
    const size_t n = text.size();
    size_t r = text.find(u':');
    if (r == std::u16string::npos) return;
    size_t w = r;
    bool joinable_before = false;
    while (r < n) {
        size_t e = r + 1;
        while (e < n && text[e] != u':') ++e;
        const std::u16string_view token(text.data() + r, e - r);
        const bool known = token.size() >= 2 && token_kind(token[1]) != TokenKind::None;
        const bool joinable = is_mergeable_number(token);
        const size_t from = joinable_before && joinable ? r + 2 : r;
        for (size_t k = from; k < e; ++k) text[w++] = text[k];
        joinable_before = joinable;
        r = e;
        if (!known) break;  // every walker stops here: the rest stays as it is
    }
    for (; r < n; ++r) text[w++] = text[r];
    text.resize(w);
}

void join_argument_digits(std::u16string& text) {
    size_t at = text.find(u":E:D");
    while (at != std::u16string::npos) {
        text.erase(at + 2, 2);
        at = text.find(u":E:D", at);
    }
}

}  // namespace zx
