// "groupnr.dat": the skin-group count and index, the persisted options and
// the last mode, 24 numbers in all.
//
// Key ideas:
//  - The file is UTF-16LE text: ";" and then 24 decimal integers, each
//    followed by ";". Reading starts after the first ";"; a field that is not
//    a number reads as 0.
//  - Flag fields (3, 5, 6, 8, 10, 12, 13, 22, 23) store any non-zero number
//    as 1.
//  - A damaged file must not put values into the calculator that index past
//    its tables: a field outside its range, or missing at the end of a short
//    file, takes its default. Field 8 and field 19 are written back as read.
//  - A file that cannot be opened or holds no ";" fails the read; the caller
//    then starts from default_settings_file().
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace zx {

enum class SettingsField {
    GroupCount = 0,
    CurrentGroup = 1,
    Precision = 2,
    Scientific = 3,
    PopupId = 4,
    ListWindowOpen = 5,
    PopupListOpen = 6,
    FunctionKey = 7,
    ReservedFlag = 8,
    CalcMode = 9,
    MatrixRowArrows = 10,
    ModeChoice = 11,
    PopupHelp = 12,
    RecordPanel = 13,
    DataTypeChoice = 14,
    ComplexDisplay = 15,   // settings[6]
    AngleUnit = 16,        // settings[4]
    RunMode = 17,          // settings[7]
    WordSize = 18,         // settings[5]
    Setting9 = 19,         // settings[9], written back as read
    DiagramType = 20,      // settings[10]
    PadLayout = 21,
    QuickStart = 22,
    BlinkOnTypeChange = 23,
};

inline constexpr int kSettingsFieldCount = 24;
inline constexpr const char* kSettingsFileName = "groupnr.dat";
// The shared text buffer every file is read into holds this many characters.
inline constexpr std::size_t kTextBufferChars = 64000;

struct SettingsFile {
    std::array<int, kSettingsFieldCount> fields{};

    int& operator[](SettingsField f) { return fields[static_cast<std::size_t>(f)]; }
    int operator[](SettingsField f) const { return fields[static_cast<std::size_t>(f)]; }
    friend bool operator==(const SettingsFile&, const SettingsFile&) = default;
};

// The values used when the file cannot be read. (The data mode, which is not
// in this file, is decimal then: settings[3] = 2.)
SettingsFile default_settings_file();

bool is_flag_field(int index);

// Parses the file's text. False when the text has no ";".
bool parse_settings_text(std::u16string_view text, SettingsFile& out);
std::u16string format_settings_text(const SettingsFile& settings);

// folder/groupnr.dat. Reading fails when the file is missing or has no ";";
// out is then set to the defaults. `how`, when given, tells whether the file
// was read, missing or there but unreadable.
bool read_settings_file(const std::string& folder, SettingsFile& out, FileRead* how = nullptr);
bool write_settings_file(const std::string& folder, const SettingsFile& settings);

}  // namespace zx
