// Filling the popup list's item strip the two ways the screens need.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zx {

struct ScreenContext;

// Opens the list for the current popup id with plain labels, or with code
// texts drawn as formulas.
void open_plain_popup(ScreenContext& s, const std::vector<std::u16string>& items, int stride, int x,
                      int y, int kind, int w);
void open_formula_popup(ScreenContext& s, const std::vector<std::u16string>& items, int stride,
                        int x, int y, int kind, int w);

}  // namespace zx
