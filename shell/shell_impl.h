// Inside the Shell: the running calculator and the fixed order of its screen,
// pen and timer handling. Only the shell's own files include this.
//
// Key ideas:
//  - ShellImpl is the one ScreenContext: it owns the calculator, the states,
//    the bitmaps and the screens, and carries out the shell services the
//    screens ask for. The shell's files each add the operations of one
//    concern to it (composition, pen chain, modes, start-up and shutdown).
//  - The screens are registered once (screen_registry.cpp): one mode screen
//    per mode, the menu screen, and the panels in pen-chain order. The shell
//    asks them at each step of its order and names no mode itself.
//  - Three screen-size bitmaps: `screen` is the composed screen, `background`
//    the skin's background that the pad area is copied from, and `window` what
//    the front end shows. Feedback (inverted hits, the caret) is drawn on the
//    window only and is erased by copying the composed screen back.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/dialog.h"
#include "keypad/keypad.h"
#include "screens/screen.h"
#include "platform/files.h"
#include "skin/settings_file.h"

namespace zx {

class Calculator;
class Dialog;

// The registered screens.
struct ScreenSet {
    // One per mode that can be entered, by ModeChoice.
    std::array<std::unique_ptr<Screen>, 7> modes;
    std::unique_ptr<Screen> menu;
    // Panels over the mode screen, in composition order (the pen chain
    // tests them from the last, the one on top).
    std::vector<std::unique_ptr<Screen>> panels;
};
void register_screens(ScreenSet& set);

struct ShellImpl final : ScreenContext {
    ShellImpl(Host& host, std::string folder, int width, int height);
    ~ShellImpl() override;

    SettingsFile settings_file;  // "groupnr.dat" as read at the first composition
    ScreenSet screens;
    Screen* active = nullptr;    // the mode screen in front
    Screen* pen_owner = nullptr; // the screen that took the last pen-down

    // The open dialogs, the one in front last (each lives in its caller's
    // run_dialog call).
    std::vector<Dialog*> dialogs;

    bool painted = false;       // the first paint ran
    bool composed = false;      // the first composition ran (skin and state loaded)

    // Every screen that can hold a popup, a hit area or a timer, in chain order.
    template <typename F>
    bool any_screen(F&& f) {
        if (active && f(*active)) return true;
        for (auto& p : screens.panels)
            if (f(*p)) return true;
        if (screens.menu && f(*screens.menu)) return true;
        for (auto& m : screens.modes)
            if (m && m.get() != active && f(*m)) return true;
        return false;
    }

    // State files that were there but could not be read at the start: they
    // are never saved over in this run.
    std::vector<std::string> unreadable_files;
    bool save_failed = false;   // a state file could not be written at shutdown

    // --- composition (compose.cpp) ---
    void compose_screen();
    void show_screen() override;
    // Copies the composed screen to the window and tells the host.
    void present();
    using ScreenContext::present;
    void draw_display_band() override;
    void copy_input_scroll_marks();
    void draw_status_line(Bitmap& target);
    // The status labels drawn on the white strip, kept while the labels and
    // their places stay the same: drawing the texts is most of a fast redraw.
    struct StatusLabels {
        std::vector<std::pair<std::u16string, Rect>> labels;
        int top = -1;
        Bitmap picture;       // the whole screen's size; only the strip is used
        bool inside = false;  // the drawing stayed within the strip
    };
    StatusLabels status_labels;
    // The raised key pad of the last composition, kept while its view and
    // colours stay the same; a composition then copies it.
    struct PadPicture {
        bool valid = false;
        PadView view;
        SkinColours colours{};
        Bitmap picture;       // the whole screen's size; only the pad area is used
        bool inside = false;  // the painting stayed within the pad area
    };
    PadPicture pad_picture;
    void paint_raised_pad(Bitmap& target);
    void draw_help_box(Bitmap& target);
    void draw_error_box(Bitmap& target);
    void fast_redraw();
    void show_feedback();

    // --- pen chain (pen_chain.cpp) ---
    void pen_down(int x, int y);
    void pen_move(int x, int y);
    void pen_up(int x, int y);
    bool on_input_line(int y) const;
    // The status items of the mode screen, placed on the status line.
    StatusSet status_items() const;
    void scroll_input(int step) override;
    void after_key_requests();

    // --- timers, splash, caret (shell.cpp) ---
    void timer_fired(int id);
    void first_paint();
    void splash_tick();
    void caret_blink();
    // Shows the caret where the input line put it, at once, with the blink
    // phase off (a placed caret then stays in view for the next tick too).
    void show_caret() override;
    void hw_key_down(int vk);
    void hw_key_up(int vk);
    void shutdown();
    // Timer 35: one step of the work-flow playback.
    void playback_tick();
    // The pen-up chain and what follows every pen-up (the hint is said).
    void pen_up_and_hint(int x, int y);

    // --- commands and the skin step (commands.cpp) ---
    void step_skin(bool forward) override;
    void command(int id, std::u16string_view argument = {}) override;

    // --- modes and popups (modes.cpp) ---
    void enter_mode(ModeChoice t) override;
    void toggle_popup(int id) override;
    void open_popup_by_id();
    void popup_choice(int item);
    void confirm_exit() override;
    void file_command(bool open, int item) override;
    void recompute_layout();

    // --- dialogs (dialog_host.cpp) ---
    int run_dialog(Dialog& dialog) override;
    Dialog* front_dialog() const { return dialogs.empty() ? nullptr : dialogs.back(); }
    // Draws the open dialogs over the composed screen.
    void draw_dialogs();
    // After the front dialog changed: draws it again and shows it.
    void show_dialog();
    void dialog_pen_down(int x, int y);
    void dialog_pen_up(int x, int y);

    // --- state files (startup.cpp) ---
    void load_state_at_first_composition();
    void save_state_at_shutdown();
    void load_skin();
    void note_read(const char* name, FileRead how);
    bool may_write(const char* name) const;
};

void settings_to_state(const SettingsFile& f, ShellState& st, Calculator& calc);
SettingsFile state_to_settings(const ShellState& st, const Calculator& calc);
void load_face_picture(ShellImpl& s, std::u16string_view name);
void read_quick_start(ShellImpl& s);

}  // namespace zx
