/*
 * Reads, replaces and sweeps files through POSIX calls, reporting failure by return value. The
 * readers share read_bytes, which opens through open_for_reading and then lets read_all collect
 * bytes up to a limit. Text is converted to or from byte pairs around the same routines, and
 * write_text_file ends in replace_file. The temporary name that replace_file builds and the test
 * in is_temporary_file_name rest on the same two constants, so remove_temporary_files finds what
 * an interrupted replace left. FolderLock stands apart and holds one descriptor for as long as it
 * lives.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/text.h"

namespace zx {

// Adds a slash only where one is missing; an empty folder gives the bare name, relative to the
// working directory. The name is not checked here, which is the task of path_in_folder.
std::string join_path(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path.push_back('/');
    path.append(name);
    return path;
}

bool is_plain_file_name(std::u16string_view name) {
    if (name.empty() || name.size() > 255) return false;
    if (name == u"." || name == u"..") return false;
    for (char16_t c : name) {
        if (c < 0x20 || c == 0x7F || c == u'/' || c == u'\\' || c == u':') return false;
        // Refuses paired surrogates as well as lone ones, so a name with a character above U+FFFF
        // is turned down.
        if (c >= 0xD800 && c <= 0xDFFF) return false;  // keep names valid UTF-8
    }
    return true;
}

std::optional<std::string> path_in_folder(const std::string& folder, std::u16string_view name) {
    if (!is_plain_file_name(name)) return std::nullopt;
    return join_path(folder, utf8_from_utf16(name));
}

bool file_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool remove_file(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool make_folder(const std::string& path) {
    std::error_code ec;
    // The result is ignored because it is false also when the folder already existed; the check
    // below decides instead.
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

namespace {

// The folder part of a path and its last name.
std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A bare name lies in the working directory, and "/a" lies in the root. An empty string in
    // either case could not be opened by sync_folder.
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads from fd until the end or until `limit` bytes; `longer` tells whether
// more was there. False on a read error.
bool read_all(int fd, std::vector<std::uint8_t>& out, std::size_t limit, bool& longer) {
    out.clear();
    longer = false;
    std::uint8_t buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            out.clear();
            return false;
        }
        if (n == 0) return true;
        const std::size_t got = static_cast<std::size_t>(n);
        // out never grows past limit, so this cannot wrap below zero. With limit 10000 and 8192
        // bytes held, room is 1808. A file of exactly limit bytes is not marked longer: the loop
        // reads once more and meets the end.
        const std::size_t room = limit - out.size();
        if (got > room) {
            out.insert(out.end(), buf, buf + room);
            longer = true;
            return true;
        }
        out.insert(out.end(), buf, buf + got);
    }
}

FileRead read_bytes(const std::string& path, std::vector<std::uint8_t>& out, std::size_t limit,
                    bool& longer) {
    // Cleared before the open, so a failure never leaves the caller with bytes from an earlier
    // file.
    out.clear();
    longer = false;
    FileRead status = FileRead::Read;
    const int fd = open_for_reading(path, status);
    if (fd < 0) return status;
    const bool ok = read_all(fd, out, limit, longer);
    ::close(fd);
    return ok ? FileRead::Read : FileRead::Unreadable;
}

// write may accept only part of the data, so the loop moves on by what was taken and repeats after
// a signal.
bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The rename is done either way; a folder that cannot be synced (some
    // file systems refuse) leaves it to the system's own flush.
    (void)::fsync(fd);
    ::close(fd);
}

constexpr std::string_view kTempMarker = ".zxtmp.";
// mkostemp requires six X characters at the end of its template, so this count cannot be changed
// freely.
constexpr std::size_t kTempRandomChars = 6;

}  // namespace

int open_for_reading(const std::string& path, FileRead& status) {
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO. The type is
    // checked afterwards on the descriptor, so the answer holds for the very file that was opened,
    // even if the name is changed meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ENXIO comes from opening such things as a socket, which is no regular file and so counts
        // as missing.
        status = (errno == ENOENT || errno == ENOTDIR || errno == ENXIO) ? FileRead::Missing
                                                                          : FileRead::Unreadable;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        status = FileRead::Unreadable;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        status = FileRead::Missing;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    status = FileRead::Read;
    return fd;
}

bool read_file_bytes(const std::string& path, std::vector<std::uint8_t>& out, std::size_t max_bytes) {
    bool longer = false;
    const FileRead r = read_bytes(path, out, max_bytes, longer);
    // An overlong file counts as a failure, and the part already read is dropped so that it cannot
    // be taken for the whole.
    if (r != FileRead::Read || longer) {
        out.clear();
        return false;
    }
    return true;
}

FileRead read_file_prefix(const std::string& path, std::vector<std::uint8_t>& out, std::size_t limit) {
    bool longer = false;
    return read_bytes(path, out, limit, longer);
}

bool create_empty_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    return ::close(fd) == 0;
}

bool replace_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The temporary file sits beside the target, so the rename stays within
    // one file system and is atomic. mkostemp creates it with O_EXCL (a link
    // planted under the name makes it fail instead of being followed) and
    // mode 0600.
    const std::string folder = folder_of(path);
    // For "/a/groupnr.dat" the template is "/a/.groupnr.dat.zxtmp.XXXXXX". mkostemp writes the
    // chosen characters into temp itself, so the rename and the unlink below use the real name.
    std::string temp = join_path(folder, "." + name_of(path)) + std::string(kTempMarker) +
                       std::string(kTempRandomChars, 'X');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = write_all(fd, bytes.data(), bytes.size());
    // Synced before the rename; otherwise a crash could leave the final name on a file whose bytes
    // never reached the disk.
    ok = ok && ::fsync(fd) == 0;
    // close stands on the left so that it runs even after an earlier failure; its own error counts
    // too.
    ok = ::close(fd) == 0 && ok;
    // The new file takes over the name and has mode 0600, whatever the old one had. If the name
    // was a symbolic link, the link is replaced and its target is left alone.
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    sync_folder(folder);
    return true;
}

FileRead read_text(const std::string& path, std::u16string& out, std::size_t max_chars) {
    out.clear();
    std::vector<std::uint8_t> bytes;
    bool longer = false;
    // Two bytes per character. The limit counts UTF-16 units, so a cut can fall inside a surrogate
    // pair.
    const FileRead r = read_bytes(path, bytes, max_chars * 2, longer);
    if (r != FileRead::Read) return r;
    out.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return r;
}

bool read_text_file(const std::string& path, std::u16string& out, std::size_t max_chars) {
    return read_text(path, out, max_chars) == FileRead::Read;
}

bool write_text_file(const std::string& path, std::u16string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t c : text) {
        // Low byte first, matching read_text: U+20AC is stored as AC 20.
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return replace_file(path, bytes);
}

bool is_temporary_file_name(std::string_view name) {
    // Seven characters of marker and six random ones make 13, and a leading dot with at least one
    // character of file name brings the shortest match to 15, as in ".a.zxtmp.Ab3dE9".
    const std::size_t tail = kTempMarker.size() + kTempRandomChars;
    if (name.size() < 2 + tail || name[0] != '.') return false;
    if (name.substr(name.size() - tail, kTempMarker.size()) != kTempMarker) return false;
    for (char c : name.substr(name.size() - kTempRandomChars)) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) return false;
    }
    return true;
}

bool is_old_temporary_file_name(std::string_view name, const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        // At least one digit must follow: with "groupnr.dat" listed, "groupnr.dat.tmp12" matches
        // and "groupnr.dat.tmp" does not.
        if (name.size() <= n.size() + 4 || name.substr(0, n.size()) != n || name.substr(n.size(), 4) != ".tmp")
            continue;
        bool digits = true;
        for (char c : name.substr(n.size() + 4)) digits = digits && c >= '0' && c <= '9';
        if (digits) return true;
    }
    return false;
}

// A temporary file still being written matches as well, so this must not run while replace_file
// works in the same folder: the file would vanish and its rename fail. A folder that cannot be
// opened counts as 0 removed.
int remove_temporary_files(const std::string& folder, const std::vector<std::string>& old_names) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (!is_temporary_file_name(e->d_name) && !is_old_temporary_file_name(e->d_name, old_names)) continue;
        // Only our own kind of leftover: a regular file (a link or a folder
        // under such a name is not ours to remove).
        struct stat st {};
        if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::unlinkat(::dirfd(dir), e->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

FolderLock::~FolderLock() {
    // An flock lock belongs to the open descriptor, so closing it gives the folder free.
    if (fd_ >= 0) ::close(fd_);
}

FolderLock::Result FolderLock::lock(const std::string& folder) {
    // A lock already held is kept and reported as Locked without looking at the folder argument,
    // so one object serves one folder.
    if (fd_ >= 0) return Result::Locked;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Result::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may change errno before it is examined.
        const int why = errno;
        ::close(fd);
        return why == EWOULDBLOCK ? Result::InUse : Result::Failed;
    }
    fd_ = fd;
    return Result::Locked;
}

}  // namespace zx
