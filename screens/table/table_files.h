// The table screens' files: writing a changed table, and opening another
// table file by name (the file menu and the table list).
#pragma once

#include <string_view>

#include "table/table_file.h"
#include "ui/shell_state.h"

namespace zx {

struct ScreenContext;
struct TableRecord;

// Writes the table when it changed and has a file name; a failure is told.
void save_if_modified(ScreenContext& s, TableRecord& r);
// Before another table file replaces a changed table: the question whether
// to save it (Yes saves, No gives the edits up; with `cancel` also Cancel,
// which returns false and keeps everything).
bool settle_changed_table(ScreenContext& s, TableRecord& r, bool cancel);
// The mode whose screen shows a table of this kind.
ModeChoice table_mode_of(TableKind kind);
// The file menu's open or save of a table file, through the file-name dialog.
void table_file_command(ScreenContext& s, bool open);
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
