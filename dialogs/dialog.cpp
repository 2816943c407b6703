/*
 * Keeps the controls in one vector, in the order they were added, and turns pen, key and script
 * input into changes of those controls and calls to the subclass hooks. A pen press only records
 * an id; the release acts through activate when it hits the same control. Taps on entries, arrow
 * keys and select() all meet in pick, which updates the control before it notifies. Focus and
 * press are held as ids, not pointers, because adding a control can move the others in memory.
 * Once end() has run, pen, key and script input is ignored, but the controls can still be read.
 */
#include "dialogs/dialog.h"

#include <algorithm>

namespace zx {

namespace {

int limit_of(const DialogControl& c) { return c.max_length > 0 ? c.max_length : kDialogMaxText; }

bool takes_text(const DialogControl& c) { return c.kind == ControlKind::Edit || c.kind == ControlKind::ComboBox; }

bool takes_focus(const DialogControl& c) { return takes_text(c) || c.kind == ControlKind::ListBox; }

bool usable(const DialogControl& c) { return c.enabled && c.visible; }

bool has_scroll_strip(const DialogControl& c) {
    return c.kind == ControlKind::ListBox && static_cast<int>(c.entries.size()) > visible_rows(c);
}

// With 10 entries and 6 rows, top may run from 0 to 4; a list that fits entirely is held at 0.
void clamp_top(DialogControl& c) {
    const int rows = c.kind == ControlKind::ListBox ? visible_rows(c) : kDialogDropRows;
    const int most = std::max(0, static_cast<int>(c.entries.size()) - rows);
    c.top = std::clamp(c.top, 0, most);
}

}  // namespace

// Two pixels of the height go to the border: a box 100 high shows (100 - 2) / 16 = 6 rows. The
// minimum of 1 keeps paging and scrolling moving even in a very flat box.
int visible_rows(const DialogControl& c) { return std::max(1, (c.rect.height() - 2) / kDialogRowHeight); }

// The list overlaps its box by one pixel. Three entries make it 3 * 16 + 2 = 50 high; an empty
// list still counts as one row, and a long one stops at kDialogDropRows.
Rect drop_rect(const DialogControl& c) {
    const int rows = std::clamp(static_cast<int>(c.entries.size()), 1, kDialogDropRows);
    return Rect{c.rect.left, c.rect.bottom - 1, c.rect.right, c.rect.bottom - 1 + rows * kDialogRowHeight + 2};
}

Dialog::Dialog(int id, Rect area) : id_(id), area_(area) {}

DialogControl& Dialog::add(ControlKind kind, int id, Rect rect, std::u16string_view text) {
    DialogControl c;
    c.kind = kind;
    c.id = id;
    c.rect = rect;
    c.text = std::u16string(text);
    controls_.push_back(std::move(c));
    return controls_.back();
}

DialogControl& Dialog::add_label(int id, Rect rect, std::u16string_view text, bool centred) {
    DialogControl& c = add(ControlKind::Label, id, rect, text);
    c.centred = centred;
    return c;
}

DialogControl& Dialog::add_edit(int id, Rect rect, std::u16string_view text, int max_length, bool multiline) {
    // Added with empty text first, because limit_of needs max_length in place before the text can
    // be cut.
    DialogControl& c = add(ControlKind::Edit, id, rect, {});
    c.max_length = max_length;
    c.multiline = multiline;
    c.text = std::u16string(text.substr(0, static_cast<std::size_t>(limit_of(c))));
    c.caret = static_cast<int>(c.text.size());
    return c;
}

DialogControl& Dialog::add_list_box(int id, Rect rect) { return add(ControlKind::ListBox, id, rect, {}); }

DialogControl& Dialog::add_combo_box(int id, Rect rect, int max_length) {
    DialogControl& c = add(ControlKind::ComboBox, id, rect, {});
    c.max_length = max_length;
    return c;
}

DialogControl& Dialog::add_button(int id, Rect rect, std::u16string_view text, bool is_default) {
    DialogControl& c = add(ControlKind::Button, id, rect, text);
    c.is_default = is_default;
    return c;
}

DialogControl& Dialog::add_check_box(int id, Rect rect, std::u16string_view text) {
    return add(ControlKind::CheckBox, id, rect, text);
}

DialogControl& Dialog::add_radio_button(int id, Rect rect, std::u16string_view text, int group) {
    DialogControl& c = add(ControlKind::RadioButton, id, rect, text);
    c.group = group;
    return c;
}

DialogControl& Dialog::add_picture(int id, Rect rect, Bitmap picture) {
    DialogControl& c = add(ControlKind::Picture, id, rect, {});
    c.picture = std::move(picture);
    return c;
}

DialogControl& Dialog::add_group_box(Rect rect, std::u16string_view text) {
    return add(ControlKind::GroupBox, 0, rect, text);
}

DialogControl* Dialog::control(int id) {
    // Id 0 is shared by controls nobody addresses and also means "no focus" and "nothing hit", so
    // it must never find one. For other ids the first match wins.
    if (id == 0) return nullptr;
    for (DialogControl& c : controls_)
        if (c.id == id) return &c;
    return nullptr;
}

const DialogControl* Dialog::control(int id) const { return const_cast<Dialog*>(this)->control(id); }

std::u16string Dialog::text(int id) const {
    const DialogControl* c = control(id);
    return c ? c->text : std::u16string();
}

void Dialog::set_text(int id, std::u16string_view text) {
    DialogControl* c = control(id);
    if (!c) return;
    // Only edit and combo boxes have a capacity; captions and labels are stored whole.
    c->text = std::u16string(takes_text(*c) ? text.substr(0, static_cast<std::size_t>(limit_of(*c))) : text);
    c->caret = static_cast<int>(c->text.size());
}

void Dialog::add_entry(int id, std::u16string_view entry) {
    DialogControl* c = control(id);
    if (c && (c->kind == ControlKind::ListBox || c->kind == ControlKind::ComboBox)) c->entries.emplace_back(entry);
}

int Dialog::selection(int id) const {
    const DialogControl* c = control(id);
    return c ? c->selected : -1;
}

bool Dialog::checked(int id) const {
    const DialogControl* c = control(id);
    return c && c->checked;
}

void Dialog::set_checked(int id, bool on) {
    DialogControl* c = control(id);
    if (!c) return;
    // Clears the whole group, this button included, before the button itself is set, so one stays
    // checked. Switching a radio button off selects no other in its place.
    if (on && c->kind == ControlKind::RadioButton)
        for (DialogControl& other : controls_)
            if (other.kind == ControlKind::RadioButton && other.group == c->group) other.checked = false;
    c->checked = on;
}

void Dialog::set_enabled(int id, bool on) {
    DialogControl* c = control(id);
    if (!c) return;
    c->enabled = on;
    if (!on && focus_ == id) focus_ = 0;
}

void Dialog::set_visible(int id, bool on) {
    DialogControl* c = control(id);
    if (!c) return;
    c->visible = on;
    // The list must close as well, since hit() tests open lists without asking whether their
    // control is visible.
    if (!on) {
        c->dropped = false;
        if (focus_ == id) focus_ = 0;
        if (pressed_ == id) pressed_ = 0;
    }
}

void Dialog::set_focus(int id) {
    DialogControl* c = control(id);
    // A refused request leaves the present focus where it is.
    if (!c || !usable(*c) || !takes_focus(*c)) return;
    for (DialogControl& other : controls_)
        if (other.id != id) other.dropped = false;
    focus_ = id;
}

int Dialog::hit(int x, int y) const {
    // An open drop-down list lies over everything else.
    for (const DialogControl& c : controls_)
        if (c.dropped && drop_rect(c).contains(x, y)) return c.id;
    // Searched backwards, so where controls overlap the one added last wins. Labels and group
    // boxes are passed over, which lets a tap inside a group box reach the button it surrounds.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        const DialogControl& c = *it;
        if (c.kind == ControlKind::Label || c.kind == ControlKind::GroupBox || !usable(c) || c.id == 0) continue;
        if (c.rect.contains(x, y)) return c.id;
    }
    return 0;
}

