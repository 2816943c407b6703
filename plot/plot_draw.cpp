#include "plot/plot_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/calculator.h"
#include "platform/text.h"

namespace zx {

namespace {

constexpr FontRequest kLabelFont{0, 12, 400};
constexpr FontRequest kLegendFont{0, 11, 400};

// A bitmap seen in screen coordinates.
struct Canvas {
    Bitmap& bmp;
    Point origin;
    Rect to_bitmap(const Rect& r) const {
        return Rect{r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
    }
    void fill(const Rect& r, Rgb c) { fill_rect(bmp, to_bitmap(r), c); }
    void line(int x0, int y0, int x1, int y1, Rgb c) {
        draw_line(bmp, Point{x0 - origin.x, y0 - origin.y}, Point{x1 - origin.x, y1 - origin.y}, c);
    }
    void pixel(int x, int y, Rgb c) { bmp.set_pixel(x - origin.x, y - origin.y, c); }
};

// Cuts the segment a..b to the inclusive pixel box; false when nothing of
// it lies inside.
bool clip_segment(double& x0, double& y0, double& x1, double& y1, const Rect& box) {
    return cut_segment(x0, y0, x1, y1, box.left, box.top, box.right - 1, box.bottom - 1);
}

// One curve: points joined as they come, cut at the clip box; a point that
// is off the plot breaks the curve.
class CurvePen {
public:
    CurvePen(Canvas& canvas, const Rect& clip, Rgb colour) : c_(canvas), clip_(clip), colour_(colour) {}

    void add(const MappedPoint& p) {
        if (p.result != MapResult::Point) {
            finish();
            has_prev_ = false;
            return;
        }
        if (has_prev_) segment(px_, py_, p.px, p.py);
        px_ = p.px;
        py_ = p.py;
        has_prev_ = true;
    }
    void brk() {
        finish();
        has_prev_ = false;
    }
    // The last point of a run is drawn too (the line leaves out its end).
    void finish() {
        if (has_prev_ && clip_.contains(static_cast<int>(px_), static_cast<int>(py_)))
            c_.pixel(static_cast<int>(px_), static_cast<int>(py_), colour_);
    }

private:
    void segment(double x0, double y0, double x1, double y1) {
        if (!clip_segment(x0, y0, x1, y1, clip_)) return;
        const int ax = static_cast<int>(std::lround(x0)), ay = static_cast<int>(std::lround(y0));
        const int bx = static_cast<int>(std::lround(x1)), by = static_cast<int>(std::lround(y1));
        if (ax == bx && ay == by) c_.pixel(ax, ay, colour_);
        else c_.line(ax, ay, bx, by, colour_);
    }

    Canvas& c_;
    Rect clip_;
    Rgb colour_;
    bool has_prev_ = false;
    double px_ = 0.0, py_ = 0.0;
};

// A number for an axis label: at most three significant digits, whole
// numbers in full, the exponent form for very large and very small values.
std::string label_text(double v, double span) {
    if (std::fabs(v) <= std::fabs(span) * 1e-9) v = 0.0;
    char buf[64];
    const double a = std::fabs(v);
    if (v == 0.0) return "0";
    if (a >= 1e5 || a < 1e-3) {
        std::snprintf(buf, sizeof buf, "%.2g", v);
        std::string s(buf);
        const auto e = s.find('e');
        if (e != std::string::npos) {
            std::string mant = s.substr(0, e), exp = s.substr(e + 1);
            bool neg = !exp.empty() && exp[0] == '-';
            if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) exp.erase(0, 1);
            while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
            s = mant + "e" + (neg ? "-" : "") + exp;
        }
        return s;
    }
    if (std::fabs(v - std::round(v)) < 1e-9 * std::max(1.0, a)) {
        std::snprintf(buf, sizeof buf, "%.0f", std::round(v));
        return buf;
    }
    const int decimals = std::clamp(2 - static_cast<int>(std::floor(std::log10(a))), 0, 3);
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s(buf);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

constexpr int kNone = -1000000;
constexpr int kGridGap = 6;

class Painter {
public:
    Painter(Bitmap& dst, Point origin, GraphModel& m, const PlotView& view, FontSystem& fonts)
        : c_{dst, origin}, m_(m), s_(m.state), v_(view), fonts_(fonts),
          g_(plot_geometry(view.type, m.full_screen)) {}

