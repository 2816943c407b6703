// The terminal calculators:
//  - `zentarix --eval CODE [options]` evaluates one code text exactly as the
//    scientific calculator's equals key does in the normal run and prints
//    every message box it shows, then one result line.
//  - `zentarix --calc [TEXT] [options]` does the same for ordinary infix
//    text ("2+3*sin(30)"), one TEXT or one text per line of standard input.
// Both take the same options, read by one routine.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "infix/calc_line.h"

namespace zx {

struct EvalOptions {
    std::string code;  // the code text, e.g. ":D2:O1:D3"
    CalcOptions calc;
};

// Parses the arguments after the program name. On a bad argument returns
// false and describes it in error.
bool parse_eval_args(const std::vector<std::string>& args, EvalOptions& options, std::string& error);

// Runs the evaluation and prints its lines to out.
void run_eval(const EvalOptions& options, std::FILE* out);

// The whole front end: 0 when it ran (whatever the result), 2 with a usage
// message on stderr for bad arguments.
int eval_main(const std::vector<std::string>& args);

struct CalcArgs {
    std::optional<std::string> text;  // none: one text per line of standard input
    CalcOptions calc;
};

// The --calc arguments: the options as --eval takes them and at most one
// TEXT (after "--" a TEXT may begin with "-").
bool parse_calc_args(const std::vector<std::string>& args, CalcArgs& options, std::string& error);

// 0 when every line computed, 1 when one ended in an error, a Syntax Error
// or a text the reader could not take, 2 with a usage message for bad
// arguments.
int calc_main(const std::vector<std::string>& args, std::FILE* in, std::FILE* out);

// The usage lines, and the options both take, for --help.
const char* eval_usage();
const char* calc_usage();
const char* calc_options_help();

}  // namespace zx
