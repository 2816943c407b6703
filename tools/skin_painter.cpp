// The skin images and the two data files of our default skin groups.
//
// Every region sits where resources/skin_layout.h says. Frames that the
// screens AND with a label are white inside; their tint is kept light in both
// groups because the labels they frame are black.
#include <cstdio>

#include "platform/text.h"
#include "resources/skin_layout.h"
#include "tools/paint_kit.h"
#include "tools/painters.h"

namespace zx::paint {

namespace sl = zx::skin_layout;

namespace {

const std::array<GroupDesign, 2> kDesigns = {{
        {"skin_light.png", u"Porcelain",
         {rgb(222, 227, 234), rgb(252, 252, 253), rgb(210, 224, 242), rgb(255, 200, 146), rgb(214, 236, 222),
          rgb(124, 136, 152), rgb(44, 52, 64), rgb(22, 26, 34), rgb(24, 54, 104), rgb(96, 40, 0),
          rgb(18, 84, 44)},
         false},
        {"skin_dark.png", u"Graphite",
         {rgb(36, 40, 46), rgb(72, 78, 88), rgb(50, 62, 82), rgb(204, 112, 40), rgb(46, 78, 66),
          rgb(16, 18, 22), rgb(196, 202, 212), rgb(246, 248, 250), rgb(172, 202, 255), rgb(255, 246, 232),
          rgb(182, 236, 202)},
         true},
}};

}  // namespace

const std::array<GroupDesign, 2>& group_designs() { return kDesigns; }

namespace {

struct FrameLook {
    Rgb top, bottom, edge;
};

FrameLook frame_look(const GroupDesign& g, bool pressed) {
    if (g.dark)
        return pressed ? FrameLook{rgb(150, 160, 176), rgb(182, 190, 204), rgb(40, 46, 56)}
                       : FrameLook{rgb(246, 248, 251), rgb(204, 212, 224), rgb(64, 72, 86)};
    return pressed ? FrameLook{rgb(176, 196, 222), rgb(206, 220, 238), rgb(84, 104, 136)}
                   : FrameLook{rgb(255, 255, 255), rgb(222, 230, 240), rgb(132, 148, 170)};
}

// A button frame of exactly the area's size: a soft gradient inside a
// rounded edge. White stays only outside the rounded corners.
void button_frame(Bitmap& b, const Rect& area, const FrameLook& look) {
    fill_rect(b, area, kWhite);
    const int radius = area.height() >= 20 ? 5 : 3;
    fill_round_rect_gradient(b, area, radius, look.top, look.bottom);
    frame_round_rect(b, area, radius, look.edge);
}

void key_face(Bitmap& b, const Rect& area, Rgb face, Rgb edge, bool pressed) {
    fill_rect(b, area, kWhite);
    const Rgb top = pressed ? mix(face, kBlack, 0.18) : mix(face, kWhite, 0.35);
    const Rgb bottom = pressed ? mix(face, kBlack, 0.05) : mix(face, kBlack, 0.10);
    fill_round_rect_gradient(b, area, 4, top, bottom);
    frame_round_rect(b, area, 4, edge);
}

// The playback pointer: an arrow with a dark outline and a bright fill; the
// white around it is the transparent colour.
void pointer(Bitmap& b, const Rect& r, Rgb fill) {
    fill_rect(b, r, kWhite);
    // Rows of the arrow, as (first, last) columns of the filled shape.
    static const int spans[15][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7},
                                     {0, 8}, {0, 5}, {0, 5}, {0, 1}, {4, 6}, {5, 7}, {6, 7}};
    const Rgb outline = rgb(16, 18, 24);
    for (int y = 0; y < 15; ++y)
        for (int x = spans[y][0]; x <= spans[y][1]; ++x) {
            const bool edge = x == spans[y][0] || x == spans[y][1] || y == 0 || (y == 9 && x >= 5) ||
                              (y == 8) || (y == 11 && x == 1) || y == 14;
            b.set_pixel(r.left + x, r.top + y, edge ? outline : fill);
        }
}

}  // namespace

