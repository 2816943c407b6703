// A build without the desktop window (the sanitizer build).
#include "app/desktop.h"

#include <cstdio>

namespace zx {

const char* desktop_usage() { return "zentarix: this build has no desktop window; use --headless"; }

int desktop_main(const std::vector<std::string>&) {
    std::fprintf(stderr, "%s\n", desktop_usage());
    return 2;
}

}  // namespace zx
