/*
 * Runs the calculator from the command line, without a window. Both argument parsers pass the
 * shared settings to read_calc_option and handle their own arguments themselves. run_eval then
 * builds a calculator on a printing host, loads the code text, presses equals and prints the
 * result line, while calc_main hands its text to calc_line, or its input stream to calc_stream
 * when no text was given. Bad arguments end either entry point with a message, the usage text and
 * status 2.
 */
#include "app/eval.h"

#include <cstdlib>

#include "core/calculator.h"
#include "core/equals_key.h"
#include "core/result_line.h"
#include "platform/host.h"
#include "platform/text.h"

namespace zx {

namespace {

// A host that prints every message box and answers it with OK.
class PrintingHost : public Host {
public:
    // The stream is borrowed: it must outlive the host, which does not close it.
    explicit PrintingHost(std::FILE* out) : out_(out) {}
    // Answers at once whatever buttons were offered, so a run does not wait for a user. The box
    // line appears in the output ahead of the result line.
    BoxAnswer message_box(const std::u16string& caption, const std::u16string& text, BoxButtons) override {
        std::fprintf(out_, "box: %s | %s\n", utf8_from_utf16(caption).c_str(), utf8_from_utf16(text).c_str());
        return BoxAnswer::Ok;
    }
    void start_timer(int, int) override {}
    void stop_timer(int) override {}
    void invalidate(const ScreenRect&) override {}
    void request_close() override {}

private:
    std::FILE* out_;
};

bool parse_int(const std::string& s, int lo, int hi, int& out) {
    // Three digits at most keep v at 999 or below, so it cannot overflow. Signs and spaces fail
    // the digit test, and out keeps its old value on failure.
    if (s.empty() || s.size() > 3) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

bool one_of(const std::string& s, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (s == n) return true;
    return false;
}

// Reads the option at args[i] (and its value; i moves onto the value) when
// it is one of the calculation settings both terminal calculators take.
enum class OptionRead { NotMine, Taken, Bad };

// On NotMine both i and error are unchanged, so the caller can still name args[i] in its own
// message. On Taken i rests on the last argument used, and the caller's loop steps past it.
OptionRead read_calc_option(const std::vector<std::string>& args, size_t& i, CalcOptions& o,
                            std::string& error) {
    const std::string& a = args[i];
    if (a == "--scientific") {
        o.scientific = true;
        return OptionRead::Taken;
    }
    // Names are checked before the value is looked for, so an unknown last argument is reported as
    // unknown, not as lacking a value.
    if (a != "--data" && a != "--unit" && a != "--precision" && a != "--words") return OptionRead::NotMine;
    if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return OptionRead::Bad;
    }
    // The next argument is the value even when it looks like an option: "--data --unit" reports
    // the unknown data mode "--unit".
    const std::string& v = args[++i];
    if (a == "--data") {
        if (!one_of(v, {"dec", "hex", "bin", "oct", "cpl", "polar", "vct", "mtx"})) {
            error = "unknown data mode: " + v;
            return OptionRead::Bad;
        }
        o.data = v;
    } else if (a == "--unit") {
        if (!one_of(v, {"deg", "grad", "rad"})) {
            error = "unknown angle unit: " + v;
            return OptionRead::Bad;
        }
        o.unit = v;
    } else if (a == "--precision") {
        if (!parse_int(v, 0, 14, o.precision)) {
            error = "precision must be 0..14: " + v;
            return OptionRead::Bad;
        }
    } else {
        int w = 0;
        // The range alone would let 9 or 24 through, hence the three explicit sizes.
        if (!parse_int(v, 8, 32, w) || (w != 8 && w != 16 && w != 32)) {
            error = "word size must be 8, 16 or 32: " + v;
            return OptionRead::Bad;
        }
        o.words = w;
    }
    return OptionRead::Taken;
}

}  // namespace

const char* eval_usage() {
    return "usage: zentarix --eval CODE [--data dec|hex|bin|oct|cpl|polar|vct|mtx] "
           "[--unit deg|grad|rad] [--precision N] [--scientific] [--words 8|16|32]";
}

const char* calc_usage() {
    return "usage: zentarix --calc [TEXT] [--data dec|hex|bin|oct|cpl|polar|vct|mtx] "
           "[--unit deg|grad|rad] [--precision N] [--scientific] [--words 8|16|32]";
}

const char* calc_options_help() {
    return "  --data MODE      dec (default), hex, bin, oct, cpl (complex a+jb), polar,\n"
           "                   vct (vectors) or mtx (matrices)\n"
           "  --unit UNIT      angle unit: deg, grad or rad\n"
           "  --precision N    decimal places shown, 0..14 (default 5)\n"
           "  --scientific     results in scientific notation\n"
           "  --words N        word size of the integer modes: 8, 16 or 32 (default 32)";
}

bool parse_eval_args(const std::vector<std::string>& args, EvalOptions& o, std::string& error) {
    bool have_code = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--eval") {
            if (i + 1 >= args.size()) {
                error = "--eval needs a value";
                return false;
            }
            // The code is taken as it stands, even if it begins with dashes; a repeated --eval
            // replaces the earlier code.
            o.code = args[++i];
            have_code = true;
            continue;
        }
        // Here continue moves the for loop on to the next argument, while break only leaves the
        // switch and falls to the error below.
        switch (read_calc_option(args, i, o.calc, error)) {
            case OptionRead::Taken: continue;
            case OptionRead::Bad: return false;
            case OptionRead::NotMine: break;
        }
        error = "unknown argument: " + args[i];
        return false;
    }
    if (!have_code) {
        error = "--eval CODE is required";
        return false;
    }
    return true;
}

