// The list window's cells, popups and field editing.
#include <algorithm>

#include "core/calculator.h"
#include "core/equals_key.h"
#include "engine/code_text.h"
#include "lists/list_editing.h"
#include "lists/list_file.h"
#include "screens/common/calc_bridge.h"
#include "screens/common/popup_items.h"
#include "screens/list_window/list_window.h"
#include "screens/list_window/list_window_cells.h"
#include "screens/list_window/list_window_draw.h"
#include "ui/timer_ids.h"

namespace zx {

namespace {

constexpr int kChooserWidth = 100;
constexpr int kItemChooserWidth = 170;
constexpr int kLetterPage = 3;  // the pad's page of upper-case letters

// The cells that hold the fields 0..3 of the current item.
constexpr int kFieldCells[4] = {2, 5, 6, 7};

// Cell 5's scroll arrows, as pen-down remembers them.
constexpr int kArrowBack = 20;
constexpr int kArrowForward = 21;

// The choosers' labels (kinds 2 and 3) are the list's own names, drawn as
// they stand, as the window's cells show them: a name is never read as
// markup. The add popup's two entries are ordinary labels (kind 0).
constexpr int kKindSubListNames = 2;
constexpr int kKindItemNames = 3;

// The popup of a cell opens just below it, left edge at the cell's left,
// moved left as far as needed to stay on the screen.

void open_cell_popup(ScreenContext& s, int cell, const std::vector<std::u16string>& items, int w, int kind) {
    Rect c = list_cell_rect(s.st.list_window.edit, cell);
    int x = std::max(0, std::min(c.left, s.width - (w + 38)));
    if (kind == 0) {
        open_plain_popup(s, items, 50, x, c.bottom + 14, 0, w);
        return;
    }
    open_popup(s.st, s.host, items, {}, 50, x, c.bottom + 14, kind, w);
    Font label_font = s.fonts.font(FontRequest{5, 10, 400});
    render_popup_items(s.popup_bitmaps, s.st.popup,
                       [&s, label_font](Bitmap& strip, const std::u16string& name, const Rect& row, bool) {
                           s.fonts.draw_text(strip, label_font, name, row, kTextVCentre, kBlack);
                       });
}

// Loads the selected field's text into the input line and points the keys
// at it: code fields into the code input, plain ones into the text line (a
// constant's value into both).
void start_collecting(ScreenContext& s, DefinitionList& list, int level, int field) {
    Calculator& calc = *s.calc;
    CoreState& core = calc.core;
    list.level = level;
    list.field = field;
    s.pad.mark = MarkState::None;
    set_code_input(calc, u"");
    calc.engine.text_line.clear();
    ListWindowState& w = s.st.list_window;
    w.collecting = true;
    if (level == 0) {
        const int n = list.current_sub_list;
        if (n >= 0 && n < static_cast<int>(list.sub_lists.size()))
            calc.engine.text_line = list.sub_lists[static_cast<std::size_t>(n)].name;
        core.text_input = true;
        calc.input_owner = InputOwner::ListCode;
        return;
    }
    std::u16string text = item_field(list, field, current_item_number(list));
    if (!is_code_field(list.kind, field)) {
        calc.engine.text_line = text;
        core.text_input = true;
        calc.input_owner = InputOwner::ListCode;
        return;
    }
    core.text_input = false;
    set_code_input(calc, text);  // the cursor at its end
    if (list.kind == ListKind::Constant && field == 1) {
        calc.engine.text_line = text.starts_with(u":D") ? text.substr(2) : text;
        calc.input_owner = InputOwner::ListValue;
    } else {
        calc.input_owner = InputOwner::ListCode;
    }
}

// A tap on a field cell (0 the sub-list name, else field 0..3): the hint
// names it; in edit mode it is selected for editing.
void field_cell(ScreenContext& s, DefinitionList& list, int cell) {
    CoreState& core = s.calc->core;
    const bool edit = s.st.list_window.edit;
    if (cell == 0) {
        // The sub list itself is selected (in edit mode, for its name).
        core.hint_text = std::u16string(list_title(list.kind));
        if (list.sub_lists.empty()) return;
        list.level = 0;
        if (edit) start_collecting(s, list, 0, 0);
        return;
    }
    int field = static_cast<int>(std::find(std::begin(kFieldCells), std::end(kFieldCells), cell) - kFieldCells);
    if (list.kind == ListKind::Table && field >= 2) return;
    core.hint_text = std::u16string(field_label(list.kind, field));
    if (edit && current_item_number(list) >= 0 && item_input_limit(list.kind, field) > 0)
        start_collecting(s, list, 1, field);
}

// "set": the collected input goes into the selected field.
void store_input(ScreenContext& s, DefinitionList& list) {
    if (!s.st.list_window.collecting) return;
    Calculator& calc = *s.calc;
    ListMessageSink sink = list_messages(s);
    if (list.level == 0) {
        store_sub_list_name(list, calc.engine.text_line, sink);
        return;
    }
    if (list.kind == ListKind::Constant && list.field == 1) {
        // The value is what the equals key makes of the input.
        calc.input_owner = InputOwner::ListValue;
        if (equals_key(calc) == 1) store_constant_result(list, calc.engine.text_line);
        return;
    }
    const std::u16string& input = is_code_field(list.kind, list.field) ? calc.code.text : calc.engine.text_line;
    store_item_input(list, list.field, input, sink);
}

// Inserts a code text token by token at the cursor, as the keys would: a
// full code input takes no more (error 21).
void insert_code(Calculator& calc, const std::u16string& code) {
    std::size_t from = 0;
    while (from < code.size()) {
        if (static_cast<int>(calc.code.text.size()) >= kCodeTextLimit) {
            calc.core.set_error(21);
            return;
        }
        std::size_t next = code.find(u':', from + 1);
        if (next == std::u16string::npos) next = code.size();
        calc_insert_token(calc, code.substr(from, next - from));
        from = next;
    }
}

// Use mode's "set" / "open": applies the current item, then closes.
void apply_item(ScreenContext& s, DefinitionList& list) {
    int item = current_item_number(list);
    if (item < 0) {
        close_list_window(s);
        return;
    }
    if (list.kind == ListKind::Table) {
        std::u16string name = use_table_item(list, item, list_messages(s));
        close_list_window(s);
        if (!name.empty()) {
            s.st.table_file_request = name;
            s.enter_mode(ModeChoice::Table);
        }
        return;
    }
    std::u16string hint;
    std::u16string code = use_item_code(list, item, hint);
    close_list_window(s);
    if (code.empty()) return;
    calc_delete_marked(*s.calc, s.pad);
    insert_code(*s.calc, code);
    if (!hint.empty()) s.calc->core.hint_text = hint;
}

void add_prompt(ScreenContext& s, DefinitionList& list, int what) {
    std::u16string text = what == 0 ? u"Would you like to add a new list?" : u"Would you like to add a new item?";
    if (s.notify_user(u"Worning", text, BoxButtons::YesNo) != BoxAnswer::Yes) return;
    bool added = what == 0 ? add_sub_list(list, list_messages(s)) : add_list_item(list, list_messages(s));
    if (!added) return;
    // The new element's name is typed next: its name field collects an
    // empty text line, on the page of letters.
    s.st.list_window.formula_offset = 0;
    start_collecting(s, list, 1, 0);
    s.calc->engine.text_line.clear();
    s.st.function_page = kLetterPage;
}

DefinitionList& shown_list(ScreenContext& s) {
    return s.calc->list(static_cast<ListKind>(s.st.list_window.kind));
}

class ListWindowScreen final : public Screen {
public:
    bool shown(const ScreenContext& s) const override { return s.st.list_window_open; }

