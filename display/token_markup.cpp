#include "display/token_markup.h"

#include <string_view>

#include "display/operator_markup.h"
#include "numeric/operators.h"

namespace zx {

namespace {

bool starts_exponent(int code) {
    return code == +Op::Root || code == +Op::Power || code == +Op::TenPower || code == +Op::ExpPower;
}

bool is_calculus_sign(int code) {
    return (code >= +Op::Sum && code <= +Op::Derivative) || code == +Op::DisplayR;
}

bool is_glyph_payload(const CodeToken& t) {
    return t.kind == TokenKind::Number && !t.payload.empty() && t.payload[0] == u'G';
}

// The text a value token shows: the constant's name, an argument with its
// letter ("E1"), the variable letter, a number's payload.
std::u16string value_text(const CodeToken& t, const MarkupNames& names) {
    switch (t.kind) {
        case TokenKind::Constant:
            return names.constants ? constant_display_name(*names.constants, parse_small_int(t.payload))
                                   : std::u16string();
        case TokenKind::Argument: return u"E" + std::u16string(t.payload);
        case TokenKind::Variable: return std::u16string(1, t.letter);
        default: return std::u16string(t.payload);
    }
}

// ":S" + text, or the glyph token for a glyph payload such as "G16" (pi).
std::u16string value_piece(const CodeToken& t, const MarkupNames& names) {
    if (is_glyph_payload(t)) return u":" + std::u16string(t.payload);
    return u":S" + value_text(t, names);
}

// The plain text of a token inside a binomial coefficient.
std::u16string inner_text(const CodeToken& t, const MarkupNames& names) {
    switch (t.kind) {
        case TokenKind::Number:
        case TokenKind::Argument:
        case TokenKind::Variable:
        case TokenKind::Constant: return value_text(t, names);
        case TokenKind::Text: return std::u16string(t.payload);
        case TokenKind::Memory: {
            int n = parse_small_int(t.payload);
            return n == 10 ? u"Ans" : u"m" + decimal_text(n);
        }
        case TokenKind::Function:
            return names.functions ? function_display_name(*names.functions, parse_small_int(t.payload))
                                   : std::u16string();
        default: return {};
    }
}

// Markup of a run of inner tokens (text order): plain texts joined into one
// ":S" item, glyph payloads as glyphs.
std::u16string inner_markup(const std::vector<CodeToken>& tokens, std::size_t from, std::size_t to,
                            const MarkupNames& names) {
    std::u16string out;
    bool text_open = false;
    for (std::size_t i = from; i < to; ++i) {
        if (is_glyph_payload(tokens[i])) {
            out += u":" + std::u16string(tokens[i].payload);
            text_open = false;
            continue;
        }
        if (!text_open) out += u":S";
        text_open = true;
        out += inner_text(tokens[i], names);
    }
    return out;
}

// When the token right of index i (text order) is the ")" of a binomial
// coefficient (n,k) that should be stacked, returns the index of its "(";
// otherwise -1. The pair must enclose exactly one operator token, the
// comma 44, with at least one token on each side of it.
long binomial_open(const std::vector<CodeToken>& tokens, std::size_t i, int cursor) {
    const std::size_t n = tokens.size();
    if (i + 1 >= n) return -1;
    const CodeToken& close = tokens[i + 1];
    if (!close.is_operator() || close.code() != +Op::Close) return -1;
    // Walk left from i: values up to the comma 44, values up to "(".
    long comma = -1;
    for (long j = static_cast<long>(i); j >= 0; --j) {
        const CodeToken& t = tokens[static_cast<std::size_t>(j)];
        if (t.kind == TokenKind::None) return -1;
        if (!t.is_operator()) continue;
        int code = t.code();
        if (comma < 0) {
            if (code != +Op::Binomial || j == static_cast<long>(i)) return -1;  // a token after the comma
            comma = j;
            continue;
        }
        if (code != +Op::Open || j + 1 == comma) return -1;  // a token before the comma
        // Cursor positions inside the pair: from just after "(" to just
        // before ")". In from-end numbers ")" is q and "(" is p.
        const long q = static_cast<long>(n) - static_cast<long>(i + 1);
        const long p = static_cast<long>(n) - j;
        if (cursor >= q && cursor <= p - 1) return -1;
        return j;
    }
    return -1;
}

}  // namespace

TokenMarkup token_markup(const std::vector<CodeToken>& tokens, int k, int font_height,
                         int cursor, const MarkupNames& names, BracketCounters& counters) {
    TokenMarkup out;
    const long n = static_cast<long>(tokens.size());
    if (k < 1 || k > n) return out;
    const std::size_t i = static_cast<std::size_t>(n - k);
    const CodeToken& t = tokens[i];
    const CodeToken* left = i > 0 ? &tokens[i - 1] : nullptr;
    const int h = font_height / 2;

    long open = binomial_open(tokens, i, cursor);
    if (open >= 0) {
        const std::size_t comma = [&] {
            std::size_t c = i;
            while (!tokens[c].is_operator()) --c;
            return c;
        }();
        const std::size_t first = static_cast<std::size_t>(open) + 1;
        // k (after the comma) lowered, n (before it) raised, in one block.
        out.markup = u":B:T" + decimal_text(h - 1) + inner_markup(tokens, comma + 1, i + 1, names);
        out.markup += u":H" + decimal_text(h - 1) + inner_markup(tokens, first, comma, names) + u":b";
        out.covers = static_cast<int>(i + 1 - first);
        return out;
    }

    switch (t.kind) {
        case TokenKind::Operator:
        case TokenKind::Matrix: {
            int code = t.code();
            count_bracket_code(code, counters);
            out.markup = operator_markup(code, font_height);
            if (out.markup.empty()) out.markup = std::u16string(operator_display_name(code));
            return out;
        }
        case TokenKind::Number:
        case TokenKind::Argument:
        case TokenKind::Variable:
        case TokenKind::Constant: {
            const int left_code = left && left->is_operator() ? left->code() : 0;
            if (starts_exponent(left_code)) {
                out.markup = u":H" + decimal_text(h);
                if (left_code == +Op::Root) {
                    out.markup += u":G69:S1/";
                    out.covers = 2;
                }
                out.markup += value_piece(t, names);
                return out;
            }
            if (is_calculus_sign(left_code)) {
                out.markup = u":T" + decimal_text(h) + value_piece(t, names);
                return out;
            }
            // pi keeps the base line: only digits and variables carry an
            // exponent on beyond the token right after its operator.
            if ((t.kind == TokenKind::Number && !is_glyph_payload(t)) ||
                t.kind == TokenKind::Variable) {
                // Part of a longer exponent when the nearest operator on the
                // left starts one.
                for (std::size_t j = i; j-- > 0;) {
                    if (tokens[j].kind == TokenKind::None) break;
                    if (!tokens[j].is_operator()) continue;
                    if (starts_exponent(tokens[j].code())) {
                        out.markup = u":H" + decimal_text(h) + value_piece(t, names);
                        return out;
                    }
                    break;
                }
            }
            if (is_glyph_payload(t)) out.markup = u":" + std::u16string(t.payload);
            else out.markup = value_text(t, names);
            return out;
        }
        case TokenKind::Function:
        case TokenKind::Text:
        case TokenKind::Memory:
            out.markup = inner_text(t, names);
            return out;
        case TokenKind::None:
            return out;
        default:
            // Display tokens inside a code text keep their meaning.
            out.markup = std::u16string(t.whole);
            return out;
    }
}

}  // namespace zx
