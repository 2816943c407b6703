/*
 * Lays out the dialog once in the constructor and then answers its buttons in on_command. Every
 * button that closes the dialog goes through finish, which keeps the action and the typed name for
 * the caller to read afterwards. Saving and the keyboard button leave it open.
 */
#include "dialogs/about_dialog.h"

#include <algorithm>

namespace zx {

AboutDialog::AboutDialog(Rect area, std::u16string_view about, const std::vector<std::u16string>& names, Save save,
                         Check check)
    : Dialog(kAboutDialogId, area), save_(std::move(save)), check_(std::move(check)) {
    add_label(0, Rect{0, 0, 240, 22}, u"About and work flows", true).title = true;
    // The edit box breaks lines at "\n"; the About text comes with "\r\n".
    std::u16string text(about);
    text.erase(std::remove(text.begin(), text.end(), u'\r'), text.end());
    // A limit of 0 stands for kDialogMaxText, so 255 characters are kept, counted after the
    // carriage returns are gone.
    add_edit(kAboutTextId, Rect{12, 28, 228, 100}, text, 0, true);

    add_group_box(Rect{8, 106, 232, 186}, u"show work flow");
    add_combo_box(kAboutNameId, Rect{16, 126, 224, 148}, kAboutNameBoxLimit);
    for (const std::u16string& n : names) add_entry(kAboutNameId, n);
    add_button(kAboutShowSelectId, Rect{16, 156, 118, 178}, u"show select");
    add_button(kAboutShowRecordId, Rect{122, 156, 224, 178}, u"show record");

    add_group_box(Rect{8, 192, 232, 244}, u"wok flow record");
    add_button(kAboutStartRecordId, Rect{16, 212, 118, 236}, u"start record");
    add_button(kAboutSaveRecordId, Rect{122, 212, 224, 236}, u"save record");

    // The last row hangs from the lower edge: an area 300 high gives bottom 292 and buttons from
    // 268 to 292. Below a height of 276 they would run into the group box ending at 244.
    const int bottom = area.height() - 8;
    add_button(kAboutKeyboardId, Rect{16, bottom - 24, 118, bottom}, u"get keybord");
    add_button(kAboutExitId, Rect{122, bottom - 24, 224, bottom}, u"exit", true);
    set_focus(kAboutNameId);
}

void AboutDialog::finish(AboutAction action) {
    action_ = action;
    name_ = text(kAboutNameId);
    end(1);
}

void AboutDialog::on_command(int id) {
    switch (id) {
    case kAboutShowSelectId:
        // Without a check callback every name is accepted.
        if (!check_ || check_(text(kAboutNameId))) finish(AboutAction::ShowSelected);
        break;
    case kAboutStartRecordId: finish(AboutAction::StartRecording); break;
    case kAboutShowRecordId: finish(AboutAction::ShowRecord); break;
    case kAboutExitId: finish(AboutAction::Exit); break;
    case kAboutSaveRecordId: {
        const std::u16string name = text(kAboutNameId);
        // The callback also receives an empty name; only the list entry is withheld for one.
        if (save_ && save_(name) && !name.empty()) add_entry(kAboutNameId, name);
        break;
    }
    case kAboutKeyboardId:
        // The keyboard types into the name.
        set_focus(kAboutNameId);
        break;
    default: break;
    }
}

}  // namespace zx
