// Work flows: recorded pen taps that are saved under a name and played back
// by a pointer that travels from tap to tap and taps again.
//
// Key ideas:
//  - The work-flow buffer is also the file: a 32-bit count (one more than the
//    number of taps, 1 = empty) and 100 slots of two 32-bit coordinates, 804
//    bytes little-endian. Slot 0 is where the pointer starts; recording never
//    writes it.
//  - Nothing from a file is trusted: a loaded count is clamped to 1..100 and
//    every coordinate to the screen, so a damaged file can neither index past
//    the slots nor make a segment so long that its arithmetic overflows.
//  - Names typed by the user become paths only after check_work_flow_name:
//    at most 19 characters, no separators, no "..", no control characters.
//  - The model does no drawing and owns no pen chain. Recording and playback
//    talk to the outside through the Host (timers 35 and 36, message boxes);
//    playback_step says what the shell must do with the pen on each tick.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/host.h"

namespace zx {

inline constexpr int kWorkFlowSlots = 100;
inline constexpr std::size_t kWorkFlowFileBytes = 4 + 8 * kWorkFlowSlots;  // 804
inline constexpr int kWorkFlowScreenWidth = 240;
inline constexpr int kWorkFlowScreenHeight = 320;
inline constexpr int kTimerWorkFlowPlayback = 35;
inline constexpr int kTimerWorkFlowRecordStop = 36;
inline constexpr int kWorkFlowHoldMs = 1000;    // a pen held this long ends a recording
inline constexpr int kPlaybackMoveMs = 20;      // one pointer step
inline constexpr int kPlaybackTapMs = 500;      // a played tap is held this long
inline constexpr int kPlaybackStepPixels = 5;
inline constexpr int kWorkFlowNameLimit = 19;   // what the dialog's combo box takes
inline constexpr int kNameListLimit = 108;      // names kept in "wrkflw.txt"
inline constexpr int kNameListNameLimit = 29;
// The playback pointer: this region of the skin image, white transparent.
inline constexpr ScreenRect kPlaybackPointerSource{191, 151, 201, 166};

inline constexpr char16_t kDefaultWorkFlowName[] = u"record.wf";
inline constexpr char kWorkFlowNameListFile[] = "wrkflw.txt";

struct WorkFlowBuffer {
    std::int32_t count = 1;
    std::array<Point, kWorkFlowSlots> slots{};
    friend bool operator==(const WorkFlowBuffer&, const WorkFlowBuffer&) = default;
};

// The 804 bytes of a work-flow file.
std::vector<std::uint8_t> encode_work_flow(const WorkFlowBuffer& buffer);
// Reads up to 804 bytes over `buffer` (a short file leaves the rest as it
// was), then clamps the count to 1..100 and every coordinate to the screen.
void decode_work_flow(std::span<const std::uint8_t> bytes, WorkFlowBuffer& buffer);

// The name list: ";" and every name followed by ";". Parsing keeps the first
// 108 non-empty names of at most 29 characters; longer ones are left out
// rather than cut, since a cut name could name another file.
std::u16string format_name_list(const std::vector<std::u16string>& names);
std::vector<std::u16string> parse_name_list(std::u16string_view text);
std::vector<std::u16string> read_name_list(const std::string& folder);
bool write_name_list(const std::string& folder, const std::vector<std::u16string>& names);

// Why a typed name cannot be used, or nothing when it can. The empty name is
// fine: it stands for "record.wf".
std::optional<std::u16string> check_work_flow_name(std::u16string_view name);
// The file name for a typed (and checked) name: "record.wf" for the empty
// name, the name itself when the text from its first "." on is exactly
// ".wf", else the name with ".wf" appended.
std::u16string work_flow_file_name(std::u16string_view name);

enum class PlaybackAction {
    None,     // the pointer may have moved; nothing to tap
    PenDown,  // run the pen-down chain at `target`
    PenUp,    // run the pen-up chain at `target`
    Ended,    // the last tap has been played; timer 35 is stopped
};

struct PlaybackTick {
    PlaybackAction action = PlaybackAction::None;
    Point target;
    // Erase the pointer at `previous` (the composed screen under it goes back
    // to the window) before drawing it at `pointer`.
    bool erase_previous = false;
    bool draw_pointer = false;
    Point previous;
    Point pointer;
};

class WorkFlow {
public:
    WorkFlowBuffer buffer;
    bool recording = false;
    bool playing = false;

