/*
 * Maps a command number to one action on the table or on the function text being typed. Most cases
 * hand over to the table's own functions and pass their result on. The template cases share one
 * helper that types a chain of tokens into the code input and opens function editing, which in
 * turn changes what some of the other codes do.
 */
#include "table/table_command.h"

#include <initializer_list>
#include <string_view>

#include "core/calculator.h"
#include "engine/code_text.h"
#include "table/table_eval.h"
#include "table/table_state.h"

namespace zx {

namespace {

// Tokens of the operator templates, as tag and payload.
struct TemplateToken {
    std::u16string_view tag, payload;
};

// Tokens go in one by one and the first refusal ends the chain; those already inserted stay. The
// hint and the editing flag are set in either case, and the result is 1.
int insert_template(Calculator& calc, TableState& t, std::initializer_list<TemplateToken> tokens,
                    std::u16string_view help) {
    for (const TemplateToken& tk : tokens)
        if (insert_token(calc.core, calc.code, tk.tag, tk.payload) != 1) break;
    // An empty help text leaves the hint that is already showing.
    if (!help.empty()) calc.core.hint_text = std::u16string(help);
    t.function_editing = true;
    return 1;
}

constexpr TemplateToken kO107{u":O", u"107"}, kOpen{u":O", u"36"}, kClose{u":O", u"37"}, kComma{u":O", u"41"},
    kRow{u":D", u"r"}, kCol{u":D", u"c"};

// The mode and the editing flag change together, so switching the input mode also closes an open
// function edit.
int leave_editing(TableState& t, InputMode mode) {
    t.input_mode = mode;
    t.function_editing = false;
    return 1;
}

}  // namespace

int table_command(Calculator& calc, TableState& t, int code, int chosen) {
    switch (code) {
        case 1: scroll_table(t, 1, 0); return 1;
        case 3: scroll_table(t, -1, 0); return 1;
        case 6:
            if (t.function_editing) return 0;
            scroll_table(t, 0, -1);
            return 1;
        case 7:
            if (t.function_editing) return 0;
            scroll_table(t, 0, 1);
            return 1;
        case 9: return t.function_editing ? add_function(calc, t) : 0;
        case 10: clear_cell(calc, t); return 1;
        case 21: return add_new_line(calc, t);
        case 23: return delete_line(calc, t);
        case 24: return insert_line(calc, t);
        case 25: copy_mark(t); return 1;
        case 26: return paste_mark(t);
        case 28: return fix_function(calc, t);
        case 29: return free_function(t);
        case 30: return leave_editing(t, InputMode::Calcul);
        case 31: return leave_editing(t, InputMode::Direct);
        case 32: return leave_editing(t, InputMode::None);
        case 33: return change_function(calc, t);
        case 34: return delete_function(t);
        case 35: return edit_function(calc, t, chosen);
        case 36: return calculate_cell(calc, t);
        case 37: return calculate_row(calc, t);
        case 38: return calculate_col(calc, t);
        case 39: return calculate_all(calc, t);
        case 41:
            // Thirteen tokens: a bracket already filled with r and c, then an outer bracket with
            // an empty place before its comma and operator 110 with an empty bracket after it. The
            // user fills in the gaps.
            return insert_template(calc, t,
                                   {kO107, kOpen, kRow, kComma, kCol, kClose, {u":O", u"5"}, kOpen, kComma,
                                    {u":O", u"110"}, kOpen, kClose, kClose},
                                   u"(row,col)");
        // Two commas leave three empty places, one for each part that the hint names.
        case 43: return insert_template(calc, t, {{u":O", u"112"}, kOpen, kComma, kComma, kClose}, u"(lower,uper, FunctionNr)");
        case 44: return insert_template(calc, t, {{u":O", u"113"}, kOpen, kComma, kComma, kClose}, u"(lower,uper, FunctionNr)");
        case 45: return insert_template(calc, t, {kO107, kOpen, kRow, kComma, kCol, kClose}, u"(row,col)");
        case 47: return insert_template(calc, t, {{u":O", u"108"}, kOpen, kComma, kClose}, u"(uper,lower)");
        case 48: return insert_template(calc, t, {{u":O", u"109"}, kOpen, kComma, kClose}, u"(uper,lower)");
        case 49: return insert_template(calc, t, {{u":O", u"114"}}, u"");
        case 50: return insert_template(calc, t, {{u":O", u"115"}}, u"");
        case 51:
            // The cursor and the token count describe the text, so they are reset along with it.
            // Editing ends, but the input mode stays as it was.
            calc.code.text.clear();
            calc.code.cursor = 0;
            count_tokens(calc.code);
            t.function_editing = false;
            return 1;
        case 52: mark_placed_here(t); return 1;
        case 53: show_positions(t); return 1;
        case 54: delete_last_char(calc, t); return 1;
        default: return 0;
    }
}

}  // namespace zx