    void compose(ScreenContext& s, bool) override { draw_list_window(s); }

    bool pen_down(ScreenContext& s, int x, int y) override {
        if (!s.st.list_window_open) return false;
        ListWindowState& w = s.st.list_window;
        if (!list_window_rect(w.edit).contains(x, y)) return false;
        w.cell = -1;
        Rect hit;
        if (w.formula_arrows) {
            for (bool forward : {false, true}) {
                Rect a = list_formula_arrow(w.edit, forward);
                if (a.contains(x, y)) {
                    w.cell = forward ? kArrowForward : kArrowBack;
                    hit = a;
                }
            }
        }
        if (w.cell < 0) {
            int c = list_cell_at(w.edit, x, y);
            // The input cell is the calculator's input line.
            if (c == kListInputCell) return false;
            w.cell = c;
            if (c >= 0) hit = list_cell_rect(w.edit, c);
        }
        s.st.panel_id = PanelId::ListWindow;
        s.st.hit_rect = hit;
        if (!hit.empty()) {
            copy_block(s.window, hit.left, hit.top, hit.width(), hit.height(), s.screen, hit.left, hit.top);
            invert_rect(s.window, hit);
            s.host.invalidate(hit);
        }
        return true;
    }

    bool pen_up(ScreenContext& s, int x, int y) override {
        ListWindowState& w = s.st.list_window;
        int cell = w.cell;
        w.cell = -1;
        s.st.hit_rect = Rect{};
        if (!s.st.list_window_open || cell < 0) return true;
        DefinitionList& list = shown_list(s);
        if (cell == kArrowBack || cell == kArrowForward) {
            if (list_formula_arrow(w.edit, cell == kArrowForward).contains(x, y)) {
                if (cell == kArrowBack) w.formula_offset = std::max(0, w.formula_offset - 1);
                else ++w.formula_offset;
            }
            return true;
        }
        if (list_cell_at(w.edit, x, y) != cell) return true;  // the pen slid off the cell
        switch (cell) {
            case 0:
            case 2:
            case 5:
            case 6:
            case 7: field_cell(s, list, cell); break;
            case 1: s.toggle_popup(kPopupSubLists); break;
            case 3: s.toggle_popup(kPopupItems); break;
            case 4:
                if (w.edit) s.toggle_popup(kPopupAddToList);
                else close_list_window(s);
                break;
            case 8: store_input(s, list); break;
            case 9:
                if (w.edit) close_list_window(s);
                else apply_item(s, list);
                break;
            default: break;
        }
        return true;
    }

