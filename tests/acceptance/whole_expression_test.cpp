// Whole expressions as the equals key evaluates them, through the real
// binary (`zentarix --eval CODE [options]`): one table of
// {arguments, expected output lines}. Single routines are tested at their
// own level in tests/numeric, tests/engine and tests/values; the cases here
// are the ones whose result depends on the whole chain: the passes, the
// token walker, the engine's levels and literals, the data mode's number
// entry and the result text.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Checks expressions end to end: each test hands rows to run_table, which starts a new process per
// row through run_eval and compares the captured standard output and exit status with the row.
// Options such as --data or --unit therefore have to stand in the row that needs them. The path of
// the binary comes from the environment and is looked up again for each run, so either the
// environment names it or the tests start in a directory that holds app/zentarix.
std::string binary() {
    // ZX_ZENTARIX is the path of the binary itself and wins over ZX_BINARY_DIR, to which
    // /app/zentarix is added. A variable set to an empty text still counts as set.
    if (const char* path = std::getenv("ZX_ZENTARIX")) return path;
    const char* dir = std::getenv("ZX_BINARY_DIR");
    return std::string(dir ? dir : ".") + "/app/zentarix";
}

// The status stays -1 when there is no exit code to report: the pipe or the fork failed, or a
// signal ended the child. The rows expect 0, so such a run fails its check even if its output
// happens to match.
struct Run {
    std::string out;
    int status = -1;
};

// Runs the binary with "--eval" and the arguments, without a shell, and
// collects its standard output.
Run run_eval(const std::vector<std::string>& args) {
    Run r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    const std::string path = binary();
    std::vector<std::string> argv_text = {path, "--eval"};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // execv wants char*, so argv points into the strings of argv_text. That vector must be
    // complete before this loop, since a later insertion could move the strings and leave the
    // pointers dangling.
    for (std::string& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Only standard output goes into the pipe; standard error stays that of the test process,
        // so messages there appear in the test log and are not compared.
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execv(path.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied
        // from the test process, which would otherwise run or be flushed a second time; 127 then
        // shows up as the row's status.
        _exit(127);
    }
    // The parent has to give up its write end before reading: while any write end is open, read
    // waits for more data instead of reporting the end, and the loop below would hang.
    close(fds[1]);
    char buf[512];
    // The output is drained before waitpid. In the other order, a child that fills the pipe would
    // block on its write while the parent waits for it to exit.
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int st = 0;
    // The test on pid also covers a failed fork: waitpid with -1 would wait for any child of the
    // test process.
    if (pid > 0 && waitpid(pid, &st, 0) == pid && WIFEXITED(st)) r.status = WEXITSTATUS(st);
    return r;
}

struct Case {
    const char* name;
    std::vector<std::string> args;  // the code text first, then options
    // Compared byte for byte, so the final newline belongs to the expected text and a row with an
    // empty result still expects "\n".
    const char* out;                // every line the binary prints
};

// Every row must exit with 0, including those that expect an error text: --eval reports a failed
// calculation in its output, not in its status. EXPECT rather than ASSERT lets the remaining rows
// run after a mismatch.
void run_table(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const Run r = run_eval(c.args);
        EXPECT_EQ(r.out, c.out) << c.name << ": " << c.args.front();
        EXPECT_EQ(r.status, 0) << c.name;
    }
}

// The box that a template refused by the syntax check shows, and the line.
constexpr const char* kTemplateRefused = "box: Error 30 | Syntax Error\nSyntax Error\n";

