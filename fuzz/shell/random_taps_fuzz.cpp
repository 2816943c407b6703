// Random taps, drags, waits and hardware keys from the fuzzer's bytes,
// three bytes per event, into a calculator on a scratch folder.
//
// A screen is reached through a chain of taps, so the inputs must be allowed
// to grow: unless the command line says otherwise, the target runs with
// -len_control=0 (no slow growth from short inputs) and -max_len=1500 (up to
// 500 events per input).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/support/tap_driver.h"

namespace {

bool has_flag(int argc, char** argv, const char* name) {
    const std::size_t n = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, n) == 0 && argv[i][n] == '=') return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args;
    static char len_control[] = "-len_control=0";
    static char max_len[] = "-max_len=1500";
    args.assign(*argv, *argv + *argc);
    // The flags go before the corpus folders and files, with the others.
    std::vector<char*> added;
    if (!has_flag(*argc, *argv, "-len_control")) added.push_back(len_control);
    if (!has_flag(*argc, *argv, "-max_len")) added.push_back(max_len);
    args.insert(args.begin() + 1, added.begin(), added.end());
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto dir = zx::test::scratch_folder("zx_tap_fuzz");
    zx::TapDriver driver(dir.string());
    for (size_t i = 0; i + 2 < size && i < 3 * 2000; i += 3) driver.event(data[i], data[i + 1], data[i + 2]);
    return 0;
}
