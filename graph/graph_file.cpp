#include "graph/graph_file.h"

#include "platform/files.h"

namespace zx {

bool read_graph_file(const std::string& folder, GraphModel& m) {
    m.bode_valid.fill(false);
    const auto path = m.file_name.empty() ? std::nullopt : path_in_folder(folder, m.file_name);
    if (!path) {
        m.state = cleared_graph_state();
        return false;
    }
    m.state = load_graph_file(*path);
    return true;
}

bool write_graph_file(const std::string& folder, const GraphModel& m) {
    const auto path = m.file_name.empty() ? std::nullopt : path_in_folder(folder, m.file_name);
    return path && save_graph_file(*path, m.state);
}

}  // namespace zx
