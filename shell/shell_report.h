// One-line reports of the running calculator, for the headless driver's
// `print` command and for tests: "WHAT: VALUE".
#pragma once

#include <string>

namespace zx {

class Shell;
struct CoreState;

// The report line for `what` ("textline", "code", "hint", "error", "state",
// "display", "memory N", "popup", "status") in UTF-8; false for an unknown form.
bool report_line(Shell& shell, const std::string& what, std::string& line);

const CoreState& shell_core(const Shell& shell);

}  // namespace zx
