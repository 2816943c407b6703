/*
 * Keeps the names of the files to open at start and finds the folder they live in. Reading goes
 * from the raw text to five name slots, then through a name check, and only then to loading the
 * four lists; the graph name is just returned to the caller. Writing happens only when the changed
 * flag is set.
 */
#include "store/start_file.h"

#include <cstdlib>

#include "lists/list_file.h"
#include "platform/files.h"

namespace zx {

namespace {

// start.stt holds five short names; anything longer was not written by us.
constexpr std::size_t kMaxStartFileChars = 4096;

int name_limit(int index) { return index == kGraphStartName ? kGraphStartNameLimit : kListStartNameLimit; }

std::u16string_view extension(int index) {
    // The cast relies on the slots 0 to 3 having the same order as ListKind.
    return index == kGraphStartName ? std::u16string_view(u"gfc") : list_extension(static_cast<ListKind>(index));
}

}  // namespace

std::u16string start_file_name(const StartNames& names, int index) {
    if (index < 0 || index >= kStartNameCount) return {};
    const std::u16string& name = names.names[static_cast<std::size_t>(index)];
    if (name.empty()) return {};
    return name + u"." + std::u16string(extension(index));
}

std::u16string build_start_text(const StartNames& names) {
    // Empty names still get their semicolon, so the position identifies the slot: "a" first and
    // "g" last give ";a;;;;g;".
    std::u16string out = u";";
    for (const std::u16string& name : names.names) {
        for (char16_t c : name)
            if (c != u';') out += c;  // a ";" would shift every name after it
        out += u';';
    }
    return out;
}

StartNames parse_start_text(std::u16string_view text) {
    StartNames names;
    std::size_t pos = text.find(u';');
    for (int i = 0; i < kStartNameCount && pos != std::u16string_view::npos; ++i) {
        const std::size_t end = text.find(u';', pos + 1);
        if (end == std::u16string_view::npos) break;
        const std::u16string_view field = text.substr(pos + 1, end - pos - 1);
        names.names[static_cast<std::size_t>(i)] = std::u16string(field.substr(0, static_cast<std::size_t>(name_limit(i))));
        // The closing semicolon also opens the next field, so the position stays on it: ";a;;b;"
        // gives "a", "" and "b".
        pos = end;
    }
    return names;
}

StartNames read_start_file(const std::string& folder, std::array<DefinitionList, 4>& lists,
                           const ListMessageSink& message) {
    const std::string path = join_path(folder, "start.stt");
    std::u16string text;
    // The empty file is written only when none exists; one that is present but cannot be read, or
    // is too long, is not overwritten.
    if (!read_text_file(path, text, kMaxStartFileChars) && !file_exists(path)) write_text_file(path, u"");
    StartNames names = parse_start_text(text);

    bool told = false;
    for (int i = 0; i < kStartNameCount; ++i) {
        std::u16string& name = names.names[static_cast<std::size_t>(i)];
        if (name.empty() || is_plain_file_name(start_file_name(names, i))) continue;
        // Clearing the name does not set the changed flag, so a refused name alone does not cause
        // the file to be rewritten.
        name.clear();
        if (!told && message) message(std::u16string(kBadFileNameCaption), std::u16string(kBadFileNameText));
        told = true;
    }

    for (int k = 0; k < 4; ++k) {
        DefinitionList& list = lists[static_cast<std::size_t>(k)];
        reset_list(list, static_cast<ListKind>(k));
        list.file_name.clear();
        list.edit_flag = false;
        list.modified = false;
        const std::u16string file = start_file_name(names, k);
        if (!file.empty()) load_list(folder, list, file, message);
        // Set after the load, so these start values hold whatever load_list does with them.
        list.current_sub_list = 0;
        list.current_item = 0;
        list.level = 1;
    }
    return names;
}

bool write_start_file(const std::string& folder, StartNames& names) {
    if (!names.changed) return true;
    if (!write_text_file(join_path(folder, "start.stt"), build_start_text(names))) return false;
    // Cleared only after a successful write, so a later call tries again after a failure.
    names.changed = false;
    return true;
}

std::string program_folder(const std::string& argument) {
    std::string folder = argument;
    if (folder.empty()) {
        // A variable that is set but empty counts as missing, and the next choice is tried.
        if (const char* env = std::getenv("ZENTARIX_FOLDER"); env && *env) {
            folder = env;
        } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            folder = join_path(xdg, "zentarix");
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            folder = join_path(join_path(home, ".local/share"), "zentarix");
        } else {
            // With no variable to go by, the folder is relative to the current working directory.
            folder = "zentarix";
        }
    }
    return make_folder(folder) ? folder : std::string();
}

}  // namespace zx
