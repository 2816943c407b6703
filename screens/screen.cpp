/*
 * Builds the running calculator from the host's size and gives the screens two drawing services,
 * one for markup labels and one that moves finished pixels from the composed screen to the window.
 */
#include "screens/screen.h"

#include "core/calculator.h"
#include "screens/table/table_record.h"

namespace zx {

// A size of zero or less falls back to 240 by 320; screen_rect reads the members, not the
// arguments, so it gets the corrected size.
ScreenContext::ScreenContext(Host& outer, int w, int h)
    : width(w > 0 ? w : 240),
      height(h > 0 ? h : 320),
      screen_rect{0, 0, width, height},
      glyphs(fonts),
      renderer(fonts, glyphs),
      messages(outer, window, fonts, st),
      host(messages),
      calc(std::make_unique<Calculator>(&messages)) {}

ScreenContext::~ScreenContext() = default;

bool Screen::key_pressed(ScreenContext& s, int key) { return zx::key_pressed(*s.calc, s.st, s.pad, key); }

void ScreenContext::draw_label(Bitmap& target, std::u16string_view markup, const Rect& rect, int w,
                               int h, int weight, unsigned flags, Rgb colour) {
    renderer.set_markup_context(w, h, weight, 0.8);
    renderer.set_text_colour(colour);
    renderer.draw_markup(target, markup, rect, flags);
}

void ScreenContext::present(const Rect& area) {
    copy_block(window, area.left, area.top, area.width(), area.height(), screen, area.left,
               area.top);
    host.invalidate(area);
}

}  // namespace zx
