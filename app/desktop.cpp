// The desktop front end: the calculator in an SDL2 window.
//
// Key ideas:
//  - The window shows the shell's 240 x 320 window bitmap at an integer
//    zoom. The left mouse button is the pen; typed characters tap the
//    matching key of the current pad. Ctrl+C, Ctrl+V and Ctrl+S are the
//    window's own: the clipboard and a picture of the screen.
//  - Timers run on the shell's TimerClock, moved by real elapsed time; the
//    loop sleeps until the next timer is due or an event arrives.
//  - A dialog is modal too: the same event loop runs nested until it ends;
//    typed text and the editing keys go to it instead of the pad.
//  - A message box is modal: a nested loop draws the box over the screen
//    and returns when a button is clicked or a key answers it.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop.h"
#include "app/desktop_actions.h"
#include "app/desktop_keys.h"
#include "app/desktop_window.h"
#include "app/headless_folder.h"
#include "core/calculator.h"
#include "keypad/keypad.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/host.h"
#include "platform/text.h"
#include "shell/shell.h"
#include "store/start_file.h"
#include "shell/shell_report.h"
#include "shell/timer_clock.h"
#include "ui/message_box.h"
#include "ui/shell_state.h"

namespace zx {

namespace {

class DesktopHost : public Host {
public:
    DesktopHost(SDL_Renderer* r, SDL_Texture* t, int zoom) : renderer_(r), texture_(t), zoom_(zoom) {}

    void attach(Shell* shell) { shell_ = shell; }

    BoxAnswer message_box(const std::u16string& caption, const std::u16string& text,
                          BoxButtons buttons) override;
    // A dialog waits: the same event loop runs until it ends (or the window
    // is to close, which then happens after the dialog's caller is done).
    void run_dialog(const std::function<bool()>& open) override {
        if (!run_events) return;
        ++depth;
        run_events([&] { return open() && !quit_pending && !close; });
        --depth;
    }
    // The window's event loop, run while `more()` holds (set by the window).
    std::function<void(const std::function<bool()>&)> run_events;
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
    std::function<void()> picture_key;  // Ctrl+S, also while a box waits
    bool dirty = true;
    bool close = false;
    bool quit_pending = false;  // the window was closed while a dialog was open
    int depth = 0;              // dialogs open

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    int zoom_;
    Shell* shell_ = nullptr;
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
            if (k == SDLK_s && (e.key.keysym.mod & KMOD_CTRL) != 0) {
                if (picture_key && e.key.repeat == 0) picture_key();
                continue;
            }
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

DeskKey desk_key(SDL_Keycode k) {
    switch (k) {
        case SDLK_UP: return DeskKey::Up;
        case SDLK_DOWN: return DeskKey::Down;
        case SDLK_LEFT: return DeskKey::Left;
        case SDLK_RIGHT: return DeskKey::Right;
        case SDLK_RETURN: return DeskKey::Return;
        case SDLK_KP_ENTER: return DeskKey::KeypadEnter;
        case SDLK_ESCAPE: return DeskKey::Escape;
        case SDLK_BACKSPACE: return DeskKey::Backspace;
        case SDLK_F11: return DeskKey::F11;
        case SDLK_F12: return DeskKey::F12;
        default: return DeskKey::Other;
    }
}

bool env_set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Starts SDL's video on a display that answers; false when there is none.
bool start_video(std::string& error) {
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (env_set("SDL_VIDEODRIVER")) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        error = std::string("no display for the window (") + SDL_GetError() + "); use --headless";
        return false;
    }
    std::vector<const char*> drivers;
    if (env_set("DISPLAY")) drivers.push_back("x11");  // first, as SDL itself orders them
    if (env_set("WAYLAND_DISPLAY")) drivers.push_back("wayland");
    for (const char* driver : drivers) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    const char* display = std::getenv("DISPLAY");
    if (drivers.empty()) error = "no display for the window; use --headless";
    else if (display && *display) error = std::string("no display for the window (DISPLAY=") + display +
                                          " does not answer); use --headless";
    else error = "no display for the window (the Wayland display does not answer); use --headless";
    return false;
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

}  // namespace

struct DesktopWindow::Parts {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int zoom = 2;
    std::unique_ptr<DesktopHost> host;
    std::unique_ptr<Shell> shell;
    std::uint64_t last = 0;
    bool pen = false;
    HeldButton held;
    std::string folder;
    std::string picture;

