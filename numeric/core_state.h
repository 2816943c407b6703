// The state that the numeric library, the engine and everything above them
// share: the settings array, the error code, the hint text and the memories.
//
// Key ideas:
//  - There are no globals. The Calculator owns one CoreState and hands it to
//    every routine that reads a setting or reports an error; a test makes a
//    fresh one.
//  - Settings are read by index, with the indexes the state files use:
//    [3] data mode, [4] angle unit, [5] word size, [6] complex display,
//    [7] run mode, [9] reserved, [10] diagram type, [11] view (1 matrix,
//    2 table). Indexes 0..12 are the ones stored in "CodeRecord.cod".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "numeric/value.h"

namespace zx {

enum Setting : int {
    kSetDataMode = 3,
    kSetAngleUnit = 4,
    kSetWordSize = 5,
    kSetComplexDisplay = 6,
    kSetRunMode = 7,
    kSetDiagramType = 10,
    kSetView = 11,
};

constexpr int kSettingsCount = 32;
constexpr int kMemoryCount = 11;  // m0..m9 and "Ans" as number 10
constexpr int kAnsMemory = 10;

struct CoreState {
    std::array<int32_t, kSettingsCount> settings{};
    int error_code = 0;
    std::u16string hint_text;
    std::array<Value, kMemoryCount> memories{};
    int precision = 5;        // digits after the point, 0..14
    bool scientific = false;  // exponent form of decimal results
    bool text_input = false;  // the list editor is collecting plain text
    // Which key pad is up: 0 "Simple Calculator", 1 the scientific family,
    // 2 "Base Converse" (the real operators cut their results to the word
    // there). The screen that comes up sets it.
    int pad_layout = 1;

    CoreState() { settings[kSetDataMode] = static_cast<int32_t>(DataMode::Dec); }

    DataMode data_mode() const { return static_cast<DataMode>(settings[kSetDataMode]); }
    AngleUnit angle_unit() const { return static_cast<AngleUnit>(settings[kSetAngleUnit]); }
    // A word size of 0 (settings never set) works as 32 bits.
    int word_size() const {
        int w = settings[kSetWordSize];
        return (w == 8 || w == 16) ? w : 32;
    }

    // Operations store their code and return it; 1 is success and never stored.
    int set_error(int code) {
        error_code = code;
        return code;
    }
    void clear_error() { error_code = 0; }
};

}  // namespace zx
