#include "app/headless.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_folder.h"
#include "app/headless_graph.h"
#include "store/start_file.h"
#include "keypad/keypad.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/png.h"
#include "platform/text.h"
#include "shell/shell.h"
#include "shell/shell_report.h"
#include "ui/shell_state.h"
#include "shell/timer_clock.h"

namespace zx {

namespace {

const char* answer_name(BoxAnswer a) {
    switch (a) {
        case BoxAnswer::Ok: return "ok";
        case BoxAnswer::Cancel: return "cancel";
        case BoxAnswer::Yes: return "yes";
        case BoxAnswer::No: return "no";
    }
    return "ok";
}

BoxAnswer first_button(BoxButtons b) {
    switch (b) {
        case BoxButtons::Ok:
        case BoxButtons::OkCancel: return BoxAnswer::Ok;
        case BoxButtons::YesNo:
        case BoxButtons::YesNoCancel: return BoxAnswer::Yes;
    }
    return BoxAnswer::Ok;
}

bool offers(BoxButtons b, BoxAnswer a) {
    switch (b) {
        case BoxButtons::Ok: return a == BoxAnswer::Ok;
        case BoxButtons::OkCancel: return a == BoxAnswer::Ok || a == BoxAnswer::Cancel;
        case BoxButtons::YesNo: return a == BoxAnswer::Yes || a == BoxAnswer::No;
        case BoxButtons::YesNoCancel:
            return a == BoxAnswer::Yes || a == BoxAnswer::No || a == BoxAnswer::Cancel;
    }
    return false;
}

class HeadlessHost : public Host {
public:
    HeadlessHost(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    void attach(const Shell* shell) { shell_ = shell; }

    // The calculator has drawn the box over its window: a queued answer
    // with a picture file takes a picture of it first.
    BoxAnswer message_box(const std::u16string& caption, const std::u16string& text,
                          BoxButtons buttons) override {
        BoxAnswer a = first_button(buttons);
        if (!answers_.empty()) {
            // A queued answer that the box does not offer counts as its first
            // button, as pressing a key the box ignores would leave it to the
            // default.
            if (offers(buttons, answers_.front().answer)) a = answers_.front().answer;
            std::string picture = std::move(answers_.front().picture);
            answers_.pop_front();
            if (!picture.empty() && shell_ && !write_png_file(picture, shell_->window()))
                err_ << "zentarix: cannot write the picture " << picture << "\n";
        }
        out_ << "box: " << utf8_from_utf16(caption) << " | " << utf8_from_utf16(text) << " | "
             << answer_name(a) << "\n";
        return a;
    }
    void start_timer(int id, int interval_ms) override { clock.start(id, interval_ms); }
    void stop_timer(int id) override { clock.stop(id); }
    void invalidate(const ScreenRect&) override {}
    void request_close() override { close_requested = true; }
    // A dialog waits: the script's next lines act on it until it ends.
    void run_dialog(const std::function<bool()>& open) override {
        if (dialog_lines) dialog_lines(open);
    }

    void queue_answer(BoxAnswer a, std::string picture) {
        answers_.push_back(QueuedAnswer{a, std::move(picture)});
    }

    TimerClock clock;
    bool close_requested = false;
    std::function<void(const std::function<bool()>&)> dialog_lines;

private:
    struct QueuedAnswer {
        BoxAnswer answer;
        std::string picture;  // where to picture the box, or empty
    };
    std::ostream& out_;
    std::ostream& err_;
    const Shell* shell_ = nullptr;
    std::deque<QueuedAnswer> answers_;
};

bool parse_int(const std::string& s, int& v) {
    try {
        std::size_t used = 0;
        long long x = std::stoll(s, &used, 10);
        if (used != s.size() || x < -1000000000LL || x > 1000000000LL) return false;
        v = static_cast<int>(x);
        return true;
    } catch (...) {
        return false;
    }
}

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// A script line longer than this is rejected whole, and only its first
// characters are kept in memory; an echoed line is cut to kEchoChars.
constexpr std::size_t kMaxLineChars = 4096;
constexpr std::size_t kEchoChars = 80;

// One line of the script; false at the end. A longer line than kMaxLineChars
// is read to its end but only its start is kept, and `too_long` is set.
bool read_script_line(std::istream& in, std::string& line, bool& too_long) {
    line.clear();
    too_long = false;
    std::streambuf* buf = in.rdbuf();
    bool any = false;
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return any;
        }
        any = true;
        if (c == '\n') return true;
        if (line.size() < kMaxLineChars) line.push_back(static_cast<char>(c));
        else too_long = true;
    }
}

// The line as an error message shows it: at most kEchoChars bytes, cut at
// a character boundary, "..." when something was left out.
std::string echo_of(const std::string& line) {
    if (line.size() <= kEchoChars) return line;
    std::size_t n = kEchoChars;
    while (n > 0 && (static_cast<unsigned char>(line[n]) & 0xC0) == 0x80) --n;
    return line.substr(0, n) + "...";
}

// Longest time a single `wait` may span; keeps a mistyped script from
// spinning the caret blink for hours.
constexpr int kMaxWait = 24 * 3600 * 1000;

}  // namespace

