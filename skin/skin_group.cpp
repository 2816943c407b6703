/*
 * Picks a skin group out of the group file, loads its image and paints the background in its first
 * colour. The order is fixed: the settings give the group index, the group gives the image name
 * and colours, and those feed the surfaces. The caller owns the settings, group and bitmaps and
 * passes them in each time. Failures travel down the chain as a cleared group, whose empty name
 * makes the image load fail and show the message.
 */
#include "skin/skin_group.h"

#include "platform/files.h"
#include "skin/picture.h"
#include "skin/text_fields.h"

namespace zx {

namespace {

// A longer file name is cut as well, and the cut name is the one later loaded.
std::u16string to_slot(std::u16string_view field) {
    return std::u16string(field.substr(0, kGroupSlotChars));
}

}  // namespace

void parse_group_colours(SkinGroup& group) {
    for (int i = 0; i < kGroupColourCount; ++i)
        group.colours[static_cast<std::size_t>(i)] = parse_hex(group.colour_texts[static_cast<std::size_t>(i)]);
}

// Groups have no index in the file, so the earlier ones are read through and overwritten in g.
// Index 2 takes 36 fields, of which the last 12 remain. group is assigned only once they are all
// there, so a half-read group never gets out.
bool parse_group_text(std::u16string_view text, int index, SkinGroup& group) {
    group = SkinGroup{};
    const std::size_t first = text.find(u';');
    if (first == std::u16string_view::npos || index < 0) return false;
    FieldReader reader(text.substr(first + 1));
    SkinGroup g;
    for (int n = 0; n <= index; ++n) {
        std::u16string_view field;
        if (!reader.next(field)) return false;
        g.name = to_slot(field);
        for (int c = 0; c < kGroupColourCount; ++c) {
            if (!reader.next(field)) return false;
            g.colour_texts[static_cast<std::size_t>(c)] = to_slot(field);
        }
    }
    parse_group_colours(g);
    group = g;
    return true;
}

bool read_group(const std::string& folder, int index, SkinGroup& group) {
    std::u16string text;
    if (!read_text_file(join_path(folder, kGroupFileName), text, kTextBufferChars)) {
        group = SkinGroup{};
        return false;
    }
    return parse_group_text(text, index, group);
}

// Expects index within 0 to count - 1, which parse_settings_text ensures. With a count of 3,
// forward from 2 gives 0 and back from 0 gives 2.
int step_group_index(int index, int count, bool forward) {
    if (count < 1) count = 1;
    if (forward) {
        ++index;
        if (index >= count) index = 0;
    } else {
        --index;
        if (index < 0) index = count - 1;
    }
    return index;
}

// Only a width of exactly 480 doubles; a wider screen gets 1 too.
int scale_for_screen_width(int horizontal_resolution) { return horizontal_resolution == 480 ? 2 : 1; }

void paint_background(Bitmap& background, const SkinGroup& group) {
    // The colour must go first, or it would cover the white band.
    fill_rect(background, Rect{0, 0, 240, 320}, group.colours[0]);
    fill_rect(background, Rect{0, 0, 240, 110}, kWhite);
}

namespace {

// Draws from the top left corner at the picture's own scaled size. A later picture of another size
// is not fitted to the surface.
void stretch_into(Bitmap& surface, const LoadedPicture& pic, int scale) {
    stretch_block(surface, 0, 0, pic.width * scale, pic.height * scale, pic.bitmap, 0, 0, pic.width,
                  pic.height);
}

}  // namespace

bool load_face_image(Host& host, const std::string& folder, std::u16string_view name, int scale,
                     Bitmap& picture_surface) {
    if (scale < 1) scale = 1;
    LoadedPicture pic;
    if (!load_picture(host, folder, name, pic)) return false;
    // Sized only while empty, so later loads reuse the surface.
    if (picture_surface.empty()) picture_surface.resize(pic.width * scale, pic.height * scale);
    stretch_into(picture_surface, pic, scale);
    return true;
}

bool load_skin_image(Host& host, const std::string& folder, const SkinGroup& group, int scale,
                     Bitmap& skin_surface, Bitmap& background) {
    if (scale < 1) scale = 1;
    LoadedPicture pic;
    const bool ok = load_picture(host, folder, group.name, pic);
    if (ok) {
        if (skin_surface.empty()) skin_surface.resize(pic.width * scale, pic.height * scale);
        stretch_into(skin_surface, pic, scale);
    }
    // Runs after a failed load too: the skin surface then keeps its old image while the background
    // takes the new group's colour.
    paint_background(background, group);
    return ok;
}

SkinLoad load_skin(Host& host, const std::string& folder, int scale, SettingsFile& settings,
                   SkinGroup& group, Bitmap& skin_surface, Bitmap& background) {
    SkinLoad r;
    // Must come before read_group, which needs CurrentGroup from it.
    r.settings_read = read_settings_file(folder, settings, &r.settings_status);
    if (r.settings_read) {
        r.group_read = read_group(folder, settings[SettingsField::CurrentGroup], group);
    } else {
        // No group is read then: the image name stays empty and the load
        // below reports it.
        group = SkinGroup{};
    }
    r.image_loaded = load_skin_image(host, folder, group, scale, skin_surface, background);
    return r;
}

// The new index is stored and written before the group is read, so it stays selected even if the
// image fails to load. The result speaks for the image alone; a group that cannot be read shows up
// there through its empty name.
bool step_group(Host& host, const std::string& folder, bool forward, int scale,
                SettingsFile& settings, SkinGroup& group, Bitmap& skin_surface, Bitmap& background) {
    settings[SettingsField::CurrentGroup] = step_group_index(
        settings[SettingsField::CurrentGroup], settings[SettingsField::GroupCount], forward);
    write_settings_file(folder, settings);
    read_group(folder, settings[SettingsField::CurrentGroup], group);
    return load_skin_image(host, folder, group, scale, skin_surface, background);
}

}  // namespace zx
