#include "input/input_history.h"

#include <algorithm>
#include <cstring>

namespace zx {

void remember_input(InputHistory& history, const std::u16string& code) {
    // A damaged state file could leave the index anywhere; start over at 0.
    if (history.next < 0 || history.next >= kHistorySlots) history.next = 0;
    const int slot = history.next;
    // Copied in place: the slot keeps its buffer instead of taking a fresh
    // copy.
    std::u16string& kept = history.slots[static_cast<size_t>(slot)];
    const size_t n = std::min(code.size(), static_cast<size_t>(kHistorySlotWidth - 1));
    kept.resize(n);
    std::memcpy(kept.data(), code.data(), n * sizeof(char16_t));
    history.current = slot;
    history.next = slot + 1;
    if (history.count < kHistorySlots - 1) ++history.count;
    if (slot == kHistorySlots - 1) {
        history.next = 0;
        history.wrapped = true;
    }
}

std::vector<std::u16string> history_entries(const InputHistory& history) {
    std::vector<std::u16string> out;
    const int next = (history.next >= 0 && history.next < kHistorySlots) ? history.next : 0;
    if (!history.wrapped) {
        for (int i = next - 1; i >= 0; --i) out.push_back(history.slots[static_cast<size_t>(i)]);
        return out;
    }
    int i = next - 1;
    for (int n = 0; n < kHistorySlots - 1; ++n) {
        if (i < 0) i = kHistorySlots - 1;
        out.push_back(history.slots[static_cast<size_t>(i)]);
        --i;
    }
    return out;
}

}  // namespace zx
