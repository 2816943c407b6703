// Script lines for the headless driver from the fuzzer's bytes: any text,
// long lines, bad numbers and unknown commands, run against a calculator on
// a scratch folder that keeps its state from one input to the next.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/headless.h"
#include "app/headless_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        const auto dir = std::filesystem::temp_directory_path() / "zx_script_fuzz";
        std::filesystem::create_directories(dir);
        zx::seed_folder(dir.string());
        return dir.string();
    }();
    if (size > 16384) return 0;
    // `shot` writes where its line says; keep the fuzzer's pictures out of
    // the file system by making such lines comments.
    std::string script(reinterpret_cast<const char*>(data), size);
    for (std::size_t p = script.find("shot"); p != std::string::npos; p = script.find("shot", p + 2))
        script.replace(p, 2, "# ");
    zx::HeadlessOptions options;
    options.folder = folder;
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = zx::run_headless(options, in, out, err);
    if (status != 0 && status != 1) __builtin_trap();
    return 0;
}
