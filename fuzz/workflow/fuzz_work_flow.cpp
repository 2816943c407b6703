// Any bytes as a work-flow file and, read as UTF-16, as the name list and as
// a typed name: the buffer stays inside its slots and the screen, playback
// ends, the list keeps its limits and survives a write and read, and a name
// that passes the check always makes a path inside the folder.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "input/work_flow.h"
#include "platform/files.h"
#include "tests/support/recording_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zx::WorkFlow flow;
    zx::decode_work_flow(std::span<const std::uint8_t>(data, size), flow.buffer);
    const auto& b = flow.buffer;
    if (b.count < 1 || b.count > zx::kWorkFlowSlots) std::abort();
    for (const zx::Point& p : b.slots)
        if (p.x < 0 || p.x >= zx::kWorkFlowScreenWidth || p.y < 0 || p.y >= zx::kWorkFlowScreenHeight) std::abort();
    zx::WorkFlowBuffer again;
    zx::decode_work_flow(zx::encode_work_flow(b), again);
    if (!(again == b)) std::abort();

    zx::RecordingHost host;
    flow.show_record(host);
    int downs = 0;
    for (int i = 0; i < 20000 && flow.playing; ++i) {
        const zx::PlaybackTick t = flow.playback_step(host);
        if (t.action == zx::PlaybackAction::PenDown) ++downs;
    }
    if (flow.playing || downs != b.count - 1) std::abort();
    flow.recording = true;
    flow.record_tap(host, 1, 1);
    if (flow.buffer.count > zx::kWorkFlowSlots) std::abort();

    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    const auto names = zx::parse_name_list(text);
    if (names.size() > static_cast<std::size_t>(zx::kNameListLimit)) std::abort();
    for (const auto& n : names)
        if (n.empty() || n.size() > static_cast<std::size_t>(zx::kNameListNameLimit) || n.find(u';') != std::u16string::npos)
            std::abort();
    if (zx::parse_name_list(zx::format_name_list(names)) != names) std::abort();

    if (!zx::check_work_flow_name(text)) {
        const std::u16string file = zx::work_flow_file_name(text);
        const auto path = zx::path_in_folder("/folder", file);
        if (!path) std::abort();
    }
    return 0;
}