TEST(WholeExpressions, PrecedenceBracketsAndFunctions) {
    // The operands are chosen so that a wrong grouping changes the result. Powers taken from the
    // left give (2^3)^2 = 64, from the right they would give 2^9 = 512; a sign change applied to
    // the whole power would give -8 instead of 2^-3 = 0.125. Nine and ten open brackets stand on
    // either side of the nesting limit. The last row divides by zero too, yet expects error 28,
    // because the later error is the one shown.
    run_table({
        {"add then multiply", {":D2:O1:D3:O3:D4"}, "14\n"},
        {"multiply then add", {":D2:O3:D3:O1:D4"}, "10\n"},
        {"powers reduce left to right", {":D2:O15:D3:O15:D2"}, "64\n"},
        {"sign change belongs to the exponent", {":D2:O15:D3:O6"}, "0.125\n"},
        {"sine followed by the square key", {":O24:O13:O36:D30:O37"}, "0.25\n"},
        {"square of a closed sine", {":O24:O36:D30:O37:O13"}, "0.25\n"},
        {"function bracket never closed", {":D30:O24:O13"}, "error 11 ErrorDAfop01\n"},
        {"implicit product before a bracket", {":D1:O1:D2:O36:D3:O37"}, "7\n"},
        {"no implicit product after times", {":D3:O3:D2:O36:D4:O37"}, "error 13 ErrorKlamaAufWithData 13\n"},
        {"nine nested brackets",
         {":O36:O36:O36:O36:O36:O36:O36:O36:O36:D1:O37:O37:O37:O37:O37:O37:O37:O37:O37"},
         "1\n"},
        {"ten nested brackets",
         {":O36:O36:O36:O36:O36:O36:O36:O36:O36:O36:D1:O37:O37:O37:O37:O37:O37:O37:O37:O37:O37"},
         "error 19 ErrorBlockOverFlow\n"},
        {"division by zero in the middle", {":D1:O4:D0:O1:D1"}, "error 15 ErrorDiviZero\n"},
        {"a later error replaces it", {":D1:O4:D0:O1:O36:O2:D1:O37:O10"}, "error 28 ErrorDaten\n"},
    });
}

TEST(WholeExpressions, PassesOfTheEqualsKey) {
    // Swapped sum bounds still add 1+2+3+4 = 10, where a plain upward loop would add nothing. The
    // nested sum is (1+2)*(1+2+3) = 18, and the triangle is the integral of y^2/2 from 0 to 1,
    // that is 1/6, shown with the default five decimals. In degrees the integral followed by a
    // sine would give 0.5 + 1 = 1.5, so 1.394 proves the switch of unit.
    run_table({
        {"sum of n from 1 to 4", {":O144:n:O36:D1:O41:D4:O41:n:O37"}, "10\n"},
        {"sum with the bounds swapped", {":O144:n:O36:D4:O41:D1:O41:n:O37"}, "10\n"},
        {"product of n from 1 to 5", {":O145:n:O36:D1:O41:D5:O41:n:O37"}, "120\n"},
        {"integral of x from 0 to 1", {":O146:x:O36:D0:O41:D1:O41:x:O37"}, "0.5\n"},
        // 0.5 + sin(90 rad): the integral leaves the unit at radian.
        {"integral switches to radian", {":O146:x:O36:D0:O41:D1:O41:x:O37:O1:O24:O36:D90:O37"}, "1.394\n"},
        {"derivative of x squared at 3", {":O147:x:O36:D3:O41:x:O13:O37"}, "6\n"},
        {"mixed fraction 1 1/2", {":O90:O36:D1:O41:D1:O4:D2:O37"}, "1.5\n"},
        {"mixed fraction over zero", {":O90:O36:D1:O41:D1:O4:D0:O37"}, "box: Error 40 | Syntax Error\nSyntax Error\n"},
        {"degrees and minutes", {":D30:O87:D30:O88"}, "30.5\n"},
        // The group's value is substituted as text with the precision set.
        {"degrees and minutes in radian", {":D30:O87:D30:O88", "--unit", "rad"}, "0.53233\n"},
        {"degrees and minutes in radian, 14 digits",
         {":D30:O87:D30:O88", "--unit", "rad", "--precision", "14"},
         "0.53232542185827\n"},
        {"determinant moved behind its literal", {":O45:O36:O38:D1:O41:D2:O40:D3:O41:D4:O39:O37"}, "-2\n"},
        {"kilo after a number multiplies", {":D5:O95"}, "5000\n"},
        {"prefix inside a sum", {":D5:O96:O1:D1"}, "501\n"},
        {"nested sums", {":O144:n:O36:D1:O41:D2:O41:O144:m:O36:D1:O41:D3:O41:n:O3:m:O37:O37"}, "18\n"},
        {"nested integrals over the unit square",
         {":O146:y:O36:D0:O41:D1:O41:O146:x:O36:D0:O41:D1:O41:x:O3:y:O37:O37"},
         "0.25\n"},
        // The inner upper bound is the outer variable: the triangle under y = x.
        {"inner bound from the outer variable", {":O146:y:O36:D0:O41:D1:O41:O146:x:O36:D0:O41:y:O41:x:O37:O37"}, "0.16667\n"},
        {"sum inside an expression", {":D2:O1:O144:n:O36:D1:O41:D4:O41:n:O37:O3:D2"}, "22\n"},
    });
}

