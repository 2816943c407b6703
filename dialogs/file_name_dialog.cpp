/*
 * Builds a dialog for choosing a file name and turns its buttons into a result. The files found in
 * the folder fill the list, and a picked entry is copied into the edit box. OK reads only that
 * box, so the name is cut down and checked there before chosen_ changes and the dialog ends.
 */
#include "dialogs/file_name_dialog.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/folder_listing.h"

namespace zx {

Rect dialog_area(int screen_width, int screen_height) {
    // A screen of 240 by 320 gives an area 296 high; one lower than 24 gives an empty area, not a
    // negative height.
    return Rect{0, 0, screen_width, std::max(0, screen_height - 24)};
}

FileNameDialog make_file_name_dialog(const std::string& folder, int screen_width, int screen_height,
                                     std::u16string extension, std::u16string proposed, DialogMessage message) {
    // The folder has to be listed before extension is moved into the constructor call below.
    std::vector<std::u16string> files = files_with_extension(folder, extension);
    return FileNameDialog(dialog_area(screen_width, screen_height), std::move(extension), std::move(proposed),
                          std::move(files), std::move(message));
}

FileNameDialog::FileNameDialog(Rect area, std::u16string extension, std::u16string proposed,
                               std::vector<std::u16string> files, DialogMessage message)
    : Dialog(kFileNameDialogId, area),
      extension_(std::move(extension)),
      chosen_(proposed.substr(0, kChosenNameLimit)),
      message_(std::move(message)) {
    add_label(kFileNameLabelId, Rect{12, 0, 226, 20}, u"FileName", true).title = true;
    add_label(kFileNameHelpId, Rect{12, 23, 226, 58},
              u"please select a existing file or type in filename without extention", true);
    add_edit(kFileNameEditId, Rect{12, 61, 226, 83}, chosen_, kFileNameEditLimit);
    add_list_box(kFileNameListId, Rect{12, 87, 226, 190});
    for (const std::u16string& f : files) add_entry(kFileNameListId, f);
    add_button(kDialogOkId, Rect{12, 193, 114, 214}, u"OK", true);
    add_button(kDialogCancelId, Rect{124, 193, 226, 214}, u"Cancel");
    set_focus(kFileNameEditId);
}

void FileNameDialog::on_selection_change(int id, int index) {
    if (id != kFileNameListId) return;
    const DialogControl* list = control(kFileNameListId);
    if (!list || index < 0 || index >= static_cast<int>(list->entries.size())) return;
    set_text(kFileNameEditId, list->entries[static_cast<std::size_t>(index)]);
}

void FileNameDialog::on_command(int id) {
    if (id == kDialogCancelId) {
        end(kDialogResultCancel);
        return;
    }
    if (id != kDialogOkId) return;
    std::u16string name = text(kFileNameEditId).substr(0, kFileNameEditLimit);
    // Cuts at the first dot, not the last: "a.b.txt" becomes "a", and ".txt" becomes empty and so
    // ends as Cancel.
    if (const std::size_t dot = name.find(u'.'); dot != std::u16string::npos) name.resize(dot);
    name = name.substr(0, kChosenNameLimit);
    if (name.empty()) {
        // Nothing to open or save under: as Cancel.
        end(kDialogResultCancel);
        return;
    }
    // The check sees the name with its extension. On refusal chosen_ keeps its earlier value and
    // the focus returns to the edit box.
    if (!is_plain_file_name(name + u"." + extension_)) {
        if (message_) message_(u"Info", std::u16string(kRefusedNameText));
        set_focus(kFileNameEditId);
        return;
    }
    chosen_ = name;
    end(kDialogResultOk);
}

}  // namespace zx