int Dialog::hit_entry(const DialogControl& c, int x, int y) const {
    Rect inner;
    if (c.kind == ControlKind::ComboBox) {
        if (!c.dropped) return -1;
        inner = drop_rect(c);
    } else {
        inner = c.rect;
        // The scroll strip is cut off, so a tap on it never counts as an entry.
        if (has_scroll_strip(c)) inner.right -= kDialogScrollWidth;
    }
    // The first pixel row is border. It needs its own test, because -1 / 16 truncates to 0 and
    // would name the first visible entry.
    if (!inner.contains(x, y) || y < inner.top + 1) return -1;
    // With inner.top 147, top 2 and y 180 the row is (180 - 147 - 1) / 16 = 2, so the index is 4.
    // Space below the last entry gives -1.
    const int index = c.top + (y - inner.top - 1) / kDialogRowHeight;
    return index >= 0 && index < static_cast<int>(c.entries.size()) ? index : -1;
}

void Dialog::pen_down(int x, int y) {
    if (!open_) return;
    const int dx = x - area_.left;
    const int dy = y - area_.top;
    // Looked up before any list closes, so a press on an open list belongs to its combo box and
    // not to what lies beneath. A press elsewhere closes the list and still counts for the control
    // it lands on.
    pressed_ = hit(dx, dy);
    // A tap anywhere but on an open drop-down list closes it.
    for (DialogControl& c : controls_)
        if (c.dropped && c.id != pressed_) c.dropped = false;
}

