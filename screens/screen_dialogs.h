// The dialogs every screen can ask for, on top of ScreenContext::run_dialog.
//
// Key ideas:
//  - A screen builds a Dialog (dialogs/), hands it to ctx.run_dialog and
//    reads the result and the controls afterwards; nothing else is needed to
//    show it, take its pen and keys, or script it in headless runs.
//  - ask_file_name is the file-name dialog (150) for one file kind of the
//    program folder: the name the user chose without extension, or nothing
//    for Cancel (and for OK on an empty name). Names that could leave the
//    program folder never come back from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zx {

struct ScreenContext;

// Lists the files "*." + extension of the program folder with `proposed` in
// the edit box; the chosen name (at most 49 characters, no extension) or
// nothing.
std::optional<std::u16string> ask_file_name(ScreenContext& ctx, std::u16string_view extension,
                                            std::u16string_view proposed);

}  // namespace zx
