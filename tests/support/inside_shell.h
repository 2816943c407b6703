// A fixture for tests that work with the shell's own parts (ShellImpl): a
// whole calculator on a scratch folder seeded with our default files, past
// its splash, with one way to move the clock and to tap.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "resources/embedded_files.h"
#include "shell/shell_impl.h"
#include "tests/support/fake_host.h"
#include "tests/support/scratch_folder.h"

namespace zx::test {

template <typename HostT = FakeHost>
class InsideShell : public ::testing::Test {
protected:
    explicit InsideShell(std::string folder_name) : folder_name_(std::move(folder_name)) {}

    void SetUp() override {
        dir = scratch_folder(folder_name_);
        seed_program_folder(dir.string());
        prepare_folder();
        shell = std::make_unique<ShellImpl>(host, dir.string(), 240, 320);
        shell->first_paint();
        wait(3000);
    }
    void TearDown() override {
        shell.reset();
        std::filesystem::remove_all(dir);
    }
    // Files a test wants in the folder before the calculator starts.
    virtual void prepare_folder() {}

    void wait(int ms) {
        host.clock.advance(ms, [&](int id) { shell->timer_fired(id); });
    }
    void tap(int x, int y) {
        shell->pen_down(x, y);
        shell->pen_up(x, y);
    }

    std::filesystem::path dir;
    HostT host;
    std::unique_ptr<ShellImpl> shell;

private:
    std::string folder_name_;
};

}  // namespace zx::test
