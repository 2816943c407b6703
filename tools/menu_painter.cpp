// The menu screen: a header and sixteen tiles, each with a drawn icon and a
// caption. The tiles sit exactly on the 50-pixel grid the pen test uses:
// the picture is shown at (15, 35) and the grid starts at (20, 80) on the
// screen, so tile (row, column) covers (5 + 50 column, 45 + 50 row) here.
#include <cmath>

#include "tools/paint_kit.h"
#include "tools/painters.h"

namespace zx::paint {

namespace {

// Four cells of 50 pixels reach from 5 to 205 across and from 45 to 245 down, which leaves a
// margin of 5 in the 210 x 250 picture.
constexpr int kGridLeft = 5, kGridTop = 45, kCell = 50;

constexpr Rgb kInk = rgb(38, 52, 72);
constexpr Rgb kAccent = rgb(38, 110, 196);
constexpr Rgb kWarm = rgb(232, 128, 40);
constexpr Rgb kGood = rgb(40, 150, 96);
constexpr Rgb kStop = rgb(206, 62, 58);

// None marks the unused sixteenth place, which gets a frame but no icon or caption.
enum class Icon {
    Scientific, Graphic, Statistic, Exit, Simple, Table, BuyList, Base,
    Save, Constants, Functions, TableList, Open, Settings, About, None
};

struct Tile {
    Icon icon;
    const char16_t* caption;
    // Used directly as an index into the three colour tables of paint_menu, so a new family needs
    // an entry in each of them.
    int family;  // 0 calculators, 1 files and lists, 2 program
};

// Row by row, as the pen test maps them.
constexpr Tile kTiles[16] = {
    {Icon::Scientific, u"Scientific", 0}, {Icon::Graphic, u"Graphic", 0},
    {Icon::Statistic, u"Statistic", 0},   {Icon::Exit, u"Exit", 2},
    {Icon::Simple, u"Simple", 0},         {Icon::Table, u"Table", 0},
    {Icon::BuyList, u"Buy list", 0},      {Icon::Base, u"Base conv.", 0},
    {Icon::Save, u"Save file", 1},        {Icon::Constants, u"Constants", 1},
    {Icon::Functions, u"Functions", 1},   {Icon::TableList, u"Table list", 1},
    {Icon::Open, u"Open file", 1},        {Icon::Settings, u"Settings", 2},
    {Icon::About, u"About", 2},           {Icon::None, u"", 2},
};

void box(Bitmap& b, int l, int t, int r, int btm, Rgb c) { fill_rect(b, Rect{l, t, r, btm}, c); }

// Icons are drawn in a 30 x 24 box whose top-left corner is (x, y).
void draw_icon(FontSystem& fonts, Bitmap& b, Icon icon, int x, int y) {
    // The middle of the 30 x 24 box, for icons built around a centre.
    const int cx = x + 15, cy = y + 12;
    switch (icon) {
    case Icon::Scientific:
        text(fonts, b, u"\u221Ax", Rect{x, y, x + 30, y + 24}, FontRequest{8, 19, 700}, kTextCentre | kTextVCentre, kAccent);
        break;
    case Icon::Graphic: {
        box(b, x + 3, y + 2, x + 4, y + 23, kInk);
        box(b, x + 3, y + 22, x + 29, y + 23, kInk);
        double px = x + 4, py = cy + 2;
        // 24 strokes, each one pixel wide, make one full sine period. The sine is subtracted
        // because y grows downwards: at i = 6 it is 1 and the curve peaks at cy - 6.
        for (int i = 1; i <= 24; ++i) {
            const double nx = x + 4 + i, ny = cy + 2 - 8 * std::sin(i / 24.0 * 2 * 3.14159265358979);
            thick_line(b, px, py, nx, ny, 1.8, kAccent);
            px = nx;
            py = ny;
        }
        break;
    }
    case Icon::Statistic: {
        // Each bar is 5 wide on a pitch of 6, so one pixel stays free between them. They all stand
        // on y + 23 and grow upwards, so the second one, 16 high, starts at y + 7.
        const int heights[4] = {9, 16, 12, 20};
        for (int i = 0; i < 4; ++i)
            fill_round_rect(b, Rect{x + 4 + i * 6, y + 23 - heights[i], x + 9 + i * 6, y + 23}, 1,
                            i == 3 ? kWarm : kAccent);
        box(b, x + 2, y + 23, x + 28, y + 24, kInk);
        break;
    }
    case Icon::Exit:
        ring(b, cx, cy + 1, 8.5, 2.4, kStop);
        // The order counts: the white patch cuts the ring open, and the stroke is then drawn into
        // the gap. Painted later, the patch would wipe out the stroke's upper half.
        fill_rect(b, Rect{cx - 3, y, cx + 3, cy}, kWhite);  // the gap at the top
        thick_line(b, cx, y + 1, cx, cy + 1, 2.4, kStop);
        break;
    case Icon::Simple:
        fill_round_rect(b, Rect{x + 8, y, x + 23, y + 24}, 3, kInk);
        box(b, x + 10, y + 2, x + 21, y + 7, rgb(200, 226, 206));
        // Nine keys on a pitch of 4, each 3 wide and 2 high. The last one has the warm colour.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                box(b, x + 10 + c * 4, y + 10 + r * 4, x + 13 + c * 4, y + 12 + r * 4,
                    (r == 2 && c == 2) ? kWarm : rgb(226, 232, 240));
        break;
    case Icon::Table:
    case Icon::TableList: {
        const int l = x + 4, t = y + 3, r = x + 27, btm = y + 22;
        box(b, l, t, r, btm, kWhite);
        // The colour of this header band is the only difference between the two table icons.
        box(b, l, t, r, t + 5, icon == Icon::Table ? kAccent : kGood);
        frame_rect(b, Rect{l, t, r, btm}, kInk);
        // Multiplying before dividing keeps the columns even in whole numbers: with a width of 23
        // the lines fall at 7 and 15.
        for (int i = 1; i < 3; ++i) box(b, l + i * (r - l) / 3, t, l + i * (r - l) / 3 + 1, btm, kInk);
        for (int i = 1; i < 3; ++i) box(b, l, t + 5 + i * 5, r, t + 6 + i * 5, kInk);
        break;
    }
    case Icon::BuyList:
        for (int i = 0; i < 3; ++i) {
            // The rows start at y + 3, y + 10 and y + 17. The first two get a tick and the last
            // stays open, and the middle line is shorter so that it looks like written text.
            const int ty = y + 3 + i * 7;
            frame_rect(b, Rect{x + 3, ty, x + 9, ty + 6}, kInk);
            if (i < 2) {
                thick_line(b, x + 4, ty + 3, x + 6, ty + 5, 1.4, kGood);
                thick_line(b, x + 6, ty + 5, x + 10, ty, 1.4, kGood);
            }
            box(b, x + 12, ty + 2, x + (i == 1 ? 24 : 28), ty + 4, kInk);
        }
        break;
    case Icon::Base:
        // Two lines of text share the box, and their areas overlap by one row around the middle.
        text(fonts, b, u"0x", Rect{x, y - 1, x + 30, y + 12}, FontRequest{6, 13, 700}, kTextCentre | kTextVCentre, kAccent);
        text(fonts, b, u"1011", Rect{x, y + 11, x + 30, y + 24}, FontRequest{5, 11, 700}, kTextCentre | kTextVCentre, kInk);
        break;
    case Icon::Save:
    case Icon::Open: {
        if (icon == Icon::Open) {
            // A folder.
            fill_round_rect(b, Rect{x + 3, y + 4, x + 14, y + 10}, 2, rgb(222, 168, 60));
            // The body is drawn after the tab and covers its lower part, so only the top of the
            // tab shows.
            fill_round_rect(b, Rect{x + 3, y + 7, x + 27, y + 23}, 2, rgb(244, 196, 84));
            frame_round_rect(b, Rect{x + 3, y + 7, x + 27, y + 23}, 2, rgb(176, 120, 30));
        } else {
            // A sheet going down into a tray.
            fill_rect(b, Rect{x + 9, y, x + 21, y + 13}, kWhite);
            frame_rect(b, Rect{x + 9, y, x + 21, y + 13}, kInk);
            thick_line(b, cx, y + 5, cx, y + 18, 2.0, kAccent);
            thick_line(b, cx - 5, y + 13, cx, y + 18, 2.0, kAccent);
            thick_line(b, cx + 5, y + 13, cx, y + 18, 2.0, kAccent);
            box(b, x + 4, y + 19, x + 26, y + 21, kInk);
            box(b, x + 4, y + 15, x + 6, y + 21, kInk);
            box(b, x + 24, y + 15, x + 26, y + 21, kInk);
        }
        break;
    }
    case Icon::Constants:
        // The area is 4 pixels wider on both sides than the icon box, which gives the text more
        // room while its centre stays at x + 15.
        text(fonts, b, u"\u03C0 e", Rect{x - 4, y, x + 34, y + 24}, FontRequest{8, 18, 700}, kTextCentre | kTextVCentre, kGood);
        break;
    case Icon::Functions:
        text(fonts, b, u"f(x)", Rect{x - 4, y, x + 34, y + 24}, FontRequest{7, 17, 700}, kTextCentre | kTextVCentre, kGood);
        break;
    case Icon::Settings: {
        // Eight teeth, 45 degrees apart, run from radius 6 to 10.5. The disc of radius 7.5 drawn
        // afterwards hides their inner ends, so teeth and body join without a seam.
        for (int i = 0; i < 8; ++i) {
            const double a = i * 3.14159265358979 / 4;
            thick_line(b, cx + 6 * std::cos(a), cy + 6 * std::sin(a), cx + 10.5 * std::cos(a),
                       cy + 10.5 * std::sin(a), 3.4, kInk);
        }
        fill_disc(b, cx, cy, 7.5, kInk);
        fill_disc(b, cx, cy, 3.2, kWhite);
        break;
    }
    case Icon::About:
        fill_disc(b, cx, cy, 10.5, kAccent);
        // The white letter lets the tile's colour through once the icon is ANDed onto it.
        text(fonts, b, u"i", Rect{x, y, x + 30, y + 24}, FontRequest{7, 18, 700}, kTextCentre | kTextVCentre, kWhite);
        break;
    // paint_menu leaves the loop pass before it would draw this one; the case keeps the switch
    // complete.
    case Icon::None:
        break;
    }
}

// Captions shrink until they fit the tile.
void caption(FontSystem& fonts, Bitmap& b, std::u16string_view s, const Rect& area, Rgb colour) {
    // Tries the widths 5, 4 and 3 and draws with the first that fits. Width 3 is used even when
    // the text is still too wide, so a caption is never left out.
    for (int w = 5; w >= 3; --w) {
        const FontRequest f{w, 10, 700};
        if (fonts.measure(fonts.font(f), s).width <= area.width() || w == 3) {
            text(fonts, b, s, area, f, kTextCentre | kTextVCentre, colour);
            return;
        }
    }
}

}  // namespace