TEST(WholeExpressions, NumberTextsAndResultFormats) {
    // Without --unit the angle unit is degree, so pi reads 180. The hexadecimal row computes 254 +
    // 1/2 = 254.5 and expects 255, which is ff; rounding half to even would give fe. The precision
    // 0 row guards the trimming of zeros: applied to a text without a point, it would turn 100
    // into 1.
    run_table({
        {"pi in degree", {":DG16"}, "180\n"},
        {"pi in grade", {":DG16", "--unit", "grad"}, "200\n"},
        {"pi in radian", {":DG16", "--unit", "rad", "--precision", "14"}, "3.14159265358979\n"},
        {"Euler's number", {":De", "--precision", "14"}, "2.71828182845905\n"},
        {"exponent in a number text", {":D1.5e3"}, "1500\n"},
        {"trailing zeros trimmed", {":D2.5"}, "2.5\n"},
        {"zero", {":D0"}, "0\n"},
        {"precision 0 prints no point", {":D100", "--precision", "0"}, "100\n"},
        {"scientific form", {":D1234.6", "--scientific", "--precision", "3"}, "1.235e+03\n"},
        {"hexadecimal rounds half up", {":Dfe:O1:D1:O4:D2", "--data", "hex"}, "ff\n"},
        {"binary zero is an empty text", {":D0", "--data", "bin"}, "\n"},
    });
}

TEST(WholeExpressions, DistributionTemplates) {
    // The closed forms are easy to recompute: 1/sqrt(2*pi) for the normal density, 1 - 1/e for
    // chi-square at 2, 1 - 2/e for gamma at 1. The inverse rows instead pin the approximation the
    // program ends on, 1.9599609375 where the quantile is about 1.959964 and 0.0001953125 where it
    // is 0, so a more exact method would need new expected texts. A probability above 1 yields 0,
    // while bad distribution parameters are refused with a box.
    run_table({
        {"normal density at 0",
         {":O49:O36:D0:O41:O52:O36:D0:O41:D1:O37:O37", "--precision", "14"},
         "0.39894228040143\n"},
        {"t density at 0 is 1/pi", {":O49:O36:D0:O41:O53:O36:D1:O37:O37", "--precision", "14"}, "0.31830988618379\n"},
        {"normal distribution at 1.96",
         {":O50:O36:D1.96:O41:O52:O36:D0:O41:D1:O37:O37", "--precision", "11"},
         "0.97500210485\n"},
        {"chi-square distribution at 2", {":O50:O36:D2:O41:O54:O36:D2:O37:O37", "--precision", "13"}, "0.6321205588286\n"},
        {"gamma distribution at 1",
         {":O50:O36:D1:O41:O149:O36:D2:O41:D1:O37:O37", "--precision", "13"},
         "0.2642411176571\n"},
        {"inverse normal of 0.975",
         {":O51:O36:D0.975:O41:O52:O36:D0:O41:D1:O37:O37", "--precision", "14"},
         "1.9599609375\n"},
        {"inverse normal of 0.5 ends near 0",
         {":O51:O36:D0.5:O41:O52:O36:D0:O41:D1:O37:O37", "--precision", "14"},
         "0.0001953125\n"},
        {"normal interval from -1 to 1",
         {":O106:O36:O2:D1:O41:D1:O41:O52:O36:D0:O41:D1:O37:O37", "--precision", "14"},
         "0.68268949213709\n"},
        {"inverse of a probability above 1", {":O51:O36:D1.5:O41:O52:O36:D0:O41:D1:O37:O37"}, "0\n"},
        {"chi-square below 0 refused", {":O50:O36:O2:D1:O41:O54:O36:D2:O37:O37"}, kTemplateRefused},
        {"normal with sigma 0 refused", {":O50:O36:D1:O41:O52:O36:D0:O41:D0:O37:O37"}, kTemplateRefused},
        {"t without its parameter refused", {":O50:O36:D1:O41:O53:O36:O37:O37"}, kTemplateRefused},
    });
}

