// Zentarix front end: argument parsing and the choice of front end.
#include <cstdio>
#include <string>
#include <vector>

#include "app/eval.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args)
        if (a == "--eval") return zx::eval_main(args);
    std::fprintf(stderr, "%s\n", zx::eval_usage());
    return 2;
}
