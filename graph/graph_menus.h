// The entries of the graphic calculator's popups, in their order; the
// screen shows them and hands the chosen index back to the model.
#pragma once

#include <array>
#include <string>

namespace zx {

// "func": new, edit, delete, delete all, recalculate.
inline constexpr std::array<const char16_t*, 5> kFunctionMenu = {
    u"new function", u"edit select function", u"delete select function", u"delete all function",
    u"recalcul all function"};
// "cord": the four ranges (RangeInput 1..4), then "auto y".
inline constexpr std::array<const char16_t*, 5> kRangeMenu = {
    u"input x-uper", u"input x-lower", u"input y-uper", u"input y-lower", u"auto y"};
// "move": the ZoomCommand values 0..7.
inline constexpr std::array<const char16_t*, 8> kMoveMenu = {
    u"x-expand",        u"x-press",          u"y-expand",        u"y-press",
    u"move image left", u"move image right", u"move image uper", u"move image lower"};
// "view": full screen on and off, then the two plot choices.
inline constexpr std::array<const char16_t*, 4> kViewMenu = {
    u"full screen", u"close full screen", u"print select function", u"print all function"};

// A "view" entry as shown: the active plot choice (entry 2 when only the
// selected function is plotted, 3 when all are) carries "* " before it.
inline std::u16string view_menu_entry(int entry, bool plot_all) {
    if (entry < 0 || entry >= static_cast<int>(kViewMenu.size())) return {};
    std::u16string text = kViewMenu[static_cast<std::size_t>(entry)];
    if ((entry == 2 && !plot_all) || (entry == 3 && plot_all)) text = u"* " + text;
    return text;
}

}  // namespace zx
