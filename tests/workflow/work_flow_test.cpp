/*
 * Tests that drive one WorkFlow through recording, its file format, the rules for names, saving
 * and playback. A RecordingHost stands in for the user and the clock: it collects message boxes,
 * hands out queued answers and notes which timers run at which interval. No timer fires by itself,
 * so a test calls stop_recording_by_hold or playback_step where the timer event would come. Slot 0
 * of the buffer is the start position and is included in count, so n recorded taps give a count of
 * n + 1.
 */
#include "input/work_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <sys/stat.h>

#include "platform/files.h"
#include "tests/support/recording_host.h"
#include "platform/text.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

using testing::TempFolder;

// Records taps at (i, 2i) for i = 1..n.
void record(WorkFlow& flow, RecordingHost& host, int n) {
    // Starting first matters, because a tap is taken only while recording is on. Slot 0 is left to
    // the caller, so tap i lands in slot i: after record(flow, host, 3) slot 3 holds (3, 6) and
    // count is 4.
    flow.start_recording();
    for (int i = 1; i <= n; ++i) {
        flow.record_tap(host, i, 2 * i);
        // The pen-up stops the hold timer that the tap set going, so no helper tap counts as the
        // long press that ends a recording.
        flow.record_pen_up(host);
    }
}

// Plays the buffer to its end and returns every tick; stops after a bound so
// a playback that never ends fails instead of hanging.
std::vector<PlaybackTick> play(WorkFlow& flow, RecordingHost& host) {
    // The tick that ends the playback is collected too, because playing is checked before each
    // step and not after it. The last element is therefore the Ended tick whenever the bound was
    // not reached.
    std::vector<PlaybackTick> ticks;
    flow.show_record(host);
    for (int i = 0; i < 100000 && flow.playing; ++i) ticks.push_back(flow.playback_step(host));
    return ticks;
}

// Picks the targets of one kind of tick and keeps their order, so the pen-downs and pen-ups of a
// run can be compared as whole lists.
std::vector<Point> taps_of(const std::vector<PlaybackTick>& ticks, PlaybackAction action) {
    std::vector<Point> out;
    for (const auto& t : ticks)
        if (t.action == action) out.push_back(t.target);
    return out;
}

TEST(WorkFlowRecording, StartEmptiesTheBufferButKeepsTheStartPosition) {
    WorkFlow flow;
    RecordingHost host;
    // Set before any recording, so the value has to survive two calls of start_recording.
    flow.buffer.slots[0] = {7, 9};
    record(flow, host, 5);
    // The five taps had filled slots 1 to 5 and raised count to 6. The second start has to bring
    // count back to 1 and blank every slot except slot 0.
    flow.start_recording();
    EXPECT_EQ(flow.buffer.count, 1);
    EXPECT_TRUE(flow.recording);
    EXPECT_EQ(flow.buffer.slots[0], (Point{7, 9}));
    for (int i = 1; i < kWorkFlowSlots; ++i) EXPECT_EQ(flow.buffer.slots[static_cast<size_t>(i)], (Point{}));
}

