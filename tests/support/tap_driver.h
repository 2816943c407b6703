// A small driver that plays random pen, key and clock events into a Shell,
// for the random-tap test and the fuzz target.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "shell/shell.h"
#include "tests/support/fake_host.h"

namespace zx {

// Plays events decoded from a byte source into a calculator on `folder`. A
// close (an exit cell, a closing hardware key) starts the calculator again
// on the same folder, so saving and loading get their share.
class TapDriver {
public:
    explicit TapDriver(std::string folder) : folder_(std::move(folder)) { start(); }

    // One event from three bytes.
    void event(uint8_t kind, uint8_t a, uint8_t b) {
        int x = a * 240 / 256;
        int y = b * 320 / 256;
        switch (kind % 16) {
            case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
                shell_->pen_down(x, y);
                shell_->pen_up(x, y);
                break;
            case 8: shell_->pen_down(x, y); break;
            case 9: shell_->pen_move(x, y); break;
            case 10: shell_->pen_up(x, y); break;
            case 11: advance(a * 4); break;
            case 12: {
                // Only the Up key keeps the calculator running; the others are
                // rare so that a run spends its time on the screens.
                int vk = (a % 32 == 0) ? 13 : 38;
                shell_->hw_key_down(vk);
                if (!host_->closed) shell_->hw_key_up(vk);
                break;
            }
            default:
                shell_->pen_down(x, y);
                advance(600);  // long press
                shell_->pen_up(x, y);
                break;
        }
        if (host_->closed) start();
        ++events_;
    }

    void advance(int ms) { test::advance(*shell_, *host_, ms); }

    // Where the events inside a dialog come from: up to a dozen of them per
    // dialog (taps, waits, and the script's type, press and select), then
    // the dialog is left to be cancelled. Without a source dialogs are
    // cancelled at once.
    void play_dialogs_from(std::function<uint8_t()> source) { dialog_bytes_ = std::move(source); }

    Shell& shell() { return *shell_; }
    int restarts() const { return restarts_; }
    int dialogs() const { return dialogs_; }  // dialogs opened so far

private:
    void dialog_event(uint8_t kind, uint8_t a, uint8_t b) {
        int x = a * 240 / 256;
        int y = b * 320 / 256;
        static const char* const kTexts[] = {"type ab", "type x.y", "type ../up", "type "};
        switch (kind % 8) {
            case 0: case 1: case 2:
                shell_->pen_down(x, y);
                shell_->pen_up(x, y);
                break;
            case 3: advance(a * 4); break;
            case 4: shell_->dialog_command("press " + std::to_string(a % 4)); break;
            case 5: shell_->dialog_command("select 1001 " + std::to_string(int(b % 6) - 1)); break;
            case 6: shell_->dialog_command(kTexts[a % 4]); break;
            default: shell_->dialog_key(static_cast<DialogKey>(a % 11)); break;
        }
    }

    void start() {
        shell_.reset();
        host_ = std::make_unique<test::FakeHost>();
        host_->dialog_player = [this](const std::function<bool()>& open) {
            ++dialogs_;
            if (!dialog_bytes_) return;
            for (int n = 0; n < 12 && open(); ++n) dialog_event(dialog_bytes_(), dialog_bytes_(), dialog_bytes_());
        };
        shell_ = std::make_unique<Shell>(*host_, std::filesystem::path(folder_).u16string());
        shell_->paint();
        advance(3000);
        ++restarts_;
    }

    std::string folder_;
    std::unique_ptr<test::FakeHost> host_;
    std::unique_ptr<Shell> shell_;
    int restarts_ = 0;
    int events_ = 0;
    std::function<uint8_t()> dialog_bytes_;
    int dialogs_ = 0;
};

}  // namespace zx
