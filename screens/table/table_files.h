// The table screens' files: writing a changed table, and opening another
// table file by name (the file menu and the table list).
#pragma once

#include <string_view>

#include "table/table_file.h"

namespace zx {

struct ScreenContext;
struct TableRecord;

// Writes the table when it changed and has a file name; a failure is told.
void save_if_modified(ScreenContext& s, TableRecord& r);
// The choice left for the next table screen (and forgotten), or an empty one.
TableChoice take_pending_choice(TableRecord& r);
// Opens the table file `name`: a changed table is first offered for saving
// (Yes saves it, No drops the edits, Cancel keeps everything as it is);
// then the screen of the name's kind is entered with that file. False when
// the user cancelled or the name is empty.
bool open_table_by_name(ScreenContext& s, std::u16string_view name);
// Saves the table under `name` (".tbf" added or put in place of another
// extension), which becomes its file name. False when it could not be written.
bool save_table_as(ScreenContext& s, std::u16string_view name);

}  // namespace zx
