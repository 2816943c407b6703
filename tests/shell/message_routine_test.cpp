// The message routine: the calculator draws every box over its window, the
// front end only answers, and a work flow that plays back sees no box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "resources/embedded_files.h"
#include "shell/shell.h"
#include "ui/message_box.h"
#include "ui/shell_state.h"
#include "tests/support/fake_host.h"
#include "tests/support/scratch_folder.h"

namespace zx {
namespace {

constexpr Rgb kCaptionBar = rgb(52, 84, 140);

// Keeps what the window showed and which buttons waited while the box asked.
class WatchingHost : public test::FakeHost {
public:
    BoxAnswer message_box(const std::u16string& caption, const std::u16string& text,
                          BoxButtons b) override {
        if (shell) {
            seen = shell->window();
            buttons = shell->box_buttons();
        }
        return FakeHost::message_box(caption, text, b);
    }
    const Shell* shell = nullptr;
    Bitmap seen;
    std::vector<BoxButton> buttons;
};

bool has_colour(const Bitmap& b, Rgb c) {
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == c) return true;
    return false;
}

TEST(MessageRoutine, TheBoxIsDrawnOverTheWindowWhileItWaitsAndGoesAfterwards) {
    auto dir = test::scratch_folder("zx_message_routine");
    seed_program_folder(dir.string());
    WatchingHost host;
    Shell shell(host, dir.u16string());
    host.shell = &shell;
    shell.paint();
    test::advance(shell, host, 3000);  // a fresh folder starts scientific
    ASSERT_FALSE(has_colour(shell.window(), kCaptionBar));

    ASSERT_TRUE(shell.tap_key(u"E"));  // outside a function definition: a box says so
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0], "Info | this is just for define function and input of graphic function");
    EXPECT_TRUE(has_colour(host.seen, kCaptionBar));
    ASSERT_EQ(host.buttons.size(), 1u);
    EXPECT_EQ(host.buttons[0].answer, BoxAnswer::Ok);
    EXPECT_TRUE(shell.window().bounds().contains(host.buttons[0].rect.left, host.buttons[0].rect.top));

    EXPECT_TRUE(shell.box_buttons().empty());
    EXPECT_FALSE(has_colour(shell.window(), kCaptionBar));
    std::filesystem::remove_all(dir);
}

TEST(MessageRoutine, AnswersComeFromTheFrontEndAndPlaybackShowsNothing) {
    test::FakeHost host;
    FontSystem fonts;
    ShellState st;
    Bitmap window(240, 320);
    fill_rect(window, window.bounds(), kWhite);
    const Bitmap blank = window;
    MessageRoutine messages(host, window, fonts, st);

    host.answers.push_back(BoxAnswer::Yes);
    EXPECT_EQ(messages.notify_user(u"Warning", u"Save it?", BoxButtons::YesNo), BoxAnswer::Yes);
    EXPECT_EQ(messages.notify_user(u"Warning", u"Save it?", BoxButtons::YesNo), BoxAnswer::No);
    EXPECT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(window, blank);  // put back after each answer

    // A work flow that plays back: OK without asking, nothing drawn.
    st.playback = true;
    EXPECT_EQ(messages.notify_user(u"Warning", u"Save it?", BoxButtons::YesNo), BoxAnswer::Ok);
    EXPECT_EQ(messages.message_box(u"Info", u"text", BoxButtons::Ok), BoxAnswer::Ok);
    EXPECT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(window, blank);
}

}  // namespace
}  // namespace zx
