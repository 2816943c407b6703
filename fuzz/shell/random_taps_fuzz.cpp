// Random taps, drags, waits and hardware keys from the fuzzer's bytes,
// three bytes per event, into a calculator on a scratch folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "tests/support/tap_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dir = std::filesystem::temp_directory_path() / "zx_tap_fuzz";
    std::filesystem::create_directories(dir);
    zx::TapDriver driver(dir.string());
    for (size_t i = 0; i + 2 < size && i < 3 * 2000; i += 3) driver.event(data[i], data[i + 1], data[i + 2]);
    return 0;
}
