// The program folder of both front ends: claiming it for this run and
// seeding it (program_folder in store/start_file.h says where it is).
#pragma once

#include <string>

namespace zx {

class FolderLock;

// Makes the folder this run's own: takes the advisory lock (held by `lock`
// until the run ends) and removes leftover temporary files of earlier runs
// that were killed while saving. Returns 0, or 2 after a message on stderr
// when another calculator uses the folder.
int claim_program_folder(const std::string& folder, FolderLock& lock);

// The usage line about the folder lock, for --help.
inline constexpr const char* kFolderLockUsage =
    "one calculator per program folder: a second one on the same folder (window or\n"
    "headless) says that the folder is in use and exits with status 2";

// Puts the default files (skin, lists, start.stt) into the folder where
// they are missing.
void seed_folder(const std::string& folder);

}  // namespace zx
