// Any UTF-16 text as a list file of one kind (ZX_LIST_KIND): the list stays
// inside every capacity, gives at most one message, and what it saves loads
// back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lists/list_file.h"

// Builds the text from byte pairs, low byte first, dropping an odd last byte, and parses it into a
// freshly reset list. The result is checked from the totals down to the fields of each item, then
// saved, loaded into a second list and saved again. A broken rule calls abort, which the fuzzer
// records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    const zx::ListKind kind = static_cast<zx::ListKind>(ZX_LIST_KIND);
    int messages = 0;
    const zx::ListMessageSink sink = [&](const std::u16string&, const std::u16string&) { ++messages; };

    zx::DefinitionList list;
    zx::reset_list(list, kind);
    zx::parse_list_text(list, text, sink);
    if (messages > 1 || list.sub_lists.size() > 49 || list.items.size() > 1000) std::abort();
    const int slots = static_cast<int>(list.items.size());
    for (const zx::SubList& s : list.sub_lists) {
        if (s.name.size() > 49 || s.item_count < 0 || s.item_count > 99) std::abort();
        for (int i = 0; i < s.item_count; ++i) {
            const int n = s.item_numbers[static_cast<std::size_t>(i)];
            if (n < 0 || n >= slots) std::abort();
        }
    }
    for (int n = 0; n < slots; ++n) {
        // The variant alternative held by an item has the same number as the list kind.
        if (list.items[static_cast<std::size_t>(n)].index() != static_cast<std::size_t>(kind)) std::abort();
        for (int f = 0; f < 4; ++f) {
            const int width = zx::item_field_width(kind, f);
            // A width is one more than the characters allowed; the test for 0 keeps 0 - 1 from
            // becoming a huge size_t.
            if (zx::item_field(list, f, n).size() > static_cast<std::size_t>(width > 0 ? width - 1 : 0)) std::abort();
        }
        if (kind == zx::ListKind::Function && zx::function_variable_count(list, n) > 10) std::abort();
    }

    const std::u16string saved = zx::build_list_text(list);
    zx::DefinitionList again;
    zx::reset_list(again, kind);
    zx::parse_list_text(again, saved, nullptr);
    if (zx::build_list_text(again) != saved) std::abort();
    return 0;
}
