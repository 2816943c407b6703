// The file-name dialog: what OK and Cancel return, the list that fills the
// edit box, refused names, and how it looks on the 240 x 320 screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/dialog_script.h"
#include "dialogs/file_name_dialog.h"
#include "platform/files.h"
#include "platform/folder_listing.h"
#include "platform/png.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

std::vector<std::u16string> many_files(int n) {
    std::vector<std::u16string> files;
    for (int i = 0; i < n; ++i) files.push_back(u"list" + std::u16string(1, static_cast<char16_t>(u'a' + i)) + u".cst");
    return files;
}

struct Dialog150 {
    std::vector<std::u16string> messages;
    FileNameDialog dialog;
    explicit Dialog150(std::u16string proposed = u"physics", std::vector<std::u16string> files = many_files(14))
        : dialog(dialog_area(240, 320), u"cst", std::move(proposed), std::move(files),
                 [this](const std::u16string& caption, const std::u16string& text) {
                     messages.push_back(caption + u"|" + text);
                 }) {}
};

TEST(FileNameDialog, OpensWithTheProposedNameInTheFocusedEditBox) {
    Dialog150 d;
    EXPECT_EQ(d.dialog.id(), 150);
    EXPECT_EQ(d.dialog.area(), (Rect{0, 0, 240, 296}));
    EXPECT_EQ(d.dialog.text(kFileNameEditId), u"physics");
    EXPECT_EQ(d.dialog.focus(), kFileNameEditId);
    EXPECT_EQ(d.dialog.control(kFileNameListId)->entries.size(), 14u);
    EXPECT_EQ(d.dialog.text(kFileNameLabelId), u"FileName");
}

TEST(FileNameDialog, OkReturnsTheNameWithoutExtension) {
    struct Case {
        std::u16string typed;
        int result;
        std::u16string chosen;
    };
    const std::u16string long_name(60, u'x');
    const Case cases[] = {
        {u"mine", kDialogResultOk, u"mine"},
        {u"mine.cst", kDialogResultOk, u"mine"},
        {u"mine.old.txt", kDialogResultOk, u"mine"},
        {long_name, kDialogResultOk, long_name.substr(0, 49)},
        {u"", kDialogResultCancel, u"physics"},       // nothing typed: as Cancel
        {u".cst", kDialogResultCancel, u"physics"},   // only an extension: as Cancel
        {u"..", kDialogResultCancel, u"physics"},
    };
    for (const Case& c : cases) {
        Dialog150 d;
        d.dialog.set_text(kFileNameEditId, c.typed);
        EXPECT_TRUE(d.dialog.press(kDialogOkId));
        EXPECT_FALSE(d.dialog.is_open());
        EXPECT_EQ(d.dialog.result(), c.result);
        EXPECT_EQ(d.dialog.chosen_name(), c.chosen);
        EXPECT_TRUE(d.messages.empty());
    }
}

TEST(FileNameDialog, CancelKeepsTheProposedName) {
    Dialog150 d;
    d.dialog.type(u"other");
    d.dialog.key(DialogKey::Escape);
    EXPECT_EQ(d.dialog.result(), kDialogResultCancel);
    EXPECT_EQ(d.dialog.chosen_name(), u"physics");
    EXPECT_FALSE(d.dialog.press(kDialogOkId));  // an ended dialog does nothing more
}

TEST(FileNameDialog, AnyPickedEntryFillsTheEditBox) {
    Dialog150 d;
    EXPECT_TRUE(d.dialog.select(kFileNameListId, 11));  // beyond the first ten
    EXPECT_EQ(d.dialog.text(kFileNameEditId), u"listl.cst");
    EXPECT_TRUE(d.dialog.select(kFileNameListId, 2));
    d.dialog.type(u"x");  // the caret is at the end of the copied name
    EXPECT_EQ(d.dialog.text(kFileNameEditId), u"listc.cstx");
    EXPECT_TRUE(d.dialog.select(kFileNameListId, 2));  // the same entry again copies it again
    EXPECT_EQ(d.dialog.text(kFileNameEditId), u"listc.cst");
    EXPECT_TRUE(d.dialog.press(kDialogOkId));
    EXPECT_EQ(d.dialog.chosen_name(), u"listc");

    // A tap on the list does the same: row 3 of the list box.
    Dialog150 tapped;
    const Rect list = tapped.dialog.control(kFileNameListId)->rect;
    tapped.dialog.pen_down(60, list.top + 1 + 3 * kDialogRowHeight + 5);
    tapped.dialog.pen_up(60, list.top + 1 + 3 * kDialogRowHeight + 5);
    EXPECT_EQ(tapped.dialog.text(kFileNameEditId), u"listd.cst");
}

TEST(FileNameDialog, NamesThatCouldLeaveTheFolderAreRefusedAndTheDialogStays) {
    for (const std::u16string bad : {u"up/../x", u"a/b", u"a\\b", u"c:x", u"tab\tname"}) {
        Dialog150 d;
        d.dialog.set_text(kFileNameEditId, bad);
        d.dialog.key(DialogKey::Return);
        EXPECT_TRUE(d.dialog.is_open());
        EXPECT_EQ(d.dialog.result(), 0);
        ASSERT_EQ(d.messages.size(), 1u);
        EXPECT_EQ(d.messages[0], u"Info|" + std::u16string(kRefusedNameText));
        EXPECT_EQ(d.dialog.chosen_name(), u"physics");
    }
}

