// The --calc contract, --help and --version, through the real binary: result
// lines, the batch on standard input with Ans carried, and exit statuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_binary.h"

namespace {

using zx::test::BinaryRun;
using zx::test::run_binary;

// Runs the installed command line through run_binary and compares output and exit status for
// single expressions, batches, bad arguments and information options. Status 0 means success, 1 an
// expression that failed and 2 arguments that were refused. Expression errors are expected on
// standard output, usage errors on standard error.
TEST(CalcCli, OneTextPrintsItsResultLineAndStatus) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
        int status;
    };
    // The sum of squares up to 100 is 338350, hence 3.384e+05 with three decimals. After "--" a
    // text may begin with a minus sign without being read as an option.
    const Case cases[] = {
        {{"--calc", "2+3*sin(30)"}, "3.5\n", 0},
        {{"--calc", "(1+2j)*(3-4j)", "--data", "cpl"}, "(11+j2)\n", 0},
        {{"--data", "hex", "--calc", "ff+1"}, "100\n", 0},
        {{"--calc", "1/3", "--precision", "2"}, "0.33\n", 0},
        {{"--calc", "sum(n,1,100,n^2)", "--scientific", "--precision", "3"}, "3.384e+05\n", 0},
        {{"--calc", "--", "-3+1"}, "-2\n", 0},
        {{"--calc", "2+"}, "box: Error 20 | Syntax Error\nSyntax Error\n", 1},
        {{"--calc", "1/0"}, "error 15 ErrorDiviZero\n", 1},
        {{"--calc", "2@3"}, "cannot read \"@\" at column 2\n", 1},
        {{"--calc", "g+1", "--data", "hex"}, "\"g\" is not a hexadecimal digit at column 1\n", 1},
    };
    for (const Case& c : cases) {
        const BinaryRun r = run_binary(c.args);
        // The label is the second argument, so each row needs at least two.
        EXPECT_EQ(r.out, c.out) << c.args[1];
        EXPECT_EQ(r.status, c.status) << c.args[1];
    }
}

TEST(CalcCli, StandardInputIsOneExpressionPerLineWithAnsCarried) {
    struct Case {
        std::vector<std::string> args;
        std::string in;
        const char* out;
        int status;
    };
    // In the first batch Ans goes 5, 10, then sqrt(16) = 4; the blank line prints nothing and
    // leaves Ans at 10. One failed line makes the status 1 even when the last line succeeds, and
    // empty input is a success without output.
    const Case cases[] = {
        {{"--calc"}, "2+3\nAns*2\n\nsqrt(Ans+6)\n", "5\n10\n4\n", 0},
        {{"--calc", "--unit", "rad"}, "pi/2\nsin(Ans)", "1.5708\n1\n", 0},
        // A failed line is reported in its place and leaves Ans alone; the
        // lines after it still run.
        {{"--calc"}, "7\n1/0\n2@\nAns+1\n", "7\nerror 15 ErrorDiviZero\ncannot read \"@\" at column 2\n8\n", 1},
        {{"--calc"}, "", "", 0},
    };
    for (const Case& c : cases) {
        const BinaryRun r = run_binary(c.args, c.in);
        EXPECT_EQ(r.out, c.out) << c.in;
        EXPECT_EQ(r.status, c.status) << c.in;
    }
}

TEST(CalcCli, BadArgumentsExitWithStatus2AndUsageOnStandardError) {
    const std::vector<std::string> bad[] = {
        {"--calc", "1", "2"},
        {"--calc", "1", "--unit", "turns"},
        {"--calc", "--precision"},
        {"--calc", "1", "--words", "12"},
        {"--calc", "1", "--verbose"},
    };
    for (const auto& args : bad) {
        // The input holds a valid expression, so a run that wrongly went on to read it would print
        // a result and fail the check for empty output.
        const BinaryRun r = run_binary(args, "1+1\n");
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "") << args.back();
        EXPECT_NE(r.err.find("usage: zentarix --calc"), std::string::npos) << r.err;
    }
}

TEST(CalcCli, HelpAndVersionFollowTheUsualConventions) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--calc", "1", "--help"}}) {
        const BinaryRun r = run_binary(args);
        EXPECT_EQ(r.status, 0);
        // rfind with position 0 matches at the start only, so this is a prefix test.
        EXPECT_EQ(r.out.rfind("Usage: zentarix ", 0), 0u) << r.out;
        for (const char* part : {"--calc [TEXT]", "--eval CODE", "--headless", "--zoom N", "--precision N",
                                 "Exit status:", "Ctrl+V"})
            EXPECT_NE(r.out.find(part), std::string::npos) << part;
        EXPECT_EQ(r.err, "");
    }
    const BinaryRun v = run_binary({"--version"});
    EXPECT_EQ(v.status, 0);
    // Guards the index below: "zentarix " takes 9 characters, so v.out[9] is the first one of the
    // version. ASSERT stops the test if the text is too short.
    ASSERT_GT(v.out.size(), 10u);
    EXPECT_EQ(v.out.rfind("zentarix ", 0), 0u) << v.out;
    EXPECT_TRUE(v.out[9] >= '0' && v.out[9] <= '9') << v.out;
    // The first newline must also be the last character, which means exactly one line.
    EXPECT_EQ(v.out.find('\n'), v.out.size() - 1) << v.out;
}

}  // namespace