TEST(WorkFlowRecording, TheNinetyNinthTapIsKeptWithTheFullMessageAndEndsTheRecording) {
    WorkFlow flow;
    RecordingHost host;
    // 98 taps and the start position make a count of 99, which leaves exactly one free slot,
    // number 99.
    record(flow, host, 98);
    EXPECT_TRUE(flow.recording);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(flow.buffer.count, 99);

    // No pen-up follows this tap. The hold timer must be off all the same, since the full buffer
    // has already ended the recording.
    flow.record_tap(host, 50, 60);
    EXPECT_FALSE(flow.recording);
    EXPECT_EQ(flow.buffer.count, 100);
    EXPECT_EQ(flow.buffer.slots[99], (Point{50, 60}));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].caption, u"Message");
    EXPECT_EQ(host.boxes[0].text, u"Buffer for workflow is full.");
    EXPECT_FALSE(host.running_timers.count(kTimerWorkFlowRecordStop));

    // Nothing more is taken, and a late hold timer changes nothing.
    flow.record_tap(host, 1, 1);
    // With the recording over, a hold must neither take the last tap away nor show a second box,
    // so both numbers stay as they were.
    flow.stop_recording_by_hold(host);
    EXPECT_EQ(flow.buffer.count, 100);
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST(WorkFlowRecording, AHeldTapEndsTheRecordingAndIsNotKept) {
    WorkFlow flow;
    RecordingHost host;
    record(flow, host, 3);
    // Count is 4 after three taps, so this fourth tap would belong in slot 4. The checks below
    // want that slot blank and count still 4, with the third tap in slot 3 untouched.
    flow.record_tap(host, 100, 100);
    // The tap itself starts the hold timer, with an interval of 1000. The pen-up or the end of the
    // recording has to remove it again.
    EXPECT_EQ(host.running_timers.at(kTimerWorkFlowRecordStop), 1000);
    flow.stop_recording_by_hold(host);  // timer 36 fired: the pen stayed down
    EXPECT_FALSE(flow.recording);
    EXPECT_EQ(flow.buffer.count, 4);
    EXPECT_EQ(flow.buffer.slots[4], (Point{}));
    EXPECT_EQ(flow.buffer.slots[3], (Point{3, 6}));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, u"Stop ShowRecord");
    EXPECT_FALSE(host.running_timers.count(kTimerWorkFlowRecordStop));
    // A pen-up in time stops the hold timer.
    flow.start_recording();
    flow.record_tap(host, 1, 1);
    flow.record_pen_up(host);
    EXPECT_FALSE(host.running_timers.count(kTimerWorkFlowRecordStop));
}

TEST(WorkFlowFile, EncodesEightHundredFourBytesLittleEndian) {
    WorkFlowBuffer b;
    // Count is 3, yet slot 99 is filled as well. The encoder writes all slots whatever count says,
    // so the file always has the same size: 4 bytes for count and 100 times 8 bytes for the
    // points, 804 in all.
    b.count = 3;
    b.slots[0] = {1, 2};
    b.slots[1] = {200, 0x0123};
    b.slots[99] = {239, 319};
    const auto bytes = encode_work_flow(b);
    ASSERT_EQ(bytes.size(), 804u);
    // Each number takes four bytes with the lowest first. The y of slot 1, 0x0123, comes out as
    // 0x23, 1, 0, 0, and in the tail below 319, which is 0x013F, comes out as 0x3F, 1, 0, 0.
    const std::vector<std::uint8_t> head{3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 200, 0, 0, 0, 0x23, 1, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 20), head);
    const std::vector<std::uint8_t> tail{239, 0, 0, 0, 0x3F, 1, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 8, bytes.end()), tail);
    WorkFlowBuffer back;
    decode_work_flow(bytes, back);
    // Compares whole buffers, so the slots beyond count must come back as well.
    EXPECT_EQ(back, b);
}

TEST(WorkFlowFile, DamagedFilesAreClampedToTheBufferAndTheScreen) {
    // Appends x as four bytes, lowest first. The cast to unsigned comes before the shift so that
    // negative numbers give their two's complement bytes: -5 becomes FB FF FF FF.
    auto i32 = [](std::vector<std::uint8_t>& v, std::int32_t x) {
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(x) >> (8 * i)));
    };
    struct Case { std::int32_t count, x, y; std::int32_t want_count; Point want; };
    // Count is held to 1..100, x to 0..239 and y to 0..319. The lower limit of count is 1 and not
    // 0 because the start position is always there. The last row shows that a count within the
    // range passes unchanged while its point is clamped.
    const Case cases[] = {
        {500, 10, 20, 100, {10, 20}},
        {0, -5, 400, 1, {0, 319}},
        {-7, INT32_MIN, INT32_MAX, 1, {0, 319}},
        {42, 2147483647, -2147483647, 42, {239, 0}},
    };
    for (const Case& c : cases) {
        // Twelve bytes only: count and slot 0. The file is short on purpose, and the values
        // present must still be read and clamped.
        std::vector<std::uint8_t> bytes;
        i32(bytes, c.count);
        i32(bytes, c.x);
        i32(bytes, c.y);
        WorkFlowBuffer b;
        decode_work_flow(bytes, b);
        EXPECT_EQ(b.count, c.want_count) << c.count;
        EXPECT_EQ(b.slots[0], c.want) << c.x << "," << c.y;
    }
    // A short file is read over what the buffer holds.
    WorkFlowBuffer b;
    b.count = 5;
    b.slots[2] = {30, 40};
    // Eight bytes hold count 2 and x = 9, and end before the y of slot 0. That y keeps the 0 it
    // had, and slot 2 keeps (30, 40) although count no longer reaches it.
    const std::vector<std::uint8_t> two{2, 0, 0, 0, 9, 0, 0, 0};
    decode_work_flow(two, b);
    EXPECT_EQ(b.count, 2);
    EXPECT_EQ(b.slots[0], (Point{9, 0}));
    EXPECT_EQ(b.slots[2], (Point{30, 40}));
}

