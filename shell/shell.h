// The calculator on screen: the top object the front ends drive.
//
// Key ideas:
//  - A Shell owns everything one running calculator needs: the Calculator
//    (engine, code text, memories, settings), the ShellState, the composed
//    screen and the background bitmap, the fonts and the skin. It reaches the
//    outside world only through the Host it is given.
//  - Events come in through the entry calls below, one at a time, on the one
//    thread. Pen-down only hit-tests and shows feedback; pen-up acts.
//  - Time is the front end's: the shell starts and stops timers by id through
//    the Host, and the front end calls timer_fired(id) when one is due. The
//    desktop fires them from real time, the headless driver from `wait`.
//  - Dialogs are modal: while one is open (inside Host::run_dialog) the
//    pen calls go to it, dialog_char and dialog_key type into it and
//    dialog_command scripts it; the window shows it over the screen.
//  - The window is a bitmap of the screen size that the shell keeps up to
//    date; the front end shows it whenever the Host is told it changed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_script.h"

namespace zx {

class Host;
class Bitmap;
class Calculator;
struct ShellState;
struct ShellImpl;
struct StatusSet;
struct BoxButton;
struct GraphModel;
class WorkFlow;

class Shell {
public:
    // `folder` is the program folder (it must exist); width and height are the
    // device resolution (240 x 320 normally). Construction is window creation;
    // the state of the last run is read at the first composition. Nothing is
    // drawn until the first paint().
    Shell(Host& host, std::u16string folder, int width = 240, int height = 320);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // Pen entry points, in screen pixels. Ignored while a hardware key is held.
    void pen_down(int x, int y);
    void pen_move(int x, int y);
    void pen_up(int x, int y);

    // A tap (pen-down and pen-up at its centre) on the key labelled `label`
    // as the pad shows it now ("#N" names key N), else on the panel button
    // of that label. The one way the front ends and the tests tap by label.
    // False when nothing shown has that label.
    bool tap_key(std::u16string_view label);

    // Hardware keys by virtual key code. Return, Left, Right, Down, F21 and F23
    // close the program (saving state, without the questions about lists).
    void hw_key_down(int vk);
    void hw_key_up(int vk);

    // A timer started through the Host came due.
    void timer_fired(int id);

    // The platform's close request: stop timers, save the state files, then
    // Host::request_close().
    void close_requested();

    // The platform's paint message. The first one starts the splash; later ones
    // only need the window bitmap, which is always current.
    void paint();

    // Composes the whole screen and copies it to the window (after a dialog,
    // and whenever a caller needs the screen rebuilt).
    void show_screen();

    // What the window shows now (screen size, 24-bit RGB). While a message
    // box waits for its answer (inside Host::message_box) the window shows
    // the box.
    const Bitmap& window() const;

    // The buttons of the message box waiting for its answer, with their
    // rectangles (none when no box waits), and the pressed look of one of
    // them (-1: none) while the pen is down on it.
    const std::vector<BoxButton>& box_buttons() const;
    void press_box_button(int index);

    // A report line of a screen ("cell R C", "table", ...); false when no
    // screen knows `what`.
    bool screen_report(const std::string& what, std::string& line);
    // The dialog in front, or nullptr when none is open.
    const Dialog* dialog() const;
    // Typing into the dialog in front: a character, an editing key.
    void dialog_char(char16_t c);
    void dialog_key(DialogKey k);
    // A script line "type TEXT", "press ID" or "select ID INDEX" for the
    // dialog in front (NotADialogCommand when none is open or the line is
    // another command).
    DialogCommandResult dialog_command(std::string_view line);

    // For front ends, panels and tests.
    Calculator& calculator();
    const Calculator& calculator() const;
    ShellState& state();
    const ShellState& state() const;
    // The status line's items as it shows them now.
    StatusSet status_items() const;
    bool closed() const;  // close_requested() ran
    // A state file could not be saved at the close (the user was told which).
    bool save_failed() const;
    const WorkFlow& work_flow() const;
    const GraphModel& graph() const;  // the graphic calculator's functions and view

private:
    std::unique_ptr<ShellImpl> impl_;
};

}  // namespace zx
