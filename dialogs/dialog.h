// Our small dialog toolkit: dialogs drawn by the calculator itself over the
// screen, with labels, edit boxes, list boxes, combo boxes, buttons, check
// boxes, radio buttons, picture buttons and group boxes.
//
// Key ideas:
//  - A Dialog is a model with a look: a list of controls, each with an id and
//    a rectangle in dialog pixels (the dialog's area sits on the screen at
//    area().left, area().top), the keyboard focus and the pressed control.
//    draw() paints the whole dialog into a Bitmap; nothing else draws.
//  - Input comes in the calculator's own way: pen down and pen up in screen
//    pixels (down only shows feedback, up over the same control acts) and
//    typed characters and editing keys for the focused edit or combo box.
//  - The same actions are reachable by id for scripts and tests: type(),
//    press() and select() do what a tap or the keyboard would.
//  - What a dialog does is in its subclass: on_command(id) for a pressed
//    button, check box, radio button or picture, and on_selection_change(id,
//    index) whenever an entry of a list or combo box is picked. A subclass
//    ends the dialog with end(result).
//  - Every text is cut to its control's capacity where it enters, every
//    index is checked, and a tap outside every control does nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/font.h"

namespace zx {

enum class ControlKind { Label, Edit, ListBox, ComboBox, Button, CheckBox, RadioButton, Picture, GroupBox };

// Editing keys for the focused control.
enum class DialogKey { Back, Delete, Left, Right, Home, End, Up, Down, Return, Escape, Tab };

struct DialogControl {
    int id = 0;
    ControlKind kind = ControlKind::Label;
    Rect rect;                  // dialog pixels
    std::u16string text;        // label, caption, or the edit / combo text
    bool enabled = true;
    bool visible = true;        // hidden controls are neither drawn nor hit
    bool centred = false;       // label: centred lines
    bool title = false;         // label: the dialog's heading
    bool is_default = false;    // button: answers the Return key
    bool multiline = false;     // edit: the text wraps over several lines ("\n" breaks a line)
    bool checked = false;       // check box, radio button
    int group = 0;              // radio button: the buttons of one group exclude each other
    int max_length = 0;         // edit, combo box: at most this many characters (0: 255)
    int caret = 0;              // edit, combo box: caret position in text
    std::vector<std::u16string> entries;  // list box, combo box
    int selected = -1;          // list box, combo box: the picked entry, -1 none
    int top = 0;                // list box, dropped combo box: first visible entry
    bool dropped = false;       // combo box: its list is open
    Bitmap picture;             // picture button
};

class Dialog {
public:
    // Dialog `id` over `area` of the screen.
    Dialog(int id, Rect area);
    virtual ~Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    int id() const { return id_; }
    const Rect& area() const { return area_; }
    bool is_open() const { return open_; }
    int result() const { return result_; }  // what end() was given; 0 while open

    // Building. Each returns the new control (valid until the next add).
    DialogControl& add_label(int id, Rect rect, std::u16string_view text, bool centred = false);
    DialogControl& add_edit(int id, Rect rect, std::u16string_view text, int max_length, bool multiline = false);
    DialogControl& add_list_box(int id, Rect rect);
    DialogControl& add_combo_box(int id, Rect rect, int max_length);
    DialogControl& add_button(int id, Rect rect, std::u16string_view text, bool is_default = false);
    DialogControl& add_check_box(int id, Rect rect, std::u16string_view text);
    DialogControl& add_radio_button(int id, Rect rect, std::u16string_view text, int group);
    DialogControl& add_picture(int id, Rect rect, Bitmap picture);
    DialogControl& add_group_box(Rect rect, std::u16string_view text);

    // Reading and changing controls by id; nullptr / empty / false for an
    // id the dialog does not have.
    DialogControl* control(int id);
    const DialogControl* control(int id) const;
    const std::vector<DialogControl>& controls() const { return controls_; }
    std::u16string text(int id) const;
    void set_text(int id, std::u16string_view text);  // cut to max_length; caret at the end
    void add_entry(int id, std::u16string_view entry);
    int selection(int id) const;
    bool checked(int id) const;
    void set_checked(int id, bool on);
    void set_enabled(int id, bool on);
    // Shows or hides a control (a hidden one gives up the focus).
    void set_visible(int id, bool on);

    // The focused control's id, 0 when none.
    int focus() const { return focus_; }
    void set_focus(int id);  // only edit, combo and list boxes take the focus

    // Pen in screen pixels. Down shows the pressed look; up over the same
    // control acts. Both are ignored once the dialog has ended.
    void pen_down(int x, int y);
    void pen_up(int x, int y);
    int pressed() const { return pressed_; }

    // Keyboard: a typed character goes to the focused edit or combo box
    // (control characters are ignored); keys edit it, move in a list, Return
    // presses the default button, Escape presses Cancel (id 2), Tab moves
    // the focus.
    void key_char(char16_t c);
    void key(DialogKey k);

    // Script actions. type: the text into the focused edit or combo box.
    // press: as a tap on the control (an edit or combo box takes the
    // focus). select: picks entry `index` of a list or combo box and
    // notifies. Each is false when the control or entry does not exist, is
    // disabled, or (type) nothing takes text.
    bool type(std::u16string_view text);
    bool press(int id);
    bool select(int id, int index);

    void draw(Bitmap& screen, FontSystem& fonts) const;

protected:
    // What lies under the controls: the page colour over the whole area.
    virtual void draw_page(Bitmap& screen) const;
    virtual void on_command(int /*id*/) {}
    virtual void on_selection_change(int /*id*/, int /*index*/) {}
    void end(int result);

private:
    DialogControl& add(ControlKind kind, int id, Rect rect, std::u16string_view text);
    int hit(int x, int y) const;                 // dialog pixels; control id or 0
    int hit_entry(const DialogControl& c, int x, int y) const;  // entry index or -1
    void activate(DialogControl& c, int x, int y);
    void pick(DialogControl& c, int index);
    void scroll_to_show(DialogControl& c);
    DialogControl* focused_text();

    int id_;
    Rect area_;
    std::vector<DialogControl> controls_;
    int focus_ = 0;
    int pressed_ = 0;
    bool open_ = true;
    int result_ = 0;
};

// Layout numbers shared by the drawing and the hit tests.
inline constexpr int kDialogRowHeight = 16;      // one entry of a list
inline constexpr int kDialogScrollWidth = 12;    // a list's scroll strip
inline constexpr int kDialogDropRows = 6;        // entries a dropped combo box shows
inline constexpr int kDialogMaxText = 255;       // an edit box without its own limit

// Entries of list box c that fit its rectangle.
int visible_rows(const DialogControl& c);
// The rectangle of a combo box's open list (below its box).
Rect drop_rect(const DialogControl& c);

}  // namespace zx
