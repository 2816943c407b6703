// Skin groups ("groupdata.dat"), the skin image and the background bitmap.
//
// Key ideas:
//  - A group is 12 fields: the skin image's file name and eleven colour texts
//    in hexadecimal. Groups follow one another in the file after a first ";"
//    and are numbered from 0; how many there are comes from "groupnr.dat".
//  - Every field lands in a 20-character slot: at most 19 characters are
//    kept, the rest of a longer field is dropped.
//  - A colour value has red in its lowest byte (FF is red, FF0000 blue),
//    which is also the Rgb layout of our bitmaps.
//  - Surfaces are made at their first load and keep that size: the picture
//    surface at the face image's size times the scale, the skin surface at
//    the first skin image's size times the scale. The scale is 2 on a
//    480-pixel-wide screen, else 1.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/host.h"
#include "skin/settings_file.h"

namespace zx {

inline constexpr int kGroupColourCount = 11;
inline constexpr std::size_t kGroupSlotChars = 19;  // a 20-character slot with its terminator
inline constexpr const char* kGroupFileName = "groupdata.dat";

struct SkinGroup {
    std::u16string name;  // the skin image's file name
    std::array<std::u16string, kGroupColourCount> colour_texts;
    std::array<Rgb, kGroupColourCount> colours{};
};

// Parses group index out of the file's text. False when the text has no ";"
// or ends before that group is complete; group is then cleared (no name), so
// the skin load that follows reports its failure.
bool parse_group_text(std::u16string_view text, int index, SkinGroup& group);
bool read_group(const std::string& folder, int index, SkinGroup& group);
void parse_group_colours(SkinGroup& group);

// Next (forward) or previous index, wrapping within count (count < 1 acts as 1).
int step_group_index(int index, int count, bool forward);

int scale_for_screen_width(int horizontal_resolution);

// Colour 0 over the whole screen, white over the display band (0, 0, 240, 110).
void paint_background(Bitmap& background, const SkinGroup& group);

// Loads the named picture and stretches it by scale into the picture surface
// (made at the first load). False, after the message, when it did not load.
bool load_face_image(Host& host, const std::string& folder, std::u16string_view name, int scale,
                     Bitmap& picture_surface);

// Loads the group's skin image into the skin surface (made at the first load)
// and repaints the background bitmap, loaded or not.
bool load_skin_image(Host& host, const std::string& folder, const SkinGroup& group, int scale,
                     Bitmap& skin_surface, Bitmap& background);

// The whole skin load: read "groupnr.dat" (defaults when it cannot be read),
// then the current group, then the skin image and the background. Returns
// whether the settings file was read.
struct SkinLoad {
    bool settings_read = false;
    FileRead settings_status = FileRead::Missing;  // how "groupnr.dat" went
    bool group_read = false;
    bool image_loaded = false;
};
SkinLoad load_skin(Host& host, const std::string& folder, int scale, SettingsFile& settings,
                   SkinGroup& group, Bitmap& skin_surface, Bitmap& background);

// Select the next or previous group, write "groupnr.dat", read the group and
// load its image with the background. The caller composes the screen.
bool step_group(Host& host, const std::string& folder, bool forward, int scale,
                SettingsFile& settings, SkinGroup& group, Bitmap& skin_surface, Bitmap& background);

}  // namespace zx
