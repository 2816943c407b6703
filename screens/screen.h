// A screen: one mode of the calculator (or one panel over it) with what it
// shows and does, and the parts of the running calculator it works on.
//
// Key ideas:
//  - The shell keeps the fixed order (the composition order, the pen-down,
//    move and up chains, the timers by id) and asks the screens at each step;
//    it names no mode. A screen owns its status items, its popups by id, its
//    hit areas (tested in the pen chain's order), its part of the
//    composition and its timers. Every call has a default that does nothing,
//    so a screen says only what it adds.
//  - A ScreenContext is the running calculator as a screen sees it: the
//    Calculator, the shell and pad state, the bitmaps and the renderer, and
//    the few shell services a screen asks for (enter a mode, toggle a popup,
//    the message routine, a redraw). The shell is the one ScreenContext.
//  - Dialogs are modal: ctx.run_dialog(d) shows d over the screen and returns
//    when it has ended, with its result (the pen and the keys go to it
//    meanwhile, the composition draws it on top). ask_file_name
//    (screens/screen_dialogs.h) is the file-name dialog on top of it.
//  - Screen objects hold no state of their own: what lasts lives in the
//    records the context hands them, so two calculators never share one.
#pragma once

#include <memory>
#include <string>

#include "display/markup_renderer.h"
#include "graph/graph_model.h"
#include "input/work_flow.h"
#include "keypad/keypad.h"
#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/glyphs.h"
#include "platform/host.h"
#include "store/start_file.h"
#include "ui/message_box.h"
#include "ui/popup_list.h"
#include "ui/shell_state.h"
#include "ui/status_items.h"

namespace zx {

class Calculator;
class Dialog;
struct TableRecord;

// Commands of the hidden menu bar.
enum CommandId : int {
    kCommandAboutDialog = 40003,     // About and work flows
    kCommandSettingsDialog = 40010,  // output data format
    kCommandFileNameDialog = 40013,
    kCommandDeleteFile = 40014,
};

struct ScreenContext {
    ScreenContext(Host& outer, int width, int height);
    virtual ~ScreenContext();
    ScreenContext(const ScreenContext&) = delete;
    ScreenContext& operator=(const ScreenContext&) = delete;

    int width;
    int height;
    Rect screen_rect;

    ShellState st;
    KeypadState pad;
    FontSystem fonts;
    GlyphAlphabet glyphs;
    MarkupRenderer renderer;

    Bitmap window;
    Bitmap screen;
    Bitmap background;
    Bitmap display;      // the display band, drawn white and ANDed onto the screen
    Bitmap picture;      // face image, later the menu image
    Bitmap skin;         // the skin image
    PopupBitmaps popup_bitmaps;
    SkinColours colours{};

    // Every message box goes through here; it is also the host every part
    // of the calculator below the shell is handed.
    MessageRoutine messages;
    Host& host;  // = messages
    std::string folder;  // the program folder
    // The list and graph files the next start loads (start.stt).
    StartNames start_names;
    std::unique_ptr<Calculator> calc;
    // The recorded taps, the recorder and the playback.
    WorkFlow work_flow;
    GraphModel graph;  // the graphic calculator's functions and view (the graph file)
    bool closed = false;
    // The table screens' record (see screens/table/table_record.h).
    std::unique_ptr<TableRecord> table;

    // A message box with the given buttons (silent while a work flow plays back).
    BoxAnswer notify_user(const std::u16string& caption, const std::u16string& text,
                          BoxButtons buttons = BoxButtons::Ok) {
        return messages.notify_user(caption, text, buttons);
    }
    // A markup label in one font and colour.
    void draw_label(Bitmap& target, std::u16string_view markup, const Rect& rect, int w, int h,
                    int weight, unsigned flags, Rgb colour);
    // Copies a part of the composed screen to the window and tells the host.
    void present(const Rect& area);