TEST(WholeExpressions, ComplexNumbers) {
    // In degrees the polar angle prints as degrees, minutes and seconds, so 30.5 becomes 30°30'0"
    // and -10.25 becomes -10°15'0"; in radian it is a plain decimal. The cube root of -8 is the
    // principal one, modulus 2 at pi/3, not the real root -2. With 14 decimals a text can still
    // show 13, as in 1.4142135623731, because the trailing zero is trimmed.
    run_table({
        {"3i is modulus 3 at a right angle", {":D3i", "--data", "polar"}, "(3:G40:S90°0'0\")\n"},
        {"i alone is modulus 1 at a right angle", {":Di", "--data", "polar"}, "(1:G40:S90°0'0\")\n"},
        {"i in rectangular form", {":Di", "--data", "cpl"}, "(0+j1)\n"},
        {"1 plus i",
         {":D1:O1:Di", "--data", "polar", "--unit", "rad", "--precision", "14"},
         "(1.4142135623731:G40:S0.78539816339745)\n"},
        {"i times i in degree", {":Di:O3:Di", "--data", "polar"}, "(1:G40:S180°0'0\")\n"},
        {"principal cube root of -8",
         {":O36:O2:D8:O37:O12:D3", "--data", "polar", "--unit", "rad", "--precision", "14"},
         "(2:G40:S1.0471975511966)\n"},
        {"asin of 2", {":O27:O36:D2:O37", "--data", "cpl", "--precision", "14"}, "(1.5707963267949-j1.31695789692482)\n"},
        {"angle operator keeps the typed angle", {":D2:O64:D30", "--data", "polar"}, "(2:G40:S30°0'0\")\n"},
        {"angle with minutes", {":D2:O64:D30.5", "--data", "polar"}, "(2:G40:S30°30'0\")\n"},
        {"negative angle", {":D1:O64:O36:O2:D10.25:O37", "--data", "polar"}, "(1:G40:S-10°15'0\")\n"},
        {"cosh of i pi", {":O31:O36:Di:DG16:O37", "--data", "cpl"}, "(-1+j0)\n"},
        {"e to the i pi",
         {":O19:O36:Di:DG16:O37", "--data", "polar", "--unit", "rad", "--precision", "14"},
         "(1:G40:S3.14159265358979)\n"},
        {"factorial has no complex form", {":D5:O9", "--data", "cpl"}, "error 29 ImSorry\n"},
    });
}

