// What a start brings back: the code input of the last run and, where no
// state file says otherwise, the settings of the settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/calculator.h"
#include "resources/embedded_files.h"
#include "screens/common/calc_bridge.h"
#include "skin/settings_file.h"
#include "store/state_files.h"
#include "tests/support/fake_host.h"
#include "tests/support/scratch_folder.h"

namespace zx {
namespace {

// Runs a whole shell on a scratch program folder and checks what a start takes from the files
// there. Each test writes its files first, then calls start(), which builds a new host and shell
// over the same folder, so state passes from one run to the next only through disk. The results
// are read from the shell's calculator.
class StartState : public ::testing::Test {
protected:
    void SetUp() override {
        dir = test::scratch_folder("zx_start_state");
        seed_program_folder(dir.string());
    }
    void TearDown() override {
        shell.reset();
        std::filesystem::remove_all(dir);
    }
    // The old shell goes before the host it was built on is replaced; the fields are declared host
    // first for the same reason, since members are destroyed in reverse order.
    void start() {
        shell.reset();
        host = std::make_unique<test::FakeHost>();
        shell = std::make_unique<Shell>(*host, dir.u16string());
        shell->paint();
        test::advance(*shell, *host, 3000);
    }
    const CoreState& core() const { return core_of(shell->calculator()); }

    std::filesystem::path dir;
    std::unique_ptr<test::FakeHost> host;
    std::unique_ptr<Shell> shell;
};

TEST_F(StartState, ACodeInputOf254CharactersSurvivesRestartsWithTheCursorAtItsEnd) {
    CodeRecord rec;
    rec.code_input = u":D" + std::u16string(252, u'7');
    for (int i = 0; i < kStoredSettings; ++i) rec.settings[i] = 0;
    rec.settings[kSetWordSize] = 32;
    ASSERT_TRUE(write_code_record(dir.string(), rec));
    start();
    EXPECT_EQ(code_input_of(shell->calculator()), rec.code_input);
    EXPECT_EQ(cursor_of(shell->calculator()), 0);
    shell->close_requested();
    start();
    EXPECT_EQ(code_input_of(shell->calculator()), rec.code_input);
}

TEST_F(StartState, WithoutACodeRecordTheSettingsFileKeepsWhatItSet) {
    SettingsFile f;
    // Reading first keeps the other fields at their seeded values when the file is written back.
    read_settings_file(dir.string(), f);
    f[SettingsField::AngleUnit] = 2;  // rad
    f[SettingsField::WordSize] = 16;
    ASSERT_TRUE(write_settings_file(dir.string(), f));
    // With no record left, the start has to use the settings file; remove() accepts a file that is
    // already absent.
    std::filesystem::remove(dir / "CodeRecord.cod");
    start();
    EXPECT_EQ(core().settings[kSetAngleUnit], 2);
    EXPECT_EQ(core().word_size(), 16);
    EXPECT_EQ(core().settings[kSetDataMode], static_cast<int>(DataMode::Dec));
}

}  // namespace
}  // namespace zx
