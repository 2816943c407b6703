// The status line's items: the labelled areas of the 14-pixel strip at the
// top of the screen.
//
// Key ideas:
//  - Each screen owns its item set; the shell draws and hit-tests whatever
//    set the screen in front hands it. Item numbers are 1-based in set order.
//  - Live labels (data mode, angle unit, run mode) are filled in by the
//    screen before every drawing and every hit test, so what is hit is always
//    what is shown.
//  - An item with an empty label is never hit; in the step run that keeps the
//    blank items from giving feedback.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/geometry.h"
#include "ui/shell_state.h"

namespace zx {

struct CoreState;

struct StatusItem {
    std::u16string label;  // markup; empty = no item here
    Rect rect;
    bool marked = false;   // drawn inverted (the word size in use)
};

struct StatusSet {
    int id = 0;  // which set of its screen shows
    std::array<StatusItem, 9> items{};
    int count = 0;

    template <std::size_t N>
    void fill(const StatusItem (&from)[N]) {
        for (std::size_t i = 0; i < N; ++i) items[i] = from[i];
        count = static_cast<int>(N);
    }
    // Moves every item down to a status line whose top is `top`.
    void place_at(int top);
};

// The 1-based item under (x, y), edges included, or 0 when no labelled item is
// there. Only the strip (0, top) .. (width, top + 14) counts.
int status_item_at(const StatusSet& set, int x, int y);

// Name of the angle unit as the labels show it ("deg", "grad", "rad").
std::u16string angle_unit_label(int unit);
// Name of the data mode as the scientific set's second item shows it.
std::u16string data_mode_label(const CoreState& core);

}  // namespace zx
