// Modal dialogs over the screen: the front end keeps delivering events while
// one is open, the pen and the keys go to the dialog in front, and the
// composition draws the open dialogs last.
#include "dialogs/dialog.h"
#include "dialogs/file_name_dialog.h"
#include "core/calculator.h"
#include "shell/shell_impl.h"
#include "ui/timer_ids.h"

namespace zx {

int ShellImpl::run_dialog(Dialog& dialog) {
    if (closed || !dialog.is_open()) return dialog.is_open() ? kDialogResultCancel : dialog.result();
    InputOwner owner = calc->input_owner;
    host.stop_timer(kTimerCaret);
    host.stop_timer(kTimerLongPress);
    host.stop_timer(kTimerLongRepeat);
    dialogs.push_back(&dialog);
    calc->input_owner = InputOwner::Dialog;
    show_dialog();
    host.run_dialog([this, &dialog] { return dialog.is_open() && !closed; });
    // However the wait ended, this dialog is no longer shown.
    std::erase(dialogs, &dialog);
    calc->input_owner = owner;
    int result = dialog.is_open() ? kDialogResultCancel : dialog.result();
    if (!closed) {
        if (dialogs.empty()) {
            show_screen();
            host.start_timer(kTimerCaret, 500);
        } else {
            show_dialog();
        }
    }
    return result;
}

void ShellImpl::draw_dialogs() {
    for (Dialog* d : dialogs) d->draw(screen, fonts);
}

void ShellImpl::show_dialog() {
    if (Dialog* d = front_dialog()) {
        d->draw(screen, fonts);
        present(d->area());
    }
}

void ShellImpl::dialog_pen_down(int x, int y) {
    if (Dialog* d = front_dialog()) {
        d->pen_down(x, y);
        show_dialog();
    }
}

void ShellImpl::dialog_pen_up(int x, int y) {
    if (Dialog* d = front_dialog()) {
        d->pen_up(x, y);
        if (d->is_open()) show_dialog();
    }
}

}  // namespace zx
