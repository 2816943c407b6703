/*
 * Turns shell state into text or a PNG, and feeds clipboard text back in as code tokens. Copying
 * only reads the calculator. Pasting checks that the code input is what the keys type on, parses
 * the text, and edits a copy that replaces the real code input only after the last token has gone
 * in. A picture takes three steps: pictures_folder picks the folder, picture_path a name in it,
 * and save_window_picture scales and writes the bitmap.
 */
#include "app/desktop_actions.h"

#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "core/calculator.h"
#include "core/result_line.h"
#include "engine/code_text.h"
#include "infix/infix.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/png.h"
#include "platform/text.h"
#include "shell/shell.h"
#include "ui/shell_state.h"

namespace zx {

namespace {

// stat follows symbolic links, so a link to a folder counts as one; a path that cannot be read
// counts as no folder.
bool is_folder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The owners whose text is the code input the keys type on.
bool types_on_code_input(InputOwner owner) {
    return owner == InputOwner::CodeInput || owner == InputOwner::GraphicFunction ||
           owner == InputOwner::ListCode;
}

// XDG_PICTURES_DIR as the desktop's user-dirs.dirs names it
// (XDG_PICTURES_DIR="$HOME/Bilder"), or an empty text.
std::string user_dirs_pictures(const std::string& home) {
    // An XDG_CONFIG_HOME that is set but empty is treated like an unset one.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string file = join_path(config && *config ? std::string(config) : join_path(home, ".config"),
                                       "user-dirs.dirs");
    std::vector<std::uint8_t> bytes;
    if (!read_file_bytes(file, bytes, 64 * 1024)) return {};
    const std::string text(bytes.begin(), bytes.end());
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        // The last line may lack its newline; at then moves past the end of the text and the loop
        // stops.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        // The key must start the line, so commented-out entries are passed over. The size test
        // makes sure the closing quote is not the key's own opening quote.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string path = line.substr(key.size(), line.size() - key.size() - 1);
        // With home /home/u, the value $HOME/Bilder loses its first five characters and becomes
        // /home/u/Bilder.
        if (path.rfind("$HOME", 0) == 0) path = home + path.substr(5);
        // Only a folder of its own: the home folder itself means "none".
        if (path.empty() || path[0] != '/' || path == home || path == home + "/") return {};
        return path;
    }
    return {};
}

}  // namespace

std::string copy_text(const Shell& shell) { return utf8_from_utf16(result_line(shell.calculator())); }

bool paste_infix(Shell& shell, std::string_view text) {
    Calculator& calc = shell.calculator();
    // Only where the keys would type on the code input: not over the menu
    // screen or an open popup, nor into the list editor's plain text.
    const ShellState& st = shell.state();
    if (st.menu_shown || st.popup_open) return false;
    if (calc.core.text_input || !types_on_code_input(calc.input_owner)) return false;
    if (calc.core.settings[kSetRunMode] == 1) {
        // The step run works on the number being typed, not on a code text.
        notify_user(calc, u"Info", u"Pasting works in the normal run only");
        shell.show_screen();
        return false;
    }
    const InfixResult read = read_infix_part(utf16_from_utf8(text), calc.core.data_mode());
    if (!read.ok) {
        notify_user(calc, u"Info", read.message);
        shell.show_screen();
        return false;
    }
    // Tokens go into a copy, so a refusal halfway leaves both text and undo untouched. The undo
    // text is taken once, before the first token, not per token.
    CodeText edited = calc.code;
    edited.undo = calc.code.text;
    int pos = 0;
    TokenView token;
    bool inserted = false;
    while (next_token(read.code, pos, token)) {
        // A token is a two-unit code followed by its payload, which may be empty; substr(2) needs
        // at least those two units.
        const std::u16string_view whole = std::u16string_view(read.code).substr(token.position, token.length);
        if (insert_token(calc.core, edited, whole.substr(0, 2), whole.substr(2)) == 21) {
            inserted = false;  // error 21 is set; the code input stays as it was
            break;
        }
        inserted = true;
    }
    // A text that yields no tokens leaves inserted false, so the undo text is not overwritten
    // either.
    if (inserted) calc.code = std::move(edited);
    shell.show_screen();
    return inserted;
}

std::string pictures_folder(const std::string& program_folder) {
    const char* xdg = std::getenv("XDG_PICTURES_DIR");
    if (xdg && *xdg && make_folder(xdg)) return xdg;
    // Without HOME neither user-dirs.dirs nor ~/Pictures can be located.
    const char* home = std::getenv("HOME");
    if (!home || !*home) return program_folder;
    const std::string named = user_dirs_pictures(home);
    if (!named.empty() && is_folder(named)) return named;
    if (is_folder(join_path(home, "Pictures"))) return join_path(home, "Pictures");
    return program_folder;
}

std::string picture_path(const std::string& folder, std::time_t when) {
    std::tm local {};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    const std::string base = join_path(folder, std::string("zentarix-") + stamp);
    std::string path = base + ".png";
    // The stamp counts whole seconds, so a second picture in the same second finds the name taken
    // and gets "-2".
    for (int n = 2; file_exists(path) && n < 1000; ++n) path = base + "-" + std::to_string(n) + ".png";
    return path;
}

bool save_window_picture(const Bitmap& window, int zoom, const std::string& path) {
    // The loops below divide by zoom, so zero must be turned away here.
    if (zoom < 1) return false;
    Bitmap big(window.width() * zoom, window.height() * zoom);
    if (big.empty()) return false;
    for (int y = 0; y < big.height(); ++y) {
        // Integer division repeats pixels: at zoom 2, target rows 0 and 1 read source row 0, rows
        // 2 and 3 read row 1.
        const Rgb* from = window.row(y / zoom);
        Rgb* to = big.row(y);
        for (int x = 0; x < big.width(); ++x) to[x] = from[x / zoom];
    }
    return write_png_file(path, big);
}

// A 240 x 320 screen with wanted 4 and 1920 x 1040 usable needs 1280 rows at 4, but 960 at 3, so 3
// is returned. A wanted zoom below 1 skips the loop and gives 1.
int fitting_zoom(int wanted, int width, int height, int usable_w, int usable_h) {
    int zoom = wanted;
    while (zoom > 1 && (width * zoom > usable_w || height * zoom > usable_h)) --zoom;
    return zoom < 1 ? 1 : zoom;
}

}  // namespace zx
