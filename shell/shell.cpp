// The Shell's entry calls, the timers, the splash, the caret blink, the
// hardware keys and the shutdown.
#include "shell/shell.h"

#include "core/calculator.h"
#include "dialogs/dialog.h"
#include "platform/text.h"
#include "store/start_file.h"
#include "screens/common/calc_bridge.h"
#include "screens/common/input_line.h"
#include "shell/shell_impl.h"
#include "skin/skin_group.h"
#include "ui/status_items.h"
#include "ui/timer_ids.h"

namespace zx {

namespace {

// The splash: the face picture grows over 17 ticks, then rests until tick 27.
constexpr int kSplashFullFrame = 17;
constexpr int kSplashRestEnd = 26;
constexpr int kSplashDone = 27;

// Hardware keys that end the program (Return, Left, Right, Down, F21, F23).
bool closes_program(int vk) {
    return vk == 13 || vk == 37 || vk == 39 || vk == 40 || vk == 132 || vk == 134;
}

}  // namespace

ShellImpl::ShellImpl(Host& h, std::string f, int w, int hgt)
    : ScreenContext(h, w, hgt) {
    folder = std::move(f);
    // Until the first composition enters the mode of the last run.
    set_pad_layout(calc->core, PadLayout::Simple);
    register_screens(screens);
    active = screens.modes[static_cast<std::size_t>(st.mode_choice)].get();
    st.key_held = false;
    window.resize(width, height);
    apply_block(window, window.bounds(), RasterOp::Whiteness);
    // The formula display names constants and functions from their lists.
    formula_renderer(pad, renderer).set_names(MarkupNames{&calc->list(ListKind::Constant), &calc->list(ListKind::Function)});
    // Window creation loads the lists start.stt names.
    start_names = read_start_file(folder, calc->lists, [this](const std::u16string& caption, const std::u16string& text) {
        notify_user(caption, text);
    });
}

ShellImpl::~ShellImpl() = default;

void ShellImpl::timer_fired(int id) {
    // The screen's timers wait while a dialog is open over it.
    if (closed || !dialogs.empty()) return;
    switch (id) {
        case kTimerCaret: caret_blink(); break;
        case kTimerPopupDelay:
            host.stop_timer(kTimerPopupDelay);
            host.start_timer(kTimerPopupRepeat, 100);
            break;
        case kTimerPopupRepeat:
            if (!st.popup_open) {
                host.stop_timer(kTimerPopupRepeat);
                break;
            }
            popup_scroll(st.popup, st.popup.down_part);
            draw_popup(screen, popup_bitmaps, st.popup, fonts);
            present(popup_frame(st.popup));
            break;
        case kTimerLongPress:
            // One long press per pen-down: the repeat takes over.
            host.stop_timer(kTimerLongPress);
            host.stop_timer(kTimerCaret);
            host.start_timer(kTimerLongRepeat, 100);
            break;
        case kTimerLongRepeat:
            // Only the scroll-arrow pairs repeat; none is shown in these modes.
            if (!st.input_line_arrows && !st.matrix_row_arrows && !st.table_arrows &&
                !st.toggle_pair_arrows && !st.list_window_arrows)
                host.stop_timer(kTimerLongRepeat);
            break;
        case kTimerScrollBack:
        case kTimerScrollForward:
            scroll_input(id == kTimerScrollBack ? -1 : 1);
            fast_redraw();
            break;
        case kTimerSplash: splash_tick(); break;
        case kTimerRecordStop:
            work_flow.stop_recording_by_hold(host);
            sync_work_flow_flags(*this);
            break;
        case kTimerPlayback: playback_tick(); break;
        default:
            // The screens' own timers; one that no screen owns is stopped, so
            // a stray one cannot fire for ever.
            if (!any_screen([&](Screen& s) { return s.timer(*this, id); })) host.stop_timer(id);
            break;
    }
}

void ShellImpl::first_paint() {
    painted = true;
    host.stop_timer(kTimerCaret);
    screen.resize(width, height);
    background.resize(width, height);
    display.resize(width, height);
    apply_block(screen, screen_rect, RasterOp::Whiteness);
    load_face_picture(*this, u"face.png");
    read_quick_start(*this);
    host.start_timer(kTimerSplash, 100);
    apply_block(window, screen_rect, RasterOp::Whiteness);
    host.invalidate(screen_rect);
}

void ShellImpl::splash_tick() {
    host.stop_timer(kTimerCaret);
    ++st.splash_count;
    int& n = st.splash_count;
    if (n <= kSplashFullFrame) {
        if (st.quick_start) n = kSplashFullFrame;
        apply_block(screen, screen_rect, RasterOp::Whiteness);
        // The face picture was loaded at the screen's scale (twice its size on
        // a 480-wide screen), so the whole of it is 240 x 320 times that scale.
        int scale = scale_for_screen_width(width);
        int sw = 240 * scale;
        int sh = 320 * scale;
        if (n == kSplashFullFrame) {
            stretch_block(screen, 0, 0, width, height, picture, 0, 0, sw, sh);
        } else {
            int dw = sw / (kSplashFullFrame - n);
            int dh = sh / (kSplashFullFrame - n);
            stretch_block(screen, (width - dw) / 2, (height - dh) / 2, dw, dh, picture, 0, 0, sw,
                          sh);
        }
        present();
        return;
    }
    if (n <= kSplashRestEnd) {
        if (st.quick_start) n = kSplashRestEnd;
        return;
    }
    host.stop_timer(kTimerSplash);
    load_face_picture(*this, u"menu.png");
    st.status_rect = Rect{0, st.status_rect.top, width, st.status_rect.top + 14};
    show_screen();
    n = 0;
}

void ShellImpl::caret_blink() {
    if (!composed) return;
    if (pad.mark != MarkState::None) return;
    // Only a screen that shows the code input now has a caret (the graphic
    // calculator while a function or a range is typed).
    if (!active->has_input_line(*this)) return;
    copy_block(window, st.caret.drawn.left, st.caret.drawn.top, st.caret.drawn.width(),
               st.caret.drawn.height(), screen, st.caret.drawn.left, st.caret.drawn.top);
    host.invalidate(st.caret.drawn);
    // The caret sits where the last drawing of the input line put it; at the
    // end of the text it is at the line's right edge.
    st.caret.rect = cursor_of(*calc) == 0 ? input_line_end_caret(*this) : input_line_caret(*this);
    st.caret.phase = !st.caret.phase;
    const Rect& c = st.caret.rect;
    copy_block(window, c.left, c.top, c.width(), c.height(), screen, c.left, c.top);
    if (st.caret.phase) invert_rect(window, c);
    host.invalidate(c);
    st.caret.drawn = c;
}

void ShellImpl::show_caret() {
    const Rect& old = st.caret.drawn;
    copy_block(window, old.left, old.top, old.width(), old.height(), screen, old.left, old.top);
    host.invalidate(old);
    st.caret.rect = cursor_of(*calc) == 0 ? input_line_end_caret(*this) : input_line_caret(*this);
    st.caret.phase = false;
    st.caret.drawn = st.caret.rect;
    invert_rect(window, st.caret.rect);
    host.invalidate(st.caret.rect);
}

void ShellImpl::playback_tick() {
    const PlaybackTick tick = work_flow.playback_step(host);
    sync_work_flow_flags(*this);
    // The played tap runs the pen chains as the pen would, past the filter
    // that keeps the real pen out while the work flow plays.
    if (tick.action == PlaybackAction::PenDown) pen_down(tick.target.x, tick.target.y);
    if (tick.action == PlaybackAction::PenUp) pen_up_and_hint(tick.target.x, tick.target.y);
    if (closed) return;
    paint_playback_tick(window, screen, skin, tick, scale_for_screen_width(width));
    host.invalidate(screen_rect);
}

void ShellImpl::pen_up_and_hint(int x, int y) {
    bool drag_end = pad.mark == MarkState::Dragging;
    pen_up(x, y);
    // The help box showed the hint while the pen was down; it has been said.
    CoreState& core = core_of(*calc);
    if (!drag_end && st.popup_help && !core.hint_text.empty()) core.hint_text.clear();
}

void ShellImpl::hw_key_down(int vk) {
    if (!dialogs.empty()) return;  // a dialog takes no hardware keys
    st.key_held = true;
    if (closes_program(vk)) shutdown();
}

void ShellImpl::hw_key_up(int) { st.key_held = false; }

void ShellImpl::shutdown() {
    if (closed) return;
    for (int id = 0; id < kTimerCount; ++id) host.stop_timer(id);
    if (composed) {
        save_state_at_shutdown();
        if (active) active->shutdown(*this);
    }
    closed = true;
    host.request_close();
}

// --- Shell ---------------------------------------------------------------

Shell::Shell(Host& host, std::u16string folder, int width, int height)
    : impl_(std::make_unique<ShellImpl>(host, utf8_from_utf16(folder), width, height)) {}
Shell::~Shell() = default;

void Shell::pen_down(int x, int y) {
    if (impl_->closed || !impl_->composed) return;

    if (impl_->st.playback || impl_->st.key_held) return;
    // Taps on a dialog are not the calculator's: they are not recorded.
    if (impl_->work_flow.recording && impl_->dialogs.empty()) {
        impl_->work_flow.record_tap(impl_->host, x, y);
        sync_work_flow_flags(*impl_);
    }
    impl_->pen_down(x, y);
}

void Shell::pen_move(int x, int y) {
    if (impl_->closed || !impl_->composed || impl_->st.playback) return;
    impl_->pen_move(x, y);
}

void Shell::pen_up(int x, int y) {
    if (impl_->closed || !impl_->composed) return;

    if (impl_->st.playback || impl_->st.key_held) return;
    if (impl_->work_flow.recording) impl_->work_flow.record_pen_up(impl_->host);
    impl_->pen_up_and_hint(x, y);
}

bool Shell::tap_key(std::u16string_view label) {
    ShellImpl& s = *impl_;
    if (!s.dialogs.empty()) return false;  // the pad is under the dialog
    PadView view = pad_view(s.st, s.calc->core);
    Point at{};
    if (int key = find_key(view, label); key > 0) {
        at = key_centre(view.pad, key);
    } else {
        Rect r;
        bool found = false;
        found = s.active && s.active->find_label(s, label, r);
        for (auto& panel : s.screens.panels)
            if (!found && panel->shown(s) && panel->find_label(s, label, r)) {
                found = true;
                break;
            }
        if (!found) return false;
        at = Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    pen_down(at.x, at.y);
    pen_up(at.x, at.y);
    return true;
}

void Shell::hw_key_down(int vk) {
    if (!impl_->closed) impl_->hw_key_down(vk);
}
void Shell::hw_key_up(int vk) {
    if (!impl_->closed) impl_->hw_key_up(vk);
}
void Shell::timer_fired(int id) { impl_->timer_fired(id); }
void Shell::close_requested() { impl_->shutdown(); }

void Shell::paint() {
    if (impl_->closed) return;
    if (!impl_->painted) impl_->first_paint();
    else impl_->present();
}

void Shell::show_screen() {
    if (!impl_->closed && impl_->painted) impl_->show_screen();
}

const Dialog* Shell::dialog() const { return impl_->front_dialog(); }

void Shell::dialog_char(char16_t c) {
    if (Dialog* d = impl_->front_dialog()) {
        d->key_char(c);
        impl_->show_dialog();
    }
}

void Shell::dialog_key(DialogKey k) {
    if (Dialog* d = impl_->front_dialog()) {
        d->key(k);
        if (d->is_open()) impl_->show_dialog();
    }
}

DialogCommandResult Shell::dialog_command(std::string_view line) {
    Dialog* d = impl_->front_dialog();
    if (!d) return DialogCommandResult::NotADialogCommand;
    DialogCommandResult r = run_dialog_command(*d, line);
    if (d->is_open()) impl_->show_dialog();
    return r;
}

const Bitmap& Shell::window() const { return impl_->window; }
const std::vector<BoxButton>& Shell::box_buttons() const { return impl_->messages.box_buttons(); }
void Shell::press_box_button(int index) { impl_->messages.press_box_button(index); }
bool Shell::screen_report(const std::string& what, std::string& line) {
    return impl_->any_screen([&](Screen& sc) { return sc.report(*impl_, what, line); });
}

Calculator& Shell::calculator() { return *impl_->calc; }
const Calculator& Shell::calculator() const { return *impl_->calc; }
ShellState& Shell::state() { return impl_->st; }
const ShellState& Shell::state() const { return impl_->st; }
StatusSet Shell::status_items() const { return impl_->status_items(); }
bool Shell::closed() const { return impl_->closed; }
bool Shell::save_failed() const { return impl_->save_failed; }
const WorkFlow& Shell::work_flow() const { return impl_->work_flow; }
const GraphModel& Shell::graph() const { return impl_->graph; }

}  // namespace zx
