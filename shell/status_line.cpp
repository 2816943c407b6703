/*
 * Builds the labelled boxes of the strip at the top of the screen and finds which of them a point
 * falls in. The fixed tables hold boxes with their top at 0; status_set copies one into a fresh
 * StatusSet, replaces the labels that depend on the state and then moves the boxes down to the
 * strip. Nothing is kept between calls, so a hit test is only as current as the set it is handed.
 */
#include "shell/status_line.h"

#include "numeric/core_state.h"

namespace zx {

namespace {

const StatusItem kSet0[] = {{u"Scient.", {0, 0, 60, 14}},
                            {u"Base ", {60, 0, 120, 14}},
                            {u"Table", {120, 0, 180, 14}},
                            {u"Exit", {180, 0, 240, 14}}};
// Table order is not screen order: norm is eighth here but lies second, from x 30 to 60.
// status_set patches entries 1, 2 and 7 by index, so reordering breaks those writes as well as the
// item numbers.
const StatusItem kSet1[] = {{u"Unit", {0, 0, 30, 14}},   {u"Dec", {60, 0, 85, 14}},
                            {u"Deg", {85, 0, 110, 14}},  {u"Const", {110, 0, 140, 14}},
                            {u"Func", {140, 0, 170, 14}}, {u"Table", {170, 0, 200, 14}},
                            {u":G64", {200, 0, 220, 14}}, {u"norm", {30, 0, 60, 14}},
                            {u"Exit", {220, 0, 240, 14}}};
const StatusItem kSet3[] = {{u"8Bit", {0, 0, 60, 14}},
                            {u"16Bit", {60, 0, 120, 14}},
                            {u"32Bit", {120, 0, 180, 14}},
                            {u"Exit", {180, 0, 240, 14}}};
const StatusItem kSet4[] = {{u"input statistic data", {0, 0, 240, 14}}};

template <std::size_t N>
void fill(StatusSet& s, const StatusItem (&items)[N]) {
    // StatusSet has room for nine items; a longer table would write past it.
    for (std::size_t i = 0; i < N; ++i) s.items[i] = items[i];
    s.count = static_cast<int>(N);
}

}  // namespace

std::u16string angle_unit_label(int unit) {
    switch (unit) {
        case 1: return u"grad";
        case 2: return u"rad";
        default: return u"deg";
    }
}

std::u16string data_mode_label(const CoreState& core) {
    switch (core.data_mode()) {
        case DataMode::Mtx: return u"mtx";
        case DataMode::Vct: return u"vct";
        case DataMode::Cpl:
            return core.settings[kSetComplexDisplay] == 1 ? u"r:G40:G17" : u"a+jb";
        default: return u"dec";
    }
}

StatusSet status_set(const ShellState& shell, const CoreState& core) {
    StatusSet s;
    bool step = core.settings[kSetRunMode] == 1;
    switch (shell.calc_mode) {
        case CalcMode::Simple:
            s.id = 0;
            fill(s, kSet0);
            break;
        case CalcMode::Base:
            s.id = 3;
            fill(s, kSet3);
            break;
        default:
            if (shell.statistic_input && shell.calc_mode == CalcMode::Scientific) {
                s.id = 4;
                fill(s, kSet4);
                break;
            }
            fill(s, kSet1);
            s.id = step ? 2 : 1;
            // The unit shown is the one chosen, also where complex rectangular
            // display computes in radians.
            s.items[1].label = data_mode_label(core);
            s.items[2].label = angle_unit_label(shell.shown_angle_unit);
            s.items[7].label = step ? u"step" : u"norm";
            // Blanked entries keep their place, so the item numbers are the same in sets 1 and 2.
            if (step)
                for (int i : {0, 3, 4, 5, 6, 8}) s.items[i].label.clear();
            break;
    }
    for (int i = 0; i < s.count; ++i) {
        s.items[i].rect.top += shell.status_rect.top;
        s.items[i].rect.bottom += shell.status_rect.top;
    }
    return s;
}

// Neighbouring boxes share an edge and the first match in table order wins. At x 30 set 1 gives 1
// (Unit, not norm); in set 2 Unit is blank, so the same point gives 8.
int status_item_at(const StatusSet& set, int x, int y) {
    for (int i = 0; i < set.count; ++i) {
        const StatusItem& it = set.items[i];
        if (!it.label.empty() && contains_incl(it.rect, x, y)) return i + 1;
    }
    return 0;
}

}  // namespace zx
