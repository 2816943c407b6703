// Runs the real zentarix binary with arguments, standard input and changes
// to the environment, without a shell, and collects what it prints.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zx::test {

struct BinaryRun {
    std::string out;
    std::string err;
    int status = -1;  // the exit status, -1 when it did not exit normally
};

struct BinaryEnv {
    std::vector<std::pair<std::string, std::string>> set;
    std::vector<std::string> unset;
};

// The binary of this build tree (ZX_BINARY_DIR, set by ctest).
std::string zentarix_binary();

BinaryRun run_binary(const std::vector<std::string>& args, const std::string& input = {},
                     const BinaryEnv& env = {});
// The same for any program (a path).
BinaryRun run_program(const std::string& path, const std::vector<std::string>& args,
                      const std::string& input = {}, const BinaryEnv& env = {});

}  // namespace zx::test
