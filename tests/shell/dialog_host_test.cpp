// Dialogs over the screen: while one is open the window shows it, the pen
// goes to it and the screen's timers wait; afterwards the screen is back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "dialogs/file_name_dialog.h"
#include "resources/default_lists.h"
#include "resources/embedded_files.h"
#include "screens/common/calc_bridge.h"
#include "screens/screen_dialogs.h"
#include "shell/shell_impl.h"
#include "tests/support/fake_host.h"
#include "tests/support/inside_shell.h"
#include "tests/support/scratch_folder.h"

namespace zx {
namespace {

constexpr Rgb kDialogPage = rgb(244, 246, 250);

// Runs the given steps while a dialog waits, then returns as a front end
// that stops waiting would.
class DialogHost : public test::FakeHost {
public:
    void run_dialog(const std::function<bool()>& open) override {
        ++waits;
        for (auto& step : steps) {
            if (!open()) break;
            step();
        }
        still_open_at_return = open();
    }
    std::vector<std::function<void()>> steps;
    int waits = 0;
    bool still_open_at_return = false;
};

class DialogHosting : public test::InsideShell<DialogHost> {
protected:
    DialogHosting() : InsideShell("zx_dialog_host") {}
    void prepare_folder() override {
        for (const char* name : {"alpha.cst", "beta.cst", "other.ftn"}) std::ofstream(dir / name) << ";x;";
    }
    Rgb at(int x, int y) const { return shell->window.pixel(x, y); }
};

TEST_F(DialogHosting, PickingAFileAndOkGivesItsNameAndTheScreenComesBack) {
    ASSERT_NE(at(6, 150), kDialogPage);
    Rgb seen = 0;
    host.steps = {
        [&] { seen = at(6, 150); },
        [&] { wait(2000); },  // the caret does not blink over the dialog
        [&] { EXPECT_EQ(at(6, 150), kDialogPage); },
        [&] { ASSERT_TRUE(shell->front_dialog()); shell->front_dialog()->select(kFileNameListId, 1); },
        [&] { tap(60, 203); },  // OK
    };
    std::optional<std::u16string> name = ask_file_name(*shell, u"cst", u"alpha");
    EXPECT_EQ(seen, kDialogPage);
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, u"beta");
    EXPECT_FALSE(host.still_open_at_return);
    EXPECT_EQ(shell->front_dialog(), nullptr);
    EXPECT_NE(at(6, 150), kDialogPage);
    EXPECT_EQ(shell->calc->input_owner, InputOwner::CodeInput);
}

TEST_F(DialogHosting, AFrontEndThatStopsWaitingCancelsTheDialog) {
    EXPECT_FALSE(ask_file_name(*shell, u"cst", u"alpha"));
    EXPECT_TRUE(host.still_open_at_return);
    EXPECT_EQ(shell->front_dialog(), nullptr);
    EXPECT_NE(at(6, 150), kDialogPage);
}

TEST_F(DialogHosting, TypedNamesLoseTheirExtensionAndUnsafeOnesAreRefused) {
    struct Case {
        const char16_t* typed;
        std::optional<std::u16string> chosen;
        std::size_t boxes;
    };
    const Case cases[] = {
        {u"gamma.txt", u"gamma", 0},
        {u"", std::nullopt, 0},          // OK on an empty name is Cancel
        {u"c:up", std::nullopt, 1},      // refused, the dialog stays; then the front end gives up
        {u"a/b", std::nullopt, 1},
    };
    for (const Case& c : cases) {
        host.boxes.clear();
        host.steps = {
            [&] { shell->front_dialog()->set_text(kFileNameEditId, c.typed); },
            [&] { shell->front_dialog()->press(kDialogOkId); },
        };
        EXPECT_EQ(ask_file_name(*shell, u"cst", u""), c.chosen);
        EXPECT_EQ(host.boxes.size(), c.boxes);
    }
}

TEST_F(DialogHosting, APenOnTheScreenUnderTheDialogDoesNotReachThePad) {
    std::u16string before = code_input_of(*shell->calc);
    host.steps = {
        [&] { tap(30, 300); },   // below the dialog, on the pad's bottom row
        [&] { tap(170, 203); },  // Cancel
    };
    EXPECT_FALSE(ask_file_name(*shell, u"cst", u"alpha"));
    EXPECT_EQ(code_input_of(*shell->calc), before);
    EXPECT_FALSE(host.still_open_at_return);
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

// The desktop's way: PC keys typed into the dialog in front, Return for OK.
TEST(DialogKeys, TypedCharactersAndEditingKeysReachTheDialogInFront) {
    auto dir = test::scratch_folder("zx_dialog_keys");
    seed_program_folder(dir.string());
    seed_default_lists(dir.string());
    test::FakeHost host;
    Shell shell(host, dir.u16string());
    shell.paint();
    test::advance(shell, host, 3000);
    host.dialog_player = [&](const std::function<bool()>& open) {
        ASSERT_TRUE(shell.dialog());
        EXPECT_FALSE(shell.tap_key(u"7"));  // the pad is under the dialog
        for (char16_t c : std::u16string(u"xz")) shell.dialog_char(c);
        shell.dialog_key(DialogKey::Back);
        shell.dialog_char(u'y');
        shell.dialog_key(DialogKey::Return);
        EXPECT_FALSE(open());
    };
    ASSERT_TRUE(shell.tap_key(u"#26"));  // the menu; its "save file" cell
    shell.pen_down(45, 205);
    shell.pen_up(45, 205);
    shell.pen_down(80, 42);  // "constant list"
    shell.pen_up(80, 42);
    EXPECT_EQ(host.dialogs, 1);
    EXPECT_EQ(shell.dialog(), nullptr);
    EXPECT_EQ(shell.calculator().list(ListKind::Constant).file_name, u"physicsxy.cst");
    EXPECT_TRUE(std::filesystem::exists(dir / "physicsxy.cst"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zx
