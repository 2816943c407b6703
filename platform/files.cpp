#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/text.h"

namespace zx {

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

bool remove_file(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool make_folder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

bool read_file_bytes(const std::string& path, std::vector<std::uint8_t>& out, std::size_t max_bytes) {
    out.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bool ok = true;
    std::uint8_t buf[8192];
    for (;;) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, f);
        if (n == 0) break;
        if (out.size() + n > max_bytes) { ok = false; break; }
        out.insert(out.end(), buf, buf + n);
    }
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool replace_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The temporary file sits beside the target, so the rename stays within
    // one file system and is atomic.
    std::string temp = path + ".tmp" + std::to_string(static_cast<long>(::getpid()));
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    if (ok) ::fsync(::fileno(f));
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

bool read_text_file(const std::string& path, std::u16string& out, std::size_t max_chars) {
    out.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::uint8_t buf[8192];
    std::size_t carry = 0;  // a first byte waiting for its partner
    bool have_carry = false;
    while (out.size() < max_chars) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, f);
        if (n == 0) break;
        for (std::size_t i = 0; i < n && out.size() < max_chars; ++i) {
            if (!have_carry) {
                carry = buf[i];
                have_carry = true;
            } else {
                out.push_back(static_cast<char16_t>(carry | (static_cast<std::size_t>(buf[i]) << 8)));
                have_carry = false;
            }
        }
    }
    std::fclose(f);
    return true;
}

bool write_text_file(const std::string& path, std::u16string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return replace_file(path, bytes);
}

}  // namespace zx