Bitmap paint_skin(FontSystem& fonts, const GroupDesign& g) {
    Bitmap b(sl::kWidth, sl::kHeight);
    fill_rect(b, b.bounds(), kWhite);

    // The status line's four frames lie side by side over items of every
    // width, so they carry no side edges: together they read as one bar, a
    // soft shade with a line along its foot.
    {
        const Rect sf = sl::kStatusFrame;
        const FrameLook look = frame_look(g, false);
        vertical_gradient(b, Rect{sf.left, sf.top, sf.right, sf.bottom - 1}, kWhite, mix(look.bottom, kWhite, 0.3));
        fill_rect(b, Rect{sf.left, sf.bottom - 1, sf.right, sf.bottom}, look.edge);
    }
    button_frame(b, sl::kRecordFrame, frame_look(g, false));
    button_frame(b, sl::kRecordFramePressed, frame_look(g, true));
    for (int height : {15, 14})
        for (int width : sl::kButtonFrameWidths) button_frame(b, sl::button_frame(width, height), frame_look(g, false));

    // Base converse panel. The line frame is copied as it is: a white field
    // in a thin sunken border, with the panel's tint around it.
    const Rect lf = sl::kBaseLineFrame;
    const Rgb tint = g.dark ? rgb(226, 230, 236) : rgb(236, 240, 246);
    fill_rect(b, lf, tint);
    fill_round_rect(b, Rect{lf.left + 2, lf.top + 3, lf.right - 2, lf.bottom - 3}, 4, kWhite);
    frame_round_rect(b, Rect{lf.left + 2, lf.top + 3, lf.right - 2, lf.bottom - 3}, 4,
                     g.dark ? rgb(80, 88, 102) : rgb(150, 164, 184));
    button_frame(b, sl::kBaseButton, frame_look(g, false));
    button_frame(b, sl::kBaseButtonPressed, frame_look(g, true));
    // The pressed button is copied, not combined: it carries its own mark.
    fill_disc(b, (sl::kBaseButtonPressed.left + sl::kBaseButtonPressed.right) / 2.0,
              (sl::kBaseButtonPressed.top + sl::kBaseButtonPressed.bottom) / 2.0, 3, frame_look(g, true).edge);

    // Key faces.
    key_face(b, sl::kKeyFace, g.colours[1], g.colours[5], false);
    key_face(b, sl::kKeyFacePressed, g.colours[1], g.colours[5], true);
    for (int c = 0; c < 5; ++c) key_face(b, sl::key_class_face(c), g.colours[static_cast<std::size_t>(c)], g.colours[5], false);

    pointer(b, sl::kPlaybackPointer, g.dark ? rgb(120, 206, 255) : rgb(255, 206, 64));

    // A small legend for whoever opens the picture: its name and its colours.
    fonts.draw_text(b, fonts.font(FontRequest{6, 12, 700}), g.title, Rect{4, 170, 180, 186}, kTextVCentre, rgb(60, 68, 80));
    for (int i = 0; i < 11; ++i) {
        const Rect sw{4 + i * 20, 190, 20 + i * 20, 206};
        fill_rect(b, sw, g.colours[static_cast<std::size_t>(i)]);
        frame_rect(b, sw, rgb(120, 128, 140));
    }
    return b;
}

std::u16string group_data_text() {
    std::u16string text = u";";
    for (const GroupDesign& g : group_designs()) {
        text += ascii_to_u16(g.file) + u";";
        for (Rgb c : g.colours) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(c));
            text += ascii_to_u16(hex) + u";";
        }
    }
    return text;
}

std::u16string group_numbers_text() {
    // Two groups, the light one current; precision 5, decimal output; the
    // scientific calculator with its record panel, popup help on; degrees,
    // normal run, 32-bit words, linear diagram, the scientific pad.
    return u";2;0;5;0;0;0;0;0;0;1;1;1;1;1;0;0;0;0;32;0;0;1;0;0;";
}

}  // namespace zx::paint
