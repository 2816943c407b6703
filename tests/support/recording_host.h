// A Host that records every call and answers message boxes from a queue;
// for the tests that drive a part below the shell.
//
// Key ideas:
//  - Each message box is kept with its caption, text and buttons; the answer
//    is the next queued one, or the box's first button when the queue is
//    empty (OK, or Yes).
//  - Timers are only recorded: which run and with what interval. The test
//    fires them by calling the calculator itself.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/host.h"

namespace zx {

class RecordingHost : public Host {
public:
    struct Box {
        std::u16string caption;
        std::u16string text;
        BoxButtons buttons = BoxButtons::Ok;
    };

    std::vector<Box> boxes;
    std::deque<BoxAnswer> answers;
    std::map<int, int> running_timers;  // id -> interval in ms
    std::vector<ScreenRect> invalidated;
    int close_requests = 0;

    BoxAnswer message_box(const std::u16string& caption, const std::u16string& text,
                          BoxButtons buttons) override {
        boxes.push_back(Box{caption, text, buttons});
        if (!answers.empty()) {
            const BoxAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return (buttons == BoxButtons::Ok || buttons == BoxButtons::OkCancel) ? BoxAnswer::Ok : BoxAnswer::Yes;
    }
    void start_timer(int id, int interval_ms) override { running_timers[id] = interval_ms; }
    void stop_timer(int id) override { running_timers.erase(id); }
    void invalidate(const ScreenRect& area) override { invalidated.push_back(area); }
    void request_close() override { ++close_requests; }
};

}  // namespace zx
