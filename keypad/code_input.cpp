// Code input: operator and character keys, templates, and the marking.
//
// Key ideas:
//  - Every key that writes the code text goes through insert_token at the
//    cursor, so the 250-character limit and error 21 are kept in one place.
//  - Some operators come as a template: the operator with its brackets and
//    separators, and a prototype text in the hint that tells what goes where.
//  - In the step run, the base modes and the graphic calculator an operator
//    also becomes the engine's current operator; the key handler then feeds
//    the typed number with it when the key ends.
//  - Which characters make a number depends on the data mode; a refused
//    character is ignored silently. A number keeps kEntryTextLimit
//    characters when the code text is calculated: the character that would
//    make it longer is refused with the input-too-long error, so no digit
//    is lost without a word.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/pipeline.h"
#include "keypad/key_target.h"
#include "numeric/operators.h"

namespace zx {
namespace {

// A template: the tokens to insert in order (0 ends the list; -1 and -2 are
// the number tokens "r" and "c" of the table functions) and the prototype
// text for the hint.
struct Template {
    int code;
    std::array<int, 7> steps;
    std::u16string_view hint;
};

constexpr int kRowToken = -1;
constexpr int kColToken = -2;

const Template kTemplates[] = {
    {+Op::TenPower, {+Op::TenPower}, u""},
    {+Op::ExpPower, {+Op::ExpPower}, u""},
    {+Op::Binomial, {+Op::Open, +Op::Binomial, +Op::Close}, u"(n,k)"},
    {+Op::BetaName, {+Op::BetaName, +Op::Open, +Op::BetaComma, +Op::Close}, u"prototype B(p,q)"},
    {+Op::Density, {+Op::Density, +Op::Open, +Op::Comma, +Op::Close}, u"(value,distribution)"},
    {+Op::Distribution, {+Op::Distribution, +Op::Open, +Op::Comma, +Op::Close}, u"(value,distribution)"},
    {+Op::InverseDistribution, {+Op::InverseDistribution, +Op::Open, +Op::Comma, +Op::Close}, u"(value,distribution)"},
    {+Op::DistNormal, {+Op::DistNormal, +Op::Open, +Op::Comma, +Op::Close}, u""},
    {+Op::DistF, {+Op::DistF, +Op::Open, +Op::Comma, +Op::Close}, u""},
    {+Op::DistT, {+Op::DistT, +Op::Open, +Op::Close}, u""},
    {+Op::DistChi, {+Op::DistChi, +Op::Open, +Op::Close}, u""},
    {+Op::OpenName, {+Op::Gamma, +Op::Open, +Op::Comma, +Op::Close}, u""},
    {+Op::ProbabilityBetween, {+Op::ProbabilityBetween, +Op::Open, +Op::Comma, +Op::Comma, +Op::Close}, u"(Low, Hight, distribution)"},
    {+Op::TableD, {+Op::TableD, +Op::Open, kRowToken, +Op::Comma, kColToken, +Op::Close}, u"(row,col)"},
    {+Op::TableR, {+Op::TableR, +Op::Open, +Op::Comma, +Op::Close}, u"(uper,lower)"},
    {+Op::TableC, {+Op::TableC, +Op::Open, +Op::Comma, +Op::Close}, u"(uper,lower)"},
    {+Op::TableF, {+Op::TableF, +Op::Open, +Op::Close}, u"(row,col)"},
    {+Op::TableB, {+Op::TableB, +Op::Open, +Op::Comma, +Op::Comma, +Op::Comma, +Op::Close}, u"(Row uper,lower, Col uper,lower)"},
    {+Op::TableRR, {+Op::TableRR, +Op::Open, +Op::Comma, +Op::Comma, +Op::Close}, u"(lower,uper, FunctionNr)"},
    {+Op::TableCC, {+Op::TableCC, +Op::Open, +Op::Comma, +Op::Comma, +Op::Close}, u"(lower,uper, FunctionNr)"},
    {+Op::TableRMax, {+Op::TableRMax}, u""},
    {+Op::TableCMax, {+Op::TableCMax}, u""},
    {+Op::Derivative, {+Op::Derivative, +Op::Open, +Op::Comma, +Op::Close}, u":G4:Svar(data,function)"},
};

// Sum, product and integral: the brackets only outside the table calculator.
std::u16string_view calculus_hint(int code) {
    switch (code) {
        case +Op::Sum: return u":G33:Svar(low,up, expre)";
        case +Op::Prod: return u":G32:Svar(low,up, expre)";
        case +Op::Integral: return u":G41:Svar(low,up, expre)";
        default: return {};
    }
}

// The functions written before their bracketed argument: lg, ln, the
// trigonometric and hyperbolic families, the SI prefix and gamma.
bool is_prefix_function(int code) {
    return code == +Op::Lg || code == +Op::Ln || (code >= +Op::Sin && code <= +Op::Atanh) ||
           code == +Op::Si || (code >= +Op::Sec && code <= +Op::Actnh) || code == +Op::Gamma;
}

int insert_operator(KeyTarget& t, int code) {
    return insert_token(t.core, t.code, u":O", decimal_text(code));
}

// Characters of the number the cursor stands in or next to: the run of
// number tokens around it that the equals key joins into one.
int number_length_at_cursor(const CodeText& code) {
    std::vector<TokenView> tokens;
    int pos = 0;
    for (TokenView v; next_token(code.text, pos, v);) tokens.push_back(v);
    auto joins = [](const TokenView& v) {
        return v.kind == TokenKind::Number && joins_neighbours(v.payload);
    };
    int split = static_cast<int>(tokens.size()) - std::clamp(code.cursor, 0, static_cast<int>(tokens.size()));
    int length = 0;
    for (int i = split - 1; i >= 0 && joins(tokens[static_cast<std::size_t>(i)]); --i)
        length += static_cast<int>(tokens[static_cast<std::size_t>(i)].payload.size());
    for (int i = split; i < static_cast<int>(tokens.size()) && joins(tokens[static_cast<std::size_t>(i)]); ++i)
        length += static_cast<int>(tokens[static_cast<std::size_t>(i)].payload.size());
    return length;
}

// Inserts one character of a number, or refuses it with error 21 when the
// number would be longer than a calculation keeps (false then). The base
// modes calculate what is typed at once, and a word of 64 binary digits is
// longer than that: their numbers are not cut.
bool insert_number_character(KeyTarget& t, char16_t c) {
    if (!base_mode(t.core.data_mode()) && number_length_at_cursor(t.code) >= kEntryTextLimit) {
        set_error(t.core, 21);
        return false;
    }
    insert_token(t.core, t.code, u":D", std::u16string(1, c));
    return true;
}

}  // namespace

bool step_run(const KeyTarget& t) { return t.core.settings[kSetRunMode] == 1; }

bool base_mode(DataMode m) { return m == DataMode::Hex || m == DataMode::Bin || m == DataMode::Oct; }

bool accepts_character(DataMode mode, int run_mode, char16_t c) {
    if (c == u',' && run_mode != 1 &&
        (mode == DataMode::Mtx || mode == DataMode::Dec || mode == DataMode::Cpl ||
         mode == DataMode::Vct))
        return true;
    auto in = [c](std::u16string_view set) { return set.find(c) != std::u16string_view::npos; };
    bool digit = c >= u'0' && c <= u'9';
    switch (mode) {
        case DataMode::Hex: return digit || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        case DataMode::Bin: return c == u'0' || c == u'1';
        case DataMode::Oct: return c >= u'0' && c <= u'7';
        case DataMode::Mtx: return digit || c == u'(' || c == u')' || (c >= u',' && c <= 0x7F);
        case DataMode::Cpl: return digit || in(u"().eijpJ");
        case DataMode::Vct: return digit || in(u"().IJKeijkp");
        default: return digit || in(u"().eilmnpxyz:");
    }
}

void append_to_text_line(Engine& engine, std::u16string_view text) {
    std::u16string& line = engine.text_line;
    // Plain text after a glyph needs its own text token.
    if (!text.empty() && text[0] != u':') {
        std::size_t colon = line.rfind(u':');
        if (colon != std::u16string::npos && colon + 1 < line.size() && line[colon + 1] == u'G')
            line += u":S";
    }
    line += text;
    if (line.size() > static_cast<std::size_t>(kTextLineLimit)) line.resize(kTextLineLimit);
}

void delete_marked(KeyTarget& t, KeypadState& pad) {
    if (pad.mark != MarkState::Marked) return;
    int count = count_tokens(t.code);
    int a = std::clamp(pad.mark_anchor, 0, count);
    int b = std::clamp(t.code.cursor, 0, count);
    pad.mark = MarkState::None;
    if (a == b) return;
    t.code.cursor = std::min(a, b);  // the marking's right end
    t.code.undo = t.code.text;
    for (int i = std::abs(a - b); i > 0; --i)
        if (insert_token(t.core, t.code, u"Back", u"") == 0) break;
}

void operator_key(KeyTarget& t, ShellState&, KeypadState& pad, int code) {
    (void)pad;
    Engine& e = t.engine;
    // The list editor collects plain text: only the brackets go there.
    if (t.core.text_input) {
        if (code == +Op::Open) append_to_text_line(e, u"(");
        if (code == +Op::Close) append_to_text_line(e, u")");
        return;
    }
    DataMode mode = t.core.data_mode();
    if (base_mode(mode) && refused_in_data_mode(mode, code)) return;
    if (static_cast<int>(t.code.text.size()) > kCodeTextLimit) {
        set_error(t.core, 21);
        return;
    }
    bool normal = !step_run(t);
    bool templated = false;
    for (const Template& tp : kTemplates) {
        if (tp.code != code) continue;
        for (int step : tp.steps) {
            if (step == 0) break;
            int r = step == kRowToken   ? insert_token(t.core, t.code, u":D", u"r")
                    : step == kColToken ? insert_token(t.core, t.code, u":D", u"c")
                                        : insert_operator(t, step);
            if (r == 21) break;
        }
        if (!tp.hint.empty()) t.core.hint_text = std::u16string(tp.hint);
        templated = true;
        break;
    }
    if (!templated && code >= +Op::Sum && code <= +Op::Integral) {
        insert_operator(t, code);
        if (t.owner != InputOwner::TableCell) {
            for (int c : {+Op::Open, +Op::Comma, +Op::Comma, +Op::Close})
                if (insert_operator(t, c) == 21) break;
            t.core.hint_text = std::u16string(calculus_hint(code));
        }
        templated = true;
    }
    if (!templated) {
        int r = insert_operator(t, code);
        if (r != 21 && normal && is_prefix_function(code)) insert_operator(t, +Op::Open);
    }
    if (mode == DataMode::Dec && normal) e.text_line.clear();
    if (!normal || base_mode(mode) || t.owner == InputOwner::GraphicFunction) set_operator(e, code);
}

void character_key(KeyTarget& t, ShellState&, KeypadState& pad, char16_t c) {
    DataMode mode = t.core.data_mode();
    if ((c == u'{' || c == u'}') && mode != DataMode::Mtx) return;
    if (t.core.text_input) {
        append_to_text_line(t.engine, std::u16string(1, c));
        return;
    }
    bool normal = !step_run(t);
    if (static_cast<int>(t.code.text.size()) >= kCodeTextLimit) {
        set_error(t.core, 21);
        return;
    }
    std::u16string one(1, c);
    switch (c) {
        case u'(': insert_operator(t, +Op::Open); break;
        case u')': insert_operator(t, +Op::Close); break;
        case u'+':
        case u'-': insert_token(t.core, t.code, u":D", one); break;
        case u',':
            if (pad.brace_depth > 0 || mode == DataMode::Mtx || mode == DataMode::Cpl)
                insert_operator(t, +Op::Comma);
            else
                return;  // a separator outside braces means nothing
            break;
        case u'{':
            insert_operator(t, +Op::BraceOpen);
            ++pad.brace_depth;
            break;
        case u'}':
            insert_operator(t, +Op::BraceClose);
            --pad.brace_depth;
            break;
        case u'|': insert_operator(t, +Op::RowSeparator); break;
        case u'E':
            // In hexadecimal E is a digit, not the argument of a function.
            if (mode == DataMode::Hex) {
                if (!insert_number_character(t, c)) return;
            } else {
                insert_token(t.core, t.code, u":E", u"");
            }
            break;
        case u'l':
        case u'm':
        case u'n':
        case u'x':
        case u'y':
        case u'z': {
            std::u16string tag = u":";
            tag += c;
            insert_token(t.core, t.code, tag, u"");
            break;
        }
        default:
            if (!accepts_character(mode, t.core.settings[kSetRunMode], c)) return;
            if (!insert_number_character(t, c)) return;
            break;
    }
    if (!normal || base_mode(mode) || t.owner == InputOwner::GraphicFunction)
        type_character(t, pad, c);
}

}  // namespace zx
