// What the window shows: probes of meaningful pixels after taps and timers.
#include <gtest/gtest.h>

#include <filesystem>

#include "keypad/keypad.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "resources/embedded_files.h"
#include "shell/shell_report.h"
#include "shell/shell_state.h"
#include "tap_driver.h"

namespace zx {
namespace {

class Screen : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              (std::string("zx_screen_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        seed_program_folder(dir.string());
        shell = std::make_unique<Shell>(host, dir.u16string());
        shell->paint();
    }
    void TearDown() override {
        shell.reset();
        std::filesystem::remove_all(dir);
    }
    void wait(int ms) {
        host.clock.advance(ms, [this](int id) { shell->timer_fired(id); });
    }
    Point key(const char16_t* label) {
        PadView v = pad_view(shell->state(), shell_core(*shell));
        return key_centre(v.pad, find_key(v, label));
    }
    void press(const char16_t* label) {
        Point p = key(label);
        shell->pen_down(p.x, p.y);
        shell->pen_up(p.x, p.y);
    }
    Rgb at(int x, int y) const { return shell->window().pixel(x, y); }
    static bool yellowish(Rgb c) { return red_of(c) > 200 && green_of(c) > 200 && blue_of(c) < 80; }

    std::filesystem::path dir;
    TapHost host;
    std::unique_ptr<Shell> shell;
};

TEST_F(Screen, ErrorBoxIsYellowUntilTheNextPenUp) {
    wait(3000);
    for (const char16_t* k : {u"1", u"/", u"0", u"="}) press(k);
    // Inside the box, away from its text and border.
    EXPECT_TRUE(yellowish(at(45, 20))) << std::hex << at(45, 20);
    EXPECT_EQ(at(40, 14), rgb(255, 0, 0) & at(40, 14));  // the red border ANDed in
    press(u"5");
    EXPECT_FALSE(yellowish(at(45, 20)));
}

TEST_F(Screen, SplashGrowsThenTheCalculatorAppears) {
    wait(100);
    const Bitmap first = shell->window();
    wait(1600);  // tick 17: the picture fills the screen
    int changed = 0;
    for (int y = 0; y < 320; y += 4)
        for (int x = 0; x < 240; x += 4) changed += first.pixel(x, y) != at(x, y);
    EXPECT_GT(changed, 1000);
    wait(900);  // tick 26: still the splash
    EXPECT_EQ(shell->state().mode_choice, ModeChoice::Simple);  // the state is not loaded yet
    wait(100);
    EXPECT_EQ(shell->state().mode_choice, ModeChoice::Scientific);
}

TEST_F(Screen, CaretBlinksOnTheWindowOnly) {
    wait(3000);
    // The caret ends at the right edge of the input line while the cursor
    // is after the last token; each tick of timer 5 flips it.
    Rgb first = at(224, 80);
    wait(500);
    Rgb second = at(224, 80);
    EXPECT_EQ(second, 0xFFFFFFu ^ first);
    wait(500);
    EXPECT_EQ(at(224, 80), first);
}

TEST_F(Screen, PressedKeyShowsPressedUntilThePenLifts) {
    wait(3000);
    PadView v = pad_view(shell->state(), shell_core(*shell));
    Rect r = key_rect(v.pad, find_key(v, u"8"));
    Point p = key(u"8");
    Rgb face = at(r.left + 3, r.top + 3);
    Rgb outside = at(r.right + 2, r.top + 3);
    shell->pen_down(p.x, p.y);
    EXPECT_NE(at(r.left + 3, r.top + 3), face);
    EXPECT_EQ(at(r.right + 2, r.top + 3), outside);  // only the key changes
    shell->pen_up(p.x, p.y);
    EXPECT_EQ(at(r.left + 3, r.top + 3), face);
}

TEST_F(Screen, MenuScreenCoversThePadAndHidesAtTheNextPenUp) {
    wait(3000);
    const Bitmap before = shell->window();
    press(u"#26");
    EXPECT_TRUE(shell->state().menu_shown);
    int differ = 0;
    for (int y = 40; y < 280; y += 5)
        for (int x = 20; x < 220; x += 5) differ += before.pixel(x, y) != at(x, y);
    EXPECT_GT(differ, 500);
    shell->pen_down(5, 300);  // outside the menu: it only hides
    shell->pen_up(5, 300);
    EXPECT_FALSE(shell->state().menu_shown);
    EXPECT_EQ(shell->state().mode_choice, ModeChoice::Scientific);
    EXPECT_EQ(at(120, 200), before.pixel(120, 200));
}

TEST_F(Screen, PenIsIgnoredWhileAHardwareKeyIsHeld) {
    wait(3000);
    shell->hw_key_down(38);
    press(u"7");
    std::string code;
    report_line(*shell, "code", code);
    EXPECT_EQ(code, "code: ");
    shell->hw_key_up(38);
    EXPECT_FALSE(shell->closed());
    press(u"7");
    report_line(*shell, "code", code);
    EXPECT_EQ(code, "code: :D7");
}

TEST(ScreenBlink, DataTypeChangeBlinksTheModeRowTwice) {
    auto dir = std::filesystem::temp_directory_path() / "zx_screen_blink";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    seed_program_folder(dir.string());
    // groupnr.dat with the blink on (last field).
    write_text_file((dir / "groupnr.dat").string(),
                    u";1;0;5;0;0;0;0;0;0;1;1;1;1;1;0;0;0;0;32;0;0;1;1;1;");
    TapHost host;
    Shell shell(host, dir.u16string());
    shell.paint();
    auto wait = [&](int ms) { host.clock.advance(ms, [&](int id) { shell.timer_fired(id); }); };
    wait(3000);
    shell.pen_down(72, 7);  // the data-type item
    shell.pen_up(72, 7);
    shell.pen_down(60, 52);  // "matrix"
    shell.pen_up(60, 52);
    Rect k = key_rect(PadLayout::Scientific, 41);
    Rgb face = shell.window().pixel(k.left + 3, k.top + 3);
    std::vector<bool> inverted;
    for (int i = 0; i < 6; ++i) {
        wait(500);
        inverted.push_back(shell.window().pixel(k.left + 3, k.top + 3) == (0xFFFFFFu ^ face));
    }
    EXPECT_EQ(inverted, (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_FALSE(host.clock.running(14));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zx
