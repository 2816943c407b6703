// Work-flow playback on the running calculator: the pointer from the skin
// travels on the window (never on the composed screen) five pixels a tick,
// straight along horizontal and vertical segments, and is gone at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/calculator.h"
#include "dialogs/file_name_dialog.h"
#include "resources/embedded_files.h"
#include "shell/shell_impl.h"
#include "tests/support/fake_host.h"
#include "tests/support/inside_shell.h"
#include "tests/support/scratch_folder.h"

namespace zx {
namespace {

class Playback : public test::InsideShell<> {
protected:
    Playback() : InsideShell("zx_work_flow_playback") {}
    // Where the pointer (the skin's region, white transparent) is drawn on
    // the window near the segments, found by its ink; nothing when the
    // window shows no pointer there.
    std::optional<Point> pointer_on_window() const {
        const ScreenRect& src = kPlaybackPointerSource;
        for (int y = 100; y < 180; ++y)
            for (int x = 0; x < 90; ++x) {
                bool ink = false, same = true, drawn = false;
                for (int j = 0; j < src.height() && same; ++j)
                    for (int i = 0; i < src.width() && same; ++i) {
                        const Rgb c = shell->skin.pixel(src.left + i, src.top + j);
                        if (c == kWhite) continue;
                        ink = true;
                        same = shell->window.pixel(x + i, y + j) == c;
                        if (shell->screen.pixel(x + i, y + j) != c) drawn = true;
                    }
                if (ink && same && drawn) return Point{x, y};
            }
        return std::nullopt;
    }
};

TEST_F(Playback, ThePointerMovesStraightAlongHorizontalAndVerticalSegments) {
    WorkFlowBuffer& b = shell->work_flow.buffer;
    b.count = 3;
    b.slots[0] = {20, 150};
    b.slots[1] = {60, 150};   // 40 pixels to the right
    b.slots[2] = {60, 120};   // then 30 up
    shell->work_flow.show_record(shell->host);
    sync_work_flow_flags(*shell);
    EXPECT_TRUE(shell->st.playback);

    std::vector<Point> seen;
    for (int tick = 0; tick < 200 && shell->work_flow.playing; ++tick) {
        wait(20);
        if (auto p = pointer_on_window()) seen.push_back(*p);
    }
    EXPECT_FALSE(shell->work_flow.playing);
    EXPECT_FALSE(shell->st.playback);
    ASSERT_FALSE(seen.empty());
    // Every place the pointer showed lies on one of the two segments, and
    // along the horizontal one it moved in steps of five.
    std::vector<int> xs;
    for (const Point& p : seen) {
        const bool on_first = p.y == 150 && p.x >= 20 && p.x <= 60;
        const bool on_second = p.x == 60 && p.y >= 120 && p.y <= 150;
        EXPECT_TRUE(on_first || on_second) << p.x << "," << p.y;
        if (p.y == 150 && (xs.empty() || xs.back() != p.x)) xs.push_back(p.x);
    }
    ASSERT_GE(xs.size(), 9u);
    for (std::size_t i = 1; i + 1 < xs.size(); ++i) EXPECT_EQ(xs[i] - xs[i - 1], 5) << i;
    EXPECT_EQ(xs.back(), 60);
    // At the end the window is the composed screen again.
    EXPECT_EQ(pointer_on_window(), std::nullopt);
}

TEST_F(Playback, MessageBoxesAreSilentWhilePlayingAndShowAfterwards) {
    WorkFlowBuffer& b = shell->work_flow.buffer;
    b.count = 2;
    b.slots[0] = {0, 0};
    b.slots[1] = {200, 300};
    shell->work_flow.show_record(shell->host);
    sync_work_flow_flags(*shell);
    EXPECT_EQ(shell->notify_user(u"Message", u"not while playing", BoxButtons::YesNo), BoxAnswer::Ok);
    EXPECT_TRUE(host.boxes.empty());
    wait(30000);
    EXPECT_FALSE(shell->st.playback);
    shell->notify_user(u"Message", u"shown again");
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(Playback, PlayedTapsLeaveModifiedListsAndTheProgramAlone) {
    DefinitionList& list = shell->calc->list(ListKind::Constant);
    list.file_name = u"physics.cst";
    list.modified = true;
    shell->work_flow.buffer.count = 2;
    shell->work_flow.show_record(shell->host);
    sync_work_flow_flags(*shell);
    // The exit, the file menu's open and save, and any dialog are refused
    // without a question, and the list stays modified.
    shell->confirm_exit();
    shell->file_command(true, 0);
    shell->file_command(false, 0);
    shell->command(kCommandSettingsDialog);
    shell->command(kCommandAboutDialog);
    FileNameDialog dialog(Rect{0, 0, 240, 296}, u"cst", u"", {}, {});
    EXPECT_EQ(shell->run_dialog(dialog), kDialogResultCancel);
    EXPECT_FALSE(shell->closed);
    EXPECT_TRUE(list.modified);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(shell->dialogs.empty());
    // Once the work flow has played, the exit asks again.
    wait(30000);
    ASSERT_FALSE(shell->st.playback);
    shell->confirm_exit();
    EXPECT_EQ(host.boxes, (std::vector<std::string>{"physics.cst | File was changed, save it?"}));
    EXPECT_TRUE(host.closed);
}

TEST(ShellCommands, DeleteFileTakesOnlyFilesOfTheProgramFolder) {
    const auto root = test::scratch_folder("zx_delete_command");
    const auto dir = root / "program";
    std::filesystem::create_directories(dir);
    seed_program_folder(dir.string());
    test::FakeHost host;
    ShellImpl shell(host, dir.string(), 240, 320);
    for (const char* name : {"plain.wf", "full.wf"}) std::ofstream(dir / name) << "x";
    std::ofstream(root / "outside.wf") << "x";
    shell.command(kCommandDeleteFile, u"plain.wf");
    shell.command(kCommandDeleteFile, (dir / "full.wf").u16string());
    shell.command(kCommandDeleteFile, u"../outside.wf");
    shell.command(kCommandDeleteFile, (root / "outside.wf").u16string());
    shell.command(kCommandDeleteFile, (dir / ".." / "outside.wf").u16string());
    EXPECT_FALSE(std::filesystem::exists(dir / "plain.wf"));
    EXPECT_FALSE(std::filesystem::exists(dir / "full.wf"));
    EXPECT_TRUE(std::filesystem::exists(root / "outside.wf"));
    EXPECT_TRUE(std::filesystem::exists(dir / "face.png"));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace zx
