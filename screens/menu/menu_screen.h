// The menu screen: the picture of the modes, a 4 x 4 grid of 50-pixel cells
// from (20, 80), shown over the calculator until the next tap.
#pragma once

#include <memory>

#include "screens/screen.h"

namespace zx {

std::unique_ptr<Screen> make_menu_screen();

}  // namespace zx
