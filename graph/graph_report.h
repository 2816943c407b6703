// The lines the headless driver prints about the graphic calculator.
#pragma once

#include <string>

#include "graph/graph_model.h"

namespace zx {

// "graph: type=T count=N selected=S xlo=A xhi=B ylo=C yhi=D full=F", the
// numbers as %.17g and full 0 or 1.
std::string graph_status_line(const GraphModel& m, int type);
// "sample F I: V0 V1" (the two stored numbers as %.17g), or
// "sample F I: none" when F is not a function of the list or I not 0..200.
std::string sample_line(const GraphModel& m, long f, long i);

}  // namespace zx
