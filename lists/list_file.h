// The list files: ".cst" constants, ".ftn" functions, ".tbl" tables and
// ".int" integrations, all in the program folder.
//
// Key ideas:
//  - A list file is UTF-16LE text without byte-order mark, line breaks or
//    terminator: a run of fields, each opened by ";" and the last one closed
//    by ";". A field is the text between two ";" and counts only when a ";"
//    closes it. The sequence is S, then per sub list its name, its item
//    count k and k item numbers, then the slot count M, then every record's
//    fields: constant name; unit; value; short name — function name;
//    variables; expression; short name — table name; explanation —
//    integration number; expression; integration.
//  - Building and parsing are pure functions on texts, so the format is
//    tested without a disk; load_list and save_list add the file access.
//  - Parsing never fails and never trusts the file: counts are clamped to the
//    capacities, item numbers that name no slot are dropped, texts are cut to
//    their fields, a function keeps at most ten variable names, and more sub
//    lists than the list can hold give one message, not one per sub list.
//  - Saving keeps the previous file as "Back_" + name and writes the new one
//    through the safe replace, so a failed save leaves the old file intact.
//  - File names come from users and files: a name that is not a plain file
//    name (a separator, "..", a drive letter, a control character) is refused
//    with a message and nothing is read or written.
#pragma once

#include <string>
#include <string_view>

#include "lists/definition_list.h"

namespace zx {

// The extension of each kind without the dot: "cst", "ftn", "tbl", "int".
std::u16string_view list_extension(ListKind kind);

// The refusal shown for a file name that could leave the program folder.
inline constexpr std::u16string_view kBadFileNameCaption = u"Info";
inline constexpr std::u16string_view kBadFileNameText =
    u"This file name is not allowed. Please use a plain name without folder, "
    u"drive, \"..\" or control characters.";
// True when the name can become a path in the program folder; otherwise
// the refusal goes to message (when given) and the result is false.
bool check_file_name(std::u16string_view name, const ListMessageSink& message);

// The whole file text of a list.
std::u16string build_list_text(const DefinitionList& list);
// Replaces the list's sub lists and items with those of the text (the kind,
// file name and flags stay). Never fails.
void parse_list_text(DefinitionList& list, std::u16string_view text, const ListMessageSink& message);

// Clears the list and loads the file `file_name` (with its extension) from
// folder; a missing file is created empty. The list takes the name as its
// file name, the edit and modified flags are cleared. False only when the
// name is empty or refused (the list is then left as it was; a refused name
// gives the message, an empty one none).
bool load_list(const std::string& folder, DefinitionList& list, std::u16string_view file_name,
               const ListMessageSink& message);

// Writes the list under its file name: the previous file becomes
// "Back_" + name (no backup when there is none yet), then the new text
// replaces the file. Clears the modified flag and returns true on success.
// "Can't backup file" (caption: the file name) when the backup cannot be
// made; the old file is then untouched and nothing is written. A list
// without a file name is not written (false, no message).
bool save_list(const std::string& folder, DefinitionList& list, const ListMessageSink& message);

// The table file that applying table item `item` opens: its name, checked
// like every other file name. Empty when the item is missing or refused.
std::u16string use_table_item(const DefinitionList& tables, int item, const ListMessageSink& message);

}  // namespace zx
