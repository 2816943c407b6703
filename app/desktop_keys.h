// The handheld's hardware buttons on a desktop keyboard.
//
// Key ideas:
//  - The buttons sit on keys a desktop user does not press by accident: Ctrl
//    with an arrow or Return, and F11 / F12 for the two far buttons.
//  - While a button is down the calculator ignores the pen, so the release
//    must always reach it. The release is matched by the key that went down,
//    not by the modifiers still held: letting go of Ctrl first, or the window
//    losing the focus, must not leave the pen locked.
//  - Typing taps the calculator's keys by their labels, never by places on
//    the screen: a digit taps its digit key, Return the "=" key, Escape the
//    clear key, Backspace the record panel's "del".
//  - No SDL here: the window code maps its key codes to DeskKey, so this part
//    is tested without a window.
#pragma once

#include <string>

namespace zx {

enum class DeskKey { Other, Up, Down, Left, Right, Return, F11, F12, KeypadEnter, Escape, Backspace };

// The label of the key that typing `c` taps, "" for none. The base pad's
// hex digits are typed in either case.
std::u16string typed_key_label(char c, bool base_pad);
// The label of the key that a PC key without Ctrl taps, "" for none.
std::u16string desk_key_label(DeskKey key, bool base_pad);

// The virtual key code of the button that `key` stands for, 0 for none.
int hardware_button(DeskKey key, bool ctrl);

struct HeldButton {
    DeskKey key = DeskKey::Other;
    int vk = 0;  // 0: no button is down
};

// A key went down: the button code to press, or 0 (not a button, a repeat,
// or a button is already down).
int button_down(HeldButton& held, DeskKey key, bool ctrl, bool repeat);
// A key came up: the code of the held button when this is its key, else 0.
int button_up(HeldButton& held, DeskKey key);
// The focus left the window: the code of the held button, else 0.
int button_release_all(HeldButton& held);

}  // namespace zx