TEST(WorkFlowFile, ALoadedHugeCountCannotMakeARecordingWritePastTheSlots) {
    TempFolder dir;
    std::vector<std::uint8_t> bytes(804, 0);
    // 0xF4 is 244 and the next byte adds 1 * 256, which gives 500.
    bytes[0] = 0xF4;
    bytes[1] = 0x01;  // count 500
    ASSERT_TRUE(replace_file(dir.file("big.wf"), bytes));
    WorkFlow flow;
    RecordingHost host;
    // Recording is on here so that the check below can see show_selected switch it off.
    flow.start_recording();
    ASSERT_TRUE(flow.show_selected(host, dir.path(), u"big"));
    EXPECT_EQ(flow.buffer.count, 100);
    EXPECT_FALSE(flow.recording);
    // With count at 100 there is no slot left to write to. The limit must hold from count alone,
    // even when the flag says that recording is on.
    flow.recording = true;  // even if a caller set it again
    flow.record_tap(host, 5, 5);
    EXPECT_EQ(flow.buffer.count, 100);
}

TEST(WorkFlowNames, FileNameRuleAndNameChecks) {
    struct Case { std::u16string typed; std::u16string file; };
    // A name keeps its form only when ".wf" is its ending and it has no other dot. In the other
    // cases ".wf" is added, even after a second ".wf" or after ".WF", as the match is
    // case-sensitive. The empty name stands for "record.wf".
    const Case files[] = {
        {u"", u"record.wf"},     {u"demo", u"demo.wf"},     {u"demo.wf", u"demo.wf"},
        {u"demo.txt", u"demo.txt.wf"}, {u"a.wf.wf", u"a.wf.wf.wf"}, {u"a.b.wf", u"a.b.wf.wf"},
        {u"x.WF", u"x.WF.wf"},
    };
    for (const Case& c : files) EXPECT_EQ(work_flow_file_name(c.typed), c.file) << utf8_from_utf16(c.typed);

    // The check returns a message for a refused name and nothing for a good one, so EXPECT_FALSE
    // means accepted. Nineteen characters is the longest name that passes, and twenty is the first
    // that does not.
    const std::u16string fine[] = {u"", u"demo", u"demo.wf", u"sin and cos", std::u16string(19, u'a')};
    for (const auto& n : fine) EXPECT_FALSE(check_work_flow_name(n)) << utf8_from_utf16(n);
    // The name with a NUL inside is built with its length, because a plain literal would end at
    // the NUL and test only "a".
    const std::u16string refused[] = {std::u16string(20, u'a'), u"../up", u"a/b", u"a\\b", u"C:x", u"a..b",
                                      u"..", std::u16string(u"a\0b", 3), u"tab\t"};
    for (const auto& n : refused) EXPECT_TRUE(check_work_flow_name(n)) << utf8_from_utf16(n);
    EXPECT_EQ(*check_work_flow_name(std::u16string(20, u'a')), u"The name is too long: at most 19 characters.");
}