    DrawError run() {
        if (!compute_scales(s_, v_.type, m_.full_screen)) return DrawError::Factor;
        compute_ticks(s_, v_.type);
        c_.fill(g_.graphic, kGraphicColour);
        c_.fill(g_.plot_rect(), kPlotColour);
        if (!grid()) return DrawError::Cordinate;
        if (m_.full_screen && !labels()) return DrawError::CordinateText;
        if (!curves()) return DrawError::PrintLine;
        legend();
        return DrawError::None;
    }

private:
    MappedPoint map(MapKind kind, double x, double y) const { return map_point(s_, v_.type, kind, x, y, v_.unit); }

    // The pixel column of x tick i and the pixel row of y tick i.
    bool x_pixel(int i, int& px) const {
        const MappedPoint p = map(MapKind::Cartesian, s_.x_tick[i], positive_y());
        px = static_cast<int>(p.px);
        return p.result == MapResult::Point;
    }
    bool y_pixel(int i, int& py) const {
        const MappedPoint p = map(MapKind::Cartesian, positive_x(), s_.y_tick[i]);
        py = static_cast<int>(p.py);
        return p.result == MapResult::Point;
    }
    bool phase_pixel(int i, int& py) const {
        const MappedPoint p = map(MapKind::Phase, positive_x(), s_.angle_tick[i]);
        py = static_cast<int>(p.py);
        return p.result == MapResult::Point;
    }
    // A value every axis accepts, for mapping the other coordinate.
    double positive_x() const { return has_log_x(v_.type) ? s_.x_lower : 0.0; }
    double positive_y() const { return y_scale_of(v_.type) != YScale::Linear ? s_.y_lower : 0.0; }

    double ring_radius(int i) const {
        const YScale ys = y_scale_of(v_.type);
        double r = s_.y_factor * y_scale_value(ys, s_.y_tick[i]) + s_.y_offset;
        if (v_.type == DiagramType::Polar) r = std::trunc(r);
        return r;
    }

    bool grid() {
        if (is_polar(v_.type)) return polar_grid();
        // Where many ticks crowd together (the upper steps of a decade in a
        // small plot) a line closer than kGridGap to one already drawn is
        // left out, so the grid never turns into a grey block. The ticks
        // that carry a label (the decades and their fives) go first, so
        // thinning never loses the line of 10 for that of 9.
        const int top = v_.type == DiagramType::Bode ? g_.phase_top : g_.top;
        std::vector<int> columns;
        for (const bool major : {true, false}) {
            for (int i = 1; i < s_.x_ticks; ++i) {
                if (labelled(x_labels(s_, v_.type), i) != major) continue;
                int px = 0;
                if (!x_pixel(i, px)) return false;
                if (px < g_.left || px > g_.right || crowded(columns, px)) continue;
                c_.line(px, top, px, g_.bottom + 1, kGridColour);
                columns.push_back(px);
            }
        }
        const int ytop = v_.type == DiagramType::Bode ? g_.magnitude_top : g_.top;
        std::vector<int> rows;
        for (const bool major : {true, false}) {
            for (int i = 1; i < s_.y_ticks; ++i) {
                if (labelled(y_labels(s_, v_.type), i) != major) continue;
                int py = 0;
                if (!y_pixel(i, py)) return false;
                if (py < ytop || py > g_.bottom || crowded(rows, py)) continue;
                c_.line(g_.left, py, g_.right + 1, py, kGridColour);
                rows.push_back(py);
            }
        }
        if (v_.type == DiagramType::Bode) {
            for (int i = 1; i <= s_.angle_ticks; ++i) {
                int py = 0;
                if (!phase_pixel(i, py)) return false;
                if (py >= g_.phase_top && py <= g_.phase_bottom) c_.line(g_.left, py, g_.right + 1, py, kGridColour);
            }
        }
        return true;
    }

    static bool labelled(const std::vector<TickLabel>& shown, int i) {
        return std::any_of(shown.begin(), shown.end(), [i](const TickLabel& l) { return l.index == i; });
    }
    static bool crowded(const std::vector<int>& drawn, int p) {
        return std::any_of(drawn.begin(), drawn.end(), [p](int d) { return std::abs(p - d) < kGridGap; });
    }

