/*
 * Records pen taps as screen points in a fixed buffer, keeps that buffer in small binary files,
 * and plays it back as a pointer that glides from point to point and taps. Recording fills the
 * slots after slot 0, and playback starts the pointer at slot 0 and taps the later ones. Saving
 * and loading pass through the same name check and file name rule, and a separate text list
 * remembers the saved names. Playback is a state machine advanced one state per call of
 * playback_step, which returns a tick for paint_playback_tick to draw. Recording and playback
 * share the one buffer, so loading a file replaces what was recorded.
 */
#include "input/work_flow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/files.h"

namespace zx {

namespace {

constexpr char16_t kMessageCaption[] = u"Message";

// Appends four bytes, lowest first, so the file does not depend on the machine's byte order: 258
// becomes 2, 1, 0, 0. The unsigned copy keeps the bit pattern of negative values.
void put_i32(std::vector<std::uint8_t>& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

// Both ends are inclusive, so the largest result is the last pixel, not the screen size.
Point clamp_to_screen(Point p) {
    return {std::clamp(p.x, 0, kWorkFlowScreenWidth - 1), std::clamp(p.y, 0, kWorkFlowScreenHeight - 1)};
}

// Names typed in the combo box may be refused outright; this says why.
constexpr char16_t kNameTooLong[] = u"The name is too long: at most 19 characters.";
constexpr char16_t kNameNotUsable[] = u"This name cannot be used for a file.";

}  // namespace

// Layout: the count, then x and y of each slot, four bytes apiece. Unused slots are written too,
// so the size does not depend on the count. decode_work_flow relies on these offsets.
std::vector<std::uint8_t> encode_work_flow(const WorkFlowBuffer& buffer) {
    std::vector<std::uint8_t> out;
    out.reserve(kWorkFlowFileBytes);
    put_i32(out, buffer.count);
    for (const Point& p : buffer.slots) {
        put_i32(out, p.x);
        put_i32(out, p.y);
    }
    return out;
}

void decode_work_flow(std::span<const std::uint8_t> bytes, WorkFlowBuffer& buffer) {
    // The file is read over the buffer as raw bytes: a short file leaves the
    // tail (or even the upper bytes of a field) as the buffer held it.
    std::array<std::uint8_t, kWorkFlowFileBytes> raw{};
    const std::vector<std::uint8_t> current = encode_work_flow(buffer);
    // Starting from the current contents is what lets a short file keep the rest: with 6 bytes,
    // the count and the low half of slot 0's x are replaced and everything else stays.
    std::copy(current.begin(), current.end(), raw.begin());
    std::copy_n(bytes.begin(), std::min(bytes.size(), raw.size()), raw.begin());
    auto get = [&](std::size_t at) {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(raw[at + static_cast<std::size_t>(i)]) << (8 * i);
        return static_cast<std::int32_t>(u);
    };
    // A damaged count is pulled into range, 0 becoming 1, because playback and recording index the
    // slots by it.
    buffer.count = std::clamp(get(0), std::int32_t{1}, std::int32_t{kWorkFlowSlots});
    // Slot i has x at 4 + 8i and y at 8 + 8i, so slot 2 is read from 20 and 24.
    for (std::size_t i = 0; i < buffer.slots.size(); ++i)
        buffer.slots[i] = clamp_to_screen({get(4 + 8 * i), get(8 + 8 * i)});
}

// Each name ends up between two separators, which parse_name_list needs: "a" and "b" give ";a;b;",
// and an empty list gives ";".
std::u16string format_name_list(const std::vector<std::u16string>& names) {
    std::u16string text = u";";
    for (const auto& n : names) {
        text += n;
        text += u';';
    }
    return text;
}

// Takes only text enclosed by separators, each one closing a name and opening the next. From
// "x;ab;;cd" only "ab" is kept: "x" has no separator before it, the empty name is skipped and "cd"
// is never closed. Overlong names are dropped, not cut.
std::vector<std::u16string> parse_name_list(std::u16string_view text) {
    std::vector<std::u16string> names;
    std::size_t at = text.find(u';');
    while (at != std::u16string_view::npos && names.size() < static_cast<std::size_t>(kNameListLimit)) {
        const std::size_t next = text.find(u';', at + 1);
        if (next == std::u16string_view::npos) break;
        const std::u16string_view name = text.substr(at + 1, next - at - 1);
        if (!name.empty() && name.size() <= static_cast<std::size_t>(kNameListNameLimit))
            names.emplace_back(name);
        at = next;
    }
    return names;
}

// A list that cannot be read counts as an empty one.
std::vector<std::u16string> read_name_list(const std::string& folder) {
    std::u16string text;
    // 108 names of 29 characters and their separators fit well in this.
    if (!read_text_file(join_path(folder, kWorkFlowNameListFile), text, 64000)) return {};
    return parse_name_list(text);
}

bool write_name_list(const std::string& folder, const std::vector<std::u16string>& names) {
    return write_text_file(join_path(folder, kWorkFlowNameListFile), format_name_list(names));
}

// Returns the message to show, or nothing when the name may be used. An empty name passes because
// it selects the default file.
std::optional<std::u16string> check_work_flow_name(std::u16string_view name) {
    if (name.size() > static_cast<std::size_t>(kWorkFlowNameLimit)) return std::u16string(kNameTooLong);
    if (name.empty()) return std::nullopt;
    if (name.find(u"..") != std::u16string_view::npos || !is_plain_file_name(name))
        return std::u16string(kNameNotUsable);
    return std::nullopt;
}

std::u16string work_flow_file_name(std::u16string_view name) {
    if (name.empty()) return kDefaultWorkFlowName;
    // The extension is compared from the first dot and by exact case: "a" becomes "a.wf", "a.wf"
    // stays, and "a.b" becomes "a.b.wf".
    const std::size_t dot = name.find(u'.');
    if (dot != std::u16string_view::npos && name.substr(dot) == u".wf") return std::u16string(name);
    return std::u16string(name) + u".wf";
}

bool write_work_flow_file(const std::string& folder, std::u16string_view file_name, const WorkFlowBuffer& buffer) {
    const auto path = path_in_folder(folder, file_name);
    return path && replace_file(*path, encode_work_flow(buffer));
}

// Each failure returns before decoding, so the buffer is then untouched.
bool read_work_flow_file(const std::string& folder, std::u16string_view file_name, WorkFlowBuffer& buffer) {
    const auto path = path_in_folder(folder, file_name);
    if (!path) return false;
    // Up to the buffer's size: a longer file is read as far as it goes. The
    // file layer's read never blocks on a FIFO and takes regular files only.
    std::vector<std::uint8_t> bytes;
    if (read_file_prefix(*path, bytes, kWorkFlowFileBytes) != FileRead::Read) return false;
    decode_work_flow(std::span<const std::uint8_t>(bytes.data(), bytes.size()), buffer);
    return true;
}

// Slot 0 survives the reset because it is where the playback pointer starts; taps are stored after
// it.
void WorkFlow::start_recording() {
    const Point start = buffer.slots[0];
    buffer = WorkFlowBuffer{};
    buffer.slots[0] = start;
    recording = true;
}

void WorkFlow::record_tap(Host& host, int x, int y) {
    if (!recording) return;
    // With one free slot left, recording ends here, but the tap that caused it is still stored
    // below in the last slot.
    if (buffer.count >= kWorkFlowSlots - 1) {
        host.message_box(kMessageCaption, u"Buffer for workflow is full.", BoxButtons::Ok);
        host.stop_timer(kTimerWorkFlowRecordStop);
        recording = false;
    }
    // The lower bound keeps a tap from overwriting slot 0.
    if (buffer.count >= 1 && buffer.count < kWorkFlowSlots) {
        buffer.slots[static_cast<std::size_t>(buffer.count)] = clamp_to_screen({x, y});
        ++buffer.count;
    }
    // Only a recording that goes on can be ended by holding the pen.
    if (recording) host.start_timer(kTimerWorkFlowRecordStop, kWorkFlowHoldMs);
}

void WorkFlow::record_pen_up(Host& host) { host.stop_timer(kTimerWorkFlowRecordStop); }

// Called when the pen has been held long enough for the timer that record_tap started; lifting the
// pen earlier stops that timer.
void WorkFlow::stop_recording_by_hold(Host& host) {
    host.stop_timer(kTimerWorkFlowRecordStop);
    if (!recording) return;
    recording = false;
    // The press that was held had already been stored as a tap, so it is taken out again. Slot 0
    // is never removed.
    if (buffer.count > 1) {
        --buffer.count;
        buffer.slots[static_cast<std::size_t>(buffer.count)] = {};
    }
    host.message_box(kMessageCaption, u"Stop ShowRecord", BoxButtons::Ok);
}

// An empty name goes to the default file and is not entered in the name list. The result tells
// whether the work flow itself was written.
bool WorkFlow::save_record(Host& host, const std::string& folder, std::u16string_view name) {
    if (const auto why = check_work_flow_name(name)) {
        host.message_box(kMessageCaption, *why, BoxButtons::Ok);
        return false;
    }
    const std::u16string file = work_flow_file_name(name);
    bool written = false;
    if (name.empty()) {
        written = write_work_flow_file(folder, file, buffer);
    } else {
        std::vector<std::u16string> names = read_name_list(folder);
        // Any answer but Ok leaves both the file and the list as they were.
        if (std::find(names.begin(), names.end(), name) != names.end() &&
            host.message_box(u"warning", u"overwrite the file", BoxButtons::OkCancel) != BoxAnswer::Ok)
            return false;
        // The work flow first, so a failed write never leaves a listed name
        // without its file. A full list lets its oldest name go.
        written = write_work_flow_file(folder, file, buffer);
        if (written) {
            if (names.size() >= static_cast<std::size_t>(kNameListLimit)) names.erase(names.begin());
            names.emplace_back(name);
            write_name_list(folder, names);
        }
    }
    if (!written) host.message_box(kMessageCaption, u"The work flow could not be saved.", BoxButtons::Ok);
    return written;
}

bool WorkFlow::show_selected(Host& host, const std::string& folder, std::u16string_view name) {
    if (const auto why = check_work_flow_name(name)) {
        host.message_box(kMessageCaption, *why, BoxButtons::Ok);
        return false;
    }
    // An absent file reads as nothing: what the buffer holds is played.
    read_work_flow_file(folder, work_flow_file_name(name), buffer);
    start_playback(host);
    return true;
}

void WorkFlow::show_record(Host& host) { start_playback(host); }

void WorkFlow::start_playback(Host& host) {
    // Playing and recording do not run together: played taps are not taps.
    if (recording) {
        recording = false;
        host.stop_timer(kTimerWorkFlowRecordStop);
    }
    playing = true;
    step_ = 0;
    target_ = 0;
    // Both positions start at slot 0, so the first tick erases the same place it then draws.
    pointer_ = previous_ = buffer.slots[0];
    host.start_timer(kTimerWorkFlowPlayback, kPlaybackMoveMs);
}

// Step 0 also makes the closing tick erase the pointer, while the cleared playing flag keeps it
// from being drawn again.
void WorkFlow::end_playback(Host& host) {
    playing = false;
    step_ = 0;
    host.stop_timer(kTimerWorkFlowPlayback);
}

// States: 0 resets the target, 1 picks the next one, 2 glides, 3 presses, 4 lifts, 5 restores the
// moving interval and returns to 1. When nothing is playing, the default tick comes back.
PlaybackTick WorkFlow::playback_step(Host& host) {
    PlaybackTick tick;
    if (!playing) return tick;
    const auto slot = [&](int i) { return buffer.slots[static_cast<std::size_t>(std::clamp(i, 0, kWorkFlowSlots - 1))]; };
    switch (step_) {
    case 0:
        target_ = 0;
        step_ = 1;
        break;
    case 1: {
        ++target_;
        // With a count of 3, targets 1 and 2 are played and target 3 ends the playback; a count of
        // 1 ends it without a tap.
        if (target_ >= std::min(buffer.count, std::int32_t{kWorkFlowSlots})) {
            end_playback(host);
            tick.action = PlaybackAction::Ended;
            break;
        }
        start_ = slot(target_ - 1);
        goal_ = slot(target_);
        const std::int64_t dx = std::int64_t{goal_.x} - start_.x;
        const std::int64_t dy = std::int64_t{goal_.y} - start_.y;
        // Two taps on the same spot have no direction to glide in, so the press comes next.
        if (dx == 0 && dy == 0) {
            pointer_ = goal_;
            step_ = 3;
            break;
        }
        length2_ = dx * dx + dy * dy;
        const double theta = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
        step_x_ = kPlaybackStepPixels * std::cos(theta);
        step_y_ = kPlaybackStepPixels * std::sin(theta);
        k_ = 0;
        step_ = 2;
        break;
    }
    // Offsets are computed from the start each time, so rounding does not build up. Squared
    // lengths are compared to avoid a root. If the step were 10 pixels and the goal 25 to the
    // right, the offsets would be 0, 10 and 20; 30 overshoots, so the pointer is set exactly on
    // the goal.
    case 2: {
        const auto ox = static_cast<std::int64_t>(std::trunc(k_ * step_x_));
        const auto oy = static_cast<std::int64_t>(std::trunc(k_ * step_y_));
        if (ox * ox + oy * oy > length2_) {
            pointer_ = goal_;
            step_ = 3;
        } else {
            pointer_ = {start_.x + static_cast<int>(ox), start_.y + static_cast<int>(oy)};
            ++k_;
        }
        break;
    }
    case 3:
        step_ = 4;
        // Starts the same timer with the tap interval, which holds for the press and the lift
        // until state 5 changes it back.
        host.start_timer(kTimerWorkFlowPlayback, kPlaybackTapMs);
        tick.action = PlaybackAction::PenDown;
        tick.target = goal_;
        break;
    case 4:
        step_ = 5;
        tick.action = PlaybackAction::PenUp;
        tick.target = goal_;
        break;
    default:
        host.start_timer(kTimerWorkFlowPlayback, kPlaybackMoveMs);
        step_ = 1;
        break;
    }
    // `previous` is where the pointer was last drawn, so the end of the
    // playback erases it from its final place.
    tick.erase_previous = step_ < 4;
    tick.draw_pointer = playing;
    tick.previous = previous_;
    tick.pointer = pointer_;
    if (tick.draw_pointer) previous_ = pointer_;
    return tick;
}

// Erasing must come first: the old and new pointer areas can overlap, and the restored background
// would cover the new pointer. Positions, size and the source place in the skin are all multiplied
// by scale, so at scale 2 a pointer at (30, 40) is drawn at (60, 80).
void paint_playback_tick(Bitmap& window, const Bitmap& composed, const Bitmap& skin, const PlaybackTick& tick,
                         int scale) {
    const ScreenRect& src = kPlaybackPointerSource;
    const int w = src.width() * scale;
    const int h = src.height() * scale;
    if (tick.erase_previous)
        copy_block(window, tick.previous.x * scale, tick.previous.y * scale, w, h, composed, tick.previous.x * scale,
                   tick.previous.y * scale);
    if (tick.draw_pointer)
        transparent_block(window, tick.pointer.x * scale, tick.pointer.y * scale, w, h, skin, src.left * scale,
                          src.top * scale, w, h, kWhite);
}

// Gives, for example, "workflow: count=3 recording=0 playing=1".
std::string work_flow_status_line(const WorkFlow& flow) {
    return "workflow: count=" + std::to_string(flow.buffer.count) + " recording=" + (flow.recording ? "1" : "0") +
           " playing=" + (flow.playing ? "1" : "0");
}

std::u16string about_text() {
    std::u16string text;
    for (std::size_t i = 0; i < kAboutLines.size(); ++i) {
        // Breaks go between lines only, so the text does not end with one.
        if (i) text += u"\r\n";
        text += kAboutLines[i];
    }
    return text;
}

}  // namespace zx
