// Random taps, drags, waits and hardware keys from the fuzzer's bytes,
// three bytes per event, into a calculator on a scratch folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "tests/support/scratch_folder.h"
#include "tests/support/tap_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto dir = zx::test::scratch_folder("zx_tap_fuzz");
    zx::TapDriver driver(dir.string());
    for (size_t i = 0; i + 2 < size && i < 3 * 2000; i += 3) driver.event(data[i], data[i + 1], data[i + 2]);
    return 0;
}
