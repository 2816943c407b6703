// Damaged files for a whole start: the fuzzer's bytes become the state and
// skin files of a fresh program folder, and the calculator starts on it
// (first paint, splash, first composition), takes a few taps, closes, and
// starts once more on what it saved.
//
// Input: for each file below, one byte saying whether it is there, then a
// 16-bit little-endian length and that many bytes (cut at the input's end).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "resources/embedded_files.h"
#include "shell/shell.h"
#include "tests/support/fake_host.h"

namespace {

const char* const kFiles[] = {"CodeRecord.cod", "memory.mem", "groupnr.dat", "groupdata.dat",
                              "command.cmd", "start.stt"};

void start_and_close(const std::string& folder) {
    zx::test::FakeHost host;
    zx::Shell shell(host, std::filesystem::path(folder).u16string());
    shell.paint();
    zx::test::advance(shell, host, 3000);
    for (int x : {20, 60, 100, 140, 180, 220}) {
        shell.pen_down(x, 250);
        shell.pen_up(x, 250);
        if (host.closed) return;
    }
    shell.close_requested();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The pictures are seeded once; every file below is written (or removed)
    // afresh for each input.
    static const std::string folder = [] {
        const std::string f = (std::filesystem::temp_directory_path() / "zx_startup_fuzz").string();
        std::filesystem::remove_all(f);
        zx::seed_program_folder(f);
        return f;
    }();
    std::size_t pos = 0;
    for (const char* name : kFiles) {
        const std::string path = zx::join_path(folder, name);
        if (pos + 3 > size) {
            std::filesystem::remove(path);
            continue;
        }
        const bool present = data[pos] & 1;
        std::size_t length = data[pos + 1] | (data[pos + 2] << 8);
        pos += 3;
        if (length > size - pos) length = size - pos;
        std::filesystem::remove(path);
        if (present) zx::replace_file(path, std::vector<std::uint8_t>(data + pos, data + pos + length));
        pos += length;
    }
    start_and_close(folder);
    start_and_close(folder);
    return 0;
}