    bool polar_grid() {
        const Rect plot = g_.plot_rect();
        const double height = g_.bottom - g_.top + 1;
        const double width = kGraphicRight - kGraphicLeft;
        const std::vector<TickLabel> shown = y_labels(s_, v_.type);
        for (int i = s_.y_ticks; i >= 0; --i) {
            const double r = ring_radius(i);
            if (!std::isfinite(r)) return false;
            const double rr = std::clamp(std::fabs(r), 0.0, 1e6);
            const int rx = static_cast<int>(rr);
            const int ry = static_cast<int>(rr * height / width);
            const Rect box{g_.centre_x - rx, g_.centre_y - ry, g_.centre_x + rx + 1, g_.centre_y + ry + 1};
            if (rx > 0 && rx < 4 * width) {
                // Rings bigger than the plot are cut at its edge.
                draw_clipped_ellipse(box, plot);
            }
            if (labelled(shown, i) && r >= 0.0 && g_.centre_x + rx <= g_.right)
                c_.line(g_.centre_x + rx, g_.centre_y, g_.centre_x + rx, g_.bottom + 1, kGridColour);
        }
        const double outer = s_.y_ticks >= 0 ? ring_radius(s_.y_ticks) : 0.0;
        for (int i = 1; i <= s_.angle_ticks; ++i) {
            CurvePen pen(c_, plot, kGridColour);
            pen.add(map_centre());
            pen.add(map(MapKind::Polar, s_.angle_tick[i], radius_value(outer)));
        }
        return true;
    }

    // The value whose ring has radius r, for the spoke ends.
    double radius_value(double r) const {
        const YScale ys = y_scale_of(v_.type);
        const double g = (r - s_.y_offset) / s_.y_factor;
        switch (ys) {
            case YScale::Log10: return std::pow(10.0, g);
            case YScale::Db: return std::pow(10.0, g / 20.0);
            case YScale::Nb: return std::exp(g);
            default: return g;
        }
    }
    MappedPoint map_centre() const {
        MappedPoint p;
        p.result = MapResult::Point;
        p.px = g_.centre_x;
        p.py = g_.centre_y;
        return p;
    }

    // A ring: filled with the plot colour and outlined grey, cut at the plot.
    void draw_clipped_ellipse(const Rect& box, const Rect& plot) {
        const Rect b = c_.to_bitmap(box);
        const Rect clip = c_.to_bitmap(plot);
        if (b.left >= clip.left && b.right <= clip.right && b.top >= clip.top && b.bottom <= clip.bottom) {
            draw_ellipse(c_.bmp, b, kGridColour, kPlotColour);
            return;
        }
        Bitmap layer(clip.width(), clip.height());
        copy_block(layer, 0, 0, clip.width(), clip.height(), c_.bmp, clip.left, clip.top);
        draw_ellipse(layer, Rect{b.left - clip.left, b.top - clip.top, b.right - clip.left, b.bottom - clip.top},
                     kGridColour, kPlotColour);
        copy_block(c_.bmp, clip.left, clip.top, layer);
    }

    void text(const std::string& t, const Rect& area, unsigned flags) {
        const Rect r = c_.to_bitmap(area);
        fonts_.draw_text(c_.bmp, fonts_.font(kLabelFont), ascii_to_u16(t), r, flags, kBlack);
    }

