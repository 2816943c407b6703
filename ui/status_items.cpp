/*
 * Names the status line's live labels, moves an item set down the screen and finds the item under
 * the pen.
 */
#include "ui/status_items.h"

#include "numeric/core_state.h"

namespace zx {

void StatusSet::place_at(int top) {
    for (int i = 0; i < count; ++i) {
        // Adds to the present position, so a second call without a fresh fill moves the items
        // twice.
        items[i].rect.top += top;
        items[i].rect.bottom += top;
    }
}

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

int status_item_at(const StatusSet& set, int x, int y) {
    // Edges count, so neighbours may share one; the lower number wins.
    for (int i = 0; i < set.count; ++i) {
        const StatusItem& it = set.items[i];
        if (!it.label.empty() && contains_incl(it.rect, x, y)) return i + 1;
    }
    return 0;
}

}  // namespace zx