bool parse_calc_args(const std::vector<std::string>& args, CalcArgs& o, std::string& error) {
    bool options_end = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!options_end && a == "--calc") continue;
        if (!options_end && a == "--") {
            options_end = true;
            continue;
        }
        // Only a double dash marks an option, so "-3+5" is read as text. A text such as "--5"
        // needs a separate "--" before it.
        if (!options_end && a.size() > 2 && a.compare(0, 2, "--") == 0) {
            switch (read_calc_option(args, i, o.calc, error)) {
                case OptionRead::Taken: continue;
                case OptionRead::Bad: return false;
                case OptionRead::NotMine: break;
            }
            error = "unknown argument: " + a;
            return false;
        }
        if (o.text) {
            error = "one TEXT only (quote it): " + a;
            return false;
        }
        o.text = a;
    }
    return true;
}

void run_eval(const EvalOptions& o, std::FILE* out) {
    PrintingHost host(out);
    Calculator calc(&host);
    apply_calc_options(calc, o.calc);

    // The limit is compared with the length in UTF-16 units, so the conversion has to come first.
    const std::u16string code = utf16_from_utf8(o.code);
    if (code.size() > static_cast<size_t>(kCodeTextLimit)) {
        // The code input never holds more; the keys refuse with error 21.
        calc.core.set_error(21);
    } else {
        calc.code.text = code;
        // The text was assigned directly instead of being typed token by token, so its tokens are
        // counted before equals runs.
        count_tokens(calc.code);
        equals_key(calc);
    }
    // Also reached when the code was too long, so the run still ends with a result line.
    std::fprintf(out, "%s\n", utf8_from_utf16(result_line(calc)).c_str());
    std::fflush(out);
}

// Status 0 means the arguments were understood. An error in the calculation itself does not change
// it, as run_eval returns nothing.
int eval_main(const std::vector<std::string>& args) {
    EvalOptions options;
    std::string error;
    if (!parse_eval_args(args, options, error)) {
        std::fprintf(stderr, "zentarix: %s\n%s\n", error.c_str(), eval_usage());
        return 2;
    }
    run_eval(options, stdout);
    return 0;
}

int calc_main(const std::vector<std::string>& args, std::FILE* in, std::FILE* out) {
    CalcArgs options;
    std::string error;
    if (!parse_calc_args(args, options, error)) {
        std::fprintf(stderr, "zentarix: %s\n%s\n", error.c_str(), calc_usage());
        return 2;
    }
    if (!options.text) return calc_stream(in, out, options.calc);
    const CalcLine line = calc_line(*options.text, options.calc);
    print_calc_line(line, out);
    std::fflush(out);
    // Unlike eval_main, the exit status here comes from the calculated line.
    return line.status;
}

}  // namespace zx
