#include "app/headless_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "resources/embedded_files.h"

namespace zx {

std::string resolve_program_folder(const std::string& argument) {
    std::filesystem::path p;
    if (!argument.empty()) {
        p = argument;
    } else if (const char* env = std::getenv("ZENTARIX_FOLDER"); env && *env) {
        p = env;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        p = std::filesystem::path(xdg) / "zentarix";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        p = std::filesystem::path(home) / ".local" / "share" / "zentarix";
    } else {
        p = "zentarix";
    }
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (!std::filesystem::is_directory(p, ec)) return {};
    return p.string();
}

}  // namespace zx

namespace zx {

int claim_program_folder(const std::string& folder, FolderLock& lock) {
    switch (lock.lock(folder)) {
        case FolderLock::Result::Locked: break;
        case FolderLock::Result::InUse:
            std::fprintf(stderr, "zentarix: the program folder %s is in use by another calculator\n",
                         folder.c_str());
            return 2;
        case FolderLock::Result::Failed:
            // A file system without locks: run, but leave whatever temporary
            // files are there, they may be another run's.
            return 0;
    }
    // Earlier versions named their temporary files NAME.tmp and a process
    // number; a kill at the wrong moment left them for good.
    std::vector<std::string> ours = {"CodeRecord.cod", "memory.mem", "groupnr.dat", "command.cmd"};
    for (const EmbeddedFile& f : embedded_files()) ours.emplace_back(f.name);
    remove_temporary_files(folder, ours);
    return 0;
}

void seed_folder(const std::string& folder) { seed_program_folder(folder); }

}  // namespace zx
