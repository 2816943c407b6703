// The commands of the hidden menu bar: the dialogs and deleting a file; and
// the skin step of the settings dialog.
#include "core/calculator.h"
#include "dialogs/dialog.h"
#include "platform/files.h"
#include "platform/text.h"
#include "screens/screen_dialogs.h"
#include "screens/work_flow_dialogs/work_flow_dialogs.h"
#include "shell/shell_impl.h"
#include "skin/skin_group.h"

namespace zx {

void ShellImpl::step_skin(bool forward) {
    // The file written by the step holds every current option, as the one
    // written at shutdown does.
    SettingsFile f = state_to_settings(st, *calc);
    SkinGroup group;
    step_group(host, folder, forward, scale_for_screen_width(width), f, group, skin, background);
    st.current_group = f[SettingsField::CurrentGroup];
    for (int i = 0; i < 11; ++i) colours[i] = group.colours[i];
    // The calculator alone, for the settings dialog's preview: the dialogs
    // are drawn over it again when they are shown.
    std::vector<Dialog*> open;
    open.swap(dialogs);
    compose_screen();
    dialogs.swap(open);
}

void ShellImpl::command(int id, std::u16string_view argument) {
    // A played-back tap opens no dialog: the work flow replays taps on the
    // calculator's own screen and must never wait on a dialog.
    if (st.playback && id != kCommandDeleteFile) return;
    // The dialogs open over the calculator as it stands after the tap.
    if (id == kCommandAboutDialog || id == kCommandSettingsDialog) compose_screen();
    switch (id) {
    case kCommandAboutDialog: {
        auto about = make_about_dialog(*this);
        run_dialog(*about);
        if (!closed) about_dialog_ended(*this, *about);
        break;
    }
    case kCommandSettingsDialog: {
        auto settings = make_settings_dialog(*this);
        run_dialog(*settings);
        break;
    }
    case kCommandFileNameDialog:
        // The files of the kind given (the constant lists without one).
        ask_file_name(*this, argument.empty() ? std::u16string_view(u"cst") : argument, u"");
        break;
    case kCommandDeleteFile: {
        // Only a file of the program folder, named plainly or by its full
        // path there, is ever deleted.
        std::u16string name(argument);
        const std::u16string prefix = utf16_from_utf8(folder) + u"/";
        if (name.starts_with(prefix)) name.erase(0, prefix.size());
        if (const auto path = path_in_folder(folder, name)) remove_file(*path);
        break;
    }
    default: break;
    }
}

}  // namespace zx
