/*
 * Walks one folder without descending into subfolders, keeps the regular files whose name ends in
 * a dot plus the extension, and sorts them, folding case for ASCII letters alone in both the
 * filter and the sort.
 */
#include "platform/folder_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/text.h"

namespace zx {

namespace {

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Names that differ only in ASCII case count as equal here, so std::sort may leave them in either
// order.
bool less_ignoring_case(const std::u16string& a, const std::u16string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char16_t x, char16_t y) { return lower(x) < lower(y); });
}

bool ends_with_ignoring_case(std::u16string_view name, std::u16string_view tail) {
    if (name.size() < tail.size()) return false;
    const std::u16string_view end = name.substr(name.size() - tail.size());
    return std::equal(end.begin(), end.end(), tail.begin(), [](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

}  // namespace

std::vector<std::u16string> files_with_extension(const std::string& folder, std::u16string_view extension) {
    std::vector<std::u16string> names;
    const std::u16string tail = u"." + std::u16string(extension);
    std::error_code ec;
    // With an error_code, a folder that cannot be opened sets ec instead of throwing, and the
    // caller gets an empty list.
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return names;
    for (const std::filesystem::directory_entry& entry : it) {
        std::error_code type_ec;
        // A failed type query returns false, so such an entry is skipped.
        if (!entry.is_regular_file(type_ec)) continue;
        const std::u16string name = utf16_from_utf8(entry.path().filename().string());
        // A file called just ".cst" has no name to offer.
        if (name.size() > tail.size() && ends_with_ignoring_case(name, tail)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), less_ignoring_case);
    return names;
}

}  // namespace zx
