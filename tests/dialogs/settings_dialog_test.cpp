// The settings dialog: its pages and what each shows, the precision range,
// the changes handed out at once, the skin arrows and preview, and its look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/settings_dialog.h"
#include "platform/png.h"

namespace zx {
namespace {

// Checks the dialog through two recording callbacks, one given the complete settings after a
// change and one given the direction of a skin step. Tests change page by selecting an entry of
// the page list, tap controls at their own rectangles, and compare the dialog's values with what
// the callbacks received. The drawing test also writes pictures to the folder chosen here:
// ZX_BINARY_DIR, or the system's temporary folder when that is unset or empty.
std::string picture_folder() {
    const char* out = std::getenv("ZX_BINARY_DIR");
    return out && *out ? out : std::filesystem::temp_directory_path().string();
}

struct Dialog130 {
    // Must be declared before the dialog: a start value out of range makes the dialog call the
    // store callback while it is being constructed, and this vector has to exist by then.
    std::vector<OutputSettings> stored;
    std::vector<bool> steps;
    SettingsDialog dialog;
    explicit Dialog130(OutputSettings start = {})
        : dialog(Rect{0, 0, 240, 320}, start, [this](const OutputSettings& v) { stored.push_back(v); },
                 [this](bool forward) { steps.push_back(forward); }) {}
    // Goes through the pen events instead of press(), so the control must be visible where it is
    // tapped. Rectangles are relative to the dialog, which sits at (0, 0), so they serve as screen
    // positions too. The id must exist, as the control pointer is used unchecked.
    void tap(int id) {
        const Rect r = dialog.control(id)->rect;
        dialog.pen_down(r.left + 3, r.top + 3);
        dialog.pen_up(r.left + 3, r.top + 3);
    }
    bool shown(int id) const { return dialog.control(id)->visible; }
};

TEST(SettingsDialog, EachPageShowsItsControls) {
    Dialog130 d;
    EXPECT_EQ(d.dialog.id(), 130);
    EXPECT_EQ(d.dialog.control(kSettingsPageListId)->entries,
              (std::vector<std::u16string>{u"Data Format", u"Set Runtime Parameter", u"Set Skin"}));
    struct Case {
        int page;
        std::vector<int> shown, hidden;
    };
    // The arrows belong to both page 0 and page 2. The picture is expected hidden even on page 2,
    // as no preview has been set here.
    const Case cases[] = {
        {0,
         {kSettingsPrecisionLabelId, kSettingsPrecisionId, kSettingsUpArrowId, kSettingsDownArrowId,
          kSettingsDecimalId, kSettingsScientificId},
         {kSettingsBlinkId, kSettingsPopupHelpId, kSettingsQuickStartId, kSettingsPictureId}},
        {1,
         {kSettingsBlinkId, kSettingsPopupHelpId, kSettingsQuickStartId},
         {kSettingsPrecisionId, kSettingsUpArrowId, kSettingsDownArrowId, kSettingsDecimalId, kSettingsPictureId}},
        {2,
         {kSettingsUpArrowId, kSettingsDownArrowId},
         {kSettingsPrecisionId, kSettingsDecimalId, kSettingsBlinkId, kSettingsQuickStartId, kSettingsPictureId}},
    };
    // One dialog walks through all the pages, so each step also shows that the controls of the
    // page before were put away.
    for (const Case& c : cases) {
        ASSERT_TRUE(d.dialog.select(kSettingsPageListId, c.page));
        EXPECT_EQ(static_cast<int>(d.dialog.page()), c.page);
        for (int id : c.shown) EXPECT_TRUE(d.shown(id)) << "page " << c.page << " control " << id;
        for (int id : c.hidden) EXPECT_FALSE(d.shown(id)) << "page " << c.page << " control " << id;
        EXPECT_TRUE(d.shown(kSettingsPageListId));
        EXPECT_TRUE(d.shown(kSettingsOkId));
    }
}

TEST(SettingsDialog, PrecisionStaysWithinZeroAndFourteen) {
    struct Case {
        int start;
        int id;
        int taps;
        int expected;
    };
    // Taps at either end leave the value there: 14 stays 14 after three taps up, and 0 stays 0
    // after one down.
    const Case cases[] = {
        {5, kSettingsUpArrowId, 1, 6},   {13, kSettingsUpArrowId, 1, 14}, {14, kSettingsUpArrowId, 1, 14},
        {14, kSettingsUpArrowId, 3, 14}, {1, kSettingsDownArrowId, 1, 0}, {0, kSettingsDownArrowId, 1, 0},
    };
    for (const Case& c : cases) {
        Dialog130 d(OutputSettings{c.start});
        for (int i = 0; i < c.taps; ++i) d.tap(c.id);
        EXPECT_EQ(d.dialog.values().precision, c.expected) << c.start;
        // Builds the expected text from the last digit, with a "1" put in front from 10 on: 14
        // gives "4", then "14". This holds up to 19, enough for a limit of 14.
        EXPECT_EQ(d.dialog.text(kSettingsPrecisionId), std::u16string(1, u'0' + c.expected % 10).insert(
                                                           0, c.expected >= 10 ? u"1" : u""));
        // A tap that cannot move the value, such as up from 14, still hands the settings out. The
        // check also protects back() from an empty vector.
        ASSERT_FALSE(d.stored.empty());
        EXPECT_EQ(d.stored.back().precision, c.expected);
    }
    // A precision from a damaged settings file is brought into range, and
    // the value in range is what is stored.
    Dialog130 high(OutputSettings{99});
    EXPECT_EQ(high.dialog.values().precision, 14);
    // No tap was made; the single entry comes from the constructor.
    ASSERT_EQ(high.stored.size(), 1u);
    EXPECT_EQ(high.stored[0].precision, 14);
    Dialog130 low(OutputSettings{-3});
    EXPECT_EQ(low.dialog.values().precision, 0);
}

TEST(SettingsDialog, EveryChangeIsStoredAtOnceAndPagesKeepTheirValues) {
    Dialog130 d;
    d.tap(kSettingsScientificId);
    ASSERT_EQ(d.stored.size(), 1u);
    EXPECT_TRUE(d.stored[0].scientific);
    d.dialog.select(kSettingsPageListId, 1);
    EXPECT_TRUE(d.dialog.checked(kSettingsPopupHelpId));  // the default is on
    d.tap(kSettingsBlinkId);
    d.tap(kSettingsPopupHelpId);
    d.tap(kSettingsQuickStartId);
    // One change on page 0 and three on page 1 make 4; switching pages stores nothing.
    ASSERT_EQ(d.stored.size(), 4u);
    // Precision keeps its default of 5. The only false is popup help, which began as on and was
    // tapped off.
    const OutputSettings want{5, true, true, false, true};
    EXPECT_EQ(d.stored.back(), want);
    // Back on page 0 the radio buttons still say scientific; on page 1 the
    // boxes still say what was ticked.
    d.dialog.select(kSettingsPageListId, 0);
    EXPECT_TRUE(d.dialog.checked(kSettingsScientificId));
    EXPECT_FALSE(d.dialog.checked(kSettingsDecimalId));
    d.tap(kSettingsDecimalId);
    // Both radio buttons stand for one flag, so choosing decimal clears scientific.
    EXPECT_FALSE(d.stored.back().scientific);
    d.dialog.select(kSettingsPageListId, 1);
    EXPECT_TRUE(d.dialog.checked(kSettingsBlinkId));
    EXPECT_FALSE(d.dialog.checked(kSettingsPopupHelpId));
    EXPECT_TRUE(d.dialog.checked(kSettingsQuickStartId));
    EXPECT_TRUE(d.steps.empty());
    d.tap(kSettingsOkId);
    EXPECT_FALSE(d.dialog.is_open());
}

TEST(SettingsDialog, ArrowsStepTheSkinOnPageTwoAndDoNothingOnPageOne) {
    Dialog130 d;
    // Page 1: the arrows are hidden; taps where they are change nothing.
    d.dialog.select(kSettingsPageListId, 1);
    // A hidden control keeps its rectangle, which gives the place to tap.
    const Rect up = d.dialog.control(kSettingsUpArrowId)->rect;
    d.dialog.pen_down(up.left + 3, up.top + 3);
    d.dialog.pen_up(up.left + 3, up.top + 3);
    // Pressing by id is refused as well while the control is hidden.
    EXPECT_FALSE(d.dialog.press(kSettingsUpArrowId));
    EXPECT_EQ(d.dialog.values().precision, 5);
    EXPECT_TRUE(d.steps.empty());
    EXPECT_TRUE(d.stored.empty());
    // Page 2: up is forward, down is backward; the precision stays.
    d.dialog.select(kSettingsPageListId, 2);
    d.tap(kSettingsUpArrowId);
    d.tap(kSettingsDownArrowId);
    d.tap(kSettingsUpArrowId);
    EXPECT_EQ(d.steps, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(d.dialog.values().precision, 5);
}

TEST(SettingsDialog, ThePressedArrowIsShownInvertedAndTheSkinPageShowsThePreview) {
    FontSystem fonts;
    Dialog130 d;
    Bitmap screen(240, 320);
    d.dialog.draw(screen, fonts);
    write_png_file(picture_folder() + "/dialog130_page0.png", screen);
    const Rect up = d.dialog.control(kSettingsUpArrowId)->rect;
    // Sampled before the pen goes down, as the reference for the inverted look.
    const Rgb raised = screen.pixel(up.left + 1, up.top + 1);
    d.dialog.pen_down(up.left + 3, up.top + 3);
    d.dialog.draw(screen, fonts);
    // The XOR flips all 24 colour bits, so 0xC0C0C0 would become 0x3F3F3F. The pen must still be
    // down when the dialog is drawn.
    EXPECT_EQ(screen.pixel(up.left + 1, up.top + 1), raised ^ 0xFFFFFFu);
    d.dialog.pen_up(up.left + 3, up.top + 3);

    // A red calculator at half size is stretched over the whole skin page.
    Bitmap preview(120, 160);
    fill_rect(preview, preview.bounds(), rgb(200, 30, 30));
    d.dialog.set_preview(preview);
    d.dialog.select(kSettingsPageListId, 2);
    d.dialog.draw(screen, fonts);
    write_png_file(picture_folder() + "/dialog130_page2.png", screen);
    // Both points lie outside an unscaled 120 x 160 picture, so they are red only if it is
    // stretched. At double size, (236, 316) comes from (118, 158), near the far corner.
    EXPECT_EQ(screen.pixel(4, 200), rgb(200, 30, 30));
    EXPECT_EQ(screen.pixel(236, 316), rgb(200, 30, 30));
    d.dialog.select(kSettingsPageListId, 1);
    d.dialog.draw(screen, fonts);
    write_png_file(picture_folder() + "/dialog130_page1.png", screen);
    // The same bitmap is reused, so page 1 has to paint over the red left by the skin page.
    EXPECT_EQ(screen.pixel(4, 200), kWhite);
}

}  // namespace
}  // namespace zx
