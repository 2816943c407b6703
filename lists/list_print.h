// The lines the headless driver prints about the lists:
//   print list K      → "list K: subs=S slots=M file=NAME modified=F"
//   print item K N F  → "item K N F: TEXT"
// (K: 0 constant, 1 function, 2 table, 3 integration; F 0 or 1 for the flag,
// and field F of item number N for the item). UTF-8, without end of line.
#pragma once

#include <string>

#include "lists/definition_list.h"

namespace zx {

std::string list_status_line(const DefinitionList& list);
// An item or field the list does not hold prints an empty TEXT.
std::string item_status_line(const DefinitionList& list, int item, int field);

}  // namespace zx
