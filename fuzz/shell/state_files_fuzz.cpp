// Damaged state files: "CodeRecord.cod" as UTF-16LE text and "memory.mem"
// as raw records must parse into states inside their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "store/state_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::u16string text;
    for (size_t i = 0; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    zx::CodeRecord r = zx::parse_code_record(text);
    if (r.history.count < 0 || r.history.count > 19 || r.history.next < 0 || r.history.next > 19 ||
        r.code_input.size() > 254)
        std::abort();
    for (const auto& e : zx::history_entries(r.history))
        if (e.size() > 254) std::abort();
    zx::MemoryBank bank = zx::parse_memories(std::vector<uint8_t>(data, data + size));
    for (const auto& v : bank)
        if (!zx::memory_record_sane(v)) std::abort();
    return 0;
}
