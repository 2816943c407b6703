#include "app/headless_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "resources/default_lists.h"
#include "resources/embedded_files.h"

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

void seed_folder(const std::string& folder) {
    seed_program_folder(folder);
    seed_default_lists(folder);
}

}  // namespace zx
