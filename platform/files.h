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
//  - Reading opens without blocking and takes only regular files: a FIFO, a
//    device or a folder under a file's name reads as missing, so nobody can
//    stall the start by putting one there. A file that is there but cannot be
//    read says so (FileRead::Unreadable), so that callers keep it instead of
//    saving over what they never saw.
//  - Writers replace a file safely: the bytes go to a temporary file beside
//    it, created exclusively (never through a planted link) with a name no
//    one can guess, synced, renamed over the old one, and the folder synced,
//    so a crash leaves the old file or the new one, never half of one.
//    Leftovers of such temporary files (a kill between create and rename) are
//    swept by remove_temporary_files at the next start.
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

bool file_exists(const std::string& path);  // a regular file (links followed)
bool remove_file(const std::string& path);
bool make_folder(const std::string& path);  // with parents; true when it exists afterwards

// What came of reading a file.
enum class FileRead {
    Read,        // the bytes were read
    Missing,     // no such file, or not a regular file (FIFO, device, folder)
    Unreadable,  // it is there but could not be opened or read
};

// Opens a regular file for reading without ever blocking; -1 and the reason
// otherwise. The descriptor is blocking again when returned; close it.
int open_for_reading(const std::string& path, FileRead& status);

// Whole file; false when it cannot be read or is longer than max_bytes.
bool read_file_bytes(const std::string& path, std::vector<std::uint8_t>& out,
                     std::size_t max_bytes);
// The first `limit` bytes of a file (a longer file is cut, not refused).
FileRead read_file_prefix(const std::string& path, std::vector<std::uint8_t>& out,
                          std::size_t limit);
// Creates an empty file when nothing at all is under the name (no file, no
// link, no FIFO); what is there is never followed or replaced.
bool create_empty_file(const std::string& path);
// Safe replace (see above). False when anything failed; the old file is then
// as it was.
bool replace_file(const std::string& path, const std::vector<std::uint8_t>& bytes);

// UTF-16LE text. Reading cuts the text to max_chars characters (an odd last
// byte is dropped).
FileRead read_text(const std::string& path, std::u16string& out, std::size_t max_chars);
// The same, true only when it was read.
bool read_text_file(const std::string& path, std::u16string& out, std::size_t max_chars);
bool write_text_file(const std::string& path, std::u16string_view text);

// True for the names replace_file gives its temporary files.
bool is_temporary_file_name(std::string_view name);
// True for "NAME.tmp" and digits with NAME one of `names`: the temporary
// files earlier versions of the calculator left beside those files.
bool is_old_temporary_file_name(std::string_view name, const std::vector<std::string>& names);
// Removes the leftover temporary files of replace_file in a folder, and the
// old-style ones of `old_names`; returns how many were removed.
int remove_temporary_files(const std::string& folder, const std::vector<std::string>& old_names = {});

// An advisory lock on a folder, held until the object goes (or the process
// ends, however it ends). Another process cannot take it meanwhile.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum class Result { Locked, InUse, Failed };
    Result lock(const std::string& folder);
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace zx
