// Timers by id on one clock that the front end moves.
//
// Key ideas:
//  - The clock is a millisecond counter that only advance() moves: the
//    headless driver moves it by `wait`, the desktop by real elapsed time. The
//    same code fires the timers in both.
//  - A timer fires every interval from the moment it was (re)started. When
//    several are due, they fire in the order of their due times (equal times:
//    the one started first), each at its own due time, so a handler that
//    starts or stops timers sees a consistent clock.
//  - Starting a running timer restarts it; stopping a stopped one is harmless.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace zx {

class TimerClock {
public:
    int64_t now() const { return now_; }

    void start(int id, int interval_ms);
    void stop(int id);
    void stop_all() { timers_.clear(); }
    bool running(int id) const { return timers_.count(id) != 0; }
    int interval(int id) const;

    // Due time of the next timer, or -1 when none runs.
    int64_t next_due() const;

    // Moves the clock forward by ms, firing every due timer in order through
    // fire(id); the handler may start and stop timers.
    void advance(int64_t ms, const std::function<void(int)>& fire);

private:
    struct Timer {
        int interval = 0;
        int64_t due = 0;
        uint64_t order = 0;
    };
    std::map<int, Timer> timers_;
    int64_t now_ = 0;
    uint64_t started_ = 0;
};

}  // namespace zx
