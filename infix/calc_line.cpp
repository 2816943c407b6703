/*
 * Computes infix text without a window: the reader turns a line into code text, equals_key
 * evaluates it and result_line gives the text to print. A session pairs the calculator with a host
 * that answers its message boxes, and keeps the calculator's state between lines. calc_stream runs
 * all its lines through one session, while the calc_line overload that takes options makes a fresh
 * one for its single text.
 */
#include "infix/calc_line.h"

#include "core/calculator.h"
#include "core/data_type.h"
#include "core/equals_key.h"
#include "core/result_line.h"
#include "infix/infix.h"
#include "platform/host.h"
#include "platform/text.h"

namespace zx {

namespace {

// Answers every message box with OK and keeps its text for the caller.
class CollectingHost : public Host {
public:
    // Points into the CalcLine being filled while equals_key runs; when null, box texts are
    // dropped.
    std::vector<std::string>* boxes = nullptr;
    BoxAnswer message_box(const std::u16string& caption, const std::u16string& text, BoxButtons) override {
        if (boxes) boxes->push_back("box: " + utf8_from_utf16(caption) + " | " + utf8_from_utf16(text));
        return BoxAnswer::Ok;
    }
    void start_timer(int, int) override {}
    void stop_timer(int) override {}
    void invalidate(const ScreenRect&) override {}
    void request_close() override {}
};

bool blank(std::u16string_view text) {
    for (char16_t c : text)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') return false;
    return true;
}

}  // namespace

void apply_calc_options(Calculator& calc, const CalcOptions& o) {
    calc.core.precision = o.precision;
    calc.core.scientific = o.scientific;
    calc.core.settings[kSetWordSize] = o.words;
    // A name that matches no branch changes nothing, so the calculator keeps the data mode it had.
    if (o.data == "dec") set_data_type(calc, DataTypeChoice::Decimal);
    else if (o.data == "mtx") set_data_type(calc, DataTypeChoice::Matrix);
    else if (o.data == "vct") set_data_type(calc, DataTypeChoice::Vector);
    else if (o.data == "cpl") set_data_type(calc, DataTypeChoice::ComplexRect);
    else if (o.data == "polar") set_data_type(calc, DataTypeChoice::ComplexPolar);
    else if (o.data == "hex") set_number_base(calc, DataMode::Hex);
    else if (o.data == "bin") set_number_base(calc, DataMode::Bin);
    else if (o.data == "oct") set_number_base(calc, DataMode::Oct);
    // Set after the data type, which may leave a unit of its own and could overwrite this one.
    if (o.unit == "deg") set_angle_unit(calc, AngleUnit::Deg);
    else if (o.unit == "grad") set_angle_unit(calc, AngleUnit::Grad);
    else if (o.unit == "rad") set_angle_unit(calc, AngleUnit::Rad);
}

struct CalcSession::Parts {
    // Declared before calc, so it exists when calc takes its address and is destroyed after it.
    CollectingHost host;
    Calculator calc{&host};
};

CalcSession::CalcSession(const CalcOptions& options) : parts_(std::make_unique<Parts>()) {
    apply_calc_options(parts_->calc, options);
}

CalcSession::~CalcSession() = default;

Calculator& CalcSession::calculator() { return parts_->calc; }

CalcLine calc_line(CalcSession& session, std::string_view text) {
    CalcLine result;
    Calculator& calc = session.parts_->calc;
    if (text.size() > kCalcTextLimit) {
        calc.core.clear_error();
        calc.core.set_error(21);
        result.line = utf8_from_utf16(result_line(calc));
        result.status = 1;
        return result;
    }
    const std::u16string infix = utf16_from_utf8(text);
    // Leaves with an empty line and status 0 before the calculator is touched; calc_stream
    // recognises blank lines by exactly that.
    if (blank(infix)) return result;
    InfixResult read = read_infix(infix, calc.core.data_mode());
    if (!read.ok) {
        result.line = utf8_from_utf16(read.message);
        result.status = 1;
        return result;
    }
    session.parts_->host.boxes = &result.boxes;
    // The calculator is kept between lines, so an error from the previous one must not reach this
    // result.
    calc.core.clear_error();
    calc.last_syntax_failed = false;
    int outcome = 0;
    if (read.code.size() > static_cast<size_t>(kCodeTextLimit)) {
        // The code input never holds more; the keys refuse with error 21.
        calc.core.set_error(21);
        outcome = 21;
    } else {
        calc.code.text = std::move(read.code);
        calc.code.cursor = 0;
        count_tokens(calc.code);
        outcome = equals_key(calc);
    }
    result.line = utf8_from_utf16(result_line(calc));
    // Outcome 1 alone counts as computed; the 21 set above, and 0 as well, give status 1.
    result.status = outcome == 1 ? 0 : 1;
    session.parts_->host.boxes = nullptr;
    return result;
}

CalcLine calc_line(std::string_view text, const CalcOptions& options) {
    CalcSession session(options);
    return calc_line(session, text);
}

void print_calc_line(const CalcLine& line, std::FILE* out) {
    for (const std::string& box : line.boxes) std::fprintf(out, "%s\n", box.c_str());
    std::fprintf(out, "%s\n", line.line.c_str());
}

int calc_stream(std::FILE* in, std::FILE* out, const CalcOptions& options) {
    CalcSession session(options);
    int status = 0;
    std::string text;
    for (;;) {
        text.clear();
        // An int, so that EOF stays distinct from every byte value.
        int c = 0;
        // A line longer than the limit keeps one byte more, so calc_line
        // refuses it; the rest of it is skipped.
        while ((c = std::fgetc(in)) != EOF && c != '\n')
            if (text.size() <= kCalcTextLimit) text.push_back(static_cast<char>(c));
        // A last line without a newline is still computed; the loop ends here when nothing came
        // before the end.
        if (c == EOF && text.empty()) break;
        const CalcLine line = calc_line(session, text);
        if (line.line.empty() && line.boxes.empty() && line.status == 0) {
            if (c == EOF) break;
            continue;  // a blank line
        }
        print_calc_line(line, out);
        // Flushed after each line, so a program reading through a pipe gets every answer at once.
        std::fflush(out);
        // One failed line marks the whole run, but the lines after it are still computed.
        if (line.status != 0) status = 1;
        if (c == EOF) break;
    }
    return status;
}

}  // namespace zx
