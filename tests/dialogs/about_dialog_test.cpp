// The About and work-flow dialog: its text and names, what each button asks
// for, "save record" keeping the dialog open, and its look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/about_dialog.h"
#include "dialogs/dialog_script.h"
#include "platform/png.h"

namespace zx {
namespace {

// Drives the dialog by control id and then reads back what it decided. The fixture's save callback
// records every name it is given and answers with a flag the test can flip, so good and failed
// saves take the same path. Buttons that end the dialog leave their answer in action() and name(),
// so each table case builds a fresh fixture. One test builds the dialog directly to supply the
// extra callback that may refuse a name, and the last one draws into a bitmap and checks layout
// and pixels.
struct Dialog103 {
    std::vector<std::u16string> saved;
    // Read at the moment of each save, not copied when the dialog is built, so a test can change
    // it halfway.
    bool save_works = true;
    AboutDialog dialog;
    explicit Dialog103(std::vector<std::u16string> names = {u"sums", u"roots.wf"})
        : dialog(Rect{0, 0, 240, 296}, u"Zentarix version 1.1\r\nhttps://zentarix.example", names,
                 [this](const std::u16string& name) {
                     saved.push_back(name);
                     return save_works;
                 }) {}
};

TEST(AboutDialog, OpensWithTheTextAndTheListedNames) {
    Dialog103 d;
    EXPECT_EQ(d.dialog.id(), 103);
    // The \r\n passed to the constructor comes back as a single \n.
    EXPECT_EQ(d.dialog.text(kAboutTextId), u"Zentarix version 1.1\nhttps://zentarix.example");
    EXPECT_EQ(d.dialog.control(kAboutNameId)->entries, (std::vector<std::u16string>{u"sums", u"roots.wf"}));
    EXPECT_EQ(d.dialog.text(kAboutNameId), u"");
    EXPECT_EQ(d.dialog.action(), AboutAction::None);
}

TEST(AboutDialog, EachButtonSaysWhatItAsksForWithTheName) {
    struct Case {
        const char* script;
        AboutAction action;
        std::u16string name;
    };
    // Index 1 of the default list is roots.wf. "type fresh" works without pressing the box first,
    // because the name box has the focus from the start.
    const Case cases[] = {
        {"select 1082 1", AboutAction::ShowSelected, u"roots.wf"},
        {"type fresh", AboutAction::ShowSelected, u"fresh"},
        {"", AboutAction::ShowSelected, u""},
    };
    for (const Case& c : cases) {
        Dialog103 d;
        // An empty script runs no command, so the button is pressed with an empty name and still
        // closes the dialog.
        if (*c.script) {
            ASSERT_EQ(run_dialog_command(d.dialog, c.script), DialogCommandResult::Done);
        }
        ASSERT_TRUE(d.dialog.press(kAboutShowSelectId));
        EXPECT_FALSE(d.dialog.is_open());
        EXPECT_EQ(d.dialog.action(), c.action);
        EXPECT_EQ(d.dialog.name(), c.name);
    }
    const std::pair<int, AboutAction> buttons[] = {
        {kAboutStartRecordId, AboutAction::StartRecording},
        {kAboutShowRecordId, AboutAction::ShowRecord},
        {kAboutExitId, AboutAction::Exit},
    };
    for (const auto& [id, action] : buttons) {
        Dialog103 d;
        ASSERT_TRUE(d.dialog.press(id));
        EXPECT_FALSE(d.dialog.is_open());
        EXPECT_EQ(d.dialog.action(), action);
        // These buttons end the dialog without going through the save callback.
        EXPECT_TRUE(d.saved.empty());
    }
}

TEST(AboutDialog, SaveRecordKeepsTheDialogOpenAndListsTheSavedName) {
    Dialog103 d;
    d.dialog.type(u"sums");
    d.dialog.press(kAboutSaveRecordId);
    d.dialog.press(kAboutSaveRecordId);
    EXPECT_TRUE(d.dialog.is_open());
    EXPECT_EQ(d.saved, (std::vector<std::u16string>{u"sums", u"sums"}));
    // Saved twice, listed twice more, as the name list has it.
    EXPECT_EQ(d.dialog.control(kAboutNameId)->entries.size(), 4u);
    // A refused or failed save adds nothing; the empty name ("record.wf") is
    // never listed.
    d.save_works = false;
    // set_text replaces the whole content; typing would have added to the "sums" still in the box.
    d.dialog.set_text(kAboutNameId, u"bad/name");
    d.dialog.press(kAboutSaveRecordId);
    // Saving works again here, so the empty name stays off the list because it is empty and not
    // because the save failed.
    d.save_works = true;
    d.dialog.set_text(kAboutNameId, u"");
    d.dialog.press(kAboutSaveRecordId);
    EXPECT_EQ(d.dialog.control(kAboutNameId)->entries.size(), 4u);
    // Two saves of sums, one failed and one with the empty name make 4 calls, while the list holds
    // 2 + 2 = 4 entries.
    EXPECT_EQ(d.saved.size(), 4u);
}

TEST(AboutDialog, ShowSelectStaysOpenForANameTheCheckRefuses) {
    std::vector<std::u16string> checked;
    AboutDialog d(Rect{0, 0, 240, 296}, u"", {}, {}, [&](const std::u16string& name) {
        checked.push_back(name);
        return name != u"../up";
    });
    d.type(u"../up");
    d.press(kAboutShowSelectId);
    EXPECT_TRUE(d.is_open());
    EXPECT_EQ(d.action(), AboutAction::None);
    d.set_text(kAboutNameId, u"up");
    d.press(kAboutShowSelectId);
    EXPECT_FALSE(d.is_open());
    EXPECT_EQ(d.name(), u"up");
    // The check runs once for each press, the refused one included.
    EXPECT_EQ(checked, (std::vector<std::u16string>{u"../up", u"up"}));
}

TEST(AboutDialog, LongNamesReachTheCheckWholeInsteadOfCut) {
    // A listed name of 25 characters and a typed one of 29 are handed on as
    // they are, so the work-flow checks can refuse them.
    const std::u16string listed(25, u'n');
    Dialog103 d({listed});
    d.dialog.select(kAboutNameId, 0);
    EXPECT_EQ(d.dialog.text(kAboutNameId), listed);
    // The box must be emptied first: with the 25 listed characters still in it, only 4 of the
    // typed ones would fit under the limit of 29.
    d.dialog.set_text(kAboutNameId, u"");
    d.dialog.type(std::u16string(40, u't'));
    d.dialog.press(kAboutSaveRecordId);
    ASSERT_EQ(d.saved.size(), 1u);
    EXPECT_EQ(d.saved[0].size(), 29u);
}

TEST(AboutDialog, LooksRightOnTheScreen) {
    FontSystem fonts;
    Dialog103 d;
    d.dialog.type(u"sums");
    Bitmap screen(240, 320);
    d.dialog.draw(screen, fonts);
    const char* out = std::getenv("ZX_BINARY_DIR");
    const std::string folder = out && *out ? out : std::filesystem::temp_directory_path().string();
    write_png_file(folder + "/dialog103.png", screen);
    // Every button lies inside the dialog and none overlaps another.
    std::vector<Rect> buttons;
    for (const DialogControl& c : d.dialog.controls())
        if (c.kind == ControlKind::Button) buttons.push_back(c.rect);
    // Stops here on a wrong count, since the loops below would pass without checking anything if
    // no buttons were found.
    ASSERT_EQ(buttons.size(), 6u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Control rectangles are relative to the dialog; they compare directly with the area
        // because it starts at (0, 0).
        EXPECT_TRUE(d.dialog.area().contains(buttons[i].left, buttons[i].top));
        EXPECT_LE(buttons[i].bottom, d.dialog.area().bottom);
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const Rect& a = buttons[i];
            const Rect& b = buttons[j];
            // Strict comparisons let buttons share an edge: one ending at 100 and another starting
            // at 100 do not overlap.
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) << i << " " << j;
        }
    }
    EXPECT_EQ(screen.pixel(120, 310), kBlack);  // the bottom strip stays the system's
}

}  // namespace
}  // namespace zx
