// Any UTF-16 text as "groupdata.dat", for a few group numbers: every field
// fits its slot.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "skin/skin_group.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int index = data[0] % 8;
    std::u16string text;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    zx::SkinGroup group;
    const bool ok = zx::parse_group_text(text, index, group);
    if (group.name.size() > zx::kGroupSlotChars) std::abort();
    for (const auto& t : group.colour_texts)
        if (t.size() > zx::kGroupSlotChars) std::abort();
    if (!ok && !group.name.empty()) std::abort();
    return 0;
}