int run_headless(const HeadlessOptions& options, std::istream& in, std::ostream& out,
                 std::ostream& err) {
    std::ifstream file;
    std::istream* script = &in;
    if (!options.script.empty()) {
        file.open(options.script);
        if (!file) {
            err << "zentarix: cannot read script " << options.script << "\n";
            return 2;
        }
        script = &file;
    }

    HeadlessHost host(out, err);
    Shell shell(host, utf16_from_utf8(options.folder), options.width, options.height);
    host.attach(&shell);
    shell.paint();  // the first paint starts the splash, as the window's would

    auto fire = [&](int id) {
        if (!host.close_requested) shell.timer_fired(id);
    };
    int number = 0;
    // "close" inside a dialog ends the dialog's wait first; the run closes
    // once the command that opened the dialog is done.
    bool close_after = false;
    int depth = 0;
    int rejected = 0;
    bool too_long = false;
    // Runs script lines while `more()` holds (the whole script at depth 0,
    // the lines a dialog gets while it is open).
    std::function<void(const std::function<bool()>&)> run_lines = [&](const std::function<bool()>& more) {
        std::string line;
        while (more() && !host.close_requested && !close_after && read_script_line(*script, line, too_long)) {
            ++number;
            if (too_long) {
                ++rejected;
                err << "zentarix: script line " << number << ": longer than " << kMaxLineChars
                    << " characters: " << echo_of(line) << "\n";
                continue;
            }
            // "#" starts a comment, except as the key-number form "key #N".
            line = trim(line);
            std::size_t from = line.starts_with("key #") ? 5 : 0;
            if (auto hash = line.find('#', from); hash != std::string::npos) line = trim(line.substr(0, hash));
            if (line.empty()) continue;
            std::istringstream words(line);
            std::string cmd;
            words >> cmd;
            std::string rest = trim(line.substr(cmd.size()));
            auto bad = [&](const char* why) {
                ++rejected;
                err << "zentarix: script line " << number << ": " << why << ": " << echo_of(line) << "\n";
            };
            auto two_ints = [&](int& x, int& y) {
                std::string a, b, extra;
                words >> a >> b;
                if (words >> extra) return false;
                return parse_int(a, x) && parse_int(b, y);
            };
            if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") {
                int x = 0, y = 0;
                if (!two_ints(x, y)) {
                    bad("expected X Y");
                    continue;
                }
                if (cmd == "tap" || cmd == "down") shell.pen_down(x, y);
                if (cmd == "move") shell.pen_move(x, y);
                if (cmd == "tap" || cmd == "up") shell.pen_up(x, y);
            } else if (cmd == "key") {
                if (rest.empty()) {
                    bad("expected a key label");
                    continue;
                }
                if (!shell.tap_key(utf16_from_utf8(rest))) bad("no such key on this pad");
            } else if (cmd == "wait") {
                int ms = 0;
                if (!parse_int(rest, ms) || ms < 0 || ms > kMaxWait) {
                    bad("expected a time in milliseconds");
                    continue;
                }
                host.clock.advance(ms, fire);
            } else if (cmd == "hwkey") {
                int vk = 0;
                if (!parse_int(rest, vk)) {
                    bad("expected a virtual key code");
                    continue;
                }
                shell.hw_key_down(vk);
                if (!host.close_requested) shell.hw_key_up(vk);
            } else if (cmd == "answer") {
                // "answer ok|cancel|yes|no [FILE]": FILE gets a picture of the box
                // this answer is given to.
                std::string which, picture, extra;
                words >> which >> picture;
                if (words >> extra) which.clear();
                if (which == "ok") host.queue_answer(BoxAnswer::Ok, picture);
                else if (which == "cancel") host.queue_answer(BoxAnswer::Cancel, picture);
                else if (which == "yes") host.queue_answer(BoxAnswer::Yes, picture);
                else if (which == "no") host.queue_answer(BoxAnswer::No, picture);
                else bad("expected ok, cancel, yes or no, and an optional picture file");
            } else if (cmd == "type" || cmd == "press" || cmd == "select") {
                switch (shell.dialog_command(line)) {
                    case DialogCommandResult::NotADialogCommand: bad("no dialog is open"); break;
                    case DialogCommandResult::Refused: bad("the dialog has no such control or entry"); break;
                    case DialogCommandResult::Done: break;
                }
            } else if (cmd == "shot") {
                if (rest.empty()) {
                    bad("expected a file name");
                    continue;
                }
                if (!write_png_file(rest, shell.window())) bad("cannot write the picture");
            } else if (cmd == "print") {
                std::string text;
                if (!picture_report_line(shell, rest, text) && !report_line(shell, rest, text) &&
                    !shell.screen_report(rest, text)) {
                    bad("unknown print form");
                    continue;
                }
                out << text << "\n";
            } else if (cmd == "close") {
                if (depth > 0) close_after = true;
                else shell.close_requested();
            } else {
                bad("unknown command");
            }
            if (depth == 0 && close_after) {
                close_after = false;
                shell.close_requested();
            }
        }
    };
    host.dialog_lines = [&](const std::function<bool()>& open) {
        ++depth;
        run_lines(open);
        --depth;
    };
    run_lines([] { return true; });
    if (close_after) shell.close_requested();
    out.flush();
    // A script with a rejected line did not do what it said; a state file that
    // could not be saved lost this run's work (its box was printed).
    return rejected > 0 || shell.save_failed() ? 1 : 0;
}

}  // namespace zx

