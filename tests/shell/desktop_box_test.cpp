// The desktop's message box: buttons where the pen finds them, the screen
// dimmed behind, the caption bar drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ui/message_box.h"
#include "app/desktop_keys.h"
#include "keypad/keypad.h"
#include "platform/png.h"

namespace zx {
namespace {

TEST(DesktopBox, ButtonsSitInsideTheBoxAndTheScreenDims) {
    FontSystem fonts;
    struct Case {
        BoxButtons buttons;
        std::vector<BoxAnswer> answers;
    } cases[] = {
        {BoxButtons::Ok, {BoxAnswer::Ok}},
        {BoxButtons::YesNo, {BoxAnswer::Yes, BoxAnswer::No}},
        {BoxButtons::YesNoCancel, {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel}},
    };
    for (const auto& c : cases) {
        Bitmap b(240, 320);
        fill_rect(b, b.bounds(), kWhite);
        auto btns = draw_message_box(b, fonts, u"Warning", u"You have changed the Datei. Save it?",
                                     c.buttons, 0);
        ASSERT_EQ(btns.size(), c.answers.size());
        for (std::size_t i = 0; i < btns.size(); ++i) {
            EXPECT_EQ(btns[i].answer, c.answers[i]);
            EXPECT_GE(btns[i].rect.left, 20);
            EXPECT_LE(btns[i].rect.right, 220);
            if (i > 0) {
                EXPECT_GE(btns[i].rect.left, btns[i - 1].rect.right);
            }
        }
        EXPECT_EQ(b.pixel(5, 5), rgb(160, 160, 170));  // white under the dim
        if (const char* out = std::getenv("ZX_SHOT_DIR"))
            write_png_file(std::string(out) + "/box.png", b);
    }
}

TEST(DesktopBox, LongTextsWrapAndStayOnTheScreen) {
    FontSystem fonts;
    Bitmap b(240, 320);
    std::u16string text;
    for (int i = 0; i < 200; ++i) text += u"word ";
    auto btns = draw_message_box(b, fonts, u"Info", text, BoxButtons::Ok, -1);
    ASSERT_EQ(btns.size(), 1u);
    EXPECT_LE(btns[0].rect.bottom, 320);
}

TEST(DesktopBox, ALongPathIsBrokenIntoLinesThatFit) {
    FontSystem fonts;
    auto ok_top = [&](const std::u16string& text) {
        Bitmap b(240, 320);
        return draw_message_box(b, fonts, u"Error", text, BoxButtons::Ok, -1).at(0).rect.top;
    };
    const int one_line = ok_top(u"Cannot save");
    EXPECT_EQ(ok_top(u"Cannot save\n/short/memory.mem"), one_line + 8);  // the box grows both ways
    // Without a space to break at, the path still takes two lines.
    EXPECT_GE(ok_top(u"Cannot save\n/home/somebody/.local/share/zentarix/folder/CodeRecord.cod"), one_line + 16);
}

TEST(DesktopKeys, AHeldButtonIsReleasedByItsOwnKeyWhateverTheModifiers) {
    // Buttons: Ctrl with the arrows and Return, F11 and F12 alone.
    struct Case {
        DeskKey key;
        bool ctrl;
        int vk;
    } cases[] = {
        {DeskKey::Up, true, 38},      {DeskKey::Down, true, 40},    {DeskKey::Left, true, 37},
        {DeskKey::Right, true, 39},   {DeskKey::Return, true, 13},  {DeskKey::F11, false, 132},
        {DeskKey::F12, true, 134},    {DeskKey::Up, false, 0},      {DeskKey::Return, false, 0},
        {DeskKey::Other, true, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(hardware_button(c.key, c.ctrl), c.vk);

    HeldButton held;
    EXPECT_EQ(button_down(held, DeskKey::Up, true, false), 38);
    EXPECT_EQ(button_down(held, DeskKey::Up, true, true), 0);  // auto-repeat
    EXPECT_EQ(button_up(held, DeskKey::Down), 0);              // not the held key
    // Ctrl was let go first: the Up key's release still lifts the button.
    EXPECT_EQ(button_up(held, DeskKey::Up), 38);
    EXPECT_EQ(button_up(held, DeskKey::Up), 0);
    // A button still down when the focus leaves is released then.
    EXPECT_EQ(button_down(held, DeskKey::F11, false, false), 132);
    EXPECT_EQ(button_release_all(held), 132);
    EXPECT_EQ(button_release_all(held), 0);
}

// Typing taps keys by their labels: every label typed on a pad names a key
// of that pad, and the keys that name nothing tap nothing.
TEST(DesktopKeys, TypingTapsKeysByTheirLabels) {
    struct Case {
        char c;
        bool base;
        const char16_t* label;
    } cases[] = {
        {'7', false, u"7"}, {'.', false, u"."}, {'=', false, u"="}, {'%', false, u"%"},
        {'a', false, u""},  {'a', true, u"A"},  {'F', true, u"F"},  {'g', true, u""},
        {' ', false, u""},
    };
    for (const Case& c : cases) EXPECT_EQ(typed_key_label(c.c, c.base), c.label) << c.c;
    EXPECT_EQ(desk_key_label(DeskKey::Return, false), u"=");
    EXPECT_EQ(desk_key_label(DeskKey::KeypadEnter, true), u"=");
    EXPECT_EQ(desk_key_label(DeskKey::Escape, false), u"C");
    EXPECT_EQ(desk_key_label(DeskKey::Escape, true), u"Clr");
    EXPECT_EQ(desk_key_label(DeskKey::Backspace, false), u"del");
    EXPECT_EQ(desk_key_label(DeskKey::Up, false), u"");

    for (PadLayout pad : {PadLayout::Simple, PadLayout::Base}) {
        bool base = pad == PadLayout::Base;
        PadView view{pad, 0, base ? DataMode::Hex : DataMode::Dec, 0};
        for (char c : std::string(base ? "0123456789+-*/=abcdefABCDEF" : "0123456789+-*/=().%")) {
            EXPECT_GT(find_key(view, typed_key_label(c, base)), 0) << c << " on pad " << base;
        }
        EXPECT_GT(find_key(view, desk_key_label(DeskKey::Escape, base)), 0);
        EXPECT_GT(find_key(view, desk_key_label(DeskKey::Return, base)), 0);
    }
}

}  // namespace
}  // namespace zx
