// The one dialog over the calculator screen: it takes the pen while open,
// is drawn over the window, and its answer is acted on when it ends.
#include "shell/shell_impl.h"
#include "ui/timer_ids.h"

namespace zx {

void ShellImpl::open_dialog(std::unique_ptr<Dialog> d, std::function<void()> ended) {
    if (!d) return;
    dialog = std::move(d);
    dialog_ended = std::move(ended);
    host.stop_timer(kTimerCaret);
    draw_dialog();
}

void ShellImpl::draw_dialog() {
    if (dialog) present();
}

void ShellImpl::dialog_pen(bool down, int x, int y) {
    if (!dialog) return;
    if (down) dialog->pen_down(x, y);
    else dialog->pen_up(x, y);
    close_dialog_if_ended();
    if (dialog) draw_dialog();
}

void ShellImpl::close_dialog_if_ended() {
    if (!dialog || dialog->is_open()) return;
    std::unique_ptr<Dialog> done = std::move(dialog);
    std::function<void()> ended = std::move(dialog_ended);
    dialog_ended = nullptr;
    if (ended) ended();
    show_screen();
    host.start_timer(kTimerCaret, 500);
}

}  // namespace zx
