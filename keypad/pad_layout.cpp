// Key rectangles of the three pads and the hit test.
//
// Key ideas:
//  - Every pad is drawn on a grid so that keys line up: pads 0 and 2 are six
//    columns by six rows of 40 x 35 cells; pad 1 stacks the page tabs, four
//    rows of function keys, the mode row and five rows of fixed keys, all on
//    eight 30-pixel columns.
//  - A rectangle is the whole cell (the face is painted inset), so a tap in
//    the hairline between two faces still reaches a key.
//  - The tables are built once at compile time from small grids of key
//    numbers; a key that spans two cells (pad 1's "0" and "=") is listed in
//    both and gets the union.
#include <algorithm>
#include <array>

#include "keypad/keypad.h"

namespace zx {
namespace {

constexpr int kTop = 110;

template <std::size_t N>
struct Table {
    std::array<KeyDef, N> keys{};
};

constexpr KeyClass class_of_simple(int k) {
    if (k >= 1 && k <= 11) return KeyClass::Digit;
    if ((k >= 12 && k <= 17) || k == 27 || k == 28 || (k >= 30 && k <= 34)) return KeyClass::Operator;
    if (k >= 21 && k <= 25) return KeyClass::Memory;
    if (k == 29) return KeyClass::Operator;
    return KeyClass::Command;  // 18 =, 19 Ans, 20 C, 26 menu, 35 run mode, 36 undo
}

constexpr KeyClass class_of_scientific(int k) {
    if (k <= 26) return class_of_simple(k);
    if (k == 27) return KeyClass::Command;
    if (k >= 30 && k <= 32) return KeyClass::Memory;
    if (k <= 40) return KeyClass::Operator;
    // The mode row and the function keys carry glyphs, which are always
    // black: they sit on light faces. Only the page tabs are plain.
    if (k <= 80) return KeyClass::Operator;
    return KeyClass::Plain;
}

constexpr KeyClass class_of_base(int k) {
    if (k <= 16) return KeyClass::Digit;
    if (k <= 20) return KeyClass::Operator;
    if (k <= 32) return KeyClass::Plain;
    if (k == 33) return KeyClass::Memory;
    return KeyClass::Command;
}

constexpr Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Places a grid of key numbers (0 = no key) with the given cell size.
template <std::size_t N, std::size_t R, std::size_t C>
constexpr void place(Table<N>& t, const int (&grid)[R][C], int top, int cell_w, int cell_h) {
    for (std::size_t r = 0; r < R; ++r)
        for (std::size_t c = 0; c < C; ++c) {
            int k = grid[r][c];
            if (k <= 0) continue;
            Rect cell{static_cast<int>(c) * cell_w, top + static_cast<int>(r) * cell_h,
                      static_cast<int>(c + 1) * cell_w, top + static_cast<int>(r + 1) * cell_h};
            t.keys[k - 1].rect = unite(t.keys[k - 1].rect, cell);
        }
}

constexpr Table<36> make_simple() {
    Table<36> t;
    for (int k = 1; k <= 36; ++k) t.keys[k - 1] = KeyDef{k, Rect{}, class_of_simple(k)};
    // Digits: key k is the digit k - 1; key 11 is ".".
    constexpr int grid[6][6] = {
        {21, 22, 23, 24, 25, 26},  // Mc Mr Ms M+ Mn menu
        {35, 36, 30, 31, 32, 33},  // run mode, undo, x^2, root, x^3, cube root
        {8, 9, 10, 15, 16, 17},    // 7 8 9 / ( )
        {5, 6, 7, 14, 34, 27},     // 4 5 6 * 1/x %
        {2, 3, 4, 13, 29, 20},     // 1 2 3 - pi C
        {1, 11, 28, 12, 19, 18},   // 0 . (-) + Ans =
    };
    place(t, grid, kTop, 40, 35);
    return t;
}

constexpr Table<36> make_base() {
    Table<36> t;
    for (int k = 1; k <= 36; ++k) t.keys[k - 1] = KeyDef{k, Rect{}, class_of_base(k)};
    constexpr int grid[6][6] = {
        {21, 22, 23, 27, 25, 26},  // not and or xor nand nor
        {24, 30, 28, 31, 29, 32},  // cpl nxor shl shr rtl rtr
        {11, 12, 8, 9, 10, 20},    // A B 7 8 9 /
        {13, 14, 5, 6, 7, 19},     // C D 4 5 6 *
        {15, 16, 2, 3, 4, 18},     // E F 1 2 3 -
        {36, 34, 1, 33, 35, 17},   // menu Clr 0 Ans = +
    };
    place(t, grid, kTop, 40, 35);
    return t;
}

constexpr Table<88> make_scientific() {
    Table<88> t;
    for (int k = 1; k <= 88; ++k) t.keys[k - 1] = KeyDef{k, Rect{}, class_of_scientific(k)};
    // Page tabs 81..88 on top, 14 high.
    constexpr int tabs[1][8] = {{81, 82, 83, 84, 85, 86, 87, 88}};
    place(t, tabs, kTop, 30, 14);
    // Function keys 49..80: four rows of 17.
    constexpr int funcs[4][8] = {
        {49, 50, 51, 52, 53, 54, 55, 56},
        {57, 58, 59, 60, 61, 62, 63, 64},
        {65, 66, 67, 68, 69, 70, 71, 72},
        {73, 74, 75, 76, 77, 78, 79, 80},
    };
    place(t, funcs, kTop + 14, 30, 17);
    // Mode row 41..48, 18 high.
    constexpr int mode_row[1][8] = {{41, 42, 43, 44, 45, 46, 47, 48}};
    place(t, mode_row, kTop + 14 + 68, 30, 18);
    // Fixed keys: five rows of 22 from y 210 to 320.
    constexpr int fixed[5][8] = {
        {26, 27, 21, 22, 23, 24, 25, 20},  // menu, swap, Mc Mr Ms M+ Mn, C
        {30, 31, 8, 9, 10, 15, 16, 17},    // M0 M1 7 8 9 / ( )
        {32, 34, 5, 6, 7, 14, 28, 39},     // M2 Abs 4 5 6 * pi Var
        {33, 35, 2, 3, 4, 13, 36, 19},     // deg min 1 2 3 - E Ans
        {38, 37, 1, 1, 11, 12, 18, 18},    // sec (-) 0 0 . + = =
    };
    place(t, fixed, kTop + 14 + 68 + 18, 30, 22);
    return t;  // keys 29 and 40 keep an empty rectangle: they have no face
}

constexpr Table<36> kSimple = make_simple();
constexpr Table<88> kScientific = make_scientific();
constexpr Table<36> kBase = make_base();

int pad_index(PadLayout pad) {
    int p = static_cast<int>(pad);
    return (p >= 0 && p <= 2) ? p : 1;
}

}  // namespace

std::span<const KeyDef> pad_keys(PadLayout pad) {
    switch (pad_index(pad)) {
        case 0: return kSimple.keys;
        case 2: return kBase.keys;
        default: return kScientific.keys;
    }
}

int keypad_hit(PadLayout pad, int x, int y) {
    for (const KeyDef& k : pad_keys(pad))
        if (k.rect.contains(x, y)) return k.number;
    return -1;
}

Rect key_rect(PadLayout pad, int key) {
    auto keys = pad_keys(pad);
    if (key < 1 || key > static_cast<int>(keys.size())) return Rect{};
    return keys[key - 1].rect;
}

Point key_centre(PadLayout pad, int key) {
    Rect r = key_rect(pad, key);
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace zx
