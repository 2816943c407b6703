// The headless driver's reports on the picture and the graphic calculator:
// "print graph", "print sample F I" and "print pixel X Y".
#pragma once

#include <string>

namespace zx {

class Shell;

// The report for `what` in `line`; false when `what` is none of these forms
// (or its numbers cannot be read).
bool picture_report_line(const Shell& shell, const std::string& what, std::string& line);

}  // namespace zx
