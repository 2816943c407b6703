// The desktop front end: the calculator in an SDL2 window.
//
// Key ideas:
//  - The window shows the shell's 240 x 320 window bitmap at an integer
//    zoom. The left mouse button is the pen; typed characters tap the
//    matching key of the current pad.
//  - Timers run on the shell's TimerClock, moved by real elapsed time; the
//    loop sleeps until the next timer is due or an event arrives.
//  - A dialog is modal too: the same event loop runs nested until it ends;
//    typed text and the editing keys go to it instead of the pad.
//  - A message box is modal: a nested loop draws the box over the screen
//    and returns when a button is clicked or a key answers it.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/message_box.h"
#include "app/desktop_keys.h"
#include "app/headless_folder.h"
#include "store/start_file.h"
#include "app/desktop.h"
#include "keypad/keypad.h"
#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/host.h"
#include "platform/text.h"
#include "shell/shell.h"
#include "shell/shell_report.h"
#include "ui/shell_state.h"
#include "shell/timer_clock.h"

namespace zx {

namespace {

class DesktopHost : public Host {
public:
    DesktopHost(SDL_Window* w, SDL_Renderer* r, SDL_Texture* t, int zoom)
        : window_(w), renderer_(r), texture_(t), zoom_(zoom) {}

    void attach(Shell* shell) { shell_ = shell; }

    BoxAnswer message_box(const std::u16string& caption, const std::u16string& text,
                          BoxButtons buttons) override;
    // A dialog waits: the same event loop runs until it ends (or the window
    // is to close, which then happens after the dialog's caller is done).
    void run_dialog(const std::function<bool()>& open) override {
        run_events([&] { return open() && !quit_pending; });
    }
    // The event loop: events and timers go to the shell while `more()` holds.
    void run_events(const std::function<bool()>& more);
    void start_timer(int id, int ms) override { clock.start(id, ms); }
    void stop_timer(int id) override { clock.stop(id); }
    void invalidate(const ScreenRect&) override { dirty = true; }
    void request_close() override { close = true; }

    void show(const Bitmap& b) {
        SDL_UpdateTexture(texture_, nullptr, b.row(0), b.width() * 4);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        dirty = false;
    }

    TimerClock clock;
    bool dirty = true;
    bool close = false;
    bool quit_pending = false;  // the window was closed while a dialog was open
    int depth = 0;              // dialogs open

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    int zoom_;
    Shell* shell_ = nullptr;
    uint64_t last_ = 0;
    bool pen_ = false;
    HeldButton held_;
};

// The calculator has drawn the box over its window; the desktop shows it and
// delivers the answer of the button the pen (or a key) picks.
BoxAnswer DesktopHost::message_box(const std::u16string&, const std::u16string&, BoxButtons) {
    if (!shell_ || shell_->box_buttons().empty()) return BoxAnswer::Ok;
    int pressed = -1;
    for (;;) {
        const std::vector<BoxButton>& btns = shell_->box_buttons();
        if (dirty) show(shell_->window());
        SDL_Event e;
        if (!SDL_WaitEvent(&e)) return btns.front().answer;
        if (e.type == SDL_QUIT) return btns.back().answer;
        if (e.type == SDL_KEYDOWN) {
            SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_SPACE) return btns.front().answer;
            if (k == SDLK_ESCAPE) return btns.back().answer;
            for (const auto& bt : btns) {
                char16_t first = bt.label[0];
                if (k == SDLK_y && first == u'Y') return bt.answer;
                if (k == SDLK_n && first == u'N') return bt.answer;
                if (k == SDLK_o && first == u'O') return bt.answer;
                if (k == SDLK_c && first == u'C') return bt.answer;
            }
        }
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
            int x = e.button.x / zoom_, yy = e.button.y / zoom_;
            int hit = -1;
            for (int i = 0; i < static_cast<int>(btns.size()); ++i)
                if (btns[i].rect.contains(x, yy)) hit = i;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                pressed = hit;
                shell_->press_box_button(pressed);
            } else if (hit >= 0 && hit == pressed) {
                return btns[hit].answer;
            } else if (pressed >= 0) {
                pressed = -1;
                shell_->press_box_button(pressed);
            }
        }
        if (e.type == SDL_WINDOWEVENT) dirty = true;
    }
}