    ~Parts() {
        if (shell) SDL_StopTextInput();
        shell.reset();
        host.reset();
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void handle(const SDL_Event& e);
    bool window_key(SDL_Keycode k);
    // A picture of the window; a failure is told by a box too unless one waits.
    void take_picture(bool box_on_failure);
};

// Ctrl+C, Ctrl+V and Ctrl+S; true when the key was one of them.
bool DesktopWindow::Parts::window_key(SDL_Keycode k) {
    if (k == SDLK_c) {
        const std::string text = copy_text(*shell);
        if (!text.empty() && SDL_SetClipboardText(text.c_str()) != 0)
            std::fprintf(stderr, "zentarix: cannot copy: %s\n", SDL_GetError());
        return true;
    }
    if (k == SDLK_v) {
        if (char* text = SDL_GetClipboardText()) {
            if (*text) paste_infix(*shell, text);
            SDL_free(text);
        }
        host->dirty = true;
        return true;
    }
    if (k == SDLK_s) {
        take_picture(true);
        return true;
    }
    return false;
}

void DesktopWindow::Parts::take_picture(bool box_on_failure) {
    const std::string path = picture_path(pictures_folder(folder), std::time(nullptr));
    if (save_window_picture(shell->window(), zoom, path)) {
        picture = path;
        std::fprintf(stderr, "zentarix: saved the screen as %s\n", path.c_str());
    } else {
        picture.clear();
        std::fprintf(stderr, "zentarix: cannot save the screen as %s\n", path.c_str());
        if (box_on_failure) {
            notify_user(shell->calculator(), u"Info", u"The picture could not be saved as " + utf16_from_utf8(path));
            shell->show_screen();
        }
    }
}

void DesktopWindow::Parts::handle(const SDL_Event& e) {
    Shell& sh = *shell;
    switch (e.type) {
        case SDL_QUIT:
            if (host->depth > 0) host->quit_pending = true;
            else sh.close_requested();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                pen = true;
                sh.pen_down(e.button.x / zoom, e.button.y / zoom);
            }
            break;
        case SDL_MOUSEMOTION:
            if (pen) sh.pen_move(e.motion.x / zoom, e.motion.y / zoom);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && pen) {
                pen = false;
                sh.pen_up(e.button.x / zoom, e.button.y / zoom);
            }
            break;
        case SDL_TEXTINPUT:
            if (sh.dialog()) {
                for (char16_t c : utf16_from_utf8(e.text.text)) sh.dialog_char(c);
                break;
            }
            for (const char* p = e.text.text; *p; ++p) {
                std::u16string label = typed_key_label(*p, pad_layout_of(shell_core(sh)) == PadLayout::Base);
                if (!label.empty()) sh.tap_key(label);
            }
            break;
        case SDL_KEYDOWN: {
            DeskKey dk = desk_key(e.key.keysym.sym);
            bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
            if (hardware_button(dk, ctrl) != 0 || (held.vk != 0 && dk == held.key)) {
                if (int vk = button_down(held, dk, ctrl, e.key.repeat != 0)) sh.hw_key_down(vk);
                break;
            }
            SDL_Keycode k = e.key.keysym.sym;
            if (sh.dialog()) {
                // A dialog in front takes the editing keys; of the window's own
                // keys only the picture works over it.
                if (ctrl && k == SDLK_s) {
                    if (e.key.repeat == 0) take_picture(false);
                } else if (auto key = dialog_key_for(k)) {
                    sh.dialog_key(*key);
                }
                break;
            }
            if (ctrl && (e.key.keysym.mod & (KMOD_ALT | KMOD_SHIFT)) == 0 && e.key.repeat == 0 && window_key(k))
                break;
            const std::u16string label = desk_key_label(dk, pad_layout_of(shell_core(sh)) == PadLayout::Base);
            if (!label.empty()) sh.tap_key(label);
            break;
        }
        case SDL_KEYUP:
            if (int vk = button_up(held, desk_key(e.key.keysym.sym))) sh.hw_key_up(vk);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                if (int vk = button_release_all(held)) sh.hw_key_up(vk);
            host->dirty = true;
            break;
        default: break;
    }
}

DesktopWindow::DesktopWindow(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
DesktopWindow::~DesktopWindow() = default;

std::unique_ptr<DesktopWindow> DesktopWindow::open(const DesktopOptions& options, std::string& error,
                                                   int& status) {
    auto p = std::make_unique<Parts>();
    p->folder = options.folder;
    if (!start_video(error)) {
        status = 2;
        return nullptr;
    }
    const int w = 240, h = 320;
    p->zoom = options.zoom;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        p->zoom = fitting_zoom(options.zoom, w, h, usable.w, usable.h);
        if (p->zoom != options.zoom)
            std::fprintf(stderr, "zentarix: zoom %d does not fit the screen (%d x %d); using zoom %d\n",
                         options.zoom, usable.w, usable.h, p->zoom);
    }
    const int zoom = p->zoom;
    p->window = SDL_CreateWindow("Zentarix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w * zoom,
                                 h * zoom, 0);
    p->renderer = p->window ? SDL_CreateRenderer(p->window, -1, 0) : nullptr;
    p->texture = p->renderer ? SDL_CreateTexture(p->renderer, SDL_PIXELFORMAT_BGR888,
                                                 SDL_TEXTUREACCESS_STREAMING, w, h)
                             : nullptr;
    if (!p->texture) {
        error = SDL_GetError();
        status = 1;
        return nullptr;
    }
    SDL_RenderSetLogicalSize(p->renderer, w * zoom, h * zoom);
    p->host = std::make_unique<DesktopHost>(p->renderer, p->texture, zoom);
    p->shell = std::make_unique<Shell>(*p->host, utf16_from_utf8(options.folder), w, h);
    p->host->attach(p->shell.get());
    p->host->picture_key = [parts = p.get()] { parts->take_picture(false); };
    p->shell->paint();
    p->last = SDL_GetTicks64();
    SDL_StartTextInput();
    std::unique_ptr<DesktopWindow> win(new DesktopWindow(std::move(p)));
    // A dialog waits in the same loop, nested.
    win->parts_->host->run_events = [w = win.get()](const std::function<bool()>& more) {
        while (more() && w->pump(1000)) {
        }
    };
    return win;
}

void DesktopWindow::advance(std::int64_t ms) {
    DesktopHost& host = *parts_->host;
    host.clock.advance(ms, [&](int id) {
        if (!host.close) parts_->shell->timer_fired(id);
    });
}

bool DesktopWindow::pump(int wait_ms) {
    Parts& p = *parts_;
    DesktopHost& host = *p.host;
    if (host.close) return false;
    const std::int64_t due = host.clock.next_due();
    int wait = wait_ms;
    if (due >= 0) wait = static_cast<int>(std::clamp<std::int64_t>(due - host.clock.now(), 0, wait_ms));
    SDL_Event e;
    bool got = SDL_WaitEventTimeout(&e, wait) != 0;
    const std::uint64_t now = SDL_GetTicks64();
    advance(static_cast<std::int64_t>(now - p.last));
    p.last = now;
    while (got && !host.close) {
        p.handle(e);
        if (host.depth == 0 && host.quit_pending) {
            // The window was closed while a dialog was open.
            host.quit_pending = false;
            p.shell->close_requested();
        }
        got = SDL_PollEvent(&e) != 0;
    }
    if (host.dirty && !host.close) host.show(p.shell->window());
    return !host.close;
}

Shell& DesktopWindow::shell() { return *parts_->shell; }
int DesktopWindow::zoom() const { return parts_->zoom; }
const std::string& DesktopWindow::last_picture() const { return parts_->picture; }

const char* desktop_usage() { return "usage: zentarix [--folder DIR] [--no-seed] [--zoom N]"; }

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
                std::fprintf(stderr, "zentarix: zoom must be 1..8\n%s\n", desktop_usage());
                return 2;
            }
        } else if (a == "--folder" && i + 1 < args.size() && !args[i + 1].empty()) {
            folder_arg = args[++i];
        } else if (a == "--no-seed") {
            seed = false;
        } else {
            std::fprintf(stderr, "zentarix: unknown argument: %s\n%s\n", a.c_str(), desktop_usage());
            return 2;
        }
    }
    std::string folder = program_folder(folder_arg);
    if (folder.empty()) {
        std::fprintf(stderr, "zentarix: cannot create the program folder\n");
        return 2;
    }
    FolderLock lock;
    if (int status = claim_program_folder(folder, lock); status != 0) return status;
    if (seed) seed_folder(folder);

    std::string error;
    int status = 0;
    std::unique_ptr<DesktopWindow> window = DesktopWindow::open(DesktopOptions{folder, zoom}, error, status);
    if (!window) {
        std::fprintf(stderr, "zentarix: %s\n%s\n", error.c_str(), desktop_usage());
        return status;
    }
    while (window->pump(1000)) {
    }
    // A save that failed at shutdown was said in a box; the exit status says it too.
    return window->shell().save_failed() ? 1 : 0;
}

}  // namespace zx
