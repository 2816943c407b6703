// The shell's timers by id (all on the window's one clock).
#pragma once

namespace zx {

enum TimerId : int {
    kTimerCaret = 5,           // 500 ms caret blink of the input line
    kTimerBarDelay = 10,       // scroll bar: delay before repeating
    kTimerBarRepeat = 11,
    kTimerPopupDelay = 12,     // popup list: delay before repeating
    kTimerPopupRepeat = 13,
    kTimerTypeBlink = 14,      // keys 40..47 blink after a data-type change
    kTimerLongPress = 17,      // 500 ms after every pen-down
    kTimerLongRepeat = 18,     // 100 ms repeat of a held scroll arrow
    kTimerScrollBack = 21,     // marking dragged past the right end of the input line
    kTimerScrollForward = 22,  // ... past the left end
    kTimerSplash = 23,         // 100 ms splash ticks
    kTimerGraphicSwitch = 25,
    kTimerPlayback = 35,
    kTimerRecordStop = 36,
};

inline constexpr int kTimerCount = 60;  // ids 0..59

}  // namespace zx
