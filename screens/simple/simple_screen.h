// The simple calculator: pad 0, its status set (Scient., Base, Table, Exit).
#pragma once

#include <memory>

#include "screens/screen.h"

namespace zx {

struct CoreState;

StatusSet simple_status_items();
std::unique_ptr<Screen> make_simple_screen();

}  // namespace zx
