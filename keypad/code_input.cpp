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
//    character is ignored silently.
#include <algorithm>
#include <array>
#include <string>

#include "engine/errors.h"
#include "keypad/key_target.h"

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
    {18, {18}, u""},
    {19, {19}, u""},
    {44, {36, 44, 37}, u"(n,k)"},
    {46, {46, 36, 47, 37}, u"prototype B(p,q)"},
    {49, {49, 36, 41, 37}, u"(value,distribution)"},
    {50, {50, 36, 41, 37}, u"(value,distribution)"},
    {51, {51, 36, 41, 37}, u"(value,distribution)"},
    {52, {52, 36, 41, 37}, u""},
    {55, {55, 36, 41, 37}, u""},
    {53, {53, 36, 37}, u""},
    {54, {54, 36, 37}, u""},
    {63, {149, 36, 41, 37}, u""},
    {106, {106, 36, 41, 41, 37}, u"(Low, Hight, distribution)"},
    {107, {107, 36, kRowToken, 41, kColToken, 37}, u"(row,col)"},
    {108, {108, 36, 41, 37}, u"(uper,lower)"},
    {109, {109, 36, 41, 37}, u"(uper,lower)"},
    {110, {110, 36, 37}, u"(row,col)"},
    {111, {111, 36, 41, 41, 41, 37}, u"(Row uper,lower, Col uper,lower)"},
    {112, {112, 36, 41, 41, 37}, u"(lower,uper, FunctionNr)"},
    {113, {113, 36, 41, 41, 37}, u"(lower,uper, FunctionNr)"},
    {114, {114}, u""},
    {115, {115}, u""},
    {147, {147, 36, 41, 37}, u":G4:Svar(data,function)"},
};

// Sum, product and integral: the brackets only outside the table calculator.
std::u16string_view calculus_hint(int code) {
    switch (code) {
        case 144: return u":G33:Svar(low,up, expre)";
        case 145: return u":G32:Svar(low,up, expre)";
        case 146: return u":G41:Svar(low,up, expre)";
        default: return {};
    }
}

bool is_prefix_function(int code) {
    return code == 16 || code == 17 || (code >= 24 && code <= 35) || code == 48 ||
           (code >= 67 && code <= 78) || code == 149;
}

bool refused_in_base_modes(int code) {
    return code == 7 || code == 8 || (code >= 24 && code <= 35) || code == 48 ||
           (code >= 67 && code <= 78);
}

int insert_operator(KeyTarget& t, int code) {
    return insert_token(t.core, t.code, u":O", decimal_text(code));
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

void operator_key(KeyTarget& t, ShellState& shell, KeypadState& pad, int code) {
    (void)pad;
    Engine& e = t.engine;
    // The list editor collects plain text: only the brackets go there.
    if (t.core.text_input) {
        if (code == 36) append_to_text_line(e, u"(");
        if (code == 37) append_to_text_line(e, u")");
        return;
    }
    DataMode mode = t.core.data_mode();
    if (base_mode(mode) && refused_in_base_modes(code)) return;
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
    if (!templated && code >= 144 && code <= 146) {
        insert_operator(t, code);
        if (!shell.table_view) {
            for (int c : {36, 41, 41, 37})
                if (insert_operator(t, c) == 21) break;
            t.core.hint_text = std::u16string(calculus_hint(code));
        }
        templated = true;
    }
    if (!templated) {
        int r = insert_operator(t, code);
        if (r != 21 && normal && is_prefix_function(code)) insert_operator(t, 36);
    }
    if (mode == DataMode::Dec && normal) e.text_line.clear();
    if (!normal || base_mode(mode) || shell.graphic_active) set_operator(e, code);
}

void character_key(KeyTarget& t, ShellState& shell, KeypadState& pad, char16_t c) {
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
        case u'(': insert_operator(t, 36); break;
        case u')': insert_operator(t, 37); break;
        case u'+':
        case u'-': insert_token(t.core, t.code, u":D", one); break;
        case u',':
            if (pad.brace_depth > 0 || mode == DataMode::Mtx || mode == DataMode::Cpl)
                insert_operator(t, 41);
            else
                return;  // a separator outside braces means nothing
            break;
        case u'{':
            insert_operator(t, 38);
            ++pad.brace_depth;
            break;
        case u'}':
            insert_operator(t, 39);
            --pad.brace_depth;
            break;
        case u'|': insert_operator(t, 40); break;
        case u'E':
            // In hexadecimal E is a digit, not the argument of a function.
            if (mode == DataMode::Hex) {
                insert_token(t.core, t.code, u":D", one);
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
            insert_token(t.core, t.code, u":D", one);
            break;
    }
    if (!normal || base_mode(mode) || shell.graphic_active) type_character(t, pad, c);
}

}  // namespace zx