    // --- what the shell does for a screen ---
    virtual void enter_mode(ModeChoice t) = 0;
    // Opens popup `id`, or closes it when it is the one open.
    virtual void toggle_popup(int id) = 0;
    virtual void confirm_exit() = 0;
    virtual void show_screen() = 0;
    virtual void show_caret() = 0;
    virtual void draw_display_band() = 0;
    // One step of the input line's view (negative: back towards the end of
    // the text); an empty code input resets the view.
    virtual void scroll_input(int step) = 0;
    // Shows `dialog` modally over the screen until it ends and returns its
    // result. The pen and the typed keys go to it meanwhile and the screen's
    // timers wait; a front end that stops waiting (the run ends, the script
    // is over) cancels it (kDialogResultCancel). A dialog may open another.
    virtual int run_dialog(Dialog& dialog) = 0;
    // The next (forward) or previous skin group: saved, loaded, composed.
    virtual void step_skin(bool forward) = 0;
    // A command of the hidden menu bar or one the calculator sends itself
    // (the dialogs, deleting a file); `argument` is the extension for 40013
    // and the file for 40014 (only a file of the program folder is deleted).
    virtual void command(int id, std::u16string_view argument = {}) = 0;
    // The file menu's open (or save) of its item: 0 constant list, 1
    // function list, 2 table list, 3 table file, 4 graphic file, 5 "Back".
    virtual void file_command(bool open, int item) = 0;
};

// The shell state's recording and playback flags follow the work flow
// (the message routine reads the playback flag).
inline void sync_work_flow_flags(ScreenContext& s) {
    s.st.recording = s.work_flow.recording;
    s.st.playback = s.work_flow.playing;
}

class Screen {
public:
    virtual ~Screen() = default;

    // --- mode screens ---
    // Entering the mode: the pad, the status set and the settings it works with.
    virtual void enter(ScreenContext&) {}
    // Leaving the mode for another one.
    virtual void leave(ScreenContext&) {}
    // After the state of the last run was read and the mode entered again.
    virtual void restore(ScreenContext&) {}
    // The status line's items as they show now (live labels filled in).
    virtual StatusSet status_items(const ScreenContext&) const { return {}; }
    virtual void status_item(ScreenContext&, int /*item*/) {}
    // The display band's region and its drawing.
    virtual Rect display_region() const { return Rect{10, 14, 225, 96}; }
    virtual void draw_display(ScreenContext&) {}
    // The input line can take the pen and has scroll marks.
    virtual bool has_input_line(const ScreenContext&) const { return true; }

    // --- every screen ---
    // Popups by id: fills the list for `id` (false: not one of this screen's).
    virtual bool open_popup(ScreenContext&, int /*id*/) { return false; }
    // A choice in popup `id` (false: not one of this screen's).
    virtual bool popup_choice(ScreenContext&, int /*id*/, int /*item*/) { return false; }
    // Hit areas: pen-down on them shows feedback and remembers what was hit
    // (true: the pen is the screen's until it lifts).
    virtual bool pen_down(ScreenContext&, int /*x*/, int /*y*/) { return false; }
    // Pen-up at (x, y) after this screen took the pen-down: true when the
    // screen is to be composed again, false for the quick redraw.
    virtual bool pen_up(ScreenContext&, int /*x*/, int /*y*/) { return false; }
    // Panels: shown now, and their step of the composition (`quick`: the
    // redraw after a key, which leaves some panels as they are).
    virtual bool shown(const ScreenContext&) const { return false; }
    virtual void compose(ScreenContext&, bool /*quick*/) {}
    // Where the button labelled `label` is (false: no such button shown).
    virtual bool find_label(const ScreenContext&, std::u16string_view /*label*/, Rect& /*where*/) const {
        return false;
    }
    // A timer by id (false: not one of this screen's).
    virtual bool timer(ScreenContext&, int /*id*/) { return false; }

    // --- mode screens ---
    // The pen-up on pad key `key`: by default the pad's own action. True when
    // the key acted.
    virtual bool key_pressed(ScreenContext& s, int key);
    // A pen move while this screen holds the pen.
    virtual void pen_move(ScreenContext&, int /*x*/, int /*y*/) {}
    // The calculator closes: keep what must outlast the run.
    virtual void shutdown(ScreenContext&) {}
    // A headless report line ("WHAT: ..."); false when `what` is not this screen's.
    virtual bool report(ScreenContext&, const std::string& /*what*/, std::string& /*line*/) { return false; }
    // The file menu's open or save of item `item` (see
    // ScreenContext::file_command; false: not one of this screen's).
    virtual bool file_command(ScreenContext&, bool /*open*/, int /*item*/) { return false; }
};

}  // namespace zx
