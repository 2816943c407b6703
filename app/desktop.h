// The desktop front end: the calculator in an SDL2 window (or, in a build
// without it, a note saying so).
#pragma once

#include <string>
#include <vector>

namespace zx {

int desktop_main(const std::vector<std::string>& args);
const char* desktop_usage();

}  // namespace zx
