/*
 * Shows a message box by drawing it into the window bitmap and puts the covered picture back once
 * the host has an answer. notify_user keeps that picture and the box's contents in members, so
 * press_box_button can redraw the same box with a button held down while the host waits. A nested
 * box parks the outer box's members in locals and restores them on return. Drawing wraps the text
 * first, because the line count sets the height and the height sets the button row.
 */
#include "ui/message_box.h"

#include <algorithm>

#include "ui/shell_state.h"

namespace zx {

namespace {

// Reads box.bottom, so the height must be final. In a box from 20 to 220, two buttons take 56 + 8
// + 56 = 120 and start at x = 60. The list order gives the index that pressed refers to.
std::vector<BoxButton> box_buttons(BoxButtons b, const Rect& box) {
    std::vector<std::pair<BoxAnswer, const char16_t*>> list;
    switch (b) {
        case BoxButtons::Ok: list = {{BoxAnswer::Ok, u"OK"}}; break;
        case BoxButtons::OkCancel: list = {{BoxAnswer::Ok, u"OK"}, {BoxAnswer::Cancel, u"Cancel"}}; break;
        case BoxButtons::YesNo: list = {{BoxAnswer::Yes, u"Yes"}, {BoxAnswer::No, u"No"}}; break;
        case BoxButtons::YesNoCancel:
            list = {{BoxAnswer::Yes, u"Yes"}, {BoxAnswer::No, u"No"}, {BoxAnswer::Cancel, u"Cancel"}};
            break;
    }
    std::vector<BoxButton> out;
    const int n = static_cast<int>(list.size());
    const int w = 56, gap = 8;
    int x = (box.left + box.right - (n * w + (n - 1) * gap)) / 2;
    for (const auto& [a, l] : list) {
        out.push_back({a, l, Rect{x, box.bottom - 30, x + w, box.bottom - 10}});
        x += w + gap;
    }
    return out;
}

// Splits text into lines that fit width, at spaces and line breaks.
std::vector<std::u16string> wrap(FontSystem& fonts, Font f, const std::u16string& text, int width) {
    std::vector<std::u16string> lines;
    std::u16string line, word;
    // A word wider than the box (a long path) is broken, after a '/' where
    // one is near the edge, so that nothing is cut off.
    auto break_long = [&]() {
        while (line.size() > 1 && fonts.measure(f, line).width > width) {
            // Starting at one character makes the loop advance even when a single character is
            // wider than the box.
            std::size_t fit = 1;
            while (fit + 1 < line.size() && fonts.measure(f, line.substr(0, fit + 1)).width <= width) ++fit;
            const std::size_t slash = line.rfind(u'/', fit - 1);
            // A slash is used when the piece up to it is at least half of what fits: with fit =
            // 20, index 9 passes and index 8 does not. A leading slash never stands alone on a
            // line.
            if (slash != std::u16string::npos && slash > 0 && slash + 1 >= fit / 2) fit = slash + 1;
            lines.push_back(line.substr(0, fit));
            line.erase(0, fit);
        }
    };
    auto flush_word = [&]() {
        // Runs of spaces give empty words, so they collapse to one gap.
        if (word.empty()) return;
        std::u16string trial = line.empty() ? word : line + u" " + word;
        if (!line.empty() && fonts.measure(f, trial).width > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = trial;
        }
        break_long();
        word.clear();
    };
    for (char16_t c : text) {
        if (c == u' ' || c == u'\n') {
            flush_word();
            if (c == u'\n') {
                // Pushed even when empty, so a blank line in the text stays; a final line break
                // adds no extra line.
                lines.push_back(line);
                line.clear();
            }
        } else {
            word.push_back(c);
        }
    }
    flush_word();
    if (!line.empty()) lines.push_back(line);
    if (lines.size() > 12) lines.resize(12);  // a box never outgrows the screen
    return lines;
}

}  // namespace

std::vector<BoxButton> draw_message_box(Bitmap& b, FontSystem& fonts, const std::u16string& caption,
                                        const std::u16string& text, BoxButtons buttons, int pressed) {
    Font body = fonts.font(FontRequest{6, 13, 400});
    Font bold = fonts.font(FontRequest{6, 13, 700});
    // 180 is the 200-pixel box less the 10-pixel margins used when the lines are drawn; change
    // them together.
    auto lines = wrap(fonts, body, text, 180);
    // One line gives 30 + 16 + 44 = 90. The text starts 28 below the top, which leaves 16 pixels
    // between the last line and the buttons.
    const int h = 30 + 16 * static_cast<int>(lines.size()) + 44;
    Rect box{20, std::max(20, (b.height() - h) / 2), 220, 0};
    box.bottom = box.top + h;
    auto btns = box_buttons(buttons, box);
    // The calculator dims behind the box.
    Bitmap shade(b.width(), b.height());
    fill_rect(shade, shade.bounds(), rgb(160, 160, 170));
    // This must come before the box is drawn, or the box would be darkened too.
    copy_block(b, 0, 0, shade, RasterOp::And);
    fill_rect(b, Rect{box.left + 3, box.top + 3, box.right + 3, box.bottom + 3}, rgb(60, 60, 70));
    fill_rect(b, box, rgb(248, 248, 244));
    frame_rect(b, box, rgb(40, 40, 50));
    fill_rect(b, Rect{box.left + 1, box.top + 1, box.right - 1, box.top + 20}, rgb(52, 84, 140));
    fonts.draw_text(b, bold, caption, Rect{box.left + 8, box.top + 1, box.right - 8, box.top + 20},
                    kTextVCentre, kWhite);
    int y = box.top + 28;
    for (const auto& l : lines) {
        fonts.draw_text(b, body, l, Rect{box.left + 10, y, box.right - 10, y + 16}, kTextCentre, kBlack);
        y += 16;
    }
    for (int i = 0; i < static_cast<int>(btns.size()); ++i) {
        const auto& bt = btns[i];
        fill_rect(b, bt.rect, i == pressed ? rgb(180, 196, 230) : rgb(226, 230, 238));
        frame_rect(b, bt.rect, rgb(70, 80, 100));
        fonts.draw_text(b, bold, bt.label, bt.rect, kTextCentre | kTextVCentre, kBlack);
    }
    return btns;
}

MessageRoutine::MessageRoutine(Host& outer, Bitmap& window, FontSystem& fonts,
                               const ShellState& state)
    : outer_(outer), window_(window), fonts_(fonts), state_(state) {}

BoxAnswer MessageRoutine::notify_user(const std::u16string& caption, const std::u16string& text,
                                      BoxButtons buttons) {
    // During playback no box appears and the answer is Ok, whichever buttons were asked for.
    if (state_.playback) return BoxAnswer::Ok;
    // A box that a box's answer brings up waits over the first one.
    Bitmap under = under_;
    std::u16string caption0 = caption_, text0 = text_;
    BoxButtons kind0 = kind_;
    std::vector<BoxButton> buttons0 = buttons_;

    // Taken before drawing, so it holds the window without this box. For a nested box it includes
    // the outer one, which therefore reappears when the nested box closes.
    under_ = window_;
    caption_ = caption;
    text_ = text;
    kind_ = buttons;
    buttons_ = draw_message_box(window_, fonts_, caption_, text_, kind_, -1);
    outer_.invalidate(window_.bounds());
    BoxAnswer answer = outer_.message_box(caption, text, buttons);
    // Replaces the whole window, so anything else drawn into it during the wait is lost.
    window_ = under_;
    outer_.invalidate(window_.bounds());

    under_ = std::move(under);
    caption_ = std::move(caption0);
    text_ = std::move(text0);
    kind_ = kind0;
    buttons_ = std::move(buttons0);
    return answer;
}

// Does nothing while no box is recorded. The redraw starts from under_, the same picture the first
// draw used; an index that matches no button, such as -1, shows them all released.
void MessageRoutine::press_box_button(int index) {
    if (buttons_.empty()) return;
    window_ = under_;
    buttons_ = draw_message_box(window_, fonts_, caption_, text_, kind_, index);
    outer_.invalidate(window_.bounds());
}

}  // namespace zx
