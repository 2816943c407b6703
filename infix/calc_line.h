// One line of infix text through the reader and the equals key: what a
// terminal calculator prints for it.
//
// Key ideas:
//  - A CalcSession is one calculator set up from the options (data type,
//    angle unit, precision, scientific output, word size) that lives from
//    line to line, so "Ans" carries on.
//  - Every message box the calculation raises is answered with OK and kept
//    as "box: CAPTION | TEXT"; the result line is exactly what --eval prints.
//  - A text the reader cannot take is reported by its message (naming the
//    column) and counts as a failed line; nothing reaches the calculator.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

class Calculator;

struct CalcOptions {
    std::string data = "dec";  // dec hex bin oct cpl polar vct mtx
    std::string unit;          // deg grad rad; empty keeps what the data type left
    int precision = 5;         // 0..14
    bool scientific = false;
    int words = 32;            // 8, 16 or 32
};

// Sets a calculator up as the options say: precision, scientific output and
// word size, then the data mode as the data-type popup (or the base
// converter) sets it, then the angle unit as the unit chooser sets it. The
// one routine for --eval and --calc.
void apply_calc_options(Calculator& calc, const CalcOptions& options);

struct CalcLine {
    std::vector<std::string> boxes;  // "box: CAPTION | TEXT", in order
    std::string line;                // the result line, or the reader's message
    int status = 0;                  // 0 computed (or a blank text), 1 an error, Syntax Error or unreadable text
};

class CalcSession {
public:
    explicit CalcSession(const CalcOptions& options);
    ~CalcSession();
    CalcSession(const CalcSession&) = delete;
    CalcSession& operator=(const CalcSession&) = delete;

    Calculator& calculator();

private:
    friend CalcLine calc_line(CalcSession& session, std::string_view text);
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Texts longer than this (in bytes) are refused like an overlong code input
// (error 21) without being read.
inline constexpr std::size_t kCalcTextLimit = 65536;

// Evaluates one UTF-8 infix text in the session.
CalcLine calc_line(CalcSession& session, std::string_view text);
// The same on a fresh calculator made from the options.
CalcLine calc_line(std::string_view text, const CalcOptions& options);

// Prints the boxes of a line and then its result line, one per line.
void print_calc_line(const CalcLine& line, std::FILE* out);
// The batch calculator: one infix text per line of `in` (blank lines are
// skipped), each printed to `out` as it is computed, "Ans" carrying from line
// to line. Returns 0 when every line computed, else 1.
int calc_stream(std::FILE* in, std::FILE* out, const CalcOptions& options);

}  // namespace zx
