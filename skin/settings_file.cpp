/*
 * Converts the 24 persisted numbers between their text form and a SettingsFile, and reads and
 * writes that text in the program folder. Reading begins with a full set of defaults and replaces
 * them field by field, so the caller gets usable values even when the read fails. Each number is
 * first reduced to 0 or 1 if it is a flag, then checked against its range; the group index is
 * checked last, against the group count.
 */
#include "skin/settings_file.h"

#include <climits>

#include "platform/files.h"
#include "platform/text.h"
#include "skin/text_fields.h"

namespace zx {

// Fields not named here are 0. These values also replace single bad fields in parse_settings_text,
// which does not check them again, so each must pass in_range: WordSize, for one, could not be
// left at 0.
SettingsFile default_settings_file() {
    SettingsFile s;
    s[SettingsField::GroupCount] = 1;
    s[SettingsField::CurrentGroup] = 0;
    s[SettingsField::Precision] = 5;
    s[SettingsField::Scientific] = 0;
    s[SettingsField::PopupId] = 0;
    s[SettingsField::ListWindowOpen] = 0;
    s[SettingsField::PopupListOpen] = 0;
    s[SettingsField::FunctionKey] = 0;
    s[SettingsField::CalcMode] = 1;
    s[SettingsField::MatrixRowArrows] = 1;
    s[SettingsField::PopupHelp] = 1;
    s[SettingsField::ComplexDisplay] = 0;
    s[SettingsField::AngleUnit] = 0;
    s[SettingsField::RunMode] = 0;
    s[SettingsField::WordSize] = 32;
    s[SettingsField::PadLayout] = 1;
    return s;
}

// The numbers are SettingsField positions and must follow any change to that enum. ComplexDisplay
// and RunMode also hold 0 or 1 but are not flags: a 2 there is out of range and gives the default,
// while a 2 in a flag becomes 1.
bool is_flag_field(int index) {
    switch (index) {
    case 3: case 5: case 6: case 8: case 10: case 12: case 13: case 22: case 23: return true;
    default: return false;
    }
}

namespace {

// The range a field may hold; a value outside it is a damaged file.
bool in_range(int index, int v) {
    switch (static_cast<SettingsField>(index)) {
    case SettingsField::GroupCount: return v >= 1;
    case SettingsField::CurrentGroup: return v >= 0;  // checked against the count below
    case SettingsField::Precision: return v >= 0 && v <= 14;
    case SettingsField::PopupId: return v == 0 || (v >= 99 && v <= 141);
    case SettingsField::FunctionKey: return v >= 0 && v <= 6;
    case SettingsField::CalcMode: return v >= 0 && v <= 4;
    case SettingsField::ModeChoice: return v >= 0 && v <= 6;
    case SettingsField::DataTypeChoice: return v >= 0 && v <= 4;
    case SettingsField::ComplexDisplay: return v == 0 || v == 1;
    case SettingsField::AngleUnit: return v >= 0 && v <= 2;
    case SettingsField::RunMode: return v == 0 || v == 1;
    case SettingsField::WordSize: return v == 8 || v == 16 || v == 32;
    case SettingsField::DiagramType: return v >= 0 && v <= 11;
    case SettingsField::PadLayout: return v >= 0 && v <= 2;
    default: return true;  // flags and the two fields written back as read
    }
}

}  // namespace

bool parse_settings_text(std::u16string_view text, SettingsFile& out) {
    const SettingsFile defaults = default_settings_file();
    out = defaults;
    const std::size_t first = text.find(u';');
    if (first == std::u16string_view::npos) return false;
    FieldReader reader(text.substr(first + 1));
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        std::u16string_view field;
        if (!reader.next(field)) break;  // short file: the rest keep their defaults
        // Text that is not a number reads as 0 and is then judged like any other 0: WordSize falls
        // back to 32, but Precision accepts it and becomes 0, not 5.
        int v = parse_decimal(field);
        if (is_flag_field(i)) v = v != 0 ? 1 : 0;
        out.fields[static_cast<std::size_t>(i)] = in_range(i, v) ? v : defaults.fields[static_cast<std::size_t>(i)];
    }
    // Waits until the loop is done, as both numbers must be final. With a count of 3, index 3
    // becomes 0.
    if (out[SettingsField::CurrentGroup] >= out[SettingsField::GroupCount]) out[SettingsField::CurrentGroup] = 0;
    return true;
}

// The leading ";" is required, since parsing skips everything up to the first one. The defaults
// start as ";1;0;5;0;".
std::u16string format_settings_text(const SettingsFile& settings) {
    std::u16string text = u";";
    for (int v : settings.fields) {
        text += decimal_text(v);
        text.push_back(u';');
    }
    return text;
}

bool read_settings_file(const std::string& folder, SettingsFile& out, FileRead* how) {
    std::u16string text;
    const FileRead r = read_text(join_path(folder, kSettingsFileName), text, kTextBufferChars);
    // Set before either failure exit. A file that was read but has no ";" therefore reports Read
    // here while the function returns false.
    if (how) *how = r;
    if (r != FileRead::Read) {
        out = default_settings_file();
        return false;
    }
    return parse_settings_text(text, out);
}

bool write_settings_file(const std::string& folder, const SettingsFile& settings) {
    return write_text_file(join_path(folder, kSettingsFileName), format_settings_text(settings));
}

}  // namespace zx
