// Any UTF-16 text as start.stt: the names fit their slots, the file names
// made from them are either refused or plain, and the names written back
// read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "store/start_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    const zx::StartNames names = zx::parse_start_text(text);
    for (int i = 0; i < zx::kStartNameCount; ++i) {
        const std::u16string& name = names.names[static_cast<std::size_t>(i)];
        const std::size_t limit = i == zx::kGraphStartName ? zx::kGraphStartNameLimit : zx::kListStartNameLimit;
        if (name.size() > limit || name.find(u';') != std::u16string::npos) std::abort();
        const std::u16string file = zx::start_file_name(names, i);
        if (name.empty() != file.empty()) std::abort();
        // What the start file accepts must stay inside the folder.
        if (!file.empty() && zx::is_plain_file_name(file) && zx::path_in_folder("/base", file)->rfind("/base/", 0) != 0)
            std::abort();
    }
    if (zx::parse_start_text(zx::build_start_text(names)) != names) std::abort();
    return 0;
}
