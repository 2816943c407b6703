// `zentarix --eval CODE [options]`: evaluates one code text exactly as the
// scientific calculator's equals key does in the normal run and prints every
// message box it shows, then one result line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "numeric/value.h"

namespace zx {

struct EvalOptions {
    std::string code;            // the code text, e.g. ":D2:O1:D3"
    std::string data = "dec";    // dec hex bin oct cpl polar vct mtx
    std::string unit;            // deg grad rad; empty keeps what --data left
    int precision = 5;
    bool scientific = false;
    int words = 32;
};

// Parses the arguments after the program name. On a bad argument returns
// false and describes it in error.
bool parse_eval_args(const std::vector<std::string>& args, EvalOptions& options, std::string& error);

// Runs the evaluation and prints its lines to out.
void run_eval(const EvalOptions& options, std::FILE* out);

// The whole front end: 0 when it ran (whatever the result), 2 with a usage
// message on stderr for bad arguments.
int eval_main(const std::vector<std::string>& args);

// The usage text.
const char* eval_usage();

}  // namespace zx
