#include "engine/pipeline_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/number_text.h"
#include "platform/text.h"
#include "numeric/error_codes.h"

namespace zx::pipe {

namespace {

// What a token tells the facts of a split, one bit per fact. The two low
// bits describe a number token for its neighbour: two side by side share
// kNumber, two that join share kJoins.
enum : uint32_t {
    kNumber = 1,
    kJoins = 2,
    kFactSi = 4,
    kFactConstruct = 8,
    kFactLiteral = 16,
    kFactSubstitution = 32,
};

constexpr int kFactCodes = 160;
constexpr std::array<uint8_t, kFactCodes> kCodeFacts = [] {
    std::array<uint8_t, kFactCodes> f{};
    for (int c = 0; c < kFactCodes; ++c) {
        if (is_si_prefix_code(c)) f[static_cast<size_t>(c)] |= kFactSi;
        if (is_construct_code(c)) f[static_cast<size_t>(c)] |= kFactConstruct;
        if (c == +Op::Det || c == +Op::BraceOpen) f[static_cast<size_t>(c)] |= kFactLiteral;
    }
    return f;
}();

uint32_t code_facts(int code) {
    return code >= 0 && code < kFactCodes ? kCodeFacts[static_cast<size_t>(code)] : 0;
}

// A payload the quick read below leaves: where it ends, the code
// parse_small_int reads in it, and whether it is digits only.
struct OtherCode {
    const char16_t* next;
    int code;
    bool plain;
};
[[gnu::noinline]] OtherCode read_other_code(const char16_t* q, const char16_t* end) {
    const char16_t* next = q;
    bool digits = true;
    for (; next < end && *next != u':'; ++next) digits &= static_cast<unsigned>(*next) - u'0' <= 9;
    return {next, parse_small_int(std::u16string_view(q, static_cast<size_t>(next - q))), digits && next != q};
}

// The operator code of a ":O" or ":M" payload running from q up to the next
// ":" or end, which it returns. The codes as the keys write them, one or two
// digits, are read here without a loop; any other payload (more digits, a
// sign, a letter, nothing) is read by parse_small_int, so every payload
// means what it always meant. plain tells whether the payload is nothing but
// digits (the drawing counts only such a code as a bracket).
[[gnu::always_inline]] inline const char16_t* read_code(const char16_t* q, const char16_t* end, int& code,
                                                        bool& plain) {
    const ptrdiff_t room = end - q;
    if (room >= 1) {
        const unsigned d0 = static_cast<unsigned>(q[0]) - u'0';
        if (d0 <= 9) {
            if (room == 1 || q[1] == u':') {
                code = static_cast<int>(d0);
                plain = true;
                return q + 1;
            }
            const unsigned d1 = static_cast<unsigned>(q[1]) - u'0';
            if (d1 <= 9 && (room == 2 || q[2] == u':')) {
                code = static_cast<int>(d0 * 10 + d1);
                plain = true;
                return q + 2;
            }
        }
    }
    const OtherCode other = read_other_code(q, end);
    code = other.code;
    plain = other.plain;
    return other.next;
}

// The bracket counts of one operator or matrix code, as count_brackets
// counts them: a payload of digits only that reads 36..39.
constexpr int kBracketCodes = 4;
constexpr std::array<int, kBracketCodes> kRoundChange = {1, -1, 0, 0};
constexpr std::array<int, kBracketCodes> kBraceChange = {0, 0, 1, -1};
static_assert(+Op::Open == 36 && +Op::Close == 37 && +Op::BraceOpen == 38 && +Op::BraceClose == 39);

// Moves text[from, to) left by shift characters (nothing when shift is 0).
// The pieces between the joins of digits as the keys write them are a
// character or two: those are copied here, longer ones by memmove. A piece
// only moves left, so copying from its start is safe.
constexpr size_t kShortPiece = 8;
inline void move_piece(char16_t* chars, size_t from, size_t to, size_t shift) {
    if (shift == 0) return;
    const size_t count = to - from;
    char16_t* const dest = chars + from - shift;
    const char16_t* const source = chars + from;
    if (count <= kShortPiece) {
        for (size_t k = 0; k < count; ++k) dest[k] = source[k];
    } else {
        std::memmove(dest, source, count * sizeof(char16_t));
    }
}

// The one split every caller shares; facts, when asked for, are gathered on
// the way. Each token is written whole, once. With kJoin the split also
// joins neighbouring number tokens as merge_number_tokens does, in text, a
// string whose characters it may move: a joined token swallows the payload
// of the next one, whose ":D" goes. The text between two joins moves left
// by the characters dropped so far, in one piece, when the next join (or
// the end) is reached; until then every view already points where its
// characters will be. That is safe because a piece only ever moves onto
// text that has been read.
template <bool kJoin>
void split_into(std::u16string_view text, char16_t* chars, std::vector<PipeToken>& out, SplitFacts* facts,
                size_t& dropped) {
    out.clear();
    dropped = 0;
    if (text.empty()) {  // an empty view may have no data to point into
        if (facts) *facts = SplitFacts{true};
        return;
    }
    // Every token takes at least two characters.
    out.reserve(text.size() / 2 + 1);
    // Everything before the first ":" is not a token; a token's payload runs
    // up to the next ":". The kind letters are the code text's own.
    const char16_t* const begin = text.data();
    const char16_t* const end = begin + text.size();
    const char16_t* p = begin;
    uint32_t gathered = 0;  // the fact bits, and kNumber / kJoins for pairs
    uint32_t before = 0;    // kNumber / kJoins of the token before
    int round = 0, brace = 0;
    size_t shift = 0;      // characters dropped so far
    size_t piece = 0;      // start of the text still to move by shift
    while (p < end && *p != u':') ++p;
    // The operator, matrix and number tokens, nearly all there are, are told
    // by their letter alone (token_kind reads them the same).
    while (p + 1 < end) {
        const char16_t letter = p[1];
        const char16_t* const q = p + 2;
        const char16_t* next = q;
        int code = 0;
        uint32_t self = 0;
        TokenKind kind = TokenKind::Operator;
        if (letter == u'O' || letter == u'M') {
            bool plain = false;
            next = read_code(q, end, code, plain);
            const unsigned bracket = static_cast<unsigned>(code) - +Op::Open;
            if (bracket < kBracketCodes && plain) {
                round += kRoundChange[bracket];
                brace += kBraceChange[bracket];
            }
            if (letter == u'O') gathered |= code_facts(code);
            else kind = TokenKind::Matrix;
        } else if (letter == u'D') {
            kind = TokenKind::Number;
            while (next < end && *next != u':') ++next;
            self = joins_neighbours(std::u16string_view(q, static_cast<size_t>(next - q))) ? kNumber | kJoins
                                                                                             : kNumber;
            if (kJoin && (before & self & kJoins)) {
                // Joined to the token before: the piece up to this ":D"
                // moves, the rest waits for the next join.
                const size_t drop = static_cast<size_t>(p - begin);
                move_piece(chars, piece, drop, shift);
                shift += 2;
                piece = drop + 2;
                PipeToken& last = out.back();
                last.len += static_cast<int>(next - q);
                last.payload = std::u16string_view(last.payload.data(), static_cast<size_t>(last.len - 2));
                p = next;
                continue;  // the joined token is a joinable number as before
            }
        } else {
            kind = token_kind(letter);
            if (kind == TokenKind::None) break;  // every walker stops here
            while (next < end && *next != u':') ++next;
            if (kind == TokenKind::Constant || kind == TokenKind::Memory || kind == TokenKind::Function)
                gathered |= kFactSubstitution;
        }
        out.push_back(PipeToken{kind, letter, static_cast<int>(p - begin - shift), static_cast<int>(next - p), code,
                                std::u16string_view(q - shift, static_cast<size_t>(next - q))});
        gathered |= before & self;
        before = self;
        p = next;
    }
    if (kJoin) {
        // The rest of the text, also behind a token of unknown kind, moves
        // with the last piece.
        move_piece(chars, piece, text.size(), shift);
        dropped = shift;
    }
    if (!facts) return;
    facts->covers = split_covers(text.substr(0, text.size() - shift), out);
    facts->mergeable_numbers = (gathered & kJoins) != 0;
    facts->neighbouring_numbers = (gathered & kNumber) != 0;
    facts->si_prefixes = (gathered & kFactSi) != 0;
    facts->substitutions = (gathered & kFactSubstitution) != 0;
    facts->constructs = (gathered & kFactConstruct) != 0;
    facts->literals = (gathered & kFactLiteral) != 0;
    facts->round_brackets = round;
    facts->braces = brace;
}

}  // namespace

void split_tokens(std::u16string_view text, std::vector<PipeToken>& out) {
    size_t dropped = 0;
    split_into<false>(text, nullptr, out, nullptr, dropped);
}

void split_tokens(std::u16string_view text, std::vector<PipeToken>& out, SplitFacts& facts) {
    size_t dropped = 0;
    split_into<false>(text, nullptr, out, &facts, dropped);
}

void split_joining_numbers(std::u16string& text, std::vector<PipeToken>& out, SplitFacts& facts) {
    size_t dropped = 0;
    split_into<true>(text, text.data(), out, &facts, dropped);
    text.resize(text.size() - dropped);  // a shorter text keeps its buffer: the views stay valid
}

bool split_covers(std::u16string_view text, const std::vector<PipeToken>& toks) {
    if (toks.empty()) return text.find(u':') == std::u16string_view::npos;
    return static_cast<size_t>(toks.back().end()) == text.size();
}

bool has_kind_letter(std::u16string_view text, char16_t letter) {
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u':' && text[i + 1] == letter) return true;
    return false;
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

// An infinity is written as a literal too large for a double, which reads
// back as the same infinity ("inf" would read as the letter i and 0), and
// not-a-number as "nan", so that an overflow inside a construct is never a
// silent 0 further on.
std::u16string decimal_text(const CoreState& core, double x) {
    if (std::isinf(x)) return x > 0.0 ? u"1e999" : u"-1e999";
    if (std::isnan(x)) return u"nan";
    return format_number(core, x, 2);
}

void decimal_text_into(const CoreState& core, double x, std::u16string& out) {
    if (std::isinf(x)) {
        out.assign(x > 0.0 ? u"1e999" : u"-1e999");
        return;
    }
    if (std::isnan(x)) {
        out.assign(u"nan");
        return;
    }
    format_decimal_number(core, x, out);
}

std::u16string number_token(const CoreState& core, double x) { return u":D" + decimal_text(core, x); }


std::u16string_view token_span(std::u16string_view text, const std::vector<PipeToken>& toks,
                               size_t first, size_t last) {
    if (first >= last || first >= toks.size()) return {};
    const size_t from = static_cast<size_t>(toks[first].pos);
    const size_t to = static_cast<size_t>(toks[last - 1].end());
    return text.substr(from, to - from);
}

int depth_change(const PipeToken& t) {
    if (t.kind != TokenKind::Operator) return 0;
    if (t.code == +Op::Open || t.code == +Op::BraceOpen) return 1;
    if (t.code == +Op::Close || t.code == +Op::BraceClose) return -1;
    return 0;
}

}  // namespace zx::pipe
