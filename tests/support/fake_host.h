// The host the tests hand a calculator: a virtual clock and recorded boxes.
//
// Key ideas:
//  - Timers run on a TimerClock that only moves when a test says so
//    (advance below), so a test controls time exactly.
//  - Every message box is kept as "caption | text" and answered from the
//    queue `answers`, else with the safe answer: OK, or No to a question (a
//    test never saves or discards by accident).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/text.h"
#include "shell/shell.h"
#include "shell/timer_clock.h"

namespace zx::test {

class FakeHost : public Host {
public:
    BoxAnswer message_box(const std::u16string& caption, const std::u16string& text,
                          BoxButtons b) override {
        boxes.push_back(utf8_from_utf16(caption) + " | " + utf8_from_utf16(text));
        if (!answers.empty()) {
            BoxAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return b == BoxButtons::YesNo || b == BoxButtons::YesNoCancel ? BoxAnswer::No : BoxAnswer::Ok;
    }
    void start_timer(int id, int ms) override { clock.start(id, ms); }
    void stop_timer(int id) override { clock.stop(id); }
    void invalidate(const ScreenRect&) override { ++invalidated; }
    void request_close() override { closed = true; }
    // A dialog waits: `dialog_player` (when set) acts on it; else the dialog
    // is cancelled at once, as by a front end that stops waiting.
    void run_dialog(const std::function<bool()>& open) override {
        ++dialogs;
        if (dialog_player) dialog_player(open);
    }

    TimerClock clock;
    std::vector<std::string> boxes;  // "caption | text"
    std::deque<BoxAnswer> answers;
    int invalidated = 0;
    bool closed = false;
    int dialogs = 0;  // dialogs that waited
    std::function<void(const std::function<bool()>&)> dialog_player;
};

// Moves the clock on by `ms`, firing every timer of `shell` that comes due
// (none once the calculator asked to close).
inline void advance(Shell& shell, FakeHost& host, int ms) {
    host.clock.advance(ms, [&](int id) {
        if (!host.closed) shell.timer_fired(id);
    });
}

}  // namespace zx::test