    bool labels() {
        const int h = 12;
        // Rounding noise next to zero is snapped away on linear axes only.
        const double x_span = has_linear_x(v_.type) ? s_.x_upper - s_.x_lower : 0.0;
        // (dB and neper labels are linear in what they show).
        const YScale ys = y_scale_of(v_.type);
        const double y_span = ys == YScale::Log10 ? 0.0 : y_scale_value(ys, s_.y_upper) - y_scale_value(ys, s_.y_lower);
        if (is_polar(v_.type)) {
            for (const TickLabel& l : y_labels(s_, v_.type)) {
                const double r = ring_radius(l.index);
                if (!std::isfinite(r)) return false;
                const int x = g_.centre_x + static_cast<int>(r);
                if (x < g_.left || x > g_.right) continue;
                text(label_text(l.value, y_span), Rect{x - 60, g_.bottom + 1, x + 1, g_.bottom + 1 + h},
                     kTextRight);
            }
            return true;
        }
        // The label at the end of the axis is drawn first and kept: a label
        // before it that would run into it is the one left out.
        const std::vector<TickLabel> xs = x_labels(s_, v_.type);
        if (!xs.empty()) {
            int px = 0;
            if (!x_pixel(xs.back().index, px)) return false;
            end_left_ = x_label(label_text(xs.back().value, x_span), px);
            last_x_ = kNone;
        }
        for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
            int px = 0;
            if (!x_pixel(xs[k].index, px)) return false;
            if (px + 1 >= end_left_ - 2) continue;
            x_label(label_text(xs[k].value, x_span), px);
        }
        const int ytop = v_.type == DiagramType::Bode ? g_.magnitude_top : g_.top;
        for (const TickLabel& l : y_labels(s_, v_.type)) {
            int py = 0;
            if (!y_pixel(l.index, py)) return false;
            if (py < ytop || py > g_.bottom) continue;
            y_label(label_text(l.value, y_span), py, ytop, g_.bottom);
        }
        const double p_span = s_.angle_upper - s_.angle_lower;
        last_y_ = kNone;
        for (const TickLabel& l : phase_labels(s_, v_.type)) {
            int py = 0;
            if (!phase_pixel(l.index, py)) return false;
            y_label(label_text(l.value, p_span), py, g_.phase_top, g_.phase_bottom);
        }
        return true;
    }

    // A y label right-aligned against the plot, centred on its row but kept
    // beside its own part of the plot; a label that would overlap the one
    // drawn before it is left out.
    void y_label(const std::string& t, int py, int top, int bottom) {
        int y = std::clamp(py - 6, top, bottom - 11);
        y = std::clamp(y, g_.graphic.top + kLegendHeight, g_.graphic.bottom - 12);
        if (last_y_ != kNone && std::abs(y - last_y_) < 12) return;
        last_y_ = y;
        text(t, Rect{g_.graphic.left, y, g_.left - 2, y + 12}, kTextRight);
    }
    // An x label right-aligned against its tick, left out when it would run
    // into the one drawn before it. Returns the label's left edge.
    int x_label(const std::string& t, int px) {
        const Font f = fonts_.font(kLabelFont);
        const int w = fonts_.measure(f, ascii_to_u16(t)).width;
        const int left = px + 1 - w;
        if (last_x_ != kNone && left <= last_x_ + 2 && px > last_x_) return left;
        last_x_ = px;
        text(t, Rect{px - 60, g_.bottom + 2, px + 1, g_.bottom + 14}, kTextRight);
        return left;
    }

    int last_x_ = kNone;
    int end_left_ = 1 << 20;  // left edge of the axis-end label
    int last_y_ = kNone;

    bool curves() {
        const bool complex = v_.mode == DataMode::Cpl;
        const Rect plot = g_.plot_rect();
        for (int n = 0; n < s_.count; ++n) {
            if (!function_drawn(s_, n)) continue;
            const Rgb colour = function_colour(n);
            const double (*samples)[2] = s_.samples[n];
            if (v_.type == DiagramType::Bode) {
                if (m_.bode_valid[n]) {
                    double a = 0.0, b = 0.0;
                    bode_interval(s_, a, b);
                    CurvePen pen(c_, Rect{g_.left, g_.magnitude_top, g_.right + 1, g_.bottom + 1}, colour);
                    for (int j = 0; j < kSamplePoints; ++j) {
                        const MappedPoint p = map(MapKind::Cartesian, bode_x(a, b, j), m_.bode_magnitude[n][j]);
                        if (p.result == MapResult::Invalid) return false;
                        pen.add(p);
                    }
                    pen.finish();
                }
                if (!complex) continue;
                CurvePen pen(c_, Rect{g_.left, g_.phase_top, g_.right + 1, g_.phase_bottom + 1}, colour);
                // The phase at the magnitude's logarithmic spacing where it
                // was evaluated, else at the stored samples.
                const bool log_spaced = m_.bode_valid[n];
                double a = 0.0, b = 0.0;
                bode_interval(s_, a, b);
                double last = 0.0;
                for (int i = 0; i < kSamplePoints; ++i) {
                    const double x = log_spaced ? bode_x(a, b, i) : sample_x(s_, i);
                    const double phase = wrap_phase(log_spaced ? m_.bode_phase[n][i] : samples[i][1], v_.unit);
                    // A wrap from one end of the turn to the other is no line.
                    if (i > 0 && std::fabs(phase - last) > half_turn(v_.unit)) pen.brk();
                    last = phase;
                    const MappedPoint p = map(MapKind::Phase, x, phase);
                    if (p.result == MapResult::Invalid) return false;
                    pen.add(p);
                }
                pen.finish();
                continue;
            }
            if (v_.type == DiagramType::ComplexPlane && !complex) continue;
            CurvePen pen(c_, plot, colour);
            for (int i = 0; i < kSamplePoints; ++i) {
                const double v0 = samples[i][0], v1 = samples[i][1];
                MappedPoint p;
                if (is_polar(v_.type)) {
                    p = complex ? map(MapKind::Polar, v1, v0) : map(MapKind::Polar, sample_x(s_, i), v0);
                } else if (v_.type == DiagramType::ComplexPlane) {
                    const double a = v1 * (half_turn(AngleUnit::Rad) / half_turn(v_.unit));
                    p = map(MapKind::Cartesian, v0 * std::cos(a), v0 * std::sin(a));
                } else {
                    p = map(MapKind::Cartesian, sample_x(s_, i), v0);
                }
                if (p.result == MapResult::Invalid) return false;
                pen.add(p);
            }
            pen.finish();
        }
        return true;
    }

