// A fresh, empty folder for one test run. Its name carries the process id,
// so test runs of several build trees at once never share a folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace zx::test {

inline std::filesystem::path scratch_folder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace zx::test