// The label of the key a typed character taps.
std::u16string label_for(char c, PadLayout pad) {
    if (c >= '0' && c <= '9') return std::u16string(1, static_cast<char16_t>(c));
    if (pad == PadLayout::Base && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
        return std::u16string(1, static_cast<char16_t>(std::toupper(static_cast<unsigned char>(c))));
    switch (c) {
        case '.': case '+': case '-': case '*': case '/': case '(': case ')': case '%':
            return std::u16string(1, static_cast<char16_t>(c));
        case '=': return u"=";
        default: return {};
    }
}

DeskKey desk_key(SDL_Keycode k) {
    switch (k) {
        case SDLK_UP: return DeskKey::Up;
        case SDLK_DOWN: return DeskKey::Down;
        case SDLK_LEFT: return DeskKey::Left;
        case SDLK_RIGHT: return DeskKey::Right;
        case SDLK_RETURN: return DeskKey::Return;
        case SDLK_F11: return DeskKey::F11;
        case SDLK_F12: return DeskKey::F12;
        default: return DeskKey::Other;
    }
}

// The editing key of the dialog in front that a PC key is.
std::optional<DialogKey> dialog_key_for(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE: return DialogKey::Back;
        case SDLK_DELETE: return DialogKey::Delete;
        case SDLK_LEFT: return DialogKey::Left;
        case SDLK_RIGHT: return DialogKey::Right;
        case SDLK_HOME: return DialogKey::Home;
        case SDLK_END: return DialogKey::End;
        case SDLK_UP: return DialogKey::Up;
        case SDLK_DOWN: return DialogKey::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return DialogKey::Return;
        case SDLK_ESCAPE: return DialogKey::Escape;
        case SDLK_TAB: return DialogKey::Tab;
        default: return std::nullopt;
    }
}

void DesktopHost::run_events(const std::function<bool()>& more) {
    if (!shell_) return;
    if (last_ == 0) last_ = SDL_GetTicks64();
    ++depth;
    while (!close && more()) {
        int64_t due = clock.next_due();
        int wait = due < 0 ? 1000 : static_cast<int>(std::clamp<int64_t>(due - clock.now(), 0, 1000));
        SDL_Event e;
        bool got = SDL_WaitEventTimeout(&e, wait) != 0;
        uint64_t now = SDL_GetTicks64();
        clock.advance(static_cast<int64_t>(now - last_), [&](int id) {
            if (!close) shell_->timer_fired(id);
        });
        last_ = now;
        while (got && !close) {
            switch (e.type) {
                case SDL_QUIT:
                    if (depth > 1) quit_pending = true;
                    else shell_->close_requested();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        pen_ = true;
                        shell_->pen_down(e.button.x / zoom_, e.button.y / zoom_);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (pen_) shell_->pen_move(e.motion.x / zoom_, e.motion.y / zoom_);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && pen_) {
                        pen_ = false;
                        shell_->pen_up(e.button.x / zoom_, e.button.y / zoom_);
                    }
                    break;
                case SDL_TEXTINPUT:
                    if (shell_->dialog()) {
                        for (char16_t c : utf16_from_utf8(e.text.text)) shell_->dialog_char(c);
                        break;
                    }
                    for (const char* p = e.text.text; *p; ++p) {
                        std::u16string label = label_for(*p, pad_layout_of(shell_core(*shell_)));
                        if (!label.empty()) shell_->tap_key(label);
                    }
                    break;
                case SDL_KEYDOWN: {
                    DeskKey dk = desk_key(e.key.keysym.sym);
                    bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
                    if (hardware_button(dk, ctrl) != 0 || (held_.vk != 0 && dk == held_.key)) {
                        if (int vk = button_down(held_, dk, ctrl, e.key.repeat != 0))
                            shell_->hw_key_down(vk);
                        break;
                    }
                    SDL_Keycode k = e.key.keysym.sym;
                    if (shell_->dialog()) {
                        if (auto key = dialog_key_for(k)) shell_->dialog_key(*key);
                        break;
                    }
                    if (k == SDLK_RETURN || k == SDLK_KP_ENTER) shell_->tap_key(u"=");
                    else if (k == SDLK_ESCAPE)
                        shell_->tap_key(pad_layout_of(shell_core(*shell_)) == PadLayout::Base ? u"Clr"
                                                                               : u"C");
                    else if (k == SDLK_BACKSPACE)
                        shell_->tap_key(u"del");  // the record panel's, when it is shown
                    break;
                }
                case SDL_KEYUP:
                    if (int vk = button_up(held_, desk_key(e.key.keysym.sym))) shell_->hw_key_up(vk);
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                        if (int vk = button_release_all(held_)) shell_->hw_key_up(vk);
                    dirty = true;
                    break;
                default: break;
            }
            if (depth == 1 && quit_pending) {
                // The window was closed while a dialog was open.
                quit_pending = false;
                shell_->close_requested();
            }
            got = SDL_PollEvent(&e) != 0;
        }
        if (dirty && !close) show(shell_->window());
    }
    --depth;
}

}  // namespace

