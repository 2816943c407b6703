// The file menu's list commands and the exit's questions about modified
// lists.
#include "core/calculator.h"
#include "lists/list_editing.h"
#include "lists/list_file.h"
#include "screens/list_window/list_window.h"
#include "screens/screen_dialogs.h"
#include "store/start_file.h"

namespace zx {

namespace {

// Opens and saves the lists from the file menu and, at exit, asks about each list with unsaved
// changes. Both paths read and clear the list's modified flag, write through save_list and report
// through a sink that wraps notify_user. The helper here cuts a name at its first dot, so "a.b.c"
// gives "a" and a name without a dot stays whole.
std::u16string without_extension(const std::u16string& name) { return name.substr(0, name.find(u'.')); }

}  // namespace

ListMessageSink list_messages(ScreenContext& s) {
    // The sink holds s by reference, so it must not outlive the context.
    return [&s](const std::u16string& caption, const std::u16string& text) { s.notify_user(caption, text); };
}

void list_file_command(ScreenContext& s, bool open, ListKind kind) {
    DefinitionList& list = s.calc->list(kind);
    ListMessageSink sink = list_messages(s);
    if (open && !list.file_name.empty() && list.modified) {
        if (s.notify_user(u"Warning", u"You have changed the Datei. Save it?", BoxButtons::YesNo) == BoxAnswer::Yes)
            save_list(s.folder, list, sink);
        list.modified = false;
    }
    std::u16string extension(list_extension(kind));
    std::optional<std::u16string> chosen = ask_file_name(s, extension, without_extension(list.file_name));
    if (!chosen) return;
    std::u16string file = *chosen + u"." + extension;
    if (!open) {
        list.file_name = file;
        // A refused name and a failed backup say so themselves; a failed
        // write is told here.
        bool told = false;
        ListMessageSink telling = [&](const std::u16string& caption, const std::u16string& text) {
            told = true;
            s.notify_user(caption, text);
        };
        if (!save_list(s.folder, list, telling) && !told) s.notify_user(file, u"The list could not be saved.");
        return;
    }
    // Only a window on this same kind is closed. It goes before the load, so a field being edited
    // is dropped even when the load then fails.
    if (s.st.list_window_open && s.st.list_window.kind == static_cast<int>(kind)) close_list_window(s);
    if (!load_list(s.folder, list, file, sink)) return;
    // Reached only after a successful load: level 1 selects an item, here the first of the first
    // sub list.
    list.current_sub_list = 0;
    list.current_item = 0;
    list.level = 1;
    // The next start loads the constant and function lists opened here
    // (once start.stt is written again).
    if (kind == ListKind::Constant || kind == ListKind::Function)
        s.start_names.names[static_cast<std::size_t>(kind)] = chosen->substr(0, kListStartNameLimit);
}

bool confirm_list_exit(ScreenContext& s) {
    bool refused = false;
    for (int k = 0; k < 4; ++k) {
        const ListKind kind = static_cast<ListKind>(k);
        DefinitionList& list = s.calc->list(kind);
        if (!list.modified) continue;
        std::u16string caption = list.file_name.empty() ? std::u16string(list_title(kind)) : list.file_name;
        if (s.notify_user(caption, u"File was changed, save it?", BoxButtons::YesNo) != BoxAnswer::Yes) {
            list.modified = false;
            continue;
        }
        if (save_list(s.folder, list, list_messages(s))) continue;
        // Here No means stay: the list keeps its modified flag and the result becomes false, but
        // the loop still goes on to the remaining lists.
        if (s.notify_user(caption, u"failure by save File. Close Programme ?", BoxButtons::YesNo) == BoxAnswer::Yes)
            list.modified = false;
        else
            refused = true;
    }
    return !refused;
}

}  // namespace zx
