/*
 * Formats a list's state or one item field as a single line of UTF-8 text, converting the stored
 * UTF-16 strings and printing the kind as its enum number.
 */
#include "lists/list_print.h"

#include "platform/text.h"

namespace zx {

std::string list_status_line(const DefinitionList& list) {
    return "list " + std::to_string(static_cast<int>(list.kind)) + ": subs=" + std::to_string(list.sub_lists.size()) +
           " slots=" + std::to_string(list.items.size()) + " file=" + utf8_from_utf16(list.file_name) +
           " modified=" + (list.modified ? "1" : "0");
}

std::string item_status_line(const DefinitionList& list, int item, int field) {
    return "item " + std::to_string(static_cast<int>(list.kind)) + " " + std::to_string(item) + " " +
           std::to_string(field) + ": " + utf8_from_utf16(item_field(list, field, item));
}

}  // namespace zx
