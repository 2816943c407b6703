// Zentarix front end: argument parsing and the choice of front end.
#include <cstdio>
#include <string>
#include <vector>

#include "app/eval.h"
#include "app/desktop.h"
#include "app/headless.h"
#include "app/headless_folder.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args)
        if (a == "--eval") return zx::eval_main(args);
    for (const std::string& a : args)
        if (a == "--headless") return zx::headless_main(args);
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            std::printf("%s\n%s\n%s\n%s\n", zx::desktop_usage(), zx::headless_usage(), zx::eval_usage(),
                        zx::kFolderLockUsage);
            return 0;
        }
    return zx::desktop_main(args);
}
