/*
 * Runs the modal file-name dialog and turns its outcome into an optional name.
 */
#include "screens/screen_dialogs.h"

#include "dialogs/file_name_dialog.h"
#include "screens/screen.h"

namespace zx {

std::optional<std::u16string> ask_file_name(ScreenContext& ctx, std::u16string_view extension,
                                            std::u16string_view proposed) {
    FileNameDialog dialog = make_file_name_dialog(
        ctx.folder, ctx.width, ctx.height, std::u16string(extension), std::u16string(proposed),
        [&ctx](const std::u16string& caption, const std::u16string& text) { ctx.notify_user(caption, text); });
    // Cancel and an empty name both end as nullopt, so a returned name has at least one character.
    if (ctx.run_dialog(dialog) != kDialogResultOk || dialog.chosen_name().empty()) return std::nullopt;
    return dialog.chosen_name();
}

}  // namespace zx
