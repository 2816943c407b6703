// What the window shows: probes of meaningful pixels after taps and timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/calculator.h"
#include "keypad/keypad.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/font.h"
#include "resources/embedded_files.h"
#include "screens/common/calc_bridge.h"
#include "shell/shell_report.h"
#include "ui/popup_list.h"
#include "ui/shell_state.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/tap_driver.h"
#include "tests/support/text.h"

namespace zx {
namespace {

class Screen : public ::testing::Test {
protected:
    void SetUp() override {
        dir = test::scratch_folder(std::string("zx_screen_") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        seed_program_folder(dir.string());
        shell = std::make_unique<Shell>(host, dir.u16string());
        shell->paint();
    }
    void TearDown() override {
        shell.reset();
        std::filesystem::remove_all(dir);
    }
    void wait(int ms) {
        test::advance(*shell, host, ms);
    }
    Point key(const char16_t* label) {
        PadView v = pad_view(shell->state(), shell_core(*shell));
        return key_centre(v.pad, find_key(v, label));
    }
    void press(const char16_t* label) { ASSERT_TRUE(shell->tap_key(label)) << "no key"; }
    Rgb at(int x, int y) const { return shell->window().pixel(x, y); }
    static bool yellowish(Rgb c) { return red_of(c) > 200 && green_of(c) > 200 && blue_of(c) < 80; }

    std::filesystem::path dir;
    test::FakeHost host;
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

TEST_F(Screen, InputLineScrollMarksShowBesideTheBandAndGoAway) {
    wait(3000);
    auto dark_in = [&](int left, int right) {
        int dark = 0;
        for (int y = 70; y < 95; ++y)
            for (int x = left; x < right; ++x) dark += red_of(at(x, y)) < 80;
        return dark;
    };
    const int before = dark_in(0, 10) + dark_in(226, 240);
    for (int i = 0; i < 40; ++i) press(u"7");  // far wider than the input line
    // The end is in view: only "◀", the line goes on to the left.
    EXPECT_GT(dark_in(0, 10), before);
    EXPECT_EQ(dark_in(226, 240), 0);
    // Scrolled part of the way: both; scrolled to the start: only "▶".
    for (int i = 0; i < 4; ++i) press(u">");
    EXPECT_GT(dark_in(0, 10), before);
    EXPECT_GT(dark_in(226, 240), 0);
    // Neither mark reaches the pixels next to the line's area.
    EXPECT_EQ(dark_in(8, 10) + dark_in(225, 227), 0);
    const int right_mark = dark_in(226, 240);
    for (int i = 0; i < 40; ++i) press(u">");
    EXPECT_EQ(dark_in(0, 10), before);
    EXPECT_EQ(dark_in(226, 240), right_mark);
    press(u"C");
    EXPECT_EQ(dark_in(0, 10) + dark_in(226, 240), before);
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

TEST_F(Screen, FractionDisplayLastsUntilTheNextTapAnywhere) {
    wait(3000);
    for (const char16_t* k : {u"1", u"1", u"/", u"4", u"="}) press(k);
    const Rect result{10, 14, 225, 68};
    auto shows = [&](const Bitmap& b) {
        std::vector<Rgb> px;
        for (int y = result.top; y < result.bottom; y += 2)
            for (int x = result.left; x < result.right; x += 2) px.push_back(b.pixel(x, y));
        return px;
    };
    const auto decimal = shows(shell->window());
    press(u"a b/c");
    EXPECT_NE(shows(shell->window()), decimal);
    // A tap on the display hits no key; the decimal result comes back.
    shell->pen_down(120, 40);
    shell->pen_up(120, 40);
    EXPECT_EQ(shows(shell->window()), decimal);
    // The same after a status item: its popup opens over the pad, the result
    // line is decimal again.
    press(u"b/c");
    EXPECT_NE(shows(shell->window()), decimal);
    shell->pen_down(72, 7);
    shell->pen_up(72, 7);
    shell->pen_down(72, 7);
    shell->pen_up(72, 7);
    EXPECT_FALSE(shell->state().popup_open);
    EXPECT_EQ(shows(shell->window()), decimal);
}

TEST(ScreenWide, SplashAndMenuShowTheWholePictureOnA480WideScreen) {
    // The pictures are loaded at twice their size on a 480-wide screen: the
    // splash's full frame is the 240-wide one doubled, not its top-left
    // quarter magnified.
    auto dir = test::scratch_folder("zx_screen_wide");
    seed_program_folder(dir.string());
    test::FakeHost narrow_host, wide_host;
    Shell narrow(narrow_host, dir.u16string());
    Shell wide(wide_host, dir.u16string(), 480, 640);
    for (auto [sh, h] : {std::pair{&narrow, &narrow_host}, std::pair{&wide, &wide_host}}) {
        sh->paint();
        test::advance(*sh, *h, 1700);
    }
    int differ = 0;
    for (int y = 0; y < 320; y += 3)
        for (int x = 0; x < 240; x += 3)
            differ += narrow.window().pixel(x, y) != wide.window().pixel(2 * x, 2 * y);
    EXPECT_EQ(differ, 0);
    // The menu screen keeps the 240-wide layout that its grid is tested in,
    // so the doubled menu picture is drawn back into the same rectangle.
    for (auto [sh, h] : {std::pair{&narrow, &narrow_host}, std::pair{&wide, &wide_host}}) {
        test::advance(*sh, *h, 1300);
        ASSERT_TRUE(sh->tap_key(u"#26"));
        ASSERT_TRUE(sh->state().menu_shown);
    }
    differ = 0;
    for (int y = 40; y < 280; y += 3)
        for (int x = 20; x < 220; x += 3) differ += narrow.window().pixel(x, y) != wide.window().pixel(x, y);
    EXPECT_EQ(differ, 0);
    std::filesystem::remove_all(dir);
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

TEST_F(Screen, ATapOnTheInputLineShowsTheCaretAtOnce) {
    wait(3000);
    for (const char16_t* k : {u"1", u"2", u"3"}) press(k);
    wait(250);  // between two blink ticks
    shell->pen_down(30, 80);
    shell->pen_up(30, 80);
    Rect c = shell->state().caret.drawn;
    ASSERT_FALSE(c.empty());
    // Shown when the pen lifts, still shown after the next tick, then the
    // blink goes on.
    std::vector<bool> shown;
    Rgb lit = at(c.left, c.top + 4);
    EXPECT_NE(lit, rgb(255, 255, 255));  // inverted over the white line
    for (int i = 0; i < 3; ++i) {
        shown.push_back(at(c.left, c.top + 4) == lit);
        wait(500);
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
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

TEST_F(Screen, TheMemoryPanelOnTopOwnsThePenAndStaysDrawn) {
    wait(3000);
    for (const char16_t* k : {u"1", u"2", u"Mn"}) press(k);
    ASSERT_TRUE(shell->state().memory_panel_shown);
    // The panel's top rows lie over the display band and the record row.
    const Rect top_rows{20, 36, 220, 112};
    const Bitmap open = shell->window();
    press(u"=");  // a key below the panel: the quick redraw
    int changed = 0;
    for (int y = top_rows.top; y < top_rows.bottom; ++y)
        for (int x = top_rows.left; x < top_rows.right; ++x) changed += at(x, y) != open.pixel(x, y);
    EXPECT_EQ(changed, 0);
    std::string code;
    // Mem3's value cell lies over the hidden "del", its label over "Record".
    shell->pen_down(200, 108);
    shell->pen_up(200, 108);
    report_line(*shell, "code", code);
    EXPECT_EQ(code, "code: :D1:D2:A3");
    shell->pen_down(40, 108);
    shell->pen_up(40, 108);
    EXPECT_FALSE(shell->state().popup_open);
    EXPECT_EQ(shell->state().popup_id, 0);
    EXPECT_TRUE(shell->state().memory_panel_shown);
}

TEST_F(Screen, StatusLineNamesTheUnitTheEngineComputesIn) {
    wait(3000);
    std::string status;
    report_line(*shell, "status", status);
    EXPECT_EQ(status, "status: Unit dec deg Const Func Table :G64 norm Exit");
    // An integral and a derivative compute in radians from then on.
    for (const char16_t* code : {u":O146:x:O36:D0:O41:D1:O41:x:O37", u":O147:x:O36:D3:O41:x:O13:O37"}) {
        shell->calculator().core.settings[kSetAngleUnit] = 0;
        set_code_input(shell->calculator(), code);
        press(u"=");
        report_line(*shell, "status", status);
        EXPECT_EQ(status, "status: Unit dec rad Const Func Table :G64 norm Exit");
        EXPECT_EQ(shell_core(*shell).settings[kSetAngleUnit], 2);
    }
}

TEST_F(Screen, HelpBoxDrawsATemplatesPrototypeAsAFormula) {
    wait(3000);
    FontSystem fonts;
    const Font bold = fonts.font(FontRequest{6, 12, 700});
    struct Case {
        const char16_t* page;
        const char16_t* key;
        const char16_t* prototype;
    };
    const Case cases[] = {{u"f(x)", u":G33", u":G33:Svar(low,up, expre)"},
                          {u"hyp", u":G41", u":G41:Svar(low,up, expre)"},
                          {u"hyp", u":G4", u":G4:Svar(data,function)"}};
    for (const Case& c : cases) {
        press(c.page);
        press(c.key);
        // The black ink inside the box's border: a glyph and the plain rest,
        // narrower than the prototype's code text would be.
        const Rect box = shell->state().help_box;
        int left = box.right, right = box.left;
        for (int y = box.top + 3; y < box.bottom - 3; ++y)
            for (int x = box.left + 3; x < box.right - 3; ++x) {
                Rgb p = at(x, y);
                if (red_of(p) < 80 && green_of(p) < 80 && blue_of(p) < 80) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        ASSERT_LT(left, right) << "no box text for " << test::utf8(c.key);
        EXPECT_LT(right - left + 10, fonts.measure(bold, c.prototype).width) << test::utf8(c.key);
        press(u"C");
    }
}

// The grey memory line draws only where the band is otherwise white: with
// memory 0 holding a long value, and then cleared, every pixel that changes
// is white in the second picture.
TEST_F(Screen, MemoryLineStaysClearOfTheResultAndInputTexts) {
    wait(3000);
    struct Case {
        int data_type_row;  // in the data-type popup
        const char16_t* stored;
        const char16_t* shown;
        const char16_t* typed;  // left in the input line
    };
    const Case cases[] = {
        {2, u":D1234567.89:Di:O1:D2345678.91:Dj:O1:D3456789.12:Dk", u":D123456.125:Di:O2:D2345678.5:Dj:O1:D0.03125:Dk", u""},
        {1, u":O38:D1111:O41:D2222:O41:D3333:O41:D4444:O41:D5555:O39",
         u":O38:D1:O41:D2:O39", u":O38:D1:O41:D2:O41:D3:O41:D4:O41:D5:O41:D6:O41:D7:O41:D8:O39"},
    };
    for (const Case& c : cases) {
        shell->pen_down(72, 7);  // the data-type item, then its row
        shell->pen_up(72, 7);
        shell->pen_down(60, 41 + 18 * c.data_type_row);
        shell->pen_up(60, 41 + 18 * c.data_type_row);
        for (const char16_t* code : {c.stored, c.shown}) {
            set_code_input(shell->calculator(), code);
            press(u"=");
            if (code == c.stored) press(u"Ms");
        }
        set_code_input(shell->calculator(), c.typed);
        shell->show_screen();
        const Bitmap with_memory = shell->window();
        press(u"Mc");
        int drawn = 0, over_others = 0;
        for (int y = 14; y < 96; ++y)
            for (int x = 0; x < 240; ++x) {
                if (with_memory.pixel(x, y) == at(x, y)) continue;
                ++drawn;
                over_others += at(x, y) != rgb(255, 255, 255);
            }
        EXPECT_GT(drawn, 100) << "data type " << c.data_type_row;
        EXPECT_EQ(over_others, 0) << "data type " << c.data_type_row;
    }
}

TEST_F(Screen, AnEmptyHistorySaysSoInOneRow) {
    wait(3000);
    press(u"Record");
    ASSERT_TRUE(shell->state().popup_open);
    EXPECT_EQ(shell->state().popup.n, 1);
    EXPECT_GE(popup_frame(shell->state().popup).height(), 18);
    // The row chooses nothing.
    const Rect row = popup_frame(shell->state().popup);
    shell->pen_down(row.left + 20, row.top + 10);
    shell->pen_up(row.left + 20, row.top + 10);
    std::string code;
    report_line(*shell, "code", code);
    EXPECT_EQ(code, "code: ");
}

TEST(ScreenBlink, DataTypeChangeBlinksTheModeRowTwice) {
    auto dir = test::scratch_folder("zx_screen_blink");
    seed_program_folder(dir.string());
    // groupnr.dat with the blink on (last field).
    write_text_file((dir / "groupnr.dat").string(),
                    u";1;0;5;0;0;0;0;0;0;1;1;1;1;1;0;0;0;0;32;0;0;1;1;1;");
    test::FakeHost host;
    Shell shell(host, dir.u16string());
    shell.paint();
    auto wait = [&](int ms) { test::advance(shell, host, ms); };
    wait(3000);
    shell.pen_down(72, 7);  // the data-type item
    shell.pen_up(72, 7);
    shell.pen_down(60, 52);  // "matrix"
    shell.pen_up(60, 52);
    // The whole mode row blinks, its first key to its last, and nothing
    // beside it (key 40 sits just above the row's last keys).
    auto probe = [&](int key) {
        Rect k = key_rect(PadLayout::Scientific, key);
        return Point{k.left + 3, k.top + 3};
    };
    std::vector<Point> spots{probe(41), probe(48), probe(40)};
    std::vector<Rgb> face;
    for (Point p : spots) face.push_back(shell.window().pixel(p.x, p.y));
    std::vector<std::vector<bool>> inverted(spots.size());
    for (int i = 0; i < 6; ++i) {
        wait(500);
        for (std::size_t s = 0; s < spots.size(); ++s)
            inverted[s].push_back(shell.window().pixel(spots[s].x, spots[s].y) ==
                                  (0xFFFFFFu ^ face[s]));
    }
    const std::vector<bool> twice{true, false, true, false, false, false};
    EXPECT_EQ(inverted[0], twice);
    EXPECT_EQ(inverted[1], twice);
    EXPECT_EQ(inverted[2], std::vector<bool>(6, false));
    EXPECT_FALSE(host.clock.running(14));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zx
