// The files of our default skin, carried inside the program.
//
// Key ideas:
//  - The build paints the pictures and writes the data files (tools/), then
//    compiles them in as byte arrays, so a fresh program folder gets a
//    complete, good-looking skin without any file from elsewhere.
//  - seed_program_folder writes each file only where it is missing: a file
//    that exists, changed by the user or not, is never overwritten.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace zx {

struct EmbeddedFile {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// face.png, menu.png, the skin pictures, groupdata.dat and groupnr.dat.
std::span<const EmbeddedFile> embedded_files();

// Writes every embedded file that folder lacks (making the folder when
// needed). Returns how many files were written, or -1 when the folder cannot
// be made or a file cannot be written.
int seed_program_folder(const std::string& folder);

}  // namespace zx
