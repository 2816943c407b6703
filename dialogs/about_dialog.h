// The About and work-flow dialog (103): the About text on top, below it the
// name of a work flow with the buttons that play, record and save.
//
// Key ideas:
//  - The dialog knows nothing of work flows: it offers the names it is
//    given and says, when it ends, what the user asked for (play the named
//    one, play the recording, start recording, or just close) and the name.
//  - "show select" ends the dialog only for a name `check` accepts.
//  - "save record" is the one button that keeps the dialog open: it goes to
//    `save` at once; a name that was saved joins the combo box's list, as it
//    joins the name list.
//  - The combo box takes up to 29 characters, as many as a listed name may
//    have, so a long name reaches the checks whole and is refused there
//    instead of being cut into some other name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogs/dialog.h"

namespace zx {

inline constexpr int kAboutDialogId = 103;
inline constexpr int kAboutTextId = 1069;
inline constexpr int kAboutNameId = 1082;
inline constexpr int kAboutShowSelectId = 1072;
inline constexpr int kAboutStartRecordId = 1078;
inline constexpr int kAboutSaveRecordId = 1079;
inline constexpr int kAboutShowRecordId = 1080;
inline constexpr int kAboutKeyboardId = 1083;
inline constexpr int kAboutExitId = 1;
inline constexpr int kAboutNameBoxLimit = 29;

enum class AboutAction { None, ShowSelected, StartRecording, ShowRecord, Exit };

class AboutDialog : public Dialog {
public:
    // True when the work flow was saved under the name.
    using Save = std::function<bool(const std::u16string& name)>;
    // True when the name can be loaded; otherwise it has told the user why
    // and the dialog stays open.
    using Check = std::function<bool(const std::u16string& name)>;

    AboutDialog(Rect area, std::u16string_view about, const std::vector<std::u16string>& names, Save save,
                Check check = {});

    // What ended the dialog (None while it is open).
    AboutAction action() const { return action_; }
    // The combo box text when it ended.
    const std::u16string& name() const { return name_; }

protected:
    void on_command(int id) override;

private:
    void finish(AboutAction action);

    Save save_;
    Check check_;
    AboutAction action_ = AboutAction::None;
    std::u16string name_;
};

}  // namespace zx
