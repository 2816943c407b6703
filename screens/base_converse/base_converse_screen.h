// The base converse calculator: pad 2, the converter panel in the display
// band with its two base popups, and the word-size status items.
#pragma once

#include <memory>

#include "screens/screen.h"

namespace zx {

struct CoreState;

// The status items; the one naming the word size in use is marked.
StatusSet base_converse_status_items(const CoreState& core);
std::unique_ptr<Screen> make_base_converse_screen();

}  // namespace zx
