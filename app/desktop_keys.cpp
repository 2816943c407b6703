/*
 * Maps desktop keys to button codes and pad labels, and tracks the one button that may be down.
 * The caller owns the HeldButton: button_down fills it, button_up and button_release_all empty it,
 * so a press that was passed on is released once.
 */
#include "app/desktop_keys.h"

namespace zx {

int hardware_button(DeskKey key, bool ctrl) {
    switch (key) {
        case DeskKey::Up: return ctrl ? 38 : 0;
        case DeskKey::Down: return ctrl ? 40 : 0;
        case DeskKey::Left: return ctrl ? 37 : 0;
        case DeskKey::Right: return ctrl ? 39 : 0;
        case DeskKey::Return: return ctrl ? 13 : 0;
        case DeskKey::F11: return 132;
        case DeskKey::F12: return 134;
        default: return 0;
    }
}

std::u16string typed_key_label(char c, bool base_pad) {
    if (c >= '0' && c <= '9') return std::u16string(1, static_cast<char16_t>(c));
    if (base_pad && c >= 'a' && c <= 'f') return std::u16string(1, static_cast<char16_t>(c - 'a' + 'A'));
    if (base_pad && c >= 'A' && c <= 'F') return std::u16string(1, static_cast<char16_t>(c));
    switch (c) {
        case '.': case '+': case '-': case '*': case '/': case '(': case ')': case '%': case '=':
            return std::u16string(1, static_cast<char16_t>(c));
        default: return {};
    }
}

std::u16string desk_key_label(DeskKey key, bool base_pad) {
    switch (key) {
        case DeskKey::Return:
        case DeskKey::KeypadEnter: return u"=";
        case DeskKey::Escape: return base_pad ? u"Clr" : u"C";
        case DeskKey::Backspace: return u"del";
        default: return {};
    }
}

int button_down(HeldButton& held, DeskKey key, bool ctrl, bool repeat) {
    int vk = hardware_button(key, ctrl);
    // A second button is ignored while one is held; overwriting held would lose the first one's
    // release.
    if (vk == 0 || repeat || held.vk != 0) return 0;
    held = HeldButton{key, vk};
    return vk;
}

int button_up(HeldButton& held, DeskKey key) {
    if (held.vk == 0 || key != held.key) return 0;
    // Ctrl is not consulted: after Ctrl+Up, releasing Ctrl first still lets Up return 38.
    return button_release_all(held);
}

int button_release_all(HeldButton& held) {
    int vk = held.vk;
    // Cleared before returning, so a key-up that follows a focus loss yields 0.
    held = HeldButton{};
    return vk;
}

}  // namespace zx