const char* desktop_usage() {
    return "usage: zentarix [--folder DIR] [--no-seed] [--zoom N]\n"
           "  mouse: the pen; typing taps keys (digits, . + - * / ( ), Enter is =,\n"
           "  Backspace deletes, Escape clears)\n"
           "  hardware buttons: Ctrl+Up, Ctrl+Down, Ctrl+Left, Ctrl+Right, Ctrl+Return,\n"
           "  F11 (F21), F12 (F23); all but Ctrl+Up close the calculator";
}

int desktop_main(const std::vector<std::string>& args) {
    int zoom = 2;
    bool seed = true;
    std::string folder_arg;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--zoom" && i + 1 < args.size()) {
            try {
                zoom = std::stoi(args[++i]);
            } catch (...) {
                zoom = 0;
            }
            if (zoom < 1 || zoom > 8) {
                std::fprintf(stderr, "%s\n", desktop_usage());
                return 2;
            }
        } else if (a == "--folder" && i + 1 < args.size()) {
            folder_arg = args[++i];
        } else if (a == "--no-seed") {
            seed = false;
        } else {
            std::fprintf(stderr, "%s\n", desktop_usage());
            return 2;
        }
    }
    std::string folder = program_folder(folder_arg);
    if (folder.empty()) {
        std::fprintf(stderr, "zentarix: cannot create the program folder\n");
        return 2;
    }
    if (seed) seed_folder(folder);

    // Without a display there is no window to open (SDL would fall back to an
    // invisible surface and run for ever); say so like any other bad start.
    auto set = [](const char* v) { const char* e = std::getenv(v); return e && *e; };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "zentarix: no display for the window; use --headless\n%s\n", desktop_usage());
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "zentarix: %s\n", SDL_GetError());
        return 1;
    }
    const int w = 240, h = 320;
    SDL_Window* win = SDL_CreateWindow("Zentarix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       w * zoom, h * zoom, 0);
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
    SDL_Texture* tex = ren ? SDL_CreateTexture(ren, SDL_PIXELFORMAT_BGR888,
                                               SDL_TEXTUREACCESS_STREAMING, w, h)
                           : nullptr;
    if (!tex) {
        std::fprintf(stderr, "zentarix: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_RenderSetLogicalSize(ren, w * zoom, h * zoom);
    {
        DesktopHost host(win, ren, tex, zoom);
        Shell shell(host, utf16_from_utf8(folder), w, h);
        host.attach(&shell);
        shell.paint();
        SDL_StartTextInput();
        host.run_events([&] { return !host.close; });
        SDL_StopTextInput();
    }
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

}  // namespace zx