TEST(FolderListing, ListsTheFilesOfOneExtensionSorted) {
    testing::TempFolder folder;
    for (const char* name : {"b.cst", "A.CST", "c.ftn", "d.cst.bak", ".cst", "Back_b.cst"})
        write_text_file(folder.file(name), u"");
    make_folder(folder.file("dir.cst"));
    EXPECT_EQ(files_with_extension(folder.path(), u"cst"),
              (std::vector<std::u16string>{u"A.CST", u"b.cst", u"Back_b.cst"}));
    EXPECT_TRUE(files_with_extension(folder.path() + "/missing", u"cst").empty());
}

TEST(FileNameDialog, ScriptCommandsDriveTheDialogFromTheFolder) {
    testing::TempFolder folder;
    for (const char* name : {"b.ftn", "a.ftn", "c.cst"}) write_text_file(folder.file(name), u"");
    std::vector<std::u16string> messages;
    FileNameDialog d = make_file_name_dialog(folder.path(), 240, 320, u"ftn", u"start",
                                             [&](const std::u16string&, const std::u16string& t) { messages.push_back(t); });
    EXPECT_EQ(d.control(kFileNameListId)->entries, (std::vector<std::u16string>{u"a.ftn", u"b.ftn"}));
    EXPECT_EQ(dialog_status(&d), "dialog: 150");

    using R = DialogCommandResult;
    const struct {
        const char* line;
        R result;
        const char16_t* edit_text;
    } steps[] = {
        {"select 1001 1", R::Done, u"b.ftn"},
        {"select 1001 2", R::Refused, u"b.ftn"},
        {"select 1001 x", R::Refused, u"b.ftn"},
        {"press 1001", R::Done, u"b.ftn"},
        {"type zz", R::Refused, u"b.ftn"},  // the list has the focus, not the edit box
        {"press 1062", R::Done, u"b.ftn"},
        {"type  more words", R::Done, u"b.ftn more words"},
        {"press 77", R::Refused, u"b.ftn more words"},
        {"tap 10 10", R::NotADialogCommand, u"b.ftn more words"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(run_dialog_command(d, step.line), step.result) << step.line;
        EXPECT_EQ(d.text(kFileNameEditId), step.edit_text) << step.line;
    }
    EXPECT_EQ(run_dialog_command(d, "press 1"), R::Done);
    EXPECT_EQ(d.chosen_name(), u"b");
    EXPECT_EQ(dialog_status(&d), "dialog: none");
    EXPECT_EQ(dialog_status(nullptr), "dialog: none");
    EXPECT_TRUE(messages.empty());
}

// Renders the dialog as it opens and with an entry picked, for a person to
// look at (the PNGs land in the build folder), and checks what must show.
TEST(FileNameDialog, LooksRightOnTheScreen) {
    FontSystem fonts;
    Dialog150 d(u"physics", {u"functions.cst", u"physics.cst", u"school.cst", u"Back_physics.cst"});
    Bitmap screen(240, 320);
    d.dialog.draw(screen, fonts);
    const char* out = std::getenv("ZX_BINARY_DIR");
    const std::string folder = out && *out ? out : std::filesystem::temp_directory_path().string();
    write_png_file(folder + "/dialog150.png", screen);

    // The page covers the dialog area and leaves the bottom 24 pixels alone.
    EXPECT_EQ(screen.pixel(2, 290), screen.pixel(235, 60));
    EXPECT_EQ(screen.pixel(120, 310), kBlack);
    // The edit box is white inside; the OK button is filled with a colour
    // that is neither the page nor white.
    const Rect edit = d.dialog.control(kFileNameEditId)->rect;
    EXPECT_EQ(screen.pixel(edit.right - 8, edit.top + 5), kWhite);
    const Rect ok = d.dialog.control(kDialogOkId)->rect;
    const Rgb ok_fill = screen.pixel(ok.left + 4, ok.bottom - 4);
    EXPECT_NE(ok_fill, kWhite);
    EXPECT_NE(ok_fill, screen.pixel(2, 290));

    d.dialog.select(kFileNameListId, 1);
    d.dialog.draw(screen, fonts);
    write_png_file(folder + "/dialog150_picked.png", screen);
    const Rect list = d.dialog.control(kFileNameListId)->rect;
    // The picked row (row 1) is drawn in the accent colour, row 0 is not.
    const int row1 = list.top + 1 + kDialogRowHeight + 2;
    EXPECT_NE(screen.pixel(list.right - 20, row1), kWhite);
    EXPECT_EQ(screen.pixel(list.right - 20, list.top + 3), kWhite);

    // More files than rows: a scroll strip, scrolled to the picked file.
    Dialog150 many;
    many.dialog.select(kFileNameListId, 11);
    many.dialog.draw(screen, fonts);
    write_png_file(folder + "/dialog150_scrolled.png", screen);
    const DialogControl& scrolled = *many.dialog.control(kFileNameListId);
    EXPECT_GT(scrolled.top, 0);
    EXPECT_NE(screen.pixel(scrolled.rect.right - kDialogScrollWidth / 2, scrolled.rect.top + 40), kWhite);
}

}  // namespace
}  // namespace zx