    bool file_command(ScreenContext& s, bool open, int item) override {
        if (item < 0 || item > 2) return false;
        list_file_command(s, open, static_cast<ListKind>(item));
        return true;
    }

    bool open_popup(ScreenContext& s, int id) override {
        if (!s.st.list_window_open) return false;
        const DefinitionList& list = shown_list(s);
        switch (id) {
            case kPopupSubLists: {
                std::vector<std::u16string> names;
                for (const SubList& sub : list.sub_lists) names.push_back(sub.name);
                open_cell_popup(s, 1, names, kChooserWidth, kKindSubListNames);
                return true;
            }
            case kPopupItems: {
                std::vector<std::u16string> names;
                int sub = list.current_sub_list;
                if (sub >= 0 && sub < static_cast<int>(list.sub_lists.size())) {
                    const SubList& sl = list.sub_lists[static_cast<std::size_t>(sub)];
                    for (int i = 0; i < sub_list_size(sl); ++i) names.push_back(item_field(list, 0, item_number_at(sl, i)));
                }
                open_cell_popup(s, 3, names, kItemChooserWidth, kKindItemNames);
                return true;
            }
            case kPopupAddToList: open_cell_popup(s, 4, {u"Add List", u"Add Item"}, kChooserWidth, 0); return true;
            default: return false;
        }
    }

    bool popup_choice(ScreenContext& s, int id, int i) override {
        if (!s.st.list_window_open) return false;
        DefinitionList& list = shown_list(s);
        ListWindowState& w = s.st.list_window;
        switch (id) {
            case kPopupSubLists:
                if (choose_sub_list(list, i)) {
                    w.collecting = false;
                    w.formula_offset = 0;
                }
                return true;
            case kPopupItems:
                if (choose_item(list, i)) {
                    w.collecting = false;
                    w.formula_offset = 0;
                }
                return true;
            case kPopupAddToList:
                // The question comes after the popup has gone.
                close_popup(s.st, s.host);
                s.show_screen();
                add_prompt(s, list, i);
                return true;
            default: return false;
        }
    }
};

}  // namespace

void open_list_window(ScreenContext& s, ListKind kind, bool edit) {
    if (kind == ListKind::Integration) edit = true;  // it has no use mode
    ListWindowState& w = s.st.list_window;
    if (s.st.list_window_open && w.kind == static_cast<int>(kind)) {
        // The function and integration lists close on a second request.
        if (kind == ListKind::Function || kind == ListKind::Integration) {
            close_list_window(s);
            return;
        }
        if (w.edit == edit) return;
    }
    close_list_window(s);
    if (s.st.popup_open) close_popup(s.st, s.host);
    w = ListWindowState{};
    w.kind = static_cast<int>(kind);
    w.edit = edit;
    s.calc->list(kind).edit_flag = edit;
    s.st.list_window_open = true;
    if (edit) s.st.matrix_row_arrows = false;
}

void close_list_window(ScreenContext& s) {
    if (!s.st.list_window_open) return;
    ListWindowState& w = s.st.list_window;
    s.calc->list(static_cast<ListKind>(w.kind)).edit_flag = false;
    if (s.st.popup_open && s.st.popup_id >= kPopupSubLists && s.st.popup_id <= kPopupAddToList)
        close_popup(s.st, s.host);
    // The input line held the text of a field being edited: it goes with
    // the window.
    if (w.collecting) {
        set_code_input(*s.calc, u"");
        s.calc->engine.text_line.clear();
    }
    w = ListWindowState{};
    s.st.list_window_open = false;
    s.st.list_window_arrows = false;
    s.calc->core.text_input = false;
    if (s.calc->input_owner == InputOwner::ListCode || s.calc->input_owner == InputOwner::ListValue)
        s.calc->input_owner = InputOwner::CodeInput;
    FormulaLine& line = formula_renderer(s.pad, s.renderer).line();
    line.scroll_offset = 0;
    line.reset_caret();
    s.st.full_redraw = true;
}

std::unique_ptr<Screen> make_list_window_screen() { return std::make_unique<ListWindowScreen>(); }

}  // namespace zx
