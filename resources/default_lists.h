// Our own default definition lists and the start file that names them.
//
// Key ideas:
//  - The lists are written as data here and turned into list files by the
//    same builder that saves a list, so they are always in the format the
//    loader reads: "physics.cst" (CODATA 2018 constants with units and
//    symbols), "functions.ftn" (functions of several arguments),
//    "tables.tbl" (our table files), "integrate.int" (empty) and start.stt.
//  - seed_default_lists writes each file only where it is missing, like the
//    skin files: a list the user changed is never overwritten.
#pragma once

#include <string>
#include <vector>

#include "lists/definition_list.h"

namespace zx {

struct DefaultFile {
    std::u16string name;
    std::u16string text;  // UTF-16 file text
};

// The four lists, by ListKind, with their file names set.
DefinitionList default_list(ListKind kind);
// The four list files and start.stt.
std::vector<DefaultFile> default_list_files();

// Writes every default list file and start.stt that folder lacks. Returns
// how many were written, or -1 when one cannot be written.
int seed_default_lists(const std::string& folder);

}  // namespace zx
