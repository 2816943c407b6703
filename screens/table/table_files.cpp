#include "screens/table/table_files.h"

#include "screens/screen.h"
#include "screens/table/table_record.h"

namespace zx {

namespace {

const char16_t* const kSaveFailed = u"failure by save File.";

ModeChoice mode_of(TableKind kind) {
    switch (kind) {
        case TableKind::Statistic: return ModeChoice::Statistic;
        case TableKind::BuyList: return ModeChoice::Buylist;
        default: return ModeChoice::Table;
    }
}

}  // namespace

void save_if_modified(ScreenContext& s, TableRecord& r) {
    TableState& t = r.table;
    if (!t.modified || t.file_name.empty()) return;
    if (!save_table_file(s.folder, t.file_name, t)) s.notify_user(t.file_name, kSaveFailed);
}

TableChoice take_pending_choice(TableRecord& r) {
    TableChoice c = std::move(r.pending);
    r.pending = TableChoice{};
    return c;
}

bool open_table_by_name(ScreenContext& s, std::u16string_view name) {
    if (name.empty()) return false;
    TableRecord& r = table_record(s);
    TableState& t = r.table;
    if (t.modified) {
        const BoxAnswer a = s.notify_user(t.file_name.empty() ? std::u16string(u"Warning") : t.file_name,
                                          u"File was changed, save it?", BoxButtons::YesNoCancel);
        if (a == BoxAnswer::Cancel) return false;
        if (a == BoxAnswer::Yes && !t.file_name.empty() && !save_table_file(s.folder, t.file_name, t)) {
            s.notify_user(t.file_name, kSaveFailed);
            return false;
        }
        t.modified = false;  // the edits were saved or given up
    }
    r.pending = choose_opened_table(name);
    const TableKind kind = r.pending.kind;
    // Leaving the current table screen must not write what was given up.
    s.enter_mode(mode_of(kind));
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
    r.table.file_name = file;
    return true;
}

}  // namespace zx
