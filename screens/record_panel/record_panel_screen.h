// The record panel under the display band: "Record" (the input history
// popup), "<" and ">" (scroll the input line) and "del".
#pragma once

#include <memory>

#include "screens/screen.h"

namespace zx {

std::unique_ptr<Screen> make_record_panel_screen();

}  // namespace zx
