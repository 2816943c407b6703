// The memory panel as a screen over the mode screen (see memory_panel.h).
#pragma once

#include <memory>

#include "screens/screen.h"

namespace zx {

std::unique_ptr<Screen> make_memory_panel_screen();

}  // namespace zx
