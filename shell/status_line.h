// The status line: the 14-pixel strip at the top of the screen with the
// labelled items of the current mode.
//
// Key ideas:
//  - Five fixed item sets; which one shows follows CalcMode, the run mode and
//    statistic data input. Item numbers are 1-based in table order.
//  - Some labels are live (data mode, angle unit, run mode) and are rebuilt
//    from the state before every drawing and every hit test, so what is hit is
//    always what is shown.
//  - An item with an empty label is never hit; in the step run that keeps the
//    blank items from giving feedback.
#pragma once

#include <array>
#include <string>

#include "platform/geometry.h"
#include "shell/shell_state.h"

namespace zx {

struct CoreState;

struct StatusItem {
    std::u16string label;  // markup; empty = no item here
    Rect rect;
};

struct StatusSet {
    int id = 0;  // 0..4
    std::array<StatusItem, 9> items{};
    int count = 0;
};

// The set shown now, with its live labels filled in.
StatusSet status_set(const ShellState& shell, const CoreState& core);

// The 1-based item under (x, y), edges included, or 0 when no labelled item is
// there. Only the strip (0, top) .. (width, top + 14) counts.
int status_item_at(const StatusSet& set, int x, int y);

// Name of the angle unit as the labels show it ("deg", "grad", "rad").
std::u16string angle_unit_label(int unit);
// Name of the data mode as item 2 shows it.
std::u16string data_mode_label(const CoreState& core);

}  // namespace zx
