// The start file "start.stt" and the program folder.
//
// Key ideas:
//  - start.stt is UTF-16LE text without byte-order mark or terminator: ";"
//    and then five start names, each followed by ";": the constant,
//    function, table and integration lists and the graph file, all without
//    extension. The lists are these names with ".cst", ".ftn", ".tbl" and
//    ".int", the graph file the fifth with ".gfc".
//  - Every name read from the file is checked before it becomes a path: a
//    name with a separator, "..", a drive letter or a control character is
//    refused with one message and left empty, so nothing outside the folder
//    is read or written.
//  - An empty name loads nothing and names no file; the list stays empty
//    and untitled (there is no file called ".cst").
//  - start.stt is written at shutdown only when the changed flag is set.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lists/definition_list.h"

namespace zx {

inline constexpr std::u16string_view kStartFileName = u"start.stt";
inline constexpr int kStartNameCount = 5;
inline constexpr int kGraphStartName = 4;
// Characters a start name keeps: 29 for a list, 24 for the graph file.
inline constexpr int kListStartNameLimit = 29;
inline constexpr int kGraphStartNameLimit = 24;

struct StartNames {
    // By ListKind for 0..3, then the graph file; no extensions.
    std::array<std::u16string, kStartNameCount> names;
    // Set when a graph file is opened through the file menu; start.stt is
    // written only then. Opening a constant or function list changes its
    // name here without setting it, so such a list comes back at the next
    // start only together with a graph file opened in the same run.
    bool changed = false;
    friend bool operator==(const StartNames&, const StartNames&) = default;
};

// The file name of start name `index` with its extension ("x.cst" ...
// "x.gfc"); empty when the name is empty.
std::u16string start_file_name(const StartNames& names, int index);

std::u16string build_start_text(const StartNames& names);
// Fields up to each next ";" from the first ";" on; a field counts only when
// a ";" closes it, missing fields stay empty. Names are cut to their slots
// but not checked.
StartNames parse_start_text(std::u16string_view text);

// Reads start.stt from folder (created empty when missing), refuses names
// that are not plain file names (one message, the name left empty), and
// loads each list from its file: reset with its kind, loaded, then sub
// list 0, position 0, level 1.
StartNames read_start_file(const std::string& folder, std::array<DefinitionList, 4>& lists,
                           const ListMessageSink& message);
// Writes start.stt when names.changed is set and clears the flag on
// success. True when nothing had to be written or the write succeeded.
bool write_start_file(const std::string& folder, StartNames& names);

// The program folder: the argument when not empty, else $ZENTARIX_FOLDER,
// else $XDG_DATA_HOME/zentarix, else ~/.local/share/zentarix. Made when
// missing; empty when it cannot be made.
std::string program_folder(const std::string& argument);

}  // namespace zx
