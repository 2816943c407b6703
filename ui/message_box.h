// The message routine: every message box of the calculator, drawn by us.
//
// Key ideas:
//  - One routine, notify_user(caption, text, buttons), for every box (the
//    equals key's, the picture loader's, the screens'). The MessageRoutine is
//    also a Host: the calculator's parts below the shell are handed it in
//    place of the front end's host, so their boxes take the same way.
//  - A work flow that plays back never stops on a box: it counts as OK and
//    nothing is shown.
//  - The box is drawn over the window bitmap, and the front end's
//    message_box is then asked for the answer only: the desktop shows the
//    window until a button is pressed (box_buttons() says where they are),
//    the headless driver answers from its script (and can take a picture of
//    the waiting box). The window is put back as it was afterwards.
#pragma once

#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/host.h"

namespace zx {

struct ShellState;

struct BoxButton {
    BoxAnswer answer;
    const char16_t* label;
    Rect rect;
};

// Dims the screen in `target`, draws the box with its caption, wrapped text
// and buttons (`pressed` is drawn pressed, -1 none) and returns the buttons
// with their rectangles for the pen.
std::vector<BoxButton> draw_message_box(Bitmap& target, FontSystem& fonts,
                                        const std::u16string& caption, const std::u16string& text,
                                        BoxButtons buttons, int pressed);

class MessageRoutine final : public Host {
public:
    // `outer` is the front end's host, `window` the bitmap it shows;
    // `state` says when a work flow plays back.
    MessageRoutine(Host& outer, Bitmap& window, FontSystem& fonts, const ShellState& state);

    BoxAnswer notify_user(const std::u16string& caption, const std::u16string& text,
                          BoxButtons buttons = BoxButtons::Ok);

    // The buttons of the box waiting for its answer (none when no box waits).
    const std::vector<BoxButton>& box_buttons() const { return buttons_; }
    // Draws the waiting box again with button `index` pressed (-1: none).
    void press_box_button(int index);

    // Host: boxes go through notify_user, the rest to the front end.
    BoxAnswer message_box(const std::u16string& caption, const std::u16string& text,
                          BoxButtons buttons) override {
        return notify_user(caption, text, buttons);
    }
    void start_timer(int id, int interval_ms) override { outer_.start_timer(id, interval_ms); }
    void stop_timer(int id) override { outer_.stop_timer(id); }
    void invalidate(const ScreenRect& area) override { outer_.invalidate(area); }
    void request_close() override { outer_.request_close(); }
    void run_dialog(const std::function<bool()>& open) override { outer_.run_dialog(open); }

private:
    Host& outer_;
    Bitmap& window_;
    FontSystem& fonts_;
    const ShellState& state_;
    // The box waiting for its answer and the window under it.
    Bitmap under_;
    std::u16string caption_;
    std::u16string text_;
    BoxButtons kind_ = BoxButtons::Ok;
    std::vector<BoxButton> buttons_;
};

}  // namespace zx
