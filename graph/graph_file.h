// The graph file a running calculator keeps: read at the first composition,
// written at shutdown and from the file menu.
//
// Key ideas:
//  - The name lives in the model (GraphModel::file_name, "name.gfc", set
//    from the start file or the file menu). A graph without a name is never
//    written: there is no file called ".gfc".
//  - The name becomes a path only through the folder's plain-name check, so
//    a name from a file or from the user cannot reach outside the folder.
#pragma once

#include <string>

#include "graph/graph_model.h"

namespace zx {

// Reads the named graph file over a cleared record (a missing file is
// created empty and gives the cleared record). Without a usable name the
// record is cleared and nothing is read. False when nothing was read.
bool read_graph_file(const std::string& folder, GraphModel& m);
// Writes the record under its name through the safe replace; false when it
// has no usable name or the write failed.
bool write_graph_file(const std::string& folder, const GraphModel& m);

}  // namespace zx
