// Files in the program folder.
//
// Key ideas:
//  - Every file of the calculator lives in one program folder. A name that
//    comes from a user or from a file becomes a path only through
//    path_in_folder, which refuses anything that could reach outside the
//    folder (separators, "..", drive letters, control characters).
//  - Text files are UTF-16 little-endian without byte-order mark and without
//    terminator; other files are raw records. Readers take a size limit so a
//    damaged or hostile file cannot make us hold more than the caller's buffer.
//  - Writers replace a file safely: the bytes go to a temporary file beside
//    it, which is then renamed over the old one, so a crash never leaves a
//    half-written file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

// folder + "/" + name for names the program itself fixes ("groupnr.dat").
std::string join_path(const std::string& folder, std::string_view name);

// True when name is a plain file name that stays inside a folder: not empty,
// at most 255 characters, no '/', '\\' or ':', no control characters, and not
// "." or "..".
bool is_plain_file_name(std::u16string_view name);
// The path of a user- or file-supplied name inside folder, or nothing when the
// name is not a plain file name.
std::optional<std::string> path_in_folder(const std::string& folder, std::u16string_view name);

bool file_exists(const std::string& path);
bool remove_file(const std::string& path);
bool make_folder(const std::string& path);  // with parents; true when it exists afterwards

// Whole file; false when it cannot be opened or is longer than max_bytes.
bool read_file_bytes(const std::string& path, std::vector<std::uint8_t>& out,
                     std::size_t max_bytes);
// Safe replace (temporary file beside it, then rename).
bool replace_file(const std::string& path, const std::vector<std::uint8_t>& bytes);

// UTF-16LE text. Reading cuts the text to max_chars characters (an odd last
// byte is dropped); false only when the file cannot be opened.
bool read_text_file(const std::string& path, std::u16string& out, std::size_t max_chars);
bool write_text_file(const std::string& path, std::u16string_view text);

}  // namespace zx
