/*
 * Opens and saves table files by name and settles unsaved changes. The file command asks for a
 * name and passes it on; opening first settles the current table, then leaves the choice in the
 * record and enters the mode that suits its kind.
 */
#include "screens/table/table_files.h"

#include "screens/screen.h"
#include "screens/screen_dialogs.h"
#include "screens/table/table_record.h"

namespace zx {

namespace {

const char16_t* const kSaveFailed = u"failure by save File.";

}  // namespace

ModeChoice table_mode_of(TableKind kind) {
    switch (kind) {
        case TableKind::Statistic: return ModeChoice::Statistic;
        case TableKind::BuyList: return ModeChoice::Buylist;
        default: return ModeChoice::Table;
    }
}

// True means the caller may go on. With `cancel` set, both the Cancel answer and a failed save
// return false and leave the table marked as modified.
bool settle_changed_table(ScreenContext& s, TableRecord& r, bool cancel) {
    TableState& t = r.table;
    if (!t.modified) return true;
    const BoxAnswer a = s.notify_user(t.file_name.empty() ? std::u16string(u"Warning") : t.file_name,
                                      u"File was changed, save it?",
                                      cancel ? BoxButtons::YesNoCancel : BoxButtons::YesNo);
    if (a == BoxAnswer::Cancel) return false;
    if (a == BoxAnswer::Yes && !t.file_name.empty() && !save_table_file(s.folder, t.file_name, t)) {
        s.notify_user(t.file_name, kSaveFailed);
        if (cancel) return false;
    }
    t.modified = false;  // saved, or given up
    return true;
}

void table_file_command(ScreenContext& s, bool open) {
    TableRecord& r = table_record(s);
    const std::u16string& current = r.table.file_name;
    // Proposes the name up to its first dot, "prices" for "prices.tbf"; without a dot, find
    // returns npos and substr keeps the whole name.
    const std::optional<std::u16string> chosen = ask_file_name(s, u"tbf", current.substr(0, current.find(u'.')));
    if (!chosen) return;
    if (open) open_table_by_name(s, *chosen);
    else save_table_as(s, *chosen);
}

void save_if_modified(ScreenContext& s, TableRecord& r) {
    TableState& t = r.table;
    if (!t.modified || t.file_name.empty()) return;
    if (!save_table_file(s.folder, t.file_name, t)) s.notify_user(t.file_name, kSaveFailed);
}

// Hands the choice over once: the record is reset, so a second call gets a default choice.
TableChoice take_pending_choice(TableRecord& r) {
    TableChoice c = std::move(r.pending);
    r.pending = TableChoice{};
    return c;
}

bool open_table_by_name(ScreenContext& s, std::u16string_view name) {
    if (name.empty()) return false;
    TableRecord& r = table_record(s);
    if (!settle_changed_table(s, r, true)) return false;
    // Must be stored before enter_mode, which needs its kind to pick the mode.
    r.pending = choose_opened_table(name);
    // The table is settled: leaving its screen writes nothing more.
    s.enter_mode(table_mode_of(r.pending.kind));
    return true;
}

bool save_table_as(ScreenContext& s, std::u16string_view name) {
    if (name.empty()) return false;
    TableRecord& r = table_record(s);
    const std::u16string file = with_table_extension(name);
    if (!save_table_file(s.folder, file, r.table)) {
        s.notify_user(file, kSaveFailed);
        return false;
    }
    // The table takes the new name only after the file was written; a failed save keeps the old
    // one.
    r.table.file_name = file;
    return true;
}

}  // namespace zx