TEST(WorkFlowNames, NameListTextAndLimits) {
    // Every name is closed by a ";" and one more opens the list, so an empty list is a single ";"
    // and not an empty text.
    EXPECT_EQ(format_name_list({u"one", u"two"}), u";one;two;");
    EXPECT_EQ(format_name_list({}), u";");
    struct Case { std::u16string text; std::vector<std::u16string> names; };
    // A name counts only when it stands between two separators. The 30-character name is dropped
    // for its length, and reading goes on with "ok" behind it.
    const Case cases[] = {
        {u";one;two;", {u"one", u"two"}},
        {u"", {}},
        {u";", {}},
        {u";one;tw", {u"one"}},          // a cut file: the unfinished name is left out
        {u"junk;a;;b;", {u"a", u"b"}},   // before the first ";" is no name, empty names are skipped
        {u";" + std::u16string(30, u'x') + u";ok;", {u"ok"}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_name_list(c.text), c.names) << utf8_from_utf16(c.text);
    std::u16string many = u";";
    // The 200 names run from n0 to n199. Reading keeps the first 108 and drops the rest, so the
    // last one kept is n107.
    for (int i = 0; i < 200; ++i) many += u"n" + utf16_from_utf8(std::to_string(i)) + u";";
    const auto names = parse_name_list(many);
    ASSERT_EQ(names.size(), 108u);
    EXPECT_EQ(names.back(), u"n107");
}

TEST(WorkFlowSave, WritesTheFileAndTheListAsTheyAreStored) {
    TempFolder dir;
    WorkFlow flow;
    RecordingHost host;
    record(flow, host, 2);
    ASSERT_TRUE(flow.save_record(host, dir.path(), u"demo"));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(read_file_bytes(dir.file("demo.wf"), bytes, 10000));
    EXPECT_EQ(bytes, encode_work_flow(flow.buffer));
    ASSERT_TRUE(read_file_bytes(dir.file("wrkflw.txt"), bytes, 10000));
    // The list is stored as UTF-16 with the low byte first and without a byte order mark: ";demo;"
    // is six characters and twelve bytes.
    const std::vector<std::uint8_t> list{';', 0, 'd', 0, 'e', 0, 'm', 0, 'o', 0, ';', 0};
    EXPECT_EQ(bytes, list);

    // A listed name asks first: Cancel writes nothing, OK writes and lists it again.
    record(flow, host, 4);
    host.answers.push_back(BoxAnswer::Cancel);
    EXPECT_FALSE(flow.save_record(host, dir.path(), u"demo"));
    // One box in all: the first save of "demo" asked nothing, as the name was not in the list yet.
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].caption, u"warning");
    EXPECT_EQ(host.boxes[0].text, u"overwrite the file");
    EXPECT_EQ(host.boxes[0].buttons, BoxButtons::OkCancel);
    WorkFlowBuffer on_disk;
    ASSERT_TRUE(read_work_flow_file(dir.path(), u"demo.wf", on_disk));
    EXPECT_EQ(on_disk.count, 3);
    // No answer is queued this time, and the host's own reply lets the save go ahead.
    EXPECT_TRUE(flow.save_record(host, dir.path(), u"demo"));
    ASSERT_TRUE(read_work_flow_file(dir.path(), u"demo.wf", on_disk));
    EXPECT_EQ(on_disk.count, 5);
    // Saving again appends the name without looking for an earlier entry, so "demo" appears twice.
    EXPECT_EQ(read_name_list(dir.path()), (std::vector<std::u16string>{u"demo", u"demo"}));

    // The empty name goes to "record.wf" and stays out of the list.
    EXPECT_TRUE(flow.save_record(host, dir.path(), u""));
    EXPECT_TRUE(file_exists(dir.file("record.wf")));
    EXPECT_EQ(read_name_list(dir.path()).size(), 2u);
}

TEST(WorkFlowSave, RefusedNamesWriteNothing) {
    TempFolder dir;
    // The work is done one folder further down, so that "../escape" would land in dir, where the
    // last check can look for it.
    const std::string inner = dir.file("inner");
    ASSERT_TRUE(make_folder(inner));
    WorkFlow flow;
    RecordingHost host;
    const std::u16string names[] = {std::u16string(20, u'a'), u"../escape", u"a/b", std::u16string(u"x\0y", 3)};
    for (const auto& n : names) {
        EXPECT_FALSE(flow.save_record(host, inner, n));
        EXPECT_FALSE(flow.show_selected(host, inner, n));
        EXPECT_FALSE(flow.playing);
    }
    // Four names, each refused once by save_record and once by show_selected, with one box per
    // refusal.
    EXPECT_EQ(host.boxes.size(), 8u);
    // An empty folder also shows that the name list was not written.
    EXPECT_TRUE(std::filesystem::is_empty(inner));
    EXPECT_FALSE(file_exists(dir.file("escape.wf")));
}

