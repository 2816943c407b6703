// Painting the pads: every face is drawn, labels stay inside their faces,
// the pressed key looks different. With ZX_KEYPAD_SHOTS=DIR every pad and
// page is also written there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "display/markup_renderer.h"
#include "keypad/keypad.h"
#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/glyphs.h"
#include "platform/png.h"

namespace zx {
namespace {

// A calm light palette: faces 0..4, frame 5, labels 6..10.
const SkinColours kColours = {
    rgb(62, 66, 74),    rgb(236, 238, 242), rgb(214, 220, 230), rgb(232, 128, 52),
    rgb(176, 196, 222), rgb(40, 42, 48),    rgb(238, 240, 244), rgb(24, 28, 34),
    rgb(24, 40, 72),    rgb(255, 255, 255), rgb(20, 36, 64),
};

class PadPaint : public ::testing::Test {
protected:
    FontSystem fonts;
    GlyphAlphabet glyphs{fonts};
    MarkupRenderer renderer{fonts, glyphs};
    Bitmap screen{240, 320};

    // The pad area at twice its size, for looking at.
    void shot(const std::string& name) {
        const char* dir = std::getenv("ZX_KEYPAD_SHOTS");
        if (!dir) return;
        Bitmap big(480, 420);
        stretch_block(big, 0, 0, 480, 420, screen, 0, 110, 240, 210);
        write_png_file(std::string(dir) + "/" + name + ".png", big);
    }
};

TEST_F(PadPaint, EveryPadAndPageDrawsItsKeys) {
    struct View {
        PadView view;
        std::string name;
    };
    const View views[] = {
        {{PadLayout::Simple, 0, DataMode::Dec, 0}, "pad0"},
        {{PadLayout::Simple, 0, DataMode::Dec, 1}, "pad0_step"},
        {{PadLayout::Base, 0, DataMode::Hex, 1}, "pad2"},
        {{PadLayout::Scientific, 0, DataMode::Dec, 0}, "pad1_page0"},
        {{PadLayout::Scientific, 1, DataMode::Dec, 0}, "pad1_page1"},
        {{PadLayout::Scientific, 2, DataMode::Dec, 0}, "pad1_page2"},
        {{PadLayout::Scientific, 3, DataMode::Dec, 0}, "pad1_page3"},
        {{PadLayout::Scientific, 4, DataMode::Dec, 0}, "pad1_page4"},
        {{PadLayout::Scientific, 5, DataMode::Dec, 0}, "pad1_page5"},
        {{PadLayout::Scientific, 6, DataMode::Dec, 0}, "pad1_page6"},
        {{PadLayout::Scientific, 7, DataMode::Mtx, 0}, "pad1_page7_matrix"},
        {{PadLayout::Scientific, 0, DataMode::Vct, 0}, "pad1_vector"},
        {{PadLayout::Scientific, 0, DataMode::Cpl, 0}, "pad1_complex"},
    };
    for (const View& v : views) {
        fill_rect(screen, screen.bounds(), kWhite);
        paint_keypad(screen, renderer, v.view, kColours, -1);
        shot(v.name);
        // The display band is not touched.
        EXPECT_EQ(screen.pixel(120, 100), kWhite);
        for (const KeyDef& k : pad_keys(v.view.pad)) {
            if (k.rect.empty()) continue;
            // Every label draws some ink of its label colour on its face, and
            // none outside the key's cell.
            std::u16string label = key_label(v.view, k.number);
            if (label.empty() || label == u" ") continue;
            Rgb face = kColours[static_cast<int>(k.colour)];
            int ink = 0;
            for (int y = k.rect.top + 2; y < k.rect.bottom - 2; ++y)
                for (int x = k.rect.left + 2; x < k.rect.right - 2; ++x) {
                    Rgb p = screen.pixel(x, y);
                    ink += p != face && p != kColours[0];
                }
            EXPECT_GT(ink, 3) << v.name << " key " << k.number;
        }
    }
}

// Every label is drawn whole at a legible size: none is narrowed into its
// face, one-line labels keep a font of at least 9 pixels, two-line labels
// at least 8.
TEST_F(PadPaint, EveryLabelFitsItsFaceUnsqueezed) {
    std::vector<PadView> views = {{PadLayout::Simple, 0, DataMode::Dec, 0},
                                  {PadLayout::Simple, 0, DataMode::Dec, 1},
                                  {PadLayout::Base, 0, DataMode::Hex, 1}};
    for (int page = 0; page < 8; ++page)
        for (DataMode m : {DataMode::Dec, DataMode::Mtx, DataMode::Vct, DataMode::Cpl})
            views.push_back({PadLayout::Scientific, page, m, 0});
    for (const PadView& v : views)
        for (const KeyDef& k : pad_keys(v.pad)) {
            KeyFace f = key_face(renderer, v, k.number);
            if (f.lines.empty()) continue;
            std::string where = "pad " + std::to_string(static_cast<int>(v.pad)) + " page " +
                                std::to_string(v.page) + " key " + std::to_string(k.number);
            EXPECT_TRUE(f.fits) << where << " width " << f.width;
            EXPECT_LE(f.width, k.rect.width() - 2) << where;
            EXPECT_GE(f.font_height, f.lines.size() == 1 ? 9 : 8) << where;
        }
    // The labels that would not fit with their glyph pictures.
    PadView page1{PadLayout::Scientific, 1, DataMode::Dec, 0};
    int normal = find_key(page1, u"N(:T2:G13:N:S,:G19:S)");
    ASSERT_GT(normal, 0);
    EXPECT_EQ(key_face(renderer, page1, normal).lines, std::vector<std::u16string>{u"N(\u03bc,\u03c3)"});
    PadView page6{PadLayout::Scientific, 6, DataMode::Dec, 0};
    int quadratic = find_key(page6, u"a+bx+cx:B:H4:S2:b");
    ASSERT_GT(quadratic, 0);
    EXPECT_EQ(key_face(renderer, page6, quadratic).lines.size(), 2u);
}

// Every label and picture of every pad, page and mode row lies inside its
// face with a margin: a clear pixel between its ink and the frame left and
// right, and no ink on the frame above and below, so nothing touches a side
// and nothing is cut by the keys around it.
TEST_F(PadPaint, EveryLabelKeepsAMarginInsideItsFace) {
    std::vector<PadView> views = {{PadLayout::Simple, 0, DataMode::Dec, 0},
                                  {PadLayout::Simple, 0, DataMode::Dec, 1},
                                  {PadLayout::Base, 0, DataMode::Hex, 1}};
    for (int page = 0; page < 8; ++page)
        for (DataMode m : {DataMode::Dec, DataMode::Mtx, DataMode::Vct, DataMode::Cpl, DataMode::Bin})
            views.push_back({PadLayout::Scientific, page, m, 0});
    int measured = 0;
    for (const PadView& v : views)
        for (const KeyDef& k : pad_keys(v.pad)) {
            KeyFace f = key_face(renderer, v, k.number);
            if (f.ink.empty()) continue;
            ++measured;
            Rect room{f.face.left + 2, f.face.top + 1, f.face.right - 2, f.face.bottom - 1};
            EXPECT_TRUE(f.ink.left >= room.left && f.ink.right <= room.right && f.ink.top >= room.top &&
                        f.ink.bottom <= room.bottom)
                << "pad " << static_cast<int>(v.pad) << " page " << v.page << " mode "
                << static_cast<int>(v.data_mode) << " key " << k.number << ": ink " << f.ink.left << ","
                << f.ink.top << ".." << f.ink.right << "," << f.ink.bottom << " room " << room.left << ","
                << room.top << ".." << room.right << "," << room.bottom;
        }
    EXPECT_GT(measured, 100);  // the measuring sees the labels at all
}

// The degree, minute and second marks are drawn raised, as they are written
// after a number: small, in the upper half of the face, and the degree
// mark an open ring (not a filled bold "o").
TEST_F(PadPaint, AngleMarksAreSmallAndRaised) {
    PadView v{PadLayout::Scientific, 0, DataMode::Dec, 0};
    for (const char16_t* label : {u"\u00b0", u"'", u"\""}) {
        int key = find_key(v, label);
        ASSERT_GT(key, 0);
        KeyFace f = key_face(renderer, v, key);
        ASSERT_FALSE(f.ink.empty()) << key;
        int middle = (f.face.top + f.face.bottom) / 2;
        EXPECT_LE(f.ink.bottom, middle + 1) << key;
        EXPECT_LE(f.ink.height(), f.face.height() / 3) << key;
        EXPECT_LE(f.ink.width(), f.face.width() / 3) << key;
    }
    int degree = find_key(v, u"\u00b0");
    fill_rect(screen, screen.bounds(), kWhite);
    paint_keypad(screen, renderer, v, kColours, -1);
    KeyFace f = key_face(renderer, v, degree);
    Point hole{(f.ink.left + f.ink.right) / 2, (f.ink.top + f.ink.bottom) / 2};
    EXPECT_EQ(screen.pixel(hole.x, hole.y), kColours[static_cast<int>(pad_keys(v.pad)[degree - 1].colour)]);
}

TEST_F(PadPaint, PressedKeyLooksDifferent) {
    PadView v{PadLayout::Simple, 0, DataMode::Dec, 0};
    paint_keypad(screen, renderer, v, kColours, -1);
    Bitmap before = screen;
    paint_keypad(screen, renderer, v, kColours, 8);
    shot("pad0_pressed7");
    Rect r = key_rect(PadLayout::Simple, 8);
    int changed = 0, elsewhere = 0;
    for (int y = kPadArea.top; y < kPadArea.bottom; ++y)
        for (int x = 0; x < 240; ++x) {
            bool diff = before.pixel(x, y) != screen.pixel(x, y);
            (r.contains(x, y) ? changed : elsewhere) += diff;
        }
    EXPECT_GT(changed, 100);
    EXPECT_EQ(elsewhere, 0);
    // One key drawn pressed over the raised pad gives the same picture, and
    // drawn raised again gives the raised cell back (a lowered label may
    // touch the row below the cell; only the cell goes to the window). The
    // pen-down paints only the pressed key's cell: every key of every pad
    // and page.
    std::vector<PadView> views = {v, {PadLayout::Simple, 0, DataMode::Dec, 1}, {PadLayout::Base, 0, DataMode::Hex, 1}};
    for (int page = 0; page < 8; ++page)
        views.push_back({PadLayout::Scientific, page, page == 7 ? DataMode::Mtx : DataMode::Dec, 0});
    auto same_cell = [](const Bitmap& a, const Bitmap& b, const Rect& cell) {
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) return false;
        return true;
    };
    for (PadView w : views) {
        for (int key = 1; key <= static_cast<int>(pad_keys(w.pad).size()); ++key) {
            const Rect cell = key_rect(w.pad, key);
            if (cell.empty()) continue;
            paint_keypad(screen, renderer, w, kColours, key);
            Bitmap pressed = screen;
            paint_keypad(screen, renderer, w, kColours, -1);
            Bitmap raised = screen;
            paint_key_state(screen, renderer, w, kColours, key, true);
            EXPECT_TRUE(screen == pressed) << "pad " << static_cast<int>(w.pad) << " page " << w.page << " key " << key;
            paint_key_state(screen, renderer, w, kColours, key, false);
            EXPECT_TRUE(same_cell(screen, raised, cell))
                << "pad " << static_cast<int>(w.pad) << " page " << w.page << " key " << key;
        }
    }
}

}  // namespace
}  // namespace zx
