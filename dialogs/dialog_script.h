// The script commands that act on an open dialog, for the headless driver:
//   type TEXT         the text into the focused edit or combo box
//   press ID          as a tap on control ID (an edit or combo box takes
//                     the focus, a picture is tapped)
//   select ID INDEX   picks entry INDEX of list or combo box ID and notifies
// and the line `print dialog` shows.
#pragma once

#include <string>
#include <string_view>

#include "dialogs/dialog.h"

namespace zx {

enum class DialogCommandResult {
    NotADialogCommand,  // the line is some other command
    Done,
    Refused,            // a dialog command that could not act (unknown id, no such entry, bad number)
};

// The line without its end of line; TEXT is UTF-8 and taken as it stands
// after the one space that follows "type".
DialogCommandResult run_dialog_command(Dialog& dialog, std::string_view line);

// "dialog: 150", or "dialog: none" when no dialog (or an ended one) is given.
std::string dialog_status(const Dialog* dialog);

}  // namespace zx