    // "start record": empties the buffer (count 1, slot 0 kept as the start
    // position) and sets the recording flag.
    void start_recording();
    // A pen-down on the window while recording. Stores the tap while the
    // buffer has room; the 99th tap brings "Buffer for workflow is full." and
    // ends the recording. While recording goes on, timer 36 (re)starts, so a
    // pen held for a second ends it.
    void record_tap(Host& host, int x, int y);
    // The pen-up while recording: the hold did not last.
    void record_pen_up(Host& host);
    // Timer 36: the held tap is dropped (its slot cleared), recording ends,
    // "Stop ShowRecord" is shown.
    void stop_recording_by_hold(Host& host);

    // "save record" with the combo box text. Refuses bad names with a message;
    // asks "overwrite the file" for a listed name (Cancel writes nothing);
    // otherwise appends the name to the list, writes the list and the buffer.
    // Returns true when the work flow was written.
    bool save_record(Host& host, const std::string& folder, std::u16string_view name);
    // "show select": reads the named work flow over the buffer (an absent file
    // leaves the buffer as it is) and starts playing. False when the name was
    // refused; nothing plays then.
    bool show_selected(Host& host, const std::string& folder, std::u16string_view name);
    // "show record": plays the buffer as it stands.
    void show_record(Host& host);

    // Timer 35.
    PlaybackTick playback_step(Host& host);

    Point pointer() const { return pointer_; }
    int target_index() const { return target_; }

private:
    void start_playback(Host& host);
    void end_playback(Host& host);

    int step_ = 0;
    int target_ = 0;
    int k_ = 0;
    std::int64_t length2_ = 0;
    double step_x_ = 0, step_y_ = 0;
    Point start_, goal_, pointer_, previous_;
};

// Shows one playback tick on the window: the composed screen under the old
// pointer goes back to the window, then the pointer is drawn from the skin
// image (kPlaybackPointerSource, white transparent) at its new place. All
// three bitmaps are `scale` times the 240 x 320 screen.
void paint_playback_tick(Bitmap& window, const Bitmap& composed, const Bitmap& skin, const PlaybackTick& tick,
                         int scale = 1);

// Saving and loading the buffer by file name inside the folder.
bool write_work_flow_file(const std::string& folder, std::u16string_view file_name, const WorkFlowBuffer& buffer);
bool read_work_flow_file(const std::string& folder, std::u16string_view file_name, WorkFlowBuffer& buffer);

// The headless driver's `print workflow` line.
std::string work_flow_status_line(const WorkFlow& flow);

// Dialog 103, the About and work-flow dialog.
enum class AboutControlKind { MultiLineEdit, ComboBox, Button, GroupBox };
struct AboutControl {
    int id;  // -1 for the group boxes
    AboutControlKind kind;
    const char16_t* text;
};
inline constexpr std::array<AboutControl, 10> kAboutDialogControls{{
    {1069, AboutControlKind::MultiLineEdit, u""},
    {1082, AboutControlKind::ComboBox, u""},
    {1072, AboutControlKind::Button, u"show select"},
    {1078, AboutControlKind::Button, u"start record"},
    {1079, AboutControlKind::Button, u"save record"},
    {1080, AboutControlKind::Button, u"show record"},
    {1083, AboutControlKind::Button, u"get keybord"},
    {1, AboutControlKind::Button, u"exit"},
    {-1, AboutControlKind::GroupBox, u"show work flow"},
    {-1, AboutControlKind::GroupBox, u"wok flow record"},
}};
// The four lines of the About text: product and version, web address,
// authors, release date of the first version.
inline constexpr std::array<const char16_t*, 4> kAboutLines{
    u"Zentarix version 1.1", u"https://zentarix.example", u"the Zentarix developers", u"08.10.2007"};
// The lines joined for the multi-line edit box ("\r\n" between lines).
std::u16string about_text();

}  // namespace zx
