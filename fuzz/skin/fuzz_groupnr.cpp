// Any UTF-16 text as "groupnr.dat": the fields stay in their ranges, and a
// parsed file written out parses back to the same values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "skin/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    zx::SettingsFile s;
    if (!zx::parse_settings_text(text, s)) return 0;
    using F = zx::SettingsField;
    if (s[F::GroupCount] < 1 || s[F::CurrentGroup] < 0 || s[F::CurrentGroup] >= s[F::GroupCount]) std::abort();
    for (int i = 0; i < zx::kSettingsFieldCount; ++i)
        if (zx::is_flag_field(i) && s.fields[static_cast<std::size_t>(i)] != 0 && s.fields[static_cast<std::size_t>(i)] != 1)
            std::abort();
    zx::SettingsFile again;
    if (!zx::parse_settings_text(zx::format_settings_text(s), again) || !(again == s)) std::abort();
    return 0;
}
