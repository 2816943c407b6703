#include "app/headless_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "resources/embedded_files.h"

namespace zx {

std::string resolve_program_folder(const std::string& argument) {
    std::filesystem::path p;
    if (!argument.empty()) {
        p = argument;
    } else if (const char* env = std::getenv("ZENTARIX_FOLDER"); env && *env) {
        p = env;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        p = std::filesystem::path(xdg) / "zentarix";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        p = std::filesystem::path(home) / ".local" / "share" / "zentarix";
    } else {
        p = "zentarix";
    }
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (!std::filesystem::is_directory(p, ec)) return {};
    return p.string();
}

}  // namespace zx

namespace zx {

void seed_folder(const std::string& folder) { seed_program_folder(folder); }

}  // namespace zx
