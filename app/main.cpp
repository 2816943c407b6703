// Zentarix front end: the choice of front end, --help and --version.
#include <cstdio>
#include <string>
#include <vector>

#include "app/desktop.h"
#include "app/eval.h"
#include "app/headless.h"
#include "app/headless_folder.h"

#ifndef ZX_VERSION
// Used when the build defines no version. A replacement must be a string literal too, since
// --version joins it to its neighbours at compile time.
#define ZX_VERSION "unknown"
#endif

namespace {

// The help text; the build turns it into the man page too, so it keeps a
// plain shape: usage lines, one summary line, paragraphs, "Heading:" lines
// and indented "  TERM  text" entries.
void print_help() {
    // The whole text is a printf format with one argument, so a literal percent sign added to it
    // has to be doubled. The options text lands at the start of a line and must bring its own
    // indentation.
    std::printf(
        "Usage: zentarix [--folder DIR] [--no-seed] [--zoom N]\n"
        "  or:  zentarix --headless [--folder DIR] [--no-seed] [--width W --height H] [SCRIPT]\n"
        "  or:  zentarix --eval CODE [OPTION]...\n"
        "  or:  zentarix --calc [TEXT] [OPTION]...\n"
        "  or:  zentarix --help | --version\n"
        "A scientific, graphing and table calculator for a 240 x 320 pen screen.\n"
        "\n"
        "With no mode the calculator opens in a window. The mouse is the pen; typing\n"
        "taps the matching key (digits, . + - * / ( ), Enter is =, Backspace deletes,\n"
        "Escape clears). Ctrl+C copies the result line, Ctrl+V types the clipboard's\n"
        "infix text at the cursor, Ctrl+S saves a picture of the window in\n"
        "$XDG_PICTURES_DIR (else ~/Pictures, else the program folder). The handheld's\n"
        "buttons are Ctrl+Up, Ctrl+Down, Ctrl+Left, Ctrl+Right, Ctrl+Return, F11 and\n"
        "F12: all but Ctrl+Up close the calculator, saving its state.\n"
        "\n"
        "One calculator per program folder: a second one on the same folder (window or\n"
        "headless) says that the folder is in use and exits with status 2.\n"
        "\n"
        "Modes:\n"
        "  --headless       run without a window, driven by SCRIPT (else standard\n"
        "                   input) on a virtual clock\n"
        "  --eval CODE      evaluate one code text of tokens (:D2:O1:D3 is 2+3) as\n"
        "                   the equals key does and print the result line\n"
        "  --calc [TEXT]    evaluate ordinary infix text such as 2+3*sin(30); with\n"
        "                   no TEXT one expression per line of standard input, one\n"
        "                   result per line, Ans carrying from line to line\n"
        "  --help           show this help and exit\n"
        "  --version        show the version and exit\n"
        "\n"
        "Window and headless options:\n"
        "  --folder DIR     the program folder, else $ZENTARIX_FOLDER, else\n"
        "                   $XDG_DATA_HOME/zentarix (~/.local/share/zentarix)\n"
        "  --no-seed        put no default pictures and skin files into it\n"
        "  --zoom N         window zoom 1..8 (default 2), at most what fits the screen\n"
        "  --width W        headless screen width (default 240)\n"
        "  --height H       headless screen height (default 320)\n"
        "\n"
        "Options of --eval and --calc:\n"
        "%s\n"
        "\n"
        "Exit status:\n"
        "  0                it ran (--calc: every line computed)\n"
        "  1                --calc: a line ended in an error, a Syntax Error or a\n"
        "                   text it could not read\n"
        "  2                bad arguments, no display for the window, or a program\n"
        "                   folder in use\n",
        zx::calc_options_help());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help and version are looked for ahead of the mode, so they win wherever they stand: "--eval
    // --help" prints the help instead of evaluating. Whichever of the two comes first is answered,
    // and no front end has run by then, so a program folder in use does not matter.
    for (const std::string& a : args) {
        // What follows "--" is text for --calc, which may look like an option: "--calc -- --help"
        // must reach the calculator.
        if (a == "--") break;
        if (a == "--help" || a == "-h") {
            print_help();
            return 0;
        }
        if (a == "--version") {
            // The version becomes part of the format string, so it must not contain a percent
            // sign.
            std::printf("zentarix " ZX_VERSION "\n");
            return 0;
        }
    }
    // The first mode named picks the front end.
    for (const std::string& a : args) {
        // Stops at the same place as the scan above, so a mode name after "--" selects nothing.
        // Before it, each argument is compared without regard to options that take a value.
        if (a == "--") break;
        // Each front end gets the full list, its own mode word included, and has to skip that
        // itself, as headless_main does with "--headless".
        if (a == "--eval") return zx::eval_main(args);
        if (a == "--calc") return zx::calc_main(args, stdin, stdout);
        if (a == "--headless") return zx::headless_main(args);
    }
    // Reached when no mode stands before "--"; the window's return value becomes the exit status.
    return zx::desktop_main(args);
}
