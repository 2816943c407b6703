// Inside the Shell: everything one running calculator owns, and the steps of
// its screen, pen and timer handling. Only the shell's own files include this.
//
// Key ideas:
//  - ShellImpl is the one record behind Shell; the shell's files each add the
//    operations of one concern to it (composition, pen chain, modes, panels,
//    start-up and shutdown), so each stays small and reads in order.
//  - Three screen-size bitmaps: `screen` is the composed screen, `background`
//    the skin's background that the pad area is copied from, and `window` what
//    the front end shows. Feedback (inverted hits, the caret) is drawn on the
//    window only and is erased by copying the composed screen back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/markup_renderer.h"
#include "keypad/keypad.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/glyphs.h"
#include "platform/host.h"
#include "shell/popup_list.h"
#include "shell/shell_state.h"
#include "shell/status_line.h"
#include "skin/settings_file.h"

namespace zx {

class Calculator;
struct CoreState;

struct ShellImpl {
    ShellImpl(Host& host, std::string folder, int width, int height);
    ~ShellImpl();

    Host& host;
    std::string folder;
    int width;
    int height;
    Rect screen_rect;

    FontSystem fonts;
    GlyphAlphabet glyphs;
    MarkupRenderer renderer;
    std::unique_ptr<Calculator> calc;
    ShellState st;
    KeypadState pad;

    Bitmap window;
    Bitmap screen;
    Bitmap background;
    Bitmap display;      // the display band, drawn white and ANDed onto the screen
    Bitmap picture;      // face image, later the menu image
    Bitmap skin;         // the skin image
    PopupBitmaps popup_bitmaps;
    SkinColours colours{};
    SettingsFile settings_file;  // "groupnr.dat" as read at the first composition

    bool painted = false;       // the first paint ran
    bool composed = false;      // the first composition ran (skin and state loaded)
    bool closed = false;
    // State files that were there but could not be read at the start: they
    // are never saved over in this run.
    std::vector<std::string> unreadable_files;
    bool save_failed = false;   // a state file could not be written at shutdown

    // --- composition (compose.cpp) ---
    void compose_screen();
    void show_screen();
    // Copies the composed screen (or a part) to the window and tells the host.
    void present();
    void present(const Rect& area);
    void draw_display_band();
    void copy_input_scroll_marks();
    void draw_status_line(Bitmap& target);
    void draw_help_box(Bitmap& target);
    void draw_error_box(Bitmap& target);
    void draw_menu_screen(Bitmap& target);
    void draw_record_panel(Bitmap& target);
    void fast_redraw();
    void show_feedback();
    void draw_label(Bitmap& target, std::u16string_view markup, const Rect& rect, int w, int h,
                    int weight, unsigned flags, Rgb colour);

    // --- pen chain (pen_chain.cpp) ---
    void pen_down(int x, int y);
    void pen_move(int x, int y);
    void pen_up(int x, int y);
    bool on_input_line(int y) const;
    // One step of the input line's view (negative: back towards the end of
    // the text); an empty code input resets the view.
    void scroll_input(int step);
    void after_key_requests();

    // --- timers, splash, caret (shell.cpp) ---
    void timer_fired(int id);
    void first_paint();
    void splash_tick();
    void caret_blink();
    // Shows the caret where the input line put it, at once, with the blink
    // phase off (a placed caret then stays in view for the next tick too).
    void show_caret();
    void hw_key_down(int vk);
    void hw_key_up(int vk);
    void shutdown();

    // --- modes and choices (modes.cpp) ---
    void enter_mode(ModeChoice t);
    void choose_data_type(int k);
    void set_data_type(int k);
    void set_angle_unit(int u);
    void do_status_item(int item);
    void do_menu_cell(int x, int y);
    void toggle_popup(int id);
    void open_popup_by_id();
    void popup_choice(int item);
    void confirm_exit();
    void choose_word_size(int bits);
    void recompute_layout();

    // --- record panel (record_panel.cpp) ---
    bool record_panel_hit(int x, int y);
    bool record_panel_action();

    // --- message routine ---
    BoxAnswer notify_user(const std::u16string& text, const std::u16string& caption,
                          BoxButtons buttons = BoxButtons::Ok);

    // --- state files (startup.cpp) ---
    void load_state_at_first_composition();
    void save_state_at_shutdown();
    void load_skin();
    void note_read(const char* name, FileRead how);
    bool may_write(const char* name) const;
};

void settings_to_state(const SettingsFile& f, ShellState& st, CoreState& core);
SettingsFile state_to_settings(const ShellState& st, const CoreState& core);
void load_face_picture(ShellImpl& s, std::u16string_view name);
void read_quick_start(ShellImpl& s);
// A code text drawn as a formula into a row of a popup strip.
void draw_code_label(ShellImpl& s, Bitmap& target, const std::u16string& code, const Rect& row);

}  // namespace zx
