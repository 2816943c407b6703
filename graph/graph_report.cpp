/*
 * Formats graph data as single lines of text and leaves the model untouched; doubles go out as
 * %.17g, enough digits to read back the same value.
 */
#include "graph/graph_report.h"

#include <cstdio>

namespace zx {

std::string graph_status_line(const GraphModel& m, int type) {
    const GraphState& s = m.state;
    char buf[256];
    std::snprintf(buf, sizeof buf, "graph: type=%d count=%d selected=%d xlo=%.17g xhi=%.17g ylo=%.17g yhi=%.17g full=%d",
                  static_cast<int>(diagram_type_of(type)), s.count, s.selected, s.x_lower, s.x_upper, s.y_lower,
                  s.y_upper, m.full_screen ? 1 : 0);
    return buf;
}

std::string sample_line(const GraphModel& m, long f, long i) {
    char buf[128];
    // Checked before indexing, so a request outside the list or the 201 points gets an answer
    // instead of a stray read.
    if (f < 0 || f >= m.state.count || i < 0 || i >= kSamplePoints) {
        std::snprintf(buf, sizeof buf, "sample %ld %ld: none", f, i);
    } else {
        const double* v = m.state.samples[f][i];
        std::snprintf(buf, sizeof buf, "sample %ld %ld: %.17g %.17g", f, i, v[0], v[1]);
    }
    return buf;
}

}  // namespace zx