TEST(WorkFlowSave, AFullListLetsItsOldestNameGo) {
    TempFolder dir;
    std::vector<std::u16string> names;
    // Fills the list to its limit with n0 to n107. The save then drops n0 at the front and puts
    // the new name at the end, so the size stays at 108.
    for (int i = 0; i < kNameListLimit; ++i) names.push_back(u"n" + utf16_from_utf8(std::to_string(i)));
    ASSERT_TRUE(write_name_list(dir.path(), names));
    WorkFlow flow;
    RecordingHost host;
    ASSERT_TRUE(flow.save_record(host, dir.path(), u"new"));
    const auto now = read_name_list(dir.path());
    ASSERT_EQ(now.size(), 108u);
    EXPECT_EQ(now.front(), u"n1");
    EXPECT_EQ(now.back(), u"new");
}

TEST(WorkFlowPlayback, NinetyEightTapsPlayNinetyEightTapsInOrder) {
    WorkFlow flow;
    RecordingHost host;
    record(flow, host, 98);
    const auto ticks = play(flow, host);
    const auto downs = taps_of(ticks, PlaybackAction::PenDown);
    const auto ups = taps_of(ticks, PlaybackAction::PenUp);
    ASSERT_EQ(downs.size(), 98u);
    // Each pen-up has the same target as its pen-down, in the same order, so no tap turns into a
    // drag.
    EXPECT_EQ(ups, downs);
    for (int i = 0; i < 98; ++i) EXPECT_EQ(downs[static_cast<size_t>(i)], (Point{i + 1, 2 * (i + 1)}));
    EXPECT_EQ(ticks.back().action, PlaybackAction::Ended);
    EXPECT_FALSE(host.running_timers.count(kTimerWorkFlowPlayback));
}

TEST(WorkFlowPlayback, TimerRhythmAndTheEmptyWorkFlow) {
    WorkFlow flow;
    RecordingHost host;
    flow.start_recording();
    // Stopping without a tap leaves count at 1, the start position alone. This is the empty work
    // flow.
    flow.stop_recording_by_hold(host);
    flow.show_record(host);
    EXPECT_EQ(host.running_timers.at(kTimerWorkFlowPlayback), 20);
    // Even with nothing to play, the first tick does no action and the end comes with the second.
    EXPECT_EQ(flow.playback_step(host).action, PlaybackAction::None);
    const PlaybackTick end = flow.playback_step(host);
    EXPECT_EQ(end.action, PlaybackAction::Ended);
    EXPECT_FALSE(end.draw_pointer);
    EXPECT_EQ(end.pointer, flow.buffer.slots[0]);
    EXPECT_FALSE(flow.playing);

    // One tap at the start position: down at 500 ms, up, then back to 20 ms.
    flow.buffer.count = 2;
    // Both points are equal, so the segment has length zero and no direction. Playback must cope
    // with that and still deliver the tap.
    flow.buffer.slots[1] = flow.buffer.slots[0];
    flow.show_record(host);
    flow.playback_step(host);
    flow.playback_step(host);  // a zero-length segment: straight to the tap
    const PlaybackTick down = flow.playback_step(host);
    EXPECT_EQ(down.action, PlaybackAction::PenDown);
    EXPECT_EQ(host.running_timers.at(kTimerWorkFlowPlayback), 500);
    EXPECT_EQ(flow.playback_step(host).action, PlaybackAction::PenUp);
    // The tick after the pen-up puts the interval back to 20, and only the one after that reports
    // the end.
    flow.playback_step(host);
    EXPECT_EQ(host.running_timers.at(kTimerWorkFlowPlayback), 20);
    EXPECT_EQ(flow.playback_step(host).action, PlaybackAction::Ended);
}

