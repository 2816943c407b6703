/*
 * Turns one script line into at most one call on a dialog and reports whether it took effect. The
 * line is eaten from the front word by word, so each read sees only what the one before it left.
 */
#include "dialogs/dialog_script.h"

#include <charconv>

#include "platform/text.h"

namespace zx {

namespace {

// A whole decimal number and nothing else; false otherwise.
bool read_int(std::string_view text, int& out) {
    if (text.empty()) return false;
    // from_chars stops at the first character that is no digit, hence the check of end: "12x" is
    // refused, as are a leading space and a number too large for int, while "-3" passes.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string_view word(std::string_view& rest) {
    const std::size_t space = rest.find(' ');
    const std::string_view w = rest.substr(0, space);
    // Without a space nothing is left, so a bare "press" fails in read_int and is refused.
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    return w;
}

}  // namespace

DialogCommandResult run_dialog_command(Dialog& dialog, std::string_view line) {
    std::string_view rest = line;
    const std::string_view command = word(rest);
    if (command == "type") return dialog.type(utf16_from_utf8(rest)) ? DialogCommandResult::Done : DialogCommandResult::Refused;
    if (command == "press") {
        int id = 0;
        return read_int(rest, id) && dialog.press(id) ? DialogCommandResult::Done : DialogCommandResult::Refused;
    }
    if (command == "select") {
        int id = 0;
        int index = 0;
        const std::string_view id_text = word(rest);
        return read_int(id_text, id) && read_int(rest, index) && dialog.select(id, index) ? DialogCommandResult::Done
                                                                                          : DialogCommandResult::Refused;
    }
    return DialogCommandResult::NotADialogCommand;
}

std::string dialog_status(const Dialog* dialog) {
    if (!dialog || !dialog->is_open()) return "dialog: none";
    return "dialog: " + std::to_string(dialog->id());
}

}  // namespace zx
