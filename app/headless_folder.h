// Seeding the program folder of both front ends (program_folder in
// store/start_file.h says where it is).
#pragma once

#include <string>

namespace zx {

// Puts the default files (skin, lists, start.stt) into the folder where
// they are missing.
void seed_folder(const std::string& folder);

}  // namespace zx
