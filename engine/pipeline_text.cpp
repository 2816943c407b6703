#include "engine/pipeline_text.h"

#include <cmath>

#include "engine/number_text.h"
#include "platform/text.h"
#include "numeric/error_codes.h"

namespace zx::pipe {

namespace {

// An operator token's code, read as parse_small_int reads it (an optional
// sign, the leading digits, held at a million) without the call.
int token_code(const char16_t* p, const char16_t* end) {
    bool negative = false;
    if (p < end && (*p == u'-' || *p == u'+')) negative = *p++ == u'-';
    long value = 0;
    for (; p < end && *p >= u'0' && *p <= u'9'; ++p) {
        value = value * 10 + (*p - u'0');
        if (value > 1000000) value = 1000000;
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

void split_tokens(std::u16string_view text, std::vector<PipeToken>& out) {
    out.clear();
    // Every token takes at least two characters.
    out.reserve(text.size() / 2 + 1);
    // Everything before the first ":" is not a token; a token's payload runs
    // up to the next ":". The kind letters are the code text's own.
    const char16_t* const begin = text.data();
    const char16_t* const end = begin + text.size();
    const char16_t* p = begin;
    while (p < end && *p != u':') ++p;
    while (p + 1 < end) {
        const char16_t letter = p[1];
        const TokenKind kind = token_kind(letter);
        if (kind == TokenKind::None) break;  // every walker stops here
        const char16_t* next = p + 2;
        while (next < end && *next != u':') ++next;
        PipeToken& t = out.emplace_back();
        t.kind = kind;
        t.letter = letter;
        t.pos = static_cast<int>(p - begin);
        t.len = static_cast<int>(next - p);
        t.payload = std::u16string_view(p + 2, static_cast<size_t>(next - p - 2));
        if (kind == TokenKind::Operator || kind == TokenKind::Matrix) t.code = token_code(p + 2, next);
        p = next;
    }
}

SplitFacts split_facts(std::u16string_view text, const std::vector<PipeToken>& toks) {
    SplitFacts f;
    f.covers = split_covers(text, toks);
    auto joinable = [](const PipeToken& t) {
        return t.payload.empty() || (t.payload[0] != u'G' && t.payload[0] != u'e');
    };
    const PipeToken* before = nullptr;
    for (const PipeToken& t : toks) {
        switch (t.kind) {
            case TokenKind::Number:
                if (before && before->is_number()) {
                    f.neighbouring_numbers = true;
                    if (joinable(*before) && joinable(t)) f.mergeable_numbers = true;
                }
                break;
            case TokenKind::Constant:
            case TokenKind::Memory:
            case TokenKind::Function: f.substitutions = true; break;
            case TokenKind::Operator: {
                const int c = t.code;
                if (c >= +Op::SiTera && c <= +Op::SiAtto) f.si_prefixes = true;
                if (c == +Op::Degrees || c == +Op::Minutes || c == +Op::Seconds || c == +Op::Density ||
                    c == +Op::Distribution || c == +Op::InverseDistribution || c == +Op::ProbabilityBetween ||
                    c == +Op::Fraction || (c >= +Op::Sum && c <= +Op::Derivative))
                    f.constructs = true;
                if (c == +Op::Det || c == +Op::BraceOpen) f.literals = true;
                break;
            }
            default: break;
        }
        before = &t;
    }
    return f;
}

bool split_covers(std::u16string_view text, const std::vector<PipeToken>& toks) {
    if (toks.empty()) return text.find(u':') == std::u16string_view::npos;
    return static_cast<size_t>(toks.back().end()) == text.size();
}

bool has_mergeable_numbers(const std::vector<PipeToken>& toks) {
    auto mergeable = [](const PipeToken& t) {
        return t.is_number() && (t.payload.empty() || (t.payload[0] != u'G' && t.payload[0] != u'e'));
    };
    for (size_t i = 0; i + 1 < toks.size(); ++i)
        if (mergeable(toks[i]) && mergeable(toks[i + 1])) return true;
    return false;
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
