#include "app/eval.h"

#include <cstdlib>

#include "core/calculator.h"
#include "core/data_type.h"
#include "core/equals_key.h"
#include "core/result_line.h"
#include "platform/host.h"
#include "platform/text.h"

namespace zx {

namespace {

// A host that prints every message box and answers it with OK.
class PrintingHost : public Host {
public:
    explicit PrintingHost(std::FILE* out) : out_(out) {}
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

}  // namespace

const char* eval_usage() {
    return "usage: zentarix --eval CODE [--data dec|hex|bin|oct|cpl|polar|vct|mtx] "
           "[--unit deg|grad|rad] [--precision N] [--scientific] [--words 8|16|32]";
}

bool parse_eval_args(const std::vector<std::string>& args, EvalOptions& o, std::string& error) {
    bool have_code = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool has_value = i + 1 < args.size();
        auto value = [&]() -> const std::string& { return args[++i]; };
        if (a == "--scientific") {
            o.scientific = true;
        } else if (a == "--eval" || a == "--data" || a == "--unit" || a == "--precision" || a == "--words") {
            if (!has_value) {
                error = a + " needs a value";
                return false;
            }
            const std::string& v = value();
            if (a == "--eval") {
                o.code = v;
                have_code = true;
            } else if (a == "--data") {
                if (!one_of(v, {"dec", "hex", "bin", "oct", "cpl", "polar", "vct", "mtx"})) {
                    error = "unknown data mode: " + v;
                    return false;
                }
                o.data = v;
            } else if (a == "--unit") {
                if (!one_of(v, {"deg", "grad", "rad"})) {
                    error = "unknown angle unit: " + v;
                    return false;
                }
                o.unit = v;
            } else if (a == "--precision") {
                if (!parse_int(v, 0, 14, o.precision)) {
                    error = "precision must be 0..14: " + v;
                    return false;
                }
            } else {
                int w = 0;
                if (!parse_int(v, 8, 32, w) || (w != 8 && w != 16 && w != 32)) {
                    error = "word size must be 8, 16 or 32: " + v;
                    return false;
                }
                o.words = w;
            }
        } else {
            error = "unknown argument: " + a;
            return false;
        }
    }
    if (!have_code) {
        error = "--eval CODE is required";
        return false;
    }
    return true;
}

void run_eval(const EvalOptions& o, std::FILE* out) {
    PrintingHost host(out);
    Calculator calc(&host);
    calc.core.precision = o.precision;
    calc.core.scientific = o.scientific;
    calc.core.settings[kSetWordSize] = o.words;

    // The data mode as the data-type popup (or the base converter) sets it,
    // then the angle unit as the unit chooser sets it.
    if (o.data == "dec") set_data_type(calc, DataTypeChoice::Decimal);
    else if (o.data == "mtx") set_data_type(calc, DataTypeChoice::Matrix);
    else if (o.data == "vct") set_data_type(calc, DataTypeChoice::Vector);
    else if (o.data == "cpl") set_data_type(calc, DataTypeChoice::ComplexRect);
    else if (o.data == "polar") set_data_type(calc, DataTypeChoice::ComplexPolar);
    else if (o.data == "hex") set_number_base(calc, DataMode::Hex);
    else if (o.data == "bin") set_number_base(calc, DataMode::Bin);
    else if (o.data == "oct") set_number_base(calc, DataMode::Oct);
    if (o.unit == "deg") set_angle_unit(calc, AngleUnit::Deg);
    else if (o.unit == "grad") set_angle_unit(calc, AngleUnit::Grad);
    else if (o.unit == "rad") set_angle_unit(calc, AngleUnit::Rad);

    const std::u16string code = utf16_from_utf8(o.code);
    if (code.size() > static_cast<size_t>(kCodeTextLimit)) {
        // The code input never holds more; the keys refuse with error 21.
        calc.core.set_error(21);
    } else {
        calc.code.text = code;
        count_tokens(calc.code);
        equals_key(calc);
    }
    std::fprintf(out, "%s\n", utf8_from_utf16(result_line(calc)).c_str());
    std::fflush(out);
}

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

}  // namespace zx
