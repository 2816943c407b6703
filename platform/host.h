// The one interface the calculator calls OUT through.
//
// Key ideas:
//  - The calculator core never talks to a window system, a clock or a
//    terminal. Everything it needs from the outside world goes through a Host
//    that the front end supplies: the desktop window, the headless script
//    driver, or a recording host in the tests.
//  - Calls are synchronous. A message box returns the button that answered it;
//    the desktop runs a small nested loop until the user answers, the headless
//    driver answers at once from its script's queue.
//  - Timers are by id on one clock that the front end drives. Starting a timer
//    that runs already restarts it with the new interval.
#pragma once

#include <functional>
#include <string>

#include "platform/geometry.h"

namespace zx {

// Buttons a message box offers, and the answers it returns.
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class BoxAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// ScreenRect (left, top, right, bottom; right and bottom exclusive) comes
// from platform/geometry.h.

class Host {
public:
    virtual ~Host() = default;

    // Shows a modal message box with a caption, a text and buttons; returns
    // the answer. Called on the one calculator thread; may be called while a
    // pen event is being handled.
    virtual BoxAnswer message_box(const std::u16string& caption, const std::u16string& text,
                                  BoxButtons buttons) = 0;

    // Starts (or restarts) timer `id` to fire every `interval_ms` of the
    // front end's clock, until stop_timer(id).
    virtual void start_timer(int id, int interval_ms) = 0;
    virtual void stop_timer(int id) = 0;

    // This part of the window changed; the front end shows the window bitmap
    // again (the whole of it is fine).
    virtual void invalidate(const ScreenRect& area) = 0;

    // The calculator asks to end the run (after it has saved its state).
    virtual void request_close() = 0;

    // A dialog of the calculator is open over the window (drawn into the
    // window bitmap, like a message box): keep delivering pen, key and timer
    // events to the calculator as usual while `open()` holds, then return.
    // Returning earlier (the run is to end, the script is over) leaves the
    // dialog to the calculator, which cancels it. The default returns at once.
    virtual void run_dialog(const std::function<bool()>& open) { (void)open; }
};

}  // namespace zx