void Dialog::pen_up(int x, int y) {
    if (!open_) return;
    const int dx = x - area_.left;
    const int dy = y - area_.top;
    const int id = hit(dx, dy);
    const int was = pressed_;
    pressed_ = 0;
    // Sliding off the control before lifting the pen cancels the tap.
    if (id == 0 || id != was) return;
    if (DialogControl* c = control(id)) activate(*c, dx, dy);
}

void Dialog::activate(DialogControl& c, int x, int y) {
    switch (c.kind) {
    case ControlKind::Button:
    case ControlKind::Picture:
        on_command(c.id);
        break;
    case ControlKind::CheckBox:
        // The state changes before the hook runs, so the subclass reads the new value through
        // checked().
        c.checked = !c.checked;
        on_command(c.id);
        break;
    case ControlKind::RadioButton:
        set_checked(c.id, true);
        on_command(c.id);
        break;
    case ControlKind::Edit:
        set_focus(c.id);
        c.caret = static_cast<int>(c.text.size());
        break;
    case ControlKind::ListBox: {
        set_focus(c.id);
        // The strip scrolls without changing the selection. In a list from y 0 to 100, y below 12
        // goes one entry up and y from 88 one down; between them, y below 50 goes a page up and
        // the rest a page down.
        if (has_scroll_strip(c) && x >= c.rect.right - kDialogScrollWidth) {
            const int rows = visible_rows(c);
            if (y < c.rect.top + kDialogScrollWidth) c.top -= 1;
            else if (y >= c.rect.bottom - kDialogScrollWidth) c.top += 1;
            else c.top += y < (c.rect.top + c.rect.bottom) / 2 ? -rows : rows;
            clamp_top(c);
            break;
        }
        const int index = hit_entry(c, x, y);
        if (index >= 0) pick(c, index);
        break;
    }
    case ControlKind::ComboBox: {
        const int index = hit_entry(c, x, y);
        // Entries are taken only outside the box; a tap on the box itself opens or closes the
        // list.
        if (index >= 0 && !c.rect.contains(x, y)) {
            c.dropped = false;
            pick(c, index);
            break;
        }
        set_focus(c.id);
        c.caret = static_cast<int>(c.text.size());
        c.dropped = !c.dropped && !c.entries.empty();
        if (c.dropped) {
            // Opens with the picked entry on top where possible: entry 8 of 10 asks for top 8 and
            // is clamped to 4, which still shows it.
            c.top = std::max(c.selected, 0);
            clamp_top(c);
        }
        break;
    }
    case ControlKind::Label:
    case ControlKind::GroupBox:
        break;
    }
}

// Scrolls no further than needed: with 6 rows and top 0, selecting entry 7 moves top to 2.
void Dialog::scroll_to_show(DialogControl& c) {
    const int rows = c.kind == ControlKind::ListBox ? visible_rows(c) : kDialogDropRows;
    if (c.selected < c.top) c.top = c.selected;
    if (c.selected >= c.top + rows) c.top = c.selected - rows + 1;
    clamp_top(c);
}

// The index must already be valid; each caller checks it. The hook comes last, so text() and
// selection() give the new entry inside it. A tap or select() on the entry already picked notifies
// again.
void Dialog::pick(DialogControl& c, int index) {
    c.selected = index;
    if (c.kind == ControlKind::ComboBox) {
        c.text = c.entries[static_cast<std::size_t>(index)].substr(0, static_cast<std::size_t>(limit_of(c)));
        c.caret = static_cast<int>(c.text.size());
    }
    scroll_to_show(c);
    on_selection_change(c.id, index);
}

// Gives nullptr when the focus is on a list box or when the control is disabled or hidden.
DialogControl* Dialog::focused_text() {
    DialogControl* c = control(focus_);
    return c && usable(*c) && takes_text(*c) ? c : nullptr;
}

void Dialog::key_char(char16_t ch) {
    if (!open_) return;
    DialogControl* c = focused_text();
    // A full control drops the character instead of pushing out an old one.
    if (!c || static_cast<int>(c->text.size()) >= limit_of(*c)) return;
    if ((ch < 0x20 || ch == 0x7F) && !(ch == u'\n' && c->multiline)) return;
    // control() hands out writable controls, so the text may have become shorter than the caret
    // position.
    c->caret = std::clamp(c->caret, 0, static_cast<int>(c->text.size()));
    c->text.insert(static_cast<std::size_t>(c->caret), 1, ch);
    ++c->caret;
}

