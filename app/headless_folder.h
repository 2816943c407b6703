// The program folder of both front ends. Where it is: --folder, else ZENTARIX_FOLDER, else
// $XDG_DATA_HOME/zentarix, else ~/.local/share/zentarix.
#pragma once

#include <string>

namespace zx {

// The folder to use for a --folder argument (empty when not given). The
// folder is created when missing; returns an empty text when it cannot be.
std::string resolve_program_folder(const std::string& argument);

// Puts the default files into the folder where they are missing.
void seed_folder(const std::string& folder);

}  // namespace zx
