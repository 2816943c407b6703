// The input history: a ring of the last twenty code texts that the equals key
// evaluated, offered newest first by the record panel.
//
// Key ideas:
//  - Twenty slots of 255 wide characters; `next` is where the next entry
//    goes. Once slot 19 has been written the ring wraps and the popup offers
//    the 19 newest entries (the slot about to be overwritten is left out).
//  - Pure data: whether an evaluation is remembered at all (not while a list,
//    the table or the graphic calculator uses the input) is the caller's
//    decision.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zx {

constexpr int kHistorySlots = 20;
constexpr int kHistorySlotWidth = 255;  // terminator included

struct InputHistory {
    std::array<std::u16string, kHistorySlots> slots;
    int next = 0;
    int current = 0;
    int count = 0;
    bool wrapped = false;
};

// Files a code text in the next slot, cut to 254 characters.
void remember_input(InputHistory& history, const std::u16string& code);
// The entries for the history popup, newest first.
std::vector<std::u16string> history_entries(const InputHistory& history);

}  // namespace zx
