// The display band of pads 0 and 1: memory status line, result line and
// input line.
//
// Key ideas:
//  - The result line shows the value of the last calculation in the form of
//    the data mode: the text line (step run, base modes), the last result in
//    decimal (normal run), both parts of a complex number, the three
//    components of a vector, or a fraction when one of the fraction keys
//    asked for it. Every text is right-aligned and vertically centred.
//  - A text that does not fit one line goes onto two (complex) or three
//    (vector) lines; "fits" counts characters against the line's width
//    divided by the font width, as the handheld did.
//  - A decimal result, vector component or complex part wider than its
//    line is drawn in the exponent form (the text line and value_text keep
//    the fixed form).
//  - A matrix result is shown as a table of its rows in the result area,
//    which matrix mode leaves free (its status line moves below it); a
//    matrix too large for a table there is shown as its one-line text.
//  - The memory status line ("m3=2.5") and the bracket hint are drawn only in
//    the simple and scientific calculators.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "display/formula_line.h"
#include "display/markup_renderer.h"
#include "engine/number_text.h"
#include "keypad/keypad.h"
#include "platform/text.h"
#include "values/value_text.h"

namespace zx {
namespace {

constexpr Rect kResultArea{10, 14, 225, 68};
constexpr Rect kInputArea{10, 68, 225, 96};
constexpr Rect kComplexRects[2] = {{10, 14, 225, 41}, {10, 41, 225, 68}};
constexpr Rect kVectorRects[3] = {{10, 14, 225, 32}, {10, 32, 225, 50}, {10, 50, 225, 68}};
constexpr Rgb kResultColour = kBlack;
constexpr Rgb kMemoryLineColour = 11184810;  // a mid grey

// The table of a matrix result: its elements, row by row, right-aligned in
// columns as wide as their widest number, in the largest font up to 8 x 16
// that lets the rows and columns fit the result area. False (nothing
// added) when no font from 5 x 10 up does.
bool matrix_table(const CoreState& core, const Value& m, MarkupMetrics& metrics, ResultLine& out) {
    int count = std::clamp(static_cast<int>(m.index), 0, kValueElements);
    if (m.value_type() != ValueType::Matrix || count == 0) return false;
    int cols = m.cols > 0 ? std::min(static_cast<int>(m.cols), count) : count;
    int rows = (count + cols - 1) / cols;
    const int kind = static_cast<int>(core.data_mode());
    std::vector<std::u16string> text(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) text[static_cast<std::size_t>(k)] = format_number(core, m.data[k], kind);
    const Rect& a = kResultArea;
    constexpr int kGap = 8;      // between columns
    constexpr int kBracket = 6;  // room for each bracket
    for (int h = 16; h >= 10; --h) {
        if (rows * h > a.height()) continue;
        MarkupContext context{h / 2, h, 400, 0.75};
        std::vector<int> width(static_cast<std::size_t>(cols), 0);
        for (int k = 0; k < count; ++k) {
            int& w = width[static_cast<std::size_t>(k % cols)];
            w = std::max(w, measure_markup(text[static_cast<std::size_t>(k)], context, metrics));
        }
        int total = 2 * kBracket + kGap * (cols - 1);
        for (int w : width) total += w;
        if (total > a.width()) continue;
        out.font_width = h / 2;
        out.font_height = h;
        int top = a.top + (a.height() - rows * h) / 2;
        int right_edge = a.right;
        int left_edge = right_edge - total;
        int x = left_edge + kBracket;
        std::vector<int> col_left(static_cast<std::size_t>(cols));
        for (int c = 0; c < cols; ++c) {
            col_left[static_cast<std::size_t>(c)] = x;
            x += width[static_cast<std::size_t>(c)] + kGap;
        }
        for (int k = 0; k < count; ++k) {
            int c = k % cols, r = k / cols;
            int l = col_left[static_cast<std::size_t>(c)];
            Rect cell{l, top + r * h, l + width[static_cast<std::size_t>(c)], top + (r + 1) * h};
            out.pieces.push_back(
                ResultPiece{text[static_cast<std::size_t>(k)], cell, kTextRight | kTextVCentre});
        }
        out.matrix_brackets = Rect{left_edge, top, right_edge, top + rows * h};
        return true;
    }
    return false;
}

// A number in the fixed form that is wider than the result line is drawn in
// the exponent form instead, with the digits the precision asks for, or fewer
// when even that is too wide; a cut-off fixed form would show another number.
std::u16string fitting_number(const CoreState& core, double x, std::u16string fixed,
                              const MarkupContext& context, MarkupMetrics& metrics,
                              int width = kResultArea.width()) {
    if (core.scientific || !std::isfinite(x) || measure_markup(fixed, context, metrics) <= width)
        return fixed;
    char scratch[kNumberScratch + 1];
    std::u16string text = fixed;
    for (int p = std::clamp(core.precision, 0, 14); p >= 0; --p) {
        const auto end = std::to_chars(scratch, scratch + kNumberScratch, x, std::chars_format::scientific, p);
        text.assign(scratch, end.ptr);
        if (measure_markup(text, context, metrics) <= width) break;
    }
    return text;
}

}  // namespace

ResultLine result_line_layout(const Calculator& calc, const ShellState&,
                              const KeypadState& pad, MarkupMetrics& metrics) {
    const CoreState& core = calc.core;
    ResultLine out;
    const bool simple = pad_layout_of(core) == PadLayout::Simple;
    out.font_width = simple ? 10 : 8;
    out.font_height = simple ? 20 : 16;
    MarkupContext context{out.font_width, out.font_height, 400, 0.75};
    auto add = [&out](std::u16string text, const Rect& r, unsigned flags) {
        out.pieces.push_back(ResultPiece{std::move(text), r, flags});
    };
    const unsigned right = kTextRight | kTextVCentre;
    const Value& last = calc.engine.last_result;
    const bool fraction = pad.fraction_display == 1 || pad.fraction_display == 2;
    const Fraction f = fraction ? to_fraction(last.data[0]) : Fraction{};
    // A value whose whole part or numerator does not fit shows as a decimal.
    if (fraction && (pad.fraction_display == 1 ? f.fits_mixed : f.fits_improper)) {
        std::u16string lead, num, den = decimal_text(f.denominator);
        if (pad.fraction_display == 1) {
            lead = f.non_negative ? decimal_text(f.whole) : u"-" + decimal_text(f.whole);
            num = decimal_text(f.numerator);
        } else {
            lead = f.non_negative ? u"" : u"-";
            num = decimal_text(f.whole * f.denominator + f.numerator);
        }
        // Numerator over denominator in a column at the right end, as wide as
        // the wider of the two; the whole part or the sign just left of it.
        const Rect& a = kResultArea;
        int mid = (a.top + a.bottom) / 2;
        int col = std::max(measure_markup(num, context, metrics),
                           measure_markup(den, context, metrics)) + 4;
        add(num, Rect{a.right - col, a.top, a.right, mid}, kTextCentre | kTextVCentre);
        add(den, Rect{a.right - col, mid, a.right, a.bottom}, kTextCentre | kTextVCentre);
        add(lead, Rect{a.left, a.top, a.right - col - 2, a.bottom}, right);
        out.fraction_bar = Rect{a.right - col + 1, mid, a.right - 1, mid + 1};
        return out;
    }
    int per_line = 210 / out.font_width;
    switch (core.data_mode()) {
        case DataMode::Cpl: {
            Value copy = last;
            ValueText t = value_text(core, last, false, &copy);
            int need = static_cast<int>(t.line1.size() + t.line2.size());
            if (core.angle_unit() != AngleUnit::Rad) need += 3;
            if (need <= per_line) {
                add(t.line1 + t.line2, kResultArea, right);
            } else if (last.value_type() != ValueType::ComplexRect &&
                       last.value_type() != ValueType::ComplexPolar) {
                add(t.line1, kComplexRects[0], right);
                add(t.line2, kComplexRects[1], right);
            } else {
                // A line each; a part too wide for its line in the exponent form.
                const ComplexLines lines = complex_lines(core, last, false);
                for (int i = 0; i < 2; ++i) {
                    const ComplexLine& l = lines.line[i];
                    const int room = kComplexRects[i].width() - measure_markup(l.lead, context, metrics) -
                                     measure_markup(l.tail, context, metrics);
                    const std::u16string number =
                        l.fixed ? fitting_number(core, l.number, l.text, context, metrics, room) : l.text;
                    add(l.lead + number + l.tail, kComplexRects[i], right);
                }
            }
            return out;
        }
        case DataMode::Vct: {
            if (last.value_type() == ValueType::Real) break;  // a dot product, a norm: a real
            static constexpr std::u16string_view kPlus[3] = {u" i", u"+j", u"+k"};
            static constexpr std::u16string_view kMinus[3] = {u"-i", u"-j", u"-k"};
            std::u16string part[3];
            std::size_t total = 0;
            for (int i = 0; i < 3; ++i) {
                double c = last.data[i];
                part[i] = std::u16string(c < 0 ? kMinus[i] : kPlus[i]) +
                          format_number(core, std::fabs(c), 2);
                total += part[i].size();
            }
            if (static_cast<int>(total) <= per_line) {
                add(part[0] + part[1] + part[2], kResultArea, right);
            } else {
                // A line each; a component too wide for its line in the
                // exponent form.
                for (int i = 0; i < 3; ++i) {
                    std::u16string_view prefix = last.data[i] < 0 ? kMinus[i] : kPlus[i];
                    const double c = std::fabs(last.data[i]);
                    const int room = kVectorRects[i].width() - measure_markup(prefix, context, metrics);
                    add(std::u16string(prefix) +
                            fitting_number(core, c, part[i].substr(prefix.size()), context, metrics, room),
                        kVectorRects[i], right);
                }
            }
            return out;
        }
        case DataMode::Mtx:
            if (!matrix_table(core, last, metrics, out) && last.value_type() == ValueType::Matrix)
                add(value_text(core, last, false).line1, kResultArea, right);
            return out;
        default: break;
    }
    bool step = core.settings[kSetRunMode] == 1;
    bool base = core.data_mode() == DataMode::Hex || core.data_mode() == DataMode::Bin ||
                core.data_mode() == DataMode::Oct;
    if (base || pad.statistics_shown) {
        add(calc.engine.text_line, kResultArea, right);
    } else if (step) {
        // The text line holds the number being typed, or the running value.
        const std::u16string& line = calc.engine.text_line;
        const double value = calc.engine.display.data[0];
        if (calc.engine.entry_state != 2 && line == format_number(core, value, 2))
            add(fitting_number(core, value, line, context, metrics), kResultArea, right);
        else
            add(line, kResultArea, right);
    } else {
        add(fitting_number(core, last.data[0], format_number(core, last.data[0], 2), context, metrics),
            kResultArea, right);
    }
    return out;
}

void draw_result_line(Bitmap& display, MarkupRenderer& r, Calculator& calc, const ShellState& shell,
                      const KeypadState& pad) {
    ResultLine line = result_line_layout(calc, shell, pad, r);
    r.set_markup_context(line.font_width, line.font_height, 400, 0.75);
    r.set_text_colour(kResultColour);
    for (const ResultPiece& p : line.pieces) r.draw_markup(display, p.text, p.rect, p.flags);
    if (!line.fraction_bar.empty()) fill_rect(display, line.fraction_bar, kResultColour);
    const Rect& b = line.matrix_brackets;
    if (!b.empty()) {
        // Square brackets: an upright with short feet at both ends.
        for (int side = 0; side < 2; ++side) {
            int x = side == 0 ? b.left + 1 : b.right - 2;
            int foot = side == 0 ? 3 : -3;
            fill_rect(display, Rect{x, b.top, x + 1, b.bottom}, kResultColour);
            draw_line(display, {x, b.top}, {x + foot, b.top}, kResultColour);
            draw_line(display, {x, b.bottom - 1}, {x + foot, b.bottom - 1}, kResultColour);
        }
    }
}

namespace {

constexpr int kTextGap = 6;  // between a grey line and the text beside it

// Where the result line's texts and the input line put ink: the grey lines
// stay clear of these boxes.
std::vector<Rect> inked_boxes(const Calculator& calc, const ShellState& shell, KeypadState& pad,
                              MarkupRenderer& r) {
    std::vector<Rect> boxes;
    const ResultLine result = result_line_layout(calc, shell, pad, r);
    const MarkupContext context{result.font_width, result.font_height, 400, 0.75};
    for (const ResultPiece& p : result.pieces) {
        if (p.text.empty()) continue;
        const int w = measure_markup(p.text, context, r);
        const int h = std::min(result.font_height, p.rect.height());
        int left = p.rect.left;
        if (p.flags & kTextRight) left = p.rect.right - w;
        else if (p.flags & kTextCentre) left = (p.rect.left + p.rect.right - w) / 2;
        const int top = p.rect.top + (p.rect.height() - h) / 2;
        boxes.push_back(Rect{left, top, left + w, top + h});
    }
    if (!result.matrix_brackets.empty()) boxes.push_back(result.matrix_brackets);
    const FormulaLine& input = formula_renderer(pad, r).line();
    if (!calc.code.text.empty() && calc.input_owner != InputOwner::GraphicFunction &&
        pad_layout_of(calc.core) != PadLayout::Base)
        boxes.push_back(Rect{std::max(input.drawn_left, input.area.left), input.area.top, input.area.right,
                             input.area.bottom});
    return boxes;
}

// Draws `text` left-aligned in `line`, ending before the first box on its
// rows; a text that does not fit is cut (never inside a markup token) and
// ends in "...".
void draw_clear_of(Bitmap& display, MarkupRenderer& r, std::u16string text, Rect line,
                   const std::vector<Rect>& boxes) {
    for (const Rect& b : boxes)
        if (b.top < line.bottom && b.bottom > line.top && b.right > line.left)
            line.right = std::min(line.right, b.left - kTextGap);
    const MarkupContext& context = r.markup_context();
    if (line.width() <= 0) return;
    if (measure_markup(text, context, r) > line.width()) {
        std::size_t n = text.size();
        while (n > 0) {
            --n;
            // Not inside a token ":" letter digits.
            std::size_t colon = text.rfind(u':', n);
            if (colon != std::u16string::npos && colon < n) {
                std::size_t end = colon + 2;
                while (end < text.size() && text[end] >= u'0' && text[end] <= u'9') ++end;
                if (n < end) n = colon;
            }
            if (measure_markup(text.substr(0, n) + u"...", context, r) <= line.width()) break;
        }
        if (n == 0) return;
        text = text.substr(0, n) + u"...";
    }
    r.draw_markup(display, text, line, kTextLeft | kTextVCentre);
}

// The input line's scroll marks: "◀" while the line goes on left of its
// area, "▶" while tokens at its end are scrolled out of view. Each is a
// solid triangle inside its margin, two pixels clear of the line's area, so
// that it covers no glyph of the line.
void draw_scroll_marks(Bitmap& display, std::u16string_view code, FormulaLine& line) {
    const bool left = line.continues_left();
    const bool right = line.scroll_offset > 0;
    line.scroll_marks = line.marks_allowed && code.find(u':') != std::u16string_view::npos && (left || right);
    if (!line.scroll_marks) return;
    constexpr int kHalf = 5;  // half the triangle's height; its width is kHalf + 1
    // `tip` is the x of the point, `step` +1 when the triangle opens to the right.
    auto triangle = [&](const Rect& margin, int tip, int step) {
        const int mid = (margin.top + margin.bottom) / 2;
        for (int i = 0; i <= kHalf; ++i) {
            const int x = tip + step * i;
            fill_rect(display, Rect{x, mid - i, x + 1, mid + i + 1}, kBlack);
        }
    };
    const Rect& l = line.left_mark;
    const Rect& rm = line.right_mark;
    const int left_end = std::min(l.right, line.area.left) - 3;  // the base column
    const int right_start = std::max(rm.left, line.area.right) + 2;
    if (left) triangle(l, left_end - kHalf, 1);
    if (right) triangle(rm, right_start + kHalf, -1);
}

}  // namespace

void draw_memory_status_line(Bitmap& display, MarkupRenderer& r, Calculator& calc,
                             const ShellState& shell, KeypadState& pad) {
    if (shell.calc_mode != CalcMode::Simple && shell.calc_mode != CalcMode::Scientific) return;
    bool matrix = calc.core.data_mode() == DataMode::Mtx;
    int n = std::clamp(pad.selected_memory, 0, 9);
    std::u16string text = u"m" + decimal_text(n) + u"=" + memory_text(calc.core, n);
    if (text.size() > 255) text.resize(255);
    const std::vector<Rect> boxes = inked_boxes(calc, shell, pad, r);
    r.set_markup_context(6, 12, 700, 0.75);
    r.set_text_colour(kMemoryLineColour);
    Rect line = matrix ? Rect{10, 68, 240, 82} : Rect{10, 14, 240, 28};
    // Plain text: a memory's text may hold ":" of markup only for complex
    // angles, which read fine as markup too.
    draw_clear_of(display, r, text, line, boxes);
    const std::u16string& hint = formula_renderer(pad, r).line().bracket_hint;
    if (!hint.empty()) {
        Rect hr = matrix ? Rect{10, 82, 50, 96} : Rect{10, 29, 50, 48};
        draw_clear_of(display, r, hint, hr, boxes);
    }
}

void draw_display_lines(Bitmap& display, MarkupRenderer& r, Calculator& calc,
                        const ShellState& shell, KeypadState& pad) {
    FormulaRenderer& f = formula_renderer(pad, r);
    if (calc.input_owner != InputOwner::GraphicFunction && pad_layout_of(calc.core) != PadLayout::Base) {
        FormulaLine& line = f.line();
        line.area = kInputArea;
        line.left_mark = Rect{0, kInputArea.top, kInputArea.left, kInputArea.bottom};
        line.right_mark = Rect{kInputArea.right, kInputArea.top, 240, kInputArea.bottom};
        // The marks are drawn afresh or not at all.
        apply_block(display, line.left_mark, RasterOp::Whiteness);
        apply_block(display, line.right_mark, RasterOp::Whiteness);
        FormulaFont font = input_line_font(calc.core.pad_layout, false);
        line.font = font;
        const bool marks = shell.calc_mode == CalcMode::Simple ||
                           shell.calc_mode == CalcMode::Scientific ||
                           shell.calc_mode == CalcMode::Table;
        // The marks are drawn here, after the line, each on its own side only.
        line.marks_allowed = false;
        line.scroll_marks = false;
        line.anchor = pad.mark == MarkState::None ? -1 : pad.mark_anchor;
        Rect unused;
        f.draw_formula_line(0, display, calc.code.text, unused, kWhite, &calc.code.cursor);
        pad.mark_anchor_x = line.anchor_x;
        line.marks_allowed = marks;
        draw_scroll_marks(display, calc.code.text, line);
    }
    draw_memory_status_line(display, r, calc, shell, pad);
    draw_result_line(display, r, calc, shell, pad);
}

}  // namespace zx
