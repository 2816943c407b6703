/*
 * Turns the text after a script's print command into one report line, trying the graph, sample and
 * pixel forms in turn. A false result is not yet an error: run_headless then tries its other
 * reports before it rejects the script line.
 */
#include "app/headless_graph.h"

#include <sstream>

#include "core/calculator.h"
#include "graph/graph_report.h"
#include "platform/bitmap.h"
#include "shell/shell.h"

namespace zx {

namespace {

// Exactly two whole numbers after the form's name.
bool two_numbers(const std::string& rest, long& a, long& b) {
    // "12 7" gives 12 and 7; "12 7x" fails because the x is left over, and "1.5 2" because ".5" is
    // no whole number.
    std::istringstream in(rest);
    std::string extra;
    if (!(in >> a >> b)) return false;
    return !(in >> extra);
}

}  // namespace

bool picture_report_line(const Shell& shell, const std::string& what, std::string& line) {
    if (what == "graph") {
        line = graph_status_line(shell.graph(), shell.calculator().core.settings[kSetDiagramType]);
        return true;
    }
    long a = 0, b = 0;
    if (what.rfind("sample ", 0) == 0) {
        if (!two_numbers(what.substr(7), a, b)) return false;
        line = sample_line(shell.graph(), a, b);
        return true;
    }
    if (what.rfind("pixel ", 0) == 0) {
        if (!two_numbers(what.substr(6), a, b)) return false;
        // What the window shows there: the box waiting for its answer too.
        const Bitmap& w = shell.window();
        line = "pixel " + std::to_string(a) + " " + std::to_string(b) + ": ";
        // Compared as long, before the casts to int, so a huge number cannot wrap into range. At
        // width 240, x 239 is the last column and 240 reports "none", which still counts as a
        // valid print.
        if (a < 0 || b < 0 || a >= w.width() || b >= w.height()) {
            line += "none";
        } else {
            const Rgb c = w.pixel(static_cast<int>(a), static_cast<int>(b));
            line += std::to_string(red_of(c)) + " " + std::to_string(green_of(c)) + " " +
                    std::to_string(blue_of(c));
        }
        return true;
    }
    return false;
}

}  // namespace zx
