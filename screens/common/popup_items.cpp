/*
 * Opens the popup list and then fills its item strip, drawing the entries as plain labels or as
 * code formulas depending on the function called.
 */
#include "screens/common/popup_items.h"

#include "screens/common/input_line.h"
#include "screens/screen.h"

namespace zx {

void open_plain_popup(ScreenContext& s, const std::vector<std::u16string>& items, int stride, int x,
                      int y, int kind, int w) {
    open_popup(s.st, s.host, items, {}, stride, x, y, kind, w);
    // Has to follow open_popup, which receives the items; the drawing gets at them through
    // s.st.popup.
    render_popup_items(s.popup_bitmaps, s.st.popup,
                       [&s](Bitmap& strip, const std::u16string& label, const Rect& row, bool) {
                           s.draw_label(strip, label, row, 5, 10, 400, kTextVCentre, kBlack);
                       });
}

void open_formula_popup(ScreenContext& s, const std::vector<std::u16string>& items, int stride,
                        int x, int y, int kind, int w) {
    open_popup(s.st, s.host, items, {}, stride, x, y, kind, w);
    render_popup_items(s.popup_bitmaps, s.st.popup,
                       [&s](Bitmap& strip, const std::u16string& code, const Rect& row, bool) {
                           draw_code_label(s, strip, code, row);
                       });
}

}  // namespace zx
