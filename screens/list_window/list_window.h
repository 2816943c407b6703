// The list window: a panel over the top of the screen that shows one
// definition list (its current sub list, item and fields), and the list
// commands of the file menu and the exit.
//
// Key ideas:
//  - Use mode (240 x 61, from the status items "Const", "Func", "Table")
//    picks an item and applies it: a constant or function reference goes
//    into the code input (a function's prototype into the hint text), a
//    table name is handed to the table calculator. Edit mode (240 x 96, from
//    the menu) adds sub lists and items and edits their fields.
//  - Eleven cells, hit-tested in order; the last one in edit mode is the
//    calculator's own input line, moved into the window: the shell's input
//    line takes its taps, and the keys type into the code input (code
//    fields) or the text line (plain fields) as everywhere else.
//  - The window's state is ShellState::list_window and the list's own
//    current sub list, item, level and field; the lists are the Calculator's.
//  - The choosers and the add popup open just below the cell that opened
//    them, left edge at the cell's left, moved left to stay on the screen.
//  - A file name chosen in the file-name dialog or read from start.stt is
//    checked before it becomes a path.
#pragma once

#include <memory>

#include "lists/definition_list.h"
#include "screens/screen.h"

namespace zx {

// Opens the window on the list of that kind (use or edit mode). A second
// request for the function or integration list while it is shown closes it.
void open_list_window(ScreenContext& s, ListKind kind, bool edit);
void close_list_window(ScreenContext& s);

// The file menu's open and save for the constant, function and table lists.
void list_file_command(ScreenContext& s, bool open, ListKind kind);
// The exit's questions about modified lists; false when the user chose to
// stay (a failed save he did not accept).
bool confirm_list_exit(ScreenContext& s);

// The list operations' messages, to the user through the message routine.
ListMessageSink list_messages(ScreenContext& s);

std::unique_ptr<Screen> make_list_window_screen();

}  // namespace zx
