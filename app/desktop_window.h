// The calculator in an SDL2 window, as one object the front end runs and
// the window tests drive.
//
// Key ideas:
//  - open() finds a display that answers: the driver SDL_VIDEODRIVER names,
//    else X11 when DISPLAY is set, then Wayland when WAYLAND_DISPLAY is.
//    SDL's invisible fallbacks are never taken on their own, so a display
//    that does not answer ends the start with the no-display message.
//  - The zoom is the largest up to the one asked for that fits the usable
//    screen; a smaller one is said on stderr.
//  - pump() is one turn of the loop: wait for an event or the next timer,
//    handle what came, move the timers' clock by the real time gone, redraw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zx {

class Shell;

struct DesktopOptions {
    std::string folder;  // the program folder (already resolved and seeded)
    int zoom = 2;
};

class DesktopWindow {
public:
    // The window, or nothing with the reason in error and the process exit
    // status in status (2: no display, 1: the window could not be made).
    static std::unique_ptr<DesktopWindow> open(const DesktopOptions& options, std::string& error,
                                               int& status);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // One turn of the loop, waiting at most wait_ms for an event (less when
    // a timer is due sooner). False once the calculator has closed.
    bool pump(int wait_ms);
    // Moves the timers' clock on by ms, firing what comes due.
    void advance(std::int64_t ms);

    Shell& shell();
    int zoom() const;
    // The file the last Ctrl+S wrote (empty before, or when it failed).
    const std::string& last_picture() const;

    struct Parts;

private:
    explicit DesktopWindow(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace zx
