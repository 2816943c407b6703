// What the desktop window's own keys do, apart from the window: the
// clipboard (Ctrl+C, Ctrl+V), the screen picture (Ctrl+S) and the zoom that
// fits the screen. No SDL here; desktop.cpp brings the clipboard text and
// the screen size.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace zx {

class Shell;
class Bitmap;

// The text Ctrl+C copies: the result line as --calc prints it.
std::string copy_text(const Shell& shell);

// Ctrl+V: reads the infix text as a part of an expression in the data mode
// shown and inserts its tokens at the cursor of the code input, as the keys
// would, and redraws. A text the reader cannot take shows its message
// through the message routine and changes nothing; one that would make the
// code input too long is refused whole with error 21, as the keys refuse a
// token. The step run, which has no code text to type on, refuses with a
// message. False when nothing was inserted.
bool paste_infix(Shell& shell, std::string_view text);

// Where Ctrl+S puts its pictures: $XDG_PICTURES_DIR (made when missing),
// else the pictures folder the desktop's user-dirs.dirs names when it
// exists, else ~/Pictures when it exists, else the program folder.
std::string pictures_folder(const std::string& program_folder);

// A free file name in folder for a picture taken at `when` (local time):
// "zentarix-YYYY-MM-DD-HHMMSS.png", with "-2", "-3", ... when taken.
std::string picture_path(const std::string& folder, std::time_t when);

// Writes the window bitmap scaled by zoom (each pixel a zoom x zoom block)
// as a PNG file.
bool save_window_picture(const Bitmap& window, int zoom, const std::string& path);

// The largest zoom up to `wanted` at which a width x height screen fits
// into usable_w x usable_h (at least 1).
int fitting_zoom(int wanted, int width, int height, int usable_w, int usable_h);

}  // namespace zx
