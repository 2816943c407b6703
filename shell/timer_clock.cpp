#include "shell/timer_clock.h"

#include <algorithm>

namespace zx {

void TimerClock::start(int id, int interval_ms) {
    // A timer of 0 ms would fire forever at one instant; the platform raises
    // tiny intervals to its own minimum, and so do we.
    int interval = std::max(interval_ms, 1);
    timers_[id] = Timer{interval, now_ + interval, started_++};
}

void TimerClock::stop(int id) { timers_.erase(id); }

int TimerClock::interval(int id) const {
    auto it = timers_.find(id);
    return it == timers_.end() ? 0 : it->second.interval;
}

int64_t TimerClock::next_due() const {
    int64_t best = -1;
    for (const auto& [id, t] : timers_)
        if (best < 0 || t.due < best) best = t.due;
    return best;
}

void TimerClock::advance(int64_t ms, const std::function<void(int)>& fire) {
    if (ms < 0) ms = 0;
    const int64_t end = now_ + ms;
    for (;;) {
        int pick = -1;
        const Timer* best = nullptr;
        for (const auto& [id, t] : timers_) {
            if (t.due > end) continue;
            if (!best || t.due < best->due || (t.due == best->due && t.order < best->order)) {
                best = &t;
                pick = id;
            }
        }
        if (!best) break;
        now_ = std::max(now_, best->due);
        Timer& t = timers_[pick];
        t.due += t.interval;
        t.order = started_++;
        fire(pick);
    }
    now_ = end;
}

}  // namespace zx