// Paints from back to front: background, header, then each tile with its icon and caption on top.
// Every position is relative to this picture and not to the screen.
Bitmap paint_menu(FontSystem& fonts) {
    Bitmap b(210, 250);
    vertical_gradient(b, b.bounds(), rgb(236, 241, 247), rgb(218, 226, 236));
    frame_rect(b, b.bounds(), rgb(150, 164, 184));

    // Header: the name on the left, a quiet hint on the right.
    fill_round_rect_gradient(b, Rect{5, 5, 205, 39}, 6, rgb(30, 52, 86), rgb(24, 70, 110));
    text(fonts, b, u"Zentarix", Rect{14, 7, 120, 27}, FontRequest{8, 18, 700}, kTextVCentre, kWhite);
    text(fonts, b, u"choose a calculator or a task", Rect{14, 25, 200, 37}, FontRequest{5, 10, 400}, kTextVCentre,
         rgb(186, 208, 230));
    text(fonts, b, u"1.1", Rect{150, 7, 198, 27}, FontRequest{6, 12, 400}, kTextRight | kTextVCentre,
         rgb(186, 208, 230));

    const Rgb tile_top[3] = {rgb(255, 255, 255), rgb(252, 255, 253), rgb(255, 255, 255)};
    const Rgb tile_bottom[3] = {rgb(226, 236, 250), rgb(222, 242, 230), rgb(236, 236, 240)};
    const Rgb tile_edge[3] = {rgb(150, 176, 214), rgb(140, 192, 160), rgb(176, 178, 188)};
    for (int i = 0; i < 16; ++i) {
        // Tile 6, for example, is row 1, column 2, and its cell runs from (105, 95) to (155, 145).
        // The order of kTiles therefore decides where a task appears and must stay in step with
        // the pen test.
        const int row = i / 4, col = i % 4;
        const Tile& t = kTiles[i];
        const Rect cell{kGridLeft + col * kCell, kGridTop + row * kCell, kGridLeft + (col + 1) * kCell,
                        kGridTop + (row + 1) * kCell};
        // Two pixels off each side leave a gap of 4 between neighbouring tiles, while the cells
        // themselves meet edge to edge.
        const Rect tile{cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2};
        if (t.icon == Icon::None) {
            frame_round_rect(b, tile, 6, rgb(210, 216, 226));
            continue;
        }
        fill_round_rect_gradient(b, tile, 6, tile_top[t.family], tile_bottom[t.family]);
        frame_round_rect(b, tile, 6, tile_edge[t.family]);
        // Everything an icon draws in white must read as the tile, so the
        // icon is drawn on its own white patch and then ANDed onto the tile.
        Bitmap patch(30, 24);
        // White is the neutral value for AND, so patch pixels that the icon leaves alone keep the
        // tile's gradient. The fill has to come before the icon is drawn.
        fill_rect(patch, patch.bounds(), kWhite);
        draw_icon(fonts, patch, t.icon, 0, 0);
        // The patch is 30 wide in a cell of 50, so an offset of 10 centres it. It ends 29 rows
        // down, and the caption starts at 32, clear of the icon.
        copy_block(b, cell.left + 10, cell.top + 5, patch, RasterOp::And);
        caption(fonts, b, t.caption, Rect{tile.left + 1, cell.top + 32, tile.right - 1, cell.top + 44}, kInk);
    }
    return b;
}

}  // namespace zx::paint
