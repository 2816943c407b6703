// A small driver that plays random pen, key and clock events into a Shell,
// for the random-tap test and the fuzz target.
#pragma once

#include <cstdint>
#include <filesystem>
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

    Shell& shell() { return *shell_; }
    int restarts() const { return restarts_; }
    int dialogs() const { return dialogs_; }  // dialogs that were open

private:
    void start() {
        shell_.reset();
        host_ = std::make_unique<test::FakeHost>();
        shell_ = std::make_unique<Shell>(*host_, std::filesystem::path(folder_).u16string());
        // An open dialog gets a few taps and typed letters of its own, drawn
        // from a fixed sequence, and is cancelled when they are through.
        host_->on_dialog = [this](const std::function<bool()>& open) {
            ++dialogs_;
            for (int i = 0; i < 24 && open(); ++i) dialog_event();
        };
        shell_->paint();
        advance(3000);
        ++restarts_;
    }

    void dialog_event() {
        dialog_seed_ = dialog_seed_ * 1103515245u + 12345u;
        const uint32_t r = dialog_seed_ >> 8;
        const int x = static_cast<int>(r % 240);
        const int y = static_cast<int>((r / 240) % 320);
        if (r % 7 == 0) {
            shell_->dialog_char(static_cast<char16_t>(u'a' + r % 26));
        } else {
            shell_->pen_down(x, y);
            shell_->pen_up(x, y);
        }
    }

    std::string folder_;
    uint32_t dialog_seed_ = 20071008u;
    std::unique_ptr<test::FakeHost> host_;
    std::unique_ptr<Shell> shell_;
    int restarts_ = 0;
    int dialogs_ = 0;
    int events_ = 0;
};

}  // namespace zx
