#include "store/state_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "platform/files.h"

namespace zx {

namespace {

std::u16string cut(const std::u16string& s, std::size_t n) {
    return s.size() <= n ? s : s.substr(0, n);
}

void append_int(std::u16string& out, long long v) {
    std::string digits = std::to_string(v);
    out.append(digits.begin(), digits.end());
}

// A number field as the engine reads numbers: sign, digits, point, exponent;
// anything else ends the number, no number at all gives 0. Truncated toward
// zero and held inside the int range.
long long field_number(const std::u16string& f) {
    std::string ascii;
    for (char16_t c : f) {
        if (c > 127) break;
        ascii.push_back(static_cast<char>(c));
    }
    const char* begin = ascii.c_str();
    char* end = nullptr;
    double d = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(d)) return 0;
    d = std::trunc(d);
    if (d > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (d < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<long long>(d);
}

// Settings that are codes: a value that names no code reads as 0, the value a
// fresh start has before the mode is entered.
int32_t sane_setting(int index, long long v) {
    auto in = [&](long long lo, long long hi) { return v >= lo && v <= hi; };
    switch (index) {
        case 3: return in(0, 7) ? static_cast<int32_t>(v) : 0;           // data mode
        case 4: return in(0, 2) ? static_cast<int32_t>(v) : 0;           // angle unit
        case 5: return (v == 8 || v == 16 || v == 32) ? static_cast<int32_t>(v) : 0;  // word size
        case 6: return in(0, 1) ? static_cast<int32_t>(v) : 0;           // complex display
        case 7: return in(0, 2) ? static_cast<int32_t>(v) : 0;           // run mode
        case 10: return in(0, 11) ? static_cast<int32_t>(v) : 0;         // diagram type
        case 11: return in(0, 2) ? static_cast<int32_t>(v) : 0;          // view
        default: return static_cast<int32_t>(v);
    }
}

// The first `limit` bytes of a file (the platform reader refuses files that
// are longer than its limit, and a longer memory file is still a good one).
bool read_file_prefix(const std::string& path, std::vector<uint8_t>& out, std::size_t limit) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.resize(limit);
    std::size_t got = std::fread(out.data(), 1, limit, f);
    std::fclose(f);
    out.resize(got);
    return true;
}

}  // namespace

std::u16string build_code_record(const CodeRecord& r) {
    std::u16string out = u";";
    append_int(out, r.history.count);
    out += u';';
    append_int(out, r.history.wrapped ? 1 : 0);
    out += u';';
    append_int(out, r.history.next);
    out += u';';
    append_int(out, r.history.current);
    out += u';';
    out += r.code_input;
    for (int32_t s : r.settings) {
        out += u';';
        append_int(out, s);
    }
    for (const auto& e : r.history.slots) {
        out += u';';
        out += e;
    }
    out += u';';
    return out;
}

CodeRecord parse_code_record(const std::u16string& text) {
    CodeRecord r;
    std::size_t pos = text.find(u';');
    if (pos == std::u16string::npos) return r;
    std::vector<std::u16string> fields;
    for (;;) {
        std::size_t next = text.find(u';', pos + 1);
        if (next == std::u16string::npos) break;  // a field counts only when closed
        fields.push_back(text.substr(pos + 1, next - pos - 1));
        pos = next;
    }
    auto num = [&](std::size_t i) { return i < fields.size() ? field_number(fields[i]) : 0; };
    long long count = num(0);
    long long next = num(2);
    long long current = num(3);
    InputHistory& h = r.history;
    // The ring's indexes must agree with each other; a damaged set gives the
    // empty history rather than reading slots that were never written.
    if (count >= 0 && count <= kHistoryOffered && next >= 0 && next < kHistorySlots &&
        current >= 0 && current < kHistorySlots) {
        h.count = static_cast<int>(count);
        h.wrapped = num(1) != 0;
        h.next = static_cast<int>(next);
        h.current = static_cast<int>(current);
    }
    if (fields.size() > 4) r.code_input = cut(fields[4], kCodeInputChars);
    for (int i = 0; i < kStoredSettings; ++i) r.settings[i] = sane_setting(i, num(5 + i));
    r.settings_read = static_cast<int>(std::clamp<std::size_t>(fields.size(), 5, 5 + kStoredSettings) - 5);
    for (std::size_t i = 18, slot = 0; i < fields.size() && slot < kHistorySlots; ++i, ++slot)
        h.slots[slot] = cut(fields[i], kHistorySlotWidth - 1);
    return r;
}

bool memory_record_sane(const Value& v) {
    if (v.type < 0 || v.type > 9) return false;
    if (v.unit < 0 || v.unit > 2) return false;
    if (v.cols < 0 || v.cols > kValueElements || v.rows < 0 || v.rows > kValueElements) return false;
    if (static_cast<long long>(v.cols) * v.rows > kValueElements) return false;
    if (v.index < 0 || v.index > kValueElements) return false;
    if (v.pending_op < 0 || v.pending_op > 149) return false;
    if (v.entry_kind < 0 || v.entry_kind > 2) return false;
    return true;
}

std::vector<uint8_t> memory_bytes(const MemoryBank& memories) {
    std::vector<uint8_t> out(kMemoryFileBytes);
    std::memcpy(out.data(), memories.data(), kMemoryFileBytes);
    return out;
}

MemoryBank parse_memories(const std::vector<uint8_t>& bytes) {
    static_assert(sizeof(MemoryBank) == kMemoryFileBytes);
    MemoryBank bank{};
    std::size_t n = bytes.size() < kMemoryFileBytes ? bytes.size() : kMemoryFileBytes;
    if (n > 0) std::memcpy(bank.data(), bytes.data(), n);
    for (Value& v : bank)
        if (!memory_record_sane(v)) v = zero_value();
    return bank;
}

// Text files of the state are read whole; the shared text buffer holds 64000
// characters, so nothing longer is taken.
constexpr std::size_t kTextBufferChars = 64000;

bool write_code_record(const std::string& folder, const CodeRecord& record) {
    return write_text_file(join_path(folder, "CodeRecord.cod"), build_code_record(record));
}

CodeRecord read_code_record(const std::string& folder) {
    std::string path = join_path(folder, "CodeRecord.cod");
    std::u16string text;
    if (!file_exists(path)) {
        replace_file(path, {});  // a missing file is created empty
        return CodeRecord{};
    }
    // A file that is there but cannot be opened is left alone: emptying it
    // would lose the last session for good.
    if (!read_text_file(path, text, kTextBufferChars)) return CodeRecord{};
    return parse_code_record(text);
}

bool write_memories(const std::string& folder, const MemoryBank& memories) {
    return replace_file(join_path(folder, "memory.mem"), memory_bytes(memories));
}

MemoryBank read_memories(const std::string& folder) {
    std::string path = join_path(folder, "memory.mem");
    if (!file_exists(path)) {
        replace_file(path, {});
        return MemoryBank{};
    }
    // A longer file is fine: only its first records count.
    std::vector<uint8_t> bytes;
    if (!read_file_prefix(path, bytes, kMemoryFileBytes)) return MemoryBank{};
    return parse_memories(bytes);
}

}  // namespace zx
