/*
 * Unpacks the embedded skin files into a folder one by one, leaving existing ones alone.
 */
#include <vector>

#include "platform/files.h"
#include "resources/embedded_files.h"

namespace zx {

int seed_program_folder(const std::string& folder) {
    if (!make_folder(folder)) return -1;
    int written = 0;
    for (const EmbeddedFile& f : embedded_files()) {
        const std::string path = join_path(folder, f.name);
        if (file_exists(path)) continue;
        // A failure keeps the files already written; the next run skips them.
        if (!replace_file(path, std::vector<std::uint8_t>(f.data, f.data + f.size))) return -1;
        ++written;
    }
    return written;
}

}  // namespace zx