void Dialog::key(DialogKey k) {
    if (!open_) return;
    DialogControl* focused = control(focus_);
    DialogControl* t = focused_text();
    if (t) t->caret = std::clamp(t->caret, 0, static_cast<int>(t->text.size()));
    switch (k) {
    case DialogKey::Back:
        if (t && t->caret > 0) t->text.erase(static_cast<std::size_t>(--t->caret), 1);
        break;
    case DialogKey::Delete:
        if (t && t->caret < static_cast<int>(t->text.size())) t->text.erase(static_cast<std::size_t>(t->caret), 1);
        break;
    case DialogKey::Left:
        if (t && t->caret > 0) --t->caret;
        break;
    case DialogKey::Right:
        if (t && t->caret < static_cast<int>(t->text.size())) ++t->caret;
        break;
    case DialogKey::Home:
        if (t) t->caret = 0;
        break;
    case DialogKey::End:
        if (t) t->caret = static_cast<int>(t->text.size());
        break;
    case DialogKey::Up:
    case DialogKey::Down:
        if (focused && (focused->kind == ControlKind::ListBox || focused->kind == ControlKind::ComboBox) &&
            !focused->entries.empty()) {
            const int last = static_cast<int>(focused->entries.size()) - 1;
            // With nothing selected, either arrow picks the first entry. At both ends the key does
            // nothing, so the selection does not wrap and no repeat notice is sent.
            const int next = focused->selected < 0 ? 0 : focused->selected + (k == DialogKey::Up ? -1 : 1);
            if (next >= 0 && next <= last && next != focused->selected) pick(*focused, next);
        }
        break;
    case DialogKey::Return:
        // Return is used up by the first taker: an open list closes, a multiline edit gets a line
        // break, and only otherwise does the default button act.
        if (focused && focused->dropped) {
            focused->dropped = false;
            break;
        }
        if (t && t->multiline) {
            key_char(u'\n');
            break;
        }
        for (DialogControl& c : controls_)
            if (c.kind == ControlKind::Button && c.is_default && usable(c)) {
                // The loop is left right after the hook, which may have changed the controls it
                // runs over.
                on_command(c.id);
                break;
            }
        break;
    case DialogKey::Escape:
        // The first Escape only closes an open list; another is needed to reach Cancel.
        if (focused && focused->dropped) {
            focused->dropped = false;
            break;
        }
        if (DialogControl* cancel = control(2); cancel && usable(*cancel)) on_command(2);
        break;
    case DialogKey::Tab: {
        if (controls_.empty()) break;
        std::size_t start = 0;
        // The search starts behind the focused control and wraps. With index 2 of 5 focused the
        // order is 3, 4, 0, 1, 2, so a lone candidate keeps the focus. Without a focus it starts
        // at 0.
        for (std::size_t i = 0; i < controls_.size(); ++i)
            if (controls_[i].id == focus_ && focus_ != 0) start = i + 1;
        for (std::size_t n = 0; n < controls_.size(); ++n) {
            const DialogControl& c = controls_[(start + n) % controls_.size()];
            if (c.id != 0 && usable(c) && takes_focus(c)) {
                set_focus(c.id);
                break;
            }
        }
        break;
    }
    }
}

bool Dialog::type(std::u16string_view text) {
    if (!open_ || !focused_text()) return false;
    // Each character passes the same filter and limit as a typed one, so true does not mean that
    // the whole text went in.
    for (char16_t ch : text) key_char(ch);
    return true;
}

bool Dialog::press(int id) {
    DialogControl* c = control(id);
    if (!open_ || !c || !usable(*c)) return false;
    switch (c->kind) {
    case ControlKind::Edit:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
        // A combo box only takes the focus here; unlike a tap, this does not open its list.
        set_focus(id);
        return true;
    case ControlKind::Button:
    case ControlKind::Picture:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        // The corner merely fills the parameters: activate ignores the position for these four
        // kinds.
        activate(*c, c->rect.left, c->rect.top);
        return true;
    case ControlKind::Label:
    case ControlKind::GroupBox:
        return false;
    }
    return false;
}

bool Dialog::select(int id, int index) {
    DialogControl* c = control(id);
    if (!open_ || !c || !usable(*c) || (c->kind != ControlKind::ListBox && c->kind != ControlKind::ComboBox))
        return false;
    if (index < 0 || index >= static_cast<int>(c->entries.size())) return false;
    // Closed before the hook runs, as with a tapped entry. The focus stays where it was.
    c->dropped = false;
    pick(*c, index);
    return true;
}

// Typically reached from inside a hook, so it only sets state. Texts, selections and checks
// survive for the caller to read.
void Dialog::end(int result) {
    open_ = false;
    result_ = result;
    pressed_ = 0;
    for (DialogControl& c : controls_) c.dropped = false;
}

}  // namespace zx
