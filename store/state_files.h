// The two state files that carry a session over to the next start:
// "CodeRecord.cod" (code input, settings 0..12, input history) and
// "memory.mem" (the eleven memory records).
//
// Key ideas:
//  - Building and parsing are pure functions on texts and bytes, so the file
//    formats are tested without a disk; the read and write calls at the bottom
//    add only the file access.
//  - "CodeRecord.cod" is UTF-16LE text without byte-order mark: ";" and then
//    count, wrapped flag, next index, current index, the code input, thirteen
//    settings and twenty history entries, each followed by ";". A field counts
//    only when a further ";" closes it.
//  - Reading never trusts the file: indexes and counts out of range fall back
//    to the empty history, texts are cut to their slots, settings that name no
//    valid code read as 0, and a memory record whose type, shape or index is
//    impossible is cleared instead of used.
//  - Files are replaced safely: a temporary file beside the target, then a
//    rename, so a crash while saving leaves the old file or the new one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "input/input_history.h"
#include "numeric/value.h"

namespace zx {

inline constexpr int kHistoryOffered = kHistorySlots - 1;  // the popup offers the 19 newest
inline constexpr int kCodeInputChars = 254;     // what a code-input slot can hold
inline constexpr int kStoredSettings = 13;      // settings[0..12]
inline constexpr int kMemoryFileBytes = 11 * 232;

// Everything "CodeRecord.cod" holds.
struct CodeRecord {
    InputHistory history;
    std::u16string code_input;
    std::array<int32_t, kStoredSettings> settings{};
    int settings_read = 0;  // how many of settings[0..12] the text held (the rest keep their defaults)
};

std::u16string build_code_record(const CodeRecord& record);
// Never fails: what cannot be read keeps the empty defaults.
CodeRecord parse_code_record(const std::u16string& text);

using MemoryBank = std::array<Value, 11>;

std::vector<uint8_t> memory_bytes(const MemoryBank& memories);
// Reads up to 2552 bytes over a cleared bank (a longer input is cut); every
// record whose bookkeeping is impossible is cleared.
MemoryBank parse_memories(const std::vector<uint8_t>& bytes);
// True when a record's type, unit, shape and index fields are all possible.
bool memory_record_sane(const Value& v);

// File access in the program folder (a UTF-8 path). Reading a missing file
// creates it empty and gives nothing; writing replaces the file through a
// temporary one and is false on failure.
bool write_code_record(const std::string& folder, const CodeRecord& record);
CodeRecord read_code_record(const std::string& folder);
bool write_memories(const std::string& folder, const MemoryBank& memories);
MemoryBank read_memories(const std::string& folder);

}  // namespace zx
