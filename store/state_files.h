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

#include "numeric/value.h"

namespace zx {

inline constexpr int kHistorySlots = 20;
inline constexpr int kHistoryOffered = 19;      // the popup offers at most the 19 newest
inline constexpr int kHistorySlotChars = 254;   // 255-character slots with a terminator
inline constexpr int kCodeInputChars = 254;     // what a code-input slot can hold
inline constexpr int kStoredSettings = 13;      // settings[0..12]
inline constexpr int kMemoryFileBytes = 11 * 232;

// The input history ring of the last 20 code texts.
struct HistoryRing {
    std::array<std::u16string, kHistorySlots> slots{};
    int next = 0;      // slot the next entry goes to
    int current = 0;   // slot of the newest entry
    int count = 0;     // entries offered in the popup, 0..19
    bool wrapped = false;

    // Adds a code text as the newest entry (cut to its slot).
    void remember(const std::u16string& code);
    // The entries for the history popup, newest first.
    std::vector<std::u16string> entries() const;
    void clear() { *this = HistoryRing{}; }
};

// Everything "CodeRecord.cod" holds.
struct CodeRecord {
    HistoryRing history;
    std::u16string code_input;
    std::array<int32_t, kStoredSettings> settings{};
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

// UTF-16LE conversion of the state texts.
std::vector<uint8_t> utf16le_bytes(const std::u16string& text);
std::u16string utf16le_text(const std::vector<uint8_t>& bytes);

// File access in the program folder (`folder` is a path in UTF-16).
// Reading a missing file creates it empty and gives no bytes; `limit` caps what
// is read. Writing replaces the file through a temporary one; false on failure.
std::vector<uint8_t> read_state_file(const std::u16string& folder, const std::u16string& name,
                                     std::size_t limit);
bool write_state_file(const std::u16string& folder, const std::u16string& name,
                      const std::vector<uint8_t>& bytes);

bool write_code_record(const std::u16string& folder, const CodeRecord& record);
CodeRecord read_code_record(const std::u16string& folder);
bool write_memories(const std::u16string& folder, const MemoryBank& memories);
MemoryBank read_memories(const std::u16string& folder);

}  // namespace zx
