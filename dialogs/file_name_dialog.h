// The file-name dialog (150): the files of one kind in the program folder,
// an edit box for the name, OK and Cancel.
//
// Key ideas:
//  - Picking any entry of the list puts it into the edit box, so the name
//    that OK takes is always the one the user sees.
//  - OK takes the edit box text (at most 100 characters), drops everything
//    from its first "." (the caller adds its own extension) and keeps at most
//    49 characters. An empty name works as Cancel. A name that could leave the
//    program folder (a separator, a drive letter, a control character) is
//    refused with a message and the dialog stays open.
//  - Cancel keeps the proposed name as the chosen one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogs/dialog.h"

namespace zx {

inline constexpr int kFileNameDialogId = 150;
inline constexpr int kFileNameLabelId = 1061;
inline constexpr int kFileNameHelpId = 1063;
inline constexpr int kFileNameEditId = 1062;
inline constexpr int kFileNameListId = 1001;
inline constexpr int kDialogOkId = 1;
inline constexpr int kDialogCancelId = 2;
inline constexpr int kFileNameEditLimit = 100;
inline constexpr int kChosenNameLimit = 49;

// Results, as the callers read them.
inline constexpr int kDialogResultOk = 1;
inline constexpr int kDialogResultCancel = 2;

// Receives a message for the user: caption, text.
using DialogMessage = std::function<void(const std::u16string&, const std::u16string&)>;

inline constexpr std::u16string_view kRefusedNameText =
    u"This file name is not allowed. Please use a plain name without folder, "
    u"drive, \"..\" or control characters.";

class FileNameDialog : public Dialog {
public:
    // files: the names to list (with extension), as found in the folder.
    // The dialog covers `area` of the screen.
    FileNameDialog(Rect area, std::u16string extension, std::u16string proposed,
                   std::vector<std::u16string> files, DialogMessage message);

    const std::u16string& extension() const { return extension_; }
    // After OK: the name without extension; after Cancel: the proposed one.
    const std::u16string& chosen_name() const { return chosen_; }

protected:
    void on_command(int id) override;
    void on_selection_change(int id, int index) override;

private:
    std::u16string extension_;
    std::u16string chosen_;
    DialogMessage message_;
};

// Dialog 150 for the files "*." + extension of folder, over the screen of
// that size, with the proposed name in its edit box.
FileNameDialog make_file_name_dialog(const std::string& folder, int screen_width, int screen_height,
                                     std::u16string extension, std::u16string proposed, DialogMessage message);

// The dialog's area on a screen of that size: all of it but the bottom 24
// pixels (where the system keeps its input-panel button).
Rect dialog_area(int screen_width, int screen_height);

}  // namespace zx
