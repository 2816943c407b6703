// The files of one folder, as the file-name dialog lists them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zx {

// Names (with their extension, without folder) of the regular files in
// folder whose name ends in "." + extension, compared without regard to
// ASCII case, sorted the same way. Empty when the folder cannot be read.
std::vector<std::u16string> files_with_extension(const std::string& folder, std::u16string_view extension);

}  // namespace zx