TEST(WorkFlowPlayback, SegmentsMoveFivePixelsAStepAlongTheirLine) {
    struct Case { Point from, to; };
    const Case cases[] = {
        {{10, 100}, {200, 100}},  // horizontal: y never wavers
        {{200, 100}, {10, 100}},
        {{50, 300}, {50, 3}},     // vertical
        {{0, 0}, {239, 319}},     // the longest segment there is
        {{30, 40}, {33, 44}},     // shorter than one step
    };
    for (const Case& c : cases) {
        WorkFlow flow;
        RecordingHost host;
        flow.buffer.slots[0] = c.from;
        flow.buffer.slots[1] = c.to;
        flow.buffer.count = 2;
        const auto ticks = play(flow, host);
        std::vector<Point> path;
        // The pointer rests during the ticks of a tap. Equal neighbours are merged, so the path
        // holds movements only.
        for (const auto& t : ticks)
            if (path.empty() || !(path.back() == t.pointer)) path.push_back(t.pointer);
        ASSERT_GE(path.size(), 2u);
        EXPECT_EQ(path.back(), c.to);
        const double len = std::hypot(c.to.x - c.from.x, c.to.y - c.from.y);
        // The longest segment is about 398.6 pixels, which gives 79 whole steps and a limit of 82
        // points. The 3 extra leave room for the start, the last partial step and the target.
        EXPECT_LE(path.size(), static_cast<size_t>(len / 5) + 3);
        for (size_t i = 1; i < path.size(); ++i) {
            const Point p = path[i];
            if (c.from.y == c.to.y) { EXPECT_EQ(p.y, c.from.y); }
            if (c.from.x == c.to.x) { EXPECT_EQ(p.x, c.from.x); }
            // Points are whole pixels, so rounding can shift each axis by up to 1 between two of
            // them. A step of 5 can then measure up to about 6.41.
            EXPECT_LE(std::hypot(p.x - path[i - 1].x, p.y - path[i - 1].y), 6.5);
            // Never past the target.
            EXPECT_LE(std::hypot(p.x - c.from.x, p.y - c.from.y), len + 1e-9);
        }
        EXPECT_EQ(taps_of(ticks, PlaybackAction::PenDown), std::vector<Point>{c.to});
    }
}

TEST(WorkFlowPlayback, ShowSelectedPlaysAFileAndAnAbsentFileKeepsTheBuffer) {
    TempFolder dir;
    WorkFlow flow;
    RecordingHost host;
    record(flow, host, 2);
    ASSERT_TRUE(flow.save_record(host, dir.path(), u""));
    // Six taps make the count in memory 7, so the 3 checked below can only come from the file.
    record(flow, host, 6);
    ASSERT_TRUE(flow.show_selected(host, dir.path(), u""));  // "record.wf"
    EXPECT_EQ(flow.buffer.count, 3);
    EXPECT_TRUE(flow.playing);
    EXPECT_EQ(taps_of(play(flow, host), PlaybackAction::PenDown).size(), 2u);

    // A missing file is not a failure: the call returns true and the buffer keeps its count of 3.
    ASSERT_TRUE(flow.show_selected(host, dir.path(), u"absent"));
    EXPECT_EQ(flow.buffer.count, 3);
    EXPECT_FALSE(file_exists(dir.file("absent.wf")));

    // A FIFO under the name is no work flow: read at once as missing, never
    // waited on.
    ASSERT_EQ(::mkfifo(dir.file("pipe.wf").c_str(), 0600), 0);
    WorkFlowBuffer read_into;
    EXPECT_FALSE(read_work_flow_file(dir.path(), u"pipe.wf", read_into));
    EXPECT_EQ(read_into.count, WorkFlowBuffer{}.count);
}

TEST(WorkFlowText, StatusLineAndAbout) {
    WorkFlow flow;
    RecordingHost host;
    EXPECT_EQ(work_flow_status_line(flow), "workflow: count=1 recording=0 playing=0");
    record(flow, host, 3);
    EXPECT_EQ(work_flow_status_line(flow), "workflow: count=4 recording=1 playing=0");
    // Recording is still on at this point. Starting playback has to end it, so the line changes
    // from recording=1 to recording=0 together with playing=1.
    flow.show_record(host);
    EXPECT_EQ(work_flow_status_line(flow), "workflow: count=4 recording=0 playing=1");
    EXPECT_EQ(about_text(), u"Zentarix version 1.1\r\nhttps://zentarix.example\r\nthe Zentarix developers\r\n08.10.2007");
}

}  // namespace
}  // namespace zx
