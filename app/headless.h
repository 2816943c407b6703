// The headless front end: the whole calculator without a window, driven by a
// script on a virtual clock.
//
// Key ideas:
//  - The clock starts at 0 and moves only by `wait`; the timers the shell
//    starts fire from it in order. Start-up runs as on the device (the splash
//    on timer 23), so scripts usually begin with `wait 3000`.
//  - Message boxes are answered at once from the `answer` queue (the first
//    button when it is empty) and each prints "box: CAPTION | TEXT | ANSWER".
//  - While a dialog is open the script's lines are read inside it: `type`,
//    `press` and `select` act on it, everything else works as usual, and
//    the end of the script cancels it.
//  - `close` is the platform's close request and saves the state; the end of
//    the script without it ends the run without saving, as a killed process
//    would.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zx {

struct HeadlessOptions {
    std::string folder;   // program folder (already resolved)
    bool seed = true;     // seed the default files into the folder
    int width = 240;
    int height = 320;
    std::string script;   // path, or empty for standard input
};

// Runs a script; returns the process exit code (0, or 2 when the script
// could not be read). Output lines go to out, diagnostics to err.
int run_headless(const HeadlessOptions& options, std::istream& in, std::ostream& out,
                 std::ostream& err);

// The --headless command line: options, folder, seeding, then the script.
int headless_main(const std::vector<std::string>& args);
const char* headless_usage();

}  // namespace zx