namespace zx {

const char* headless_usage() {
    return "usage: zentarix --headless [--folder DIR] [--no-seed] [--width W --height H] [SCRIPT]\n"
           "  exit status 1 when a script line was rejected or a state file could not be saved";
}

int headless_main(const std::vector<std::string>& args) {
    HeadlessOptions o;
    std::string folder_arg;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](int& out) {
            if (i + 1 >= args.size()) return false;
            try {
                out = std::stoi(args[++i]);
            } catch (...) {
                return false;
            }
            return out > 0 && out <= 4096;
        };
        if (a == "--headless") continue;
        if (a == "--folder" && i + 1 < args.size() && !args[i + 1].empty()) {
            folder_arg = args[++i];
        } else if (a == "--no-seed") {
            o.seed = false;
        } else if (a == "--width") {
            if (!value(o.width)) {
                std::cerr << headless_usage() << "\n";
                return 2;
            }
        } else if (a == "--height") {
            if (!value(o.height)) {
                std::cerr << headless_usage() << "\n";
                return 2;
            }
        } else if (!a.empty() && a[0] != '-' && o.script.empty()) {
            o.script = a;
        } else {
            std::cerr << headless_usage() << "\n";
            return 2;
        }
    }
    o.folder = program_folder(folder_arg);
    if (o.folder.empty()) {
        std::cerr << "zentarix: cannot create the program folder\n";
        return 2;
    }
    FolderLock lock;
    if (int status = claim_program_folder(o.folder, lock); status != 0) return status;
    if (o.seed) seed_folder(o.folder);
    return run_headless(o, std::cin, std::cout, std::cerr);
}

}  // namespace zx
