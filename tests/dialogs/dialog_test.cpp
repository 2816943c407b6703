// The dialog toolkit: taps, keys and script actions on each kind of
// control, and what reaches the dialog's own handlers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/dialog.h"
#include "platform/png.h"

namespace zx {
namespace {

// Where the pictures for a person to look at go: the build folder under
// ctest, else the system's temporary folder.
std::string picture_folder() {
    const char* out = std::getenv("ZX_BINARY_DIR");
    return out && *out ? out : std::filesystem::temp_directory_path().string();
}

// A dialog at (10, 20) of the screen that records what it is told.
class Probe : public Dialog {
public:
    std::vector<std::string> events;

    Probe() : Dialog(7, Rect{10, 20, 240, 300}) {
        add_label(100, Rect{0, 0, 200, 16}, u"Title", true);
        add_edit(101, Rect{10, 20, 200, 40}, u"abc", 6);
        add_list_box(102, Rect{10, 50, 200, 84});  // two rows of 16 pixels
        for (const char16_t* e : {u"one", u"two", u"three", u"four"}) add_entry(102, e);
        add_combo_box(103, Rect{10, 90, 200, 110}, 5);
        for (const char16_t* e : {u"red", u"green", u"yellowish"}) add_entry(103, e);
        add_button(1, Rect{10, 200, 100, 220}, u"OK", true);
        add_button(2, Rect{110, 200, 200, 220}, u"Cancel");
        add_check_box(104, Rect{10, 120, 100, 136}, u"check");
        add_radio_button(105, Rect{10, 140, 100, 156}, u"a", 1);
        add_radio_button(106, Rect{110, 140, 200, 156}, u"b", 1);
        Bitmap arrow(12, 12);
        add_picture(107, Rect{10, 160, 30, 180}, arrow);
    }
    // A tap at dialog pixels (x, y).
    void tap(int x, int y) {
        pen_down(x + 10, y + 20);
        pen_up(x + 10, y + 20);
    }

protected:
    void on_command(int id) override { events.push_back("command " + std::to_string(id)); }
    void on_selection_change(int id, int index) override {
        events.push_back("select " + std::to_string(id) + " " + std::to_string(index));
    }
};

TEST(Dialog, TapsActOnPenUpOverTheSameControlOnly) {
    Probe d;
    d.pen_down(20 + 10, 205 + 20);
    EXPECT_EQ(d.pressed(), 1);
    EXPECT_TRUE(d.events.empty());  // pen down only shows the pressed look
    d.pen_up(120 + 10, 205 + 20);   // lifted over Cancel: nothing
    EXPECT_TRUE(d.events.empty());
    EXPECT_EQ(d.pressed(), 0);
    d.tap(20, 205);
    d.tap(5, 5);      // the label takes no taps
    d.tap(220, 250);  // nor does the empty page
    d.tap(15, 165);   // the picture is a button
    EXPECT_EQ(d.events, (std::vector<std::string>{"command 1", "command 107"}));
}

TEST(Dialog, CheckAndRadioButtons) {
    Probe d;
    d.tap(20, 125);
    EXPECT_TRUE(d.checked(104));
    d.tap(20, 125);
    EXPECT_FALSE(d.checked(104));
    d.tap(20, 145);
    EXPECT_TRUE(d.checked(105));
    EXPECT_TRUE(d.press(106));
    EXPECT_FALSE(d.checked(105));  // one of a group at a time
    EXPECT_TRUE(d.checked(106));
    EXPECT_EQ(d.events, (std::vector<std::string>{"command 104", "command 104", "command 105", "command 106"}));
}

TEST(Dialog, TypingGoesToTheFocusedBoxWithinItsLimit) {
    Probe d;
    EXPECT_FALSE(d.type(u"x"));  // nothing has the focus yet
    d.tap(50, 30);
    EXPECT_EQ(d.focus(), 101);
    EXPECT_TRUE(d.type(u"defgh"));
    EXPECT_EQ(d.text(101), u"abcdef");  // cut at 6
    d.key(DialogKey::Back);
    d.key(DialogKey::Home);
    d.key_char(u'Z');
    d.key_char(u'\t');  // control characters are not text
    EXPECT_EQ(d.text(101), u"Zabcde");
    d.key(DialogKey::Right);
    d.key(DialogKey::Delete);
    EXPECT_EQ(d.text(101), u"Zacde");
    EXPECT_EQ(d.control(101)->caret, 2);

    EXPECT_TRUE(d.press(103));  // a press on a combo box gives it the focus
    EXPECT_EQ(d.focus(), 103);
    EXPECT_FALSE(d.control(103)->dropped);
    d.type(u"blue!!");
    EXPECT_EQ(d.text(103), u"blue!");
    EXPECT_EQ(d.text(101), u"Zacde");
}

TEST(Dialog, MultiLineEditTakesLineBreaks) {
    Probe d;
    d.add_edit(108, Rect{110, 160, 230, 195}, u"one", 20, true);
    d.press(108);
    d.key(DialogKey::Return);  // a new line, not the default button
    d.type(u"two\nthree");
    EXPECT_EQ(d.text(108), u"one\ntwo\nthree");
    EXPECT_TRUE(d.events.empty());
    d.press(101);
    d.type(u"\n");  // a one-line box takes no line break
    EXPECT_EQ(d.text(101), u"abc");
}

TEST(Dialog, ListBoxPicksScrollsAndNotifies) {
    Probe d;
    d.tap(30, 55);  // row 0
    d.tap(30, 72);  // row 1
    EXPECT_EQ(d.selection(102), 1);
    d.tap(195, 80);  // bottom arrow of the scroll strip
    EXPECT_EQ(d.control(102)->top, 1);
    d.tap(30, 72);  // row 1 now shows entry 2
    EXPECT_EQ(d.selection(102), 2);
    EXPECT_TRUE(d.select(102, 3));
    EXPECT_EQ(d.control(102)->top, 2);  // scrolled to show it
    EXPECT_FALSE(d.select(102, 4));
    EXPECT_FALSE(d.select(102, -1));
    EXPECT_FALSE(d.select(101, 0));  // an edit box has no entries
    d.key(DialogKey::Up);  // the list has the focus
    EXPECT_EQ(d.selection(102), 2);
    EXPECT_EQ(d.events, (std::vector<std::string>{"select 102 0", "select 102 1", "select 102 2", "select 102 3",
                                                  "select 102 2"}));
}

TEST(Dialog, ComboBoxDropsItsListAndTakesThePickedText) {
    Probe d;
    d.tap(190, 100);
    const DialogControl* combo = d.control(103);
    ASSERT_TRUE(combo->dropped);
    const Rect list = drop_rect(*combo);
    EXPECT_EQ(list.top, 109);
    d.tap(50, list.top + 1 + 2 * kDialogRowHeight + 4);  // the third entry, over a radio button
    EXPECT_FALSE(combo->dropped);
    EXPECT_EQ(d.selection(103), 2);
    EXPECT_EQ(d.text(103), u"yello");  // the combo's own limit holds for picked text too
    EXPECT_FALSE(d.checked(105));      // the tap went to the open list, not below it

    d.tap(190, 100);
    ASSERT_TRUE(combo->dropped);
    d.tap(20, 205);  // a tap elsewhere closes the list and still acts there
    EXPECT_FALSE(combo->dropped);
    EXPECT_TRUE(d.select(103, 0));
    EXPECT_EQ(d.text(103), u"red");
    EXPECT_EQ(d.events, (std::vector<std::string>{"select 103 2", "command 1", "select 103 0"}));
}

TEST(Dialog, KeysReturnEscapeAndTab) {
    Probe d;
    d.key(DialogKey::Tab);
    EXPECT_EQ(d.focus(), 101);
    d.key(DialogKey::Tab);
    EXPECT_EQ(d.focus(), 102);
    d.key(DialogKey::Tab);
    d.key(DialogKey::Tab);
    EXPECT_EQ(d.focus(), 101);  // round again
    d.key(DialogKey::Return);
    d.key(DialogKey::Escape);
    EXPECT_EQ(d.events, (std::vector<std::string>{"command 1", "command 2"}));
}

TEST(Dialog, DisabledControlsAndUnknownIdsRefuse) {
    Probe d;
    d.set_enabled(1, false);
    d.tap(20, 205);
    d.key(DialogKey::Return);
    EXPECT_FALSE(d.press(1));
    EXPECT_FALSE(d.press(999));
    EXPECT_FALSE(d.press(100));  // a label cannot be pressed
    EXPECT_FALSE(d.select(999, 0));
    EXPECT_EQ(d.text(999), u"");
    d.set_text(999, u"x");
    EXPECT_TRUE(d.events.empty());
}

// Every kind of control at once, for a person to look at (the PNG lands in
// the build folder): an open drop-down over the controls below it, a
// scrolled list, set check and radio buttons, a group box.
TEST(Dialog, EveryControlDrawsInsideItsRectangle) {
    Probe d;
    d.add_group_box(Rect{105, 115, 235, 158}, u"group");
    d.add_edit(108, Rect{110, 160, 230, 195}, u"About:\nZentarix calculator with a long line", 80, true);
    d.set_checked(104, true);
    d.set_checked(106, true);
    d.select(102, 3);
    d.tap(190, 100);
    FontSystem fonts;
    Bitmap screen(240, 320);
    d.draw(screen, fonts);
    write_png_file(picture_folder() + "/dialog_controls.png", screen);
    // Nothing is drawn outside the dialog's area.
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 240; ++x)
            if (!d.area().contains(x, y)) {
                ASSERT_EQ(screen.pixel(x, y), kBlack) << x << "," << y;
            }
    // The open list covers the check box below the combo box.
    const Rect list = drop_rect(*d.control(103));
    EXPECT_EQ(screen.pixel(10 + list.left + 60, 20 + list.top + 20), kWhite);
}

}  // namespace
}  // namespace zx
