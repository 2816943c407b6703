/*
 * Checks the keypad's lookup tables for the three pad layouts without drawing anything. The
 * geometry test walks the keys of each pad and sends points back through the hit test, so the
 * table of rectangles and the lookup from a point to a key number must agree. The label tests go
 * from key number to label and back again, with a PadView carrying everything a label can depend
 * on: pad, page, data mode and run mode. The tests share no mutable state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <set>

#include "keypad/keypad.h"
#include "numeric/core_state.h"

namespace zx {
namespace {

const PadLayout kPads[] = {PadLayout::Simple, PadLayout::Scientific, PadLayout::Base};

// Every face lies in the pad area, no two faces overlap, and the centre of
// each face hits its own key: the table order cannot shadow a key.
TEST(PadLayout, FacesTileThePadAreaWithoutOverlap) {
    for (PadLayout pad : kPads) {
        auto keys = pad_keys(pad);
        ASSERT_EQ(static_cast<int>(keys.size()), kPadKeyCount[static_cast<int>(pad)]);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const KeyDef& k = keys[i];
            // Key numbers start at 1, so key n sits at index n - 1; a faceless key still takes up
            // its number.
            EXPECT_EQ(k.number, static_cast<int>(i) + 1);
            if (k.rect.empty()) continue;
            EXPECT_GE(k.rect.left, kPadArea.left);
            EXPECT_GE(k.rect.top, kPadArea.top);
            EXPECT_LE(k.rect.right, kPadArea.right);
            EXPECT_LE(k.rect.bottom, kPadArea.bottom);
            Point c = key_centre(pad, k.number);
            EXPECT_EQ(keypad_hit(pad, c.x, c.y), k.number) << "pad " << static_cast<int>(pad);
            for (std::size_t j = i + 1; j < keys.size(); ++j) {
                const Rect& o = keys[j].rect;
                // Edges are half-open: a face ending at x = 40 and one starting at x = 40 only
                // touch, because 40 < 40 is false. Each pair is tested once, since j starts after
                // i.
                bool overlap = !o.empty() && k.rect.left < o.right && o.left < k.rect.right &&
                               k.rect.top < o.bottom && o.top < k.rect.bottom;
                EXPECT_FALSE(overlap) << "keys " << k.number << " and " << keys[j].number;
            }
        }
        // The whole area is covered: every pixel row/column of the pad hits a key
        // (pad 1's two faceless keys excepted, which are never placed).
        int misses = 0;
        for (int y = kPadArea.top; y < kPadArea.bottom; y += 3)
            for (int x = 0; x < 240; x += 3) misses += keypad_hit(pad, x, y) < 0;
        EXPECT_EQ(misses, 0);
        EXPECT_EQ(keypad_hit(pad, 120, 100), -1);  // the display band is not the pad
        // The right edge is exclusive: x = 239 is the last column of the pad.
        EXPECT_EQ(keypad_hit(pad, 240, 200), -1);
    }
    EXPECT_TRUE(key_rect(PadLayout::Scientific, 29).empty());
    EXPECT_TRUE(key_rect(PadLayout::Scientific, 40).empty());
}

TEST(PadLabels, LabelsFollowPageDataModeAndRunMode) {
    PadView v{PadLayout::Scientific, 0, DataMode::Dec, 0};
    EXPECT_EQ(key_label(v, 49), u"sin");
    EXPECT_EQ(key_label(v, 76), u":G29");   // last key of page 0
    // Page 0 fills keys 49 to 76, while page 2 still has a label at key 80, so the end depends on
    // the page.
    EXPECT_EQ(key_label(v, 77), u"");       // past the page's end
    EXPECT_EQ(key_label(v, 41), u"Dec");
    EXPECT_EQ(key_label(v, 46), u"a b/c");
    v.page = 1;
    EXPECT_EQ(key_label(v, 49), u"sinh");
    EXPECT_EQ(key_label(v, 72), u"(:B:H4:Sn:T4:Sk:b:N:S)");
    v.page = 2;
    EXPECT_EQ(key_label(v, 80), u"-");
    v.page = 5;
    EXPECT_EQ(key_label(v, 49), u":G29");
    // The page stays at 5 from here on; only the data mode changes the keys below 49.
    v.data_mode = DataMode::Mtx;
    EXPECT_EQ(key_label(v, 48), u":G57");
    v.data_mode = DataMode::Vct;
    EXPECT_EQ(key_label(v, 45), u"()");
    v.data_mode = DataMode::Cpl;
    EXPECT_EQ(key_label(v, 43), u"j");

    PadView s{PadLayout::Simple, 0, DataMode::Dec, 0};
    EXPECT_EQ(key_label(s, 35), u"Nrm");
    s.run_mode = 1;
    EXPECT_EQ(key_label(s, 35), u"Step");
    EXPECT_EQ(key_label(s, 30), u"x:B:H5:S2:b");
    PadView b{PadLayout::Base, 0, DataMode::Hex, 1};
    EXPECT_EQ(key_label(b, 32), u"rtr");
    EXPECT_EQ(key_label(b, 34), u"Clr");
}

TEST(PadLabels, FindKeyByLabelOrNumber) {
    struct Case {
        PadView view;
        std::u16string label;
        int key;
    };
    // A label is matched against the view's current page and modes, while "#36" names a key by
    // number. The empty label must give -1 even though key 77 has an empty label on page 0.
    const Case cases[] = {
        {{PadLayout::Scientific, 0, DataMode::Dec, 0}, u"sin", 49},
        {{PadLayout::Scientific, 0, DataMode::Dec, 0}, u"=", 18},
        {{PadLayout::Scientific, 0, DataMode::Dec, 0}, u"E", 36},      // not page 3's letter
        {{PadLayout::Scientific, 3, DataMode::Dec, 0}, u"Q", 65},
        {{PadLayout::Scientific, 0, DataMode::Dec, 0}, u"sinh", -1},   // not on this page
        {{PadLayout::Scientific, 0, DataMode::Mtx, 0}, u",", 42},
        {{PadLayout::Simple, 0, DataMode::Dec, 0}, u"x:B:H5:S2:b", 30},
        {{PadLayout::Simple, 0, DataMode::Dec, 1}, u"Step", 35},
        {{PadLayout::Base, 0, DataMode::Hex, 1}, u"F", 16},
        {{PadLayout::Base, 0, DataMode::Hex, 1}, u"#36", 36},
        {{PadLayout::Scientific, 0, DataMode::Dec, 0}, u"#29", -1},    // no face
        {{PadLayout::Scientific, 0, DataMode::Dec, 0}, u"#89", -1},
        {{PadLayout::Scientific, 0, DataMode::Dec, 0}, u"#x", -1},
        {{PadLayout::Scientific, 0, DataMode::Dec, 0}, u"", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(find_key(c.view, c.label), c.key);
}

}  // namespace
}  // namespace zx
