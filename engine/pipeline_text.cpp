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

// What an operator code tells the facts of a split, one bit per fact.
enum : uint8_t { kFactSi = 1, kFactConstruct = 2, kFactLiteral = 4, kFactSubstitution = 8 };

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

uint8_t code_facts(int code) {
    return code >= 0 && code < kFactCodes ? kCodeFacts[static_cast<size_t>(code)] : 0;
}

// The operator code of a ":O" or ":M" payload running from q up to the next
// ":" or end, which it returns. The codes as the keys write them, one to
// three digits, are read here without a loop for one or two; any other
// payload (a sign, a letter, no digit, a long run) is read by
// parse_small_int, so every payload means what it always meant. plain tells
// whether the payload is nothing but digits (the drawing counts only such a
// code as a bracket).
[[gnu::always_inline]] inline const char16_t* read_code(const char16_t* q, const char16_t* end, int& code,
                                                        bool& plain) {
    const ptrdiff_t room = end - q;
    plain = true;
    if (room >= 1) {
        const unsigned d0 = static_cast<unsigned>(q[0]) - u'0';
        if (d0 <= 9) {
            if (room == 1 || q[1] == u':') {
                code = static_cast<int>(d0);
                return q + 1;
            }
            const unsigned d1 = static_cast<unsigned>(q[1]) - u'0';
            if (d1 <= 9 && (room == 2 || q[2] == u':')) {
                code = static_cast<int>(d0 * 10 + d1);
                return q + 2;
            }
        }
    }
    unsigned value = 0;
    const char16_t* d = q;
    // ":" is the character after "9", so the digit test also stops there.
    for (; d < end; ++d) {
        const unsigned digit = static_cast<unsigned>(*d) - u'0';
        if (digit > 9) break;
        value = value * 10 + digit;
    }
    const char16_t* next = d;
    while (next < end && *next != u':') ++next;
    // Up to six digits cannot reach the 1000000 clamp.
    const size_t digits = static_cast<size_t>(d - q);
    code = digits - 1 < 6 ? static_cast<int>(value)
                          : parse_small_int(std::u16string_view(q, static_cast<size_t>(next - q)));
    plain = digits != 0 && d == next;
    return next;
}

// The bracket count of one operator or matrix code, as count_brackets
// counts it: a payload of digits only that reads 36..39.
constexpr int kBracketCodes = 4;
constexpr std::array<int, kBracketCodes> kRoundChange = {1, -1, 0, 0};
constexpr std::array<int, kBracketCodes> kBraceChange = {0, 0, 1, -1};
static_assert(+Op::Open == 36 && +Op::Close == 37 && +Op::BraceOpen == 38 && +Op::BraceClose == 39);

// The one split every caller shares; facts, when asked for, are gathered on
// the way. Each token is written whole, once.
void split_into(std::u16string_view text, std::vector<PipeToken>& out, SplitFacts* facts) {
    out.clear();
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
    uint8_t bits = 0;
    bool number_before = false, joinable_before = false;
    bool neighbours = false, mergeable = false;
    int round = 0, brace = 0;
    while (p < end && *p != u':') ++p;
    while (p + 1 < end) {
        const char16_t letter = p[1];
        const TokenKind kind = token_kind(letter);
        if (kind == TokenKind::None) break;  // every walker stops here
        const char16_t* const q = p + 2;
        const char16_t* next = q;
        int code = 0;
        bool number = false, joins = false;
        if (kind == TokenKind::Operator || kind == TokenKind::Matrix) {
            bool plain = false;
            next = read_code(q, end, code, plain);
            const unsigned bracket = static_cast<unsigned>(code) - +Op::Open;
            if (bracket < kBracketCodes && plain) {
                round += kRoundChange[bracket];
                brace += kBraceChange[bracket];
            }
            if (kind == TokenKind::Operator) bits |= code_facts(code);
        } else {
            while (next < end && *next != u':') ++next;
        }
        const std::u16string_view payload(q, static_cast<size_t>(next - q));
        if (kind == TokenKind::Number) {
            number = true;
            joins = joins_neighbours(payload);
        } else if (kind == TokenKind::Constant || kind == TokenKind::Memory || kind == TokenKind::Function) {
            bits |= kFactSubstitution;
        }
        out.push_back(PipeToken{kind, letter, static_cast<int>(p - begin), static_cast<int>(next - p), code, payload});
        neighbours |= number && number_before;
        mergeable |= joins && joinable_before;
        number_before = number;
        joinable_before = joins;
        p = next;
    }
    if (!facts) return;
    facts->covers = split_covers(text, out);
    facts->mergeable_numbers = mergeable;
    facts->neighbouring_numbers = neighbours;
    facts->si_prefixes = (bits & kFactSi) != 0;
    facts->substitutions = (bits & kFactSubstitution) != 0;
    facts->constructs = (bits & kFactConstruct) != 0;
    facts->literals = (bits & kFactLiteral) != 0;
    facts->round_brackets = round;
    facts->braces = brace;
}

}  // namespace

void split_tokens(std::u16string_view text, std::vector<PipeToken>& out) { split_into(text, out, nullptr); }

void split_tokens(std::u16string_view text, std::vector<PipeToken>& out, SplitFacts& facts) {
    split_into(text, out, &facts);
}

void merge_split_numbers(std::u16string& text, std::vector<PipeToken>& toks, SplitFacts& facts) {
    // The text is compacted in place as merge_number_tokens does it, and the
    // split follows: a joined token grows by the payload of the one it
    // swallows, every later token moves left by the ":D"s dropped before it.
    // Nothing moves before the first join.
    char16_t* const chars = text.data();
    size_t w = toks.empty() ? text.size() : static_cast<size_t>(toks.front().pos);
    size_t kept = 0;
    auto move = [chars, &w](size_t from, size_t to) {
        if (w != from) std::memmove(chars + w, chars + from, (to - from) * sizeof(char16_t));
        w += to - from;
    };
    for (size_t i = 0; i < toks.size(); ++i) {
        const PipeToken& t = toks[i];
        const size_t from = static_cast<size_t>(t.pos);
        const size_t to = static_cast<size_t>(t.end());
        PipeToken* last = kept > 0 ? &toks[kept - 1] : nullptr;
        // A kept token's view is renewed as soon as it has moved: the text
        // behind it is rewritten by the tokens still to come.
        if (last && last->is_number() && joins_neighbours(last->payload) && t.is_number() && joins_neighbours(t.payload)) {
            move(from + 2, to);
            last->len += t.len - 2;
            last->payload = std::u16string_view(chars + last->pos + 2, static_cast<size_t>(last->len - 2));
            continue;
        }
        if (kept != i) toks[kept] = t;
        PipeToken& out = toks[kept++];
        out.pos = static_cast<int>(w);
        out.payload = std::u16string_view(chars + w + 2, static_cast<size_t>(out.len - 2));
        move(from, to);
    }
    toks.resize(kept);
    text.resize(w);  // a shorter text keeps its buffer: the views stay valid
    bool number_before = false;
    facts.mergeable_numbers = false;
    facts.neighbouring_numbers = false;
    for (const PipeToken& t : toks) {
        facts.neighbouring_numbers |= number_before && t.is_number();
        number_before = t.is_number();
    }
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
