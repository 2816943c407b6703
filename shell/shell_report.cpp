/*
 * Answers a text request about the running calculator with a single line of UTF-8. The request is
 * matched against fixed words first come, first served, and the value is read through the Shell's
 * accessors and the calc bridge helpers. Requests with arguments are checked before anything is
 * looked up, so `line` keeps its old content whenever the answer is false.
 */
#include "shell/shell_report.h"

#include <sstream>

#include "core/calculator.h"
#include "dialogs/dialog_script.h"
#include "engine/errors.h"
#include "lists/list_print.h"
#include "platform/text.h"
#include "screens/common/calc_bridge.h"
#include "shell/shell.h"
#include "ui/shell_state.h"

namespace zx {

const CoreState& shell_core(const Shell& shell) { return core_of(shell.calculator()); }

bool report_line(Shell& shell, const std::string& what, std::string& line) {
    Calculator& calc = shell.calculator();
    const CoreState& core = core_of(calc);
    const ShellState& st = shell.state();
    // The whole request becomes the label, argument included: "memory 3" gives "memory 3: ...".
    auto text = [&](const std::u16string& t) { line = what + ": " + utf8_from_utf16(t); };
    if (what == "textline") {
        text(text_line_of(calc));
    } else if (what == "code") {
        text(code_input_of(calc));
    } else if (what == "hint") {
        text(core.hint_text);
    } else if (what == "error") {
        int code = core.error_code;
        line = "error: " + std::to_string(code);
        // Only positive codes are looked up by name; zero gives just "error: 0".
        if (code > 0) {
            std::u16string name(error_name(code));
            if (!name.empty()) line += " " + utf8_from_utf16(name);
        }
    } else if (what == "state") {
        line = "state: mode=" + std::to_string(static_cast<int>(st.mode_choice)) +
               " calc=" + std::to_string(static_cast<int>(st.calc_mode)) +
               " pad=" + std::to_string(core.pad_layout) +
               " data=" + std::to_string(core.settings[kSetDataMode]) +
               " unit=" + std::to_string(core.settings[kSetAngleUnit]) +
               " run=" + std::to_string(core.settings[kSetRunMode]) +
               " words=" + std::to_string(core.word_size()) +
               " precision=" + std::to_string(core.precision);
    } else if (what == "display") {
        text(display_text(calc));
    } else if (what.rfind("memory ", 0) == 0) {
        std::string n = what.substr(7);
        // At most two digits get through, so std::stoi can neither throw nor overflow; "07" reads
        // memory 7, "11" fails the range check below.
        if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos)
            return false;
        int i = std::stoi(n);
        if (i > 10) return false;
        text(memory_text_of(calc, i));
    } else if (what == "popup") {
        // popup_id can keep a value while no popup is open, so a closed popup reports "0 0".
        line = "popup: " + std::to_string(st.popup_open ? st.popup_id : 0) + " " +
               (st.popup_open ? "1" : "0");
    } else if (what.rfind("list ", 0) == 0 || what.rfind("item ", 0) == 0) {
        std::istringstream in(what.substr(5));
        int k = -1, n = -1, f = -1;
        std::string extra;
        bool item = what[0] == 'i';
        // The range check must come before the cast to ListKind.
        if (!(in >> k) || k < 0 || k > 3) return false;
        if (item && !(in >> n >> f)) return false;
        // Leftover words reject the request: "list 2" passes, "list 2 5" does not.
        if (in >> extra) return false;
        const DefinitionList& list = calc.list(static_cast<ListKind>(k));
        line = item ? item_status_line(list, n, f) : list_status_line(list);
    } else if (what == "dialog") {
        line = dialog_status(shell.dialog());
    } else {
        return false;
    }
    return true;
}

}  // namespace zx
