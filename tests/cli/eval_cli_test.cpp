// The --eval contract, through the real binary: box lines, the one result
// line, and the exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The exit status starts at -1, so a run that never started or did not exit normally cannot pass
// for a success.
struct CliRun {
    std::string out;
    int status = -1;
};

std::string binary() {
    // Without ZX_BINARY_DIR the path is taken from the current directory.
    const char* dir = std::getenv("ZX_BINARY_DIR");
    return std::string(dir ? dir : ".") + "/app/zentarix";
}

// Runs the binary with the arguments (already quoted for the shell).
CliRun run(const std::string& args) {
    CliRun r;
    // Standard error is dropped here, so out holds standard output alone and the comparisons below
    // can be exact.
    const std::string cmd = binary() + " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(EvalCli, ResultLines) {
    // In a code, D carries a number and O an operator. The first row, :D2:O1:D3:O3:D4, is 2+3*4,
    // and the product goes first: 2+12 = 14. Rows that end in an error message also expect exit
    // status 0, because the error is the result of the calculation and not a failure of the
    // command.
    struct {
        const char* args;
        const char* out;
    } cases[] = {
        {"--eval ':D2:O1:D3:O3:D4'", "14\n"},
        {"--eval ':O24:O36:D30:O37:O13:O1:O25:O36:D30:O37:O13'", "1\n"},
        {"--eval ':D1:O4:D0'", "error 15 ErrorDiviZero\n"},
        {"--eval ':D2:O1'", "box: Error 20 | Syntax Error\nSyntax Error\n"},
        {"--eval ':E1'", "box: Error  0 | Syntax Error\nSyntax Error\n"},
        {"--eval ':O36:D2'", "Syntax Error\n"},
        {"--eval ':D1:O4:D3' --precision 2", "0.33\n"},
        {"--eval ':D1234.6' --scientific --precision 3", "1.235e+03\n"},
        {"--eval ':D30:O87:D30:O88' --unit rad --precision 14", "0.53232542185827\n"},
        {"--eval ':O24:O36:D100:O37' --unit grad", "1\n"},
        {"--eval ':Dff:O1:D1' --data hex", "100\n"},
        {"--eval ':D101:O3:D10' --data bin", "1010\n"},
        {"--eval ':D17:O1:D1' --data oct", "20\n"},
        {"--eval ':Dff:O20:D0f' --data hex --words 8", "f\n"},
        {"--eval ':D12:O21:D10'", "14\n"},
        {"--eval ':O36:D12:O37:O43:D10'", "2\n"},
        {"--eval ':Dff:O22:O36:D0f:O37' --data hex", "f0\n"},
        {"--eval ':D1100:O84:D1010' --data bin", "11111111111111111111111111110111\n"},
        {"--eval ':D1:O1:D2:Dj' --data cpl", "(1+j2)\n"},
        {"--eval ':D2:O1:D3:Dj' --data polar --unit rad", "(3.60555:G40:S0.98279)\n"},
        {"--eval ':D1:Di:O1:D2:Dj:O1:D3:Dk' --data vct", "(1,2,3)\n"},
        {"--eval ':O38:D1:O41:D2:O40:D3:O41:D4:O39' --data mtx", "{1,2|3,4}\n"},
        {"--eval ':O45:O36:O38:D1:O41:D2:O40:D3:O41:D4:O39:O37' --data mtx", "{-2}\n"},
        {"--eval ''", "\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.out, c.out) << c.args;
        EXPECT_EQ(r.status, 0) << c.args;
    }
}

TEST(EvalCli, ComplexRectangularHoldsRadians) {
    // "complex a+jb" sets rad, and the unit chooser cannot leave it there.
    const CliRun r = run("--eval ':O36:D1:O1:D1:Dj:O37:O3:O36:D1:O2:D1:Dj:O37' --data cpl --unit deg");
    EXPECT_EQ(r.out, "(2+j0)\n");
}

TEST(EvalCli, OverlongCodeIsRefusedAsTheKeysWould) {
    // Each pass adds 6 characters, so the loop stops at 42 passes and 252 characters, and the last
    // :D1 makes it 255. The sum of 43 ones is well formed, which leaves the length as the only
    // reason to refuse it.
    std::string code;
    while (code.size() <= 250) code += ":D1:O1";
    const CliRun r = run("--eval '" + code + ":D1'");
    EXPECT_EQ(r.out, "error 21 ErrorInputToLong\n");
    EXPECT_EQ(r.status, 0);
}

TEST(EvalCli, BadArgumentsExitWithStatus2) {
    // The first two lines lack the text for --eval. The others have a good code and one bad option
    // each; ResultLines accepts a precision of 14, so 15 tests the upper limit.
    const char* bad[] = {
        "--eval",
        "--data dec --eval",
        "--eval ':D1' --data float",
        "--eval ':D1' --unit turns",
        "--eval ':D1' --precision 15",
        "--eval ':D1' --precision x",
        "--eval ':D1' --words 12",
        "--eval ':D1' --verbose",
    };
    for (const char* args : bad) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;  // the usage goes to standard error
    }
}

}  // namespace