TEST(WholeExpressions, VectorsAndMatrices) {
    // Reads as {1,2|3,4}: :O41 separates the elements of a row and :O40 the rows.
    const std::string m12_34 = ":O38:D1:O41:D2:O40:D3:O41:D4:O39";
    // The surrounding brackets make a following operator act on the whole vector; without them a
    // product or quotient would take just the last component.
    const std::string v123 = ":O36:D1:Di:O1:D2:Dj:O1:D3:Dk:O37";
    // Rows that join it after a text ending in a colon use substr(1) to drop its own leading
    // colon, so that the codes stay separated by a single one.
    const std::string v456 = ":O36:D4:Di:O1:D5:Dj:O1:D6:Dk:O37";
    // A real added to a vector goes to the first component, (1,2,3) + 10 = (11,2,3), but added to
    // a matrix it is error 16. In vector mode a real result prints bare, as the dot product
    // 4+10+18 = 32 does, while in matrix mode it keeps braces, as in {24}. The last two rows check
    // that scaling binds before the sum: A + A*2 is 3A = {3,6|9,12}, where working from the left
    // would give {4,8|12,16}.
    run_table({
        {"vector sum", {v123 + ":O1:" + v456.substr(1), "--data", "vct"}, "(5,7,9)\n"},
        {"vector plus real", {v123 + ":O1:D10", "--data", "vct"}, "(11,2,3)\n"},
        {"real times vector", {":D2:O3:" + v123.substr(1), "--data", "vct"}, "(2,4,6)\n"},
        {"vector over real", {":O36:D2:Di:O1:D4:Dj:O1:D6:Dk:O37:O4:D2", "--data", "vct"}, "(1,2,3)\n"},
        {"vector over zero", {v123 + ":O4:D0", "--data", "vct"}, "error 15 ErrorDiviZero\n"},
        // A real result shows as a real.
        {"dot product", {v123 + ":O140:" + v456.substr(1), "--data", "vct"}, "32\n"},
        {"dot product of (1,2,2) and (3,4,5)",
         {":O36:D1:Di:O1:D2:Dj:O1:D2:Dk:O37:O140:O36:D3:Di:O1:D4:Dj:O1:D5:Dk:O37", "--data", "vct"},
         "21\n"},
        {"real number", {":D2:O1:D3", "--data", "vct"}, "5\n"},
        {"cross product", {":O36:D1:Di:O37:O141:O36:D1:Dj:O37", "--data", "vct"}, "(0,0,1)\n"},
        {"norm", {":O36:D3:Di:O1:D4:Dj:O37:O143", "--data", "vct"}, "5\n"},
        {"norm before its bracket", {":O143:O36:D3:Di:O1:D4:Dj:O37", "--data", "vct"}, "5\n"},
        {"literal", {m12_34, "--data", "mtx"}, "{1,2|3,4}\n"},
        {"matrix sum", {m12_34 + ":O1:O38:D5:O41:D6:O40:D7:O41:D8:O39", "--data", "mtx"}, "{6,8|10,12}\n"},
        {"sum of unfit shapes",
         {m12_34 + ":O1:O38:D1:O41:D2:O41:D3:O40:D4:O41:D5:O41:D6:O39", "--data", "mtx"},
         "error 16 ErrorDimension\n"},
        {"matrix product", {m12_34 + ":O140:O38:D5:O40:D6:O39", "--data", "mtx"}, "{17|39}\n"},
        {"determinant of a diagonal",
         {":O45:O36:O38:D2:O41:D0:O41:D0:O40:D0:O41:D3:O41:D0:O40:D0:O41:D0:O41:D4:O39:O37", "--data", "mtx"},
         "{24}\n"},
        {"determinant of 2 x 3",
         {":O45:O36:O38:D1:O41:D2:O41:D3:O40:D4:O41:D5:O41:D6:O39:O37", "--data", "mtx"},
         "error 16 ErrorDimension\n"},
        {"inverse", {m12_34 + ":O142", "--data", "mtx"}, "{-2,1|1.5,-0.5}\n"},
        {"inverse of a singular matrix",
         {":O38:D1:O41:D2:O40:D2:O41:D4:O39:O142", "--data", "mtx"},
         "error 20 ErrorDeterminatenZero\n"},
        {"inverse of 1 x 1", {":O38:D5:O39:O142", "--data", "mtx"}, "{0.2}\n"},
        {"inverse of {0}", {":O38:D0:O39:O142", "--data", "mtx"}, "error 20 ErrorDeterminatenZero\n"},
        {"transpose", {":O38:D1:O41:D2:O41:D3:O40:D4:O41:D5:O41:D6:O39:O139", "--data", "mtx"}, "{1,4|2,5|3,6}\n"},
        {"real times matrix", {":D2:O3:" + m12_34.substr(1), "--data", "mtx"}, "{2,4|6,8}\n"},
        {"matrix times real", {m12_34 + ":O3:D2", "--data", "mtx"}, "{2,4|6,8}\n"},
        {"matrix over real", {":O38:D2:O41:D4:O40:D6:O41:D8:O39:O4:D2", "--data", "mtx"}, "{1,2|3,4}\n"},
        {"matrix over zero", {m12_34 + ":O4:D0", "--data", "mtx"}, "error 15 ErrorDiviZero\n"},
        {"matrix plus real", {m12_34 + ":O1:D1", "--data", "mtx"}, "error 16 ErrorDimension\n"},
        {"scaled inverse", {m12_34 + ":O142:O3:D2", "--data", "mtx"}, "{-4,2|3,-1}\n"},
        {"element expression inside a literal", {":O38:D1:O40:O36:D2:O37:O3:D3:O39", "--data", "mtx"}, "{1|6}\n"},
        {"every element evaluated on its own",
         {":O38:D1:O1:D1:O41:D2:O3:D3:O40:O24:O36:D30:O37:O41:D4:O39", "--data", "mtx"},
         "{2,6|0.5,4}\n"},
        {"matrix plus a scaled matrix", {m12_34 + ":O1" + m12_34 + ":O3:D2", "--data", "mtx"}, "{3,6|9,12}\n"},
        {"scaled matrix plus a matrix", {m12_34 + ":O3:D2:O1" + m12_34, "--data", "mtx"}, "{3,6|9,12}\n"},
    });
}

}  // namespace
