#include "graph/graph_file.h"

#include <algorithm>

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
    if (!path) return false;
    // A function still being typed for the first time was never entered:
    // the file keeps the list without it, as closing the input would.
    GraphState s = m.state;
    if (s.new_function && s.count > 0) {
        --s.count;
        set_function_text(s, s.count, u"");
        s.selected = s.count > 0 ? std::min(s.selected, s.count - 1) : 0;
    }
    return save_graph_file(*path, s);
}

}  // namespace zx