    void legend() {
        c_.fill(g_.legend, kLegendColour);
        const Font f = fonts_.font(kLegendFont);
        int x = g_.legend.left;
        for (int n = 0; n < kMaxFunctions; ++n) {
            for (int k = 0; k < 4; ++k) s_.legend[n][k] = 0;
        }
        for (int n = 0; n < s_.count; ++n) {
            const std::u16string label = u"line" + std::u16string(1, static_cast<char16_t>(u'0' + n));
            const int w = fonts_.measure(f, label).width + 2;
            const Rect r{x, g_.legend.top, std::min(x + w, g_.legend.right), g_.legend.bottom};
            c_.fill(r, function_colour(n));
            fonts_.draw_text(c_.bmp, f, label, c_.to_bitmap(r), kTextCentre | kTextVCentre, kBlack);
            if (n == s_.selected) invert_rect(c_.bmp, c_.to_bitmap(r));
            s_.legend[n][0] = r.left;
            s_.legend[n][1] = r.top;
            s_.legend[n][2] = r.right;
            s_.legend[n][3] = r.bottom;
            x += w + 1;
        }
    }

    Canvas c_;
    GraphModel& m_;
    GraphState& s_;
    PlotView v_;
    FontSystem& fonts_;
    PlotGeometry g_;
};

}  // namespace

DrawError draw_diagram(Bitmap& dst, Point origin, GraphModel& m, const PlotView& view, FontSystem& fonts) {
    Painter painter(dst, origin, m, view, fonts);
    return painter.run();
}

bool draw_graphic(Calculator& calc, GraphModel& m, Bitmap& dst, Point origin, FontSystem& fonts) {
    auto view = [&calc] {
        PlotView v;
        v.type = graph_type(calc);
        v.mode = calc.core.data_mode() == DataMode::Cpl ? DataMode::Cpl : DataMode::Dec;
        v.unit = calc.core.angle_unit();
        return v;
    };
    if (graph_type(calc) == DiagramType::Bode) refresh_bode_curves(calc, m);
    DrawError e = draw_diagram(dst, origin, m, view(), fonts);
    bool reset = false;
    if (e != DrawError::None) {
        // One reset per drawing: its message is shown once, and a second
        // failure is not reset again.
        reset_after_drawing_error(calc, m, e, true);
        reset = true;
        e = draw_diagram(dst, origin, m, view(), fonts);
    }
    m.state.redraw = 0;
    return reset;
}

int legend_entry_at(const GraphState& s, int x, int y) {
    for (int n = 0; n < std::clamp(s.count, 0, kMaxFunctions); ++n) {
        const Rect r{s.legend[n][0], s.legend[n][1], s.legend[n][2], s.legend[n][3]};
        if (r.contains(x, y)) return n;
    }
    return -1;
}

}  // namespace zx
