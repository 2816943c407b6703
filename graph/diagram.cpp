/*
 * Lays out a function graph: from a diagram type and the ranges in a GraphState it derives the
 * plot area, the factors from value to pixel, the tick tables and the tick labels. The functions
 * share that state, so their order counts. reset_ranges and zoom change the bounds, compute_scales
 * repairs them and stores factors and offsets, and compute_ticks and map_point then work from the
 * result; the label functions read the tick tables. After a change of bounds, scales and ticks are
 * stale until they are computed again.
 */
#include "graph/diagram.h"

#include <cmath>
#include <numbers>

namespace zx {

namespace {

constexpr double kSqrt10 = 3.1622776601683795;
constexpr double kE = std::numbers::e;
constexpr double kPixelLimit = 1e9;
// A tick this close below the upper bound counts as reaching it, so rounding
// in lower * 10^k never adds a tick a whole step beyond the range.
constexpr double kTickTolerance = 1e-12;

// Indexed by the numeric value of DiagramType, so the entries must keep the order of the enum.
const char16_t* const kNames[kDiagramTypes] = {
    u"2D Diagram",      u"x logarithm y linear", u"x linear y logarithm", u"xy logarithm",
    u"xlogarithm y dB", u"xlogarithm y NB",      u"bode",                 u"polar",
    u"polar + log",     u"polar + dB",           u"polar + NB",           u"a + j*b"};

bool finite(double v) { return std::isfinite(v); }

double to_radians(double angle, AngleUnit unit) {
    switch (unit) {
        case AngleUnit::Deg: return angle * (std::numbers::pi / 180.0);
        case AngleUnit::Grad: return angle * (std::numbers::pi / 200.0);
        default: return angle;
    }
}

double full_turn(AngleUnit unit) { return 2.0 * half_turn(unit); }

// Truncated to a whole pixel and kept inside +-1e9, or nothing when the value
// is not finite.
bool whole_pixel(double v, double& out) {
    if (!finite(v)) return false;
    v = std::trunc(v);
    // 1e9 still fits a 32-bit int, so a steep curve gives a far-off pixel instead of a value too
    // large to convert.
    out = v > kPixelLimit ? kPixelLimit : (v < -kPixelLimit ? -kPixelLimit : v);
    return true;
}

// lower * m * 10^d for m = 1..9 through the decades, up to the first tick at
// or above upper; returns the index of the last tick.
int log_ticks(double lower, double upper, double* table, int slots) {
    int n = 0;
    double decade = 1.0;
    while (n < slots) {
        for (int m = 1; m <= 9 && n < slots; ++m) {
            // From 1 to 10 this gives 1, 2, ... 9 and then 10 from the next decade, so the last
            // index is 9; from 2 to 10 it gives 2, 4, 6, 8, 10 and stops at index 4.
            const double t = lower * (m * decade);
            table[n++] = t;
            // Written as a negated "less than" so that a NaN bound also ends the loop. If the
            // table fills first, the ticks cover only the lower part of the range.
            if (!(t < upper * (1.0 - kTickTolerance))) return n - 1;
        }
        decade *= 10.0;
    }
    return n - 1;
}

// lower * base^(i / per) for i = 0, 1, ... up to the first at or above upper.
int power_ticks(double lower, double upper, double base, double per, double* table, int slots) {
    int n = 0;
    while (n < slots) {
        // per is a double, so n / per keeps its fraction: with base 10 and per 10, tick 5 is lower
        // * 10^0.5.
        const double t = lower * std::pow(base, n / per);
        table[n++] = t;
        if (!(t < upper * (1.0 - kTickTolerance))) break;
    }
    return n - 1;
}

// Five evenly spaced ticks, for 0 to 10: 0, 2.5, 5, 7.5 and 10. There is no slot limit here, so
// the table needs room for five; the result is the last index, 4.
int linear_ticks(double lower, double upper, double* table) {
    for (int i = 0; i <= 4; ++i) table[i] = lower + (upper - lower) * i / 4;
    return 4;
}

// A range usable on a logarithmic axis: both bounds positive and finite.
void fix_log_range(double& lower, double& upper) {
    // One unusable bound replaces both, since the good one alone gives no interval. The order of
    // the bounds is not checked here, nor whether they are equal.
    if (!(lower > 0.0) || !(upper > 0.0) || !finite(lower) || !finite(upper)) {
        lower = 1.0;
        upper = 10.0;
    }
}

}  // namespace

// A number outside the table gets the name of the Linear type, because diagram_type_of maps it
// there before the lookup.
const char16_t* diagram_name(int type) { return kNames[static_cast<int>(diagram_type_of(type))]; }

DiagramType diagram_type_of(int type) {
    return (type >= 0 && type < kDiagramTypes) ? static_cast<DiagramType>(type) : DiagramType::Linear;
}

// This and has_log_x compare enum values as ranges, so a type inserted between Polar and PolarNb,
// or between XYLog and Bode, joins that group.
bool is_polar(DiagramType t) { return t >= DiagramType::Polar && t <= DiagramType::PolarNb; }
bool has_log_x(DiagramType t) {
    return t == DiagramType::XLog || (t >= DiagramType::XYLog && t <= DiagramType::Bode);
}
bool has_linear_x(DiagramType t) {
    return t == DiagramType::Linear || t == DiagramType::YLog || t == DiagramType::ComplexPlane;
}

YScale y_scale_of(DiagramType t) {
    switch (t) {
        case DiagramType::YLog:
        case DiagramType::XYLog:
        case DiagramType::PolarLog: return YScale::Log10;
        case DiagramType::XLogDb:
        case DiagramType::Bode:
        case DiagramType::PolarDb: return YScale::Db;
        case DiagramType::XLogNb:
        case DiagramType::PolarNb: return YScale::Nb;
        default: return YScale::Linear;
    }
}

// Zero gives minus infinity and a negative value NaN on the logarithmic scales, so callers test
// the value or the result. On the Db scale 10 becomes 20.
double y_scale_value(YScale scale, double v) {
    switch (scale) {
        case YScale::Log10: return std::log10(v);
        case YScale::Db: return 20.0 * std::log10(v);
        case YScale::Nb: return std::log(v);
        default: return v;
    }
}

double half_turn(AngleUnit unit) {
    switch (unit) {
        case AngleUnit::Deg: return 180.0;
        case AngleUnit::Grad: return 200.0;
        default: return std::numbers::pi;
    }
}

// Brings an angle into [-half turn, half turn). In degrees 270 gives floor(450 / 360) = 1 turn to
// subtract, so -90; 180 itself becomes -180. A value that is not finite comes back unchanged.
double wrap_phase(double angle, AngleUnit unit) {
    if (!finite(angle)) return angle;
    const double turn = full_turn(unit);
    const double half = half_turn(unit);
    double a = angle - turn * std::floor((angle + half) / turn);
    // Rounding may land a hair outside the half-open range.
    if (a >= half) a -= turn;
    if (a < -half) a += turn;
    return a;
}

// Rect edges on the right and bottom are exclusive, while g.right and g.bottom are the last column
// and row of the plot itself, hence the - 1.
PlotGeometry plot_geometry(DiagramType type, bool full_screen) {
    PlotGeometry g;
    const int bottom = full_screen ? kGraphicBottomFull : kGraphicBottomNormal;
    g.graphic = Rect{kGraphicLeft, kGraphicTop, kGraphicRight, bottom};
    g.legend = Rect{kGraphicLeft, kGraphicTop, kGraphicRight, kGraphicTop + kLegendHeight};
    g.left = kGraphicLeft;
    g.right = kGraphicRight - 1;
    g.top = g.legend.bottom;
    g.bottom = bottom - 1;
    if (full_screen) {
        if (is_polar(type)) {
            const int side = kGraphicRight - kGraphicLeft;
            // A polar plot on the full screen is a square as wide as the graphic, centred between
            // its top and bottom; this replaces the top set below the legend.
            g.top = kGraphicTop + (bottom - kGraphicTop - side) / 2;
            g.bottom = g.top + side - 1;
        } else {
            g.left = kGraphicLeft + 30;
            g.bottom = bottom - 1 - 15;
        }
    }
    g.phase_top = g.top;
    // Bode shares the height between two plots: phase in the upper half, magnitude from the row
    // after it down to the bottom.
    g.phase_bottom = (g.top + g.bottom) / 2;
    g.magnitude_top = g.phase_bottom + 1;
    g.radius = (g.right - g.left) / 2;
    g.centre_x = g.left + g.radius;
    g.centre_y = (g.top + g.bottom + 1) / 2;
    return g;
}

void set_plot_geometry(GraphState& s, DiagramType type, bool full_screen) {
    const PlotGeometry g = plot_geometry(type, full_screen);
    s.plot_left = g.left;
    s.plot_right = g.right;
    s.plot_bottom = g.bottom;
    // plot_top has two meanings: for polar types it holds the radius in pixels, for the others a
    // row.
    s.plot_top = is_polar(type) ? g.radius : (type == DiagramType::Bode ? g.magnitude_top : g.top);
    s.phase_top = type == DiagramType::Bode ? g.phase_top : 0;
    s.phase_bottom = type == DiagramType::Bode ? g.phase_bottom : 0;
    s.polar_centre_x = g.centre_x;
    s.polar_centre_y = g.centre_y;
}

// The order of the blocks matters: the lower bounds are set first, the upper bounds next, and the
// sampling interval is copied from the finished x range.
void reset_ranges(GraphState& s, DiagramType type, AngleUnit unit) {
    const int t = static_cast<int>(type);
    s.x_lower = 0.0;
    s.y_lower = 0.0;
    s.angle_upper = 0.0;
    s.angle_lower = 0.0;
    if (type == DiagramType::ComplexPlane) {
        s.x_lower = -10.0;
        s.x_upper = 10.0;
        s.y_lower = -10.0;
        s.y_upper = 10.0;
    }
    // 0 has no logarithm, so types with a logarithmic scale start at 1. Both axes get it even when
    // only one is logarithmic: type 1 runs from 1 to 10 in x and in y.
    if ((t >= 1 && t <= 6) || (t >= 8 && t <= 10)) {
        s.x_lower = 1.0;
        s.y_lower = 1.0;
    }
    // ln(e^5) is 5, so with the lower bound 1 the NB axis runs from 0 to 5.
    if (t == 5 || t == 10) s.y_upper = std::exp(5.0);
    if (t >= 7 && t <= 9) s.y_upper = 10.0;
    if (t <= 4 || t == 6) {
        s.x_upper = 10.0;
        s.y_upper = 10.0;
    }
    // The polar and NB types keep the x upper they had; one that gives no
    // interval (a cleared record has 0) takes a full turn for the polar
    // variants and a decade for "xlogarithm y NB".
    if (!(s.x_upper > s.x_lower) || !finite(s.x_upper))
        if (is_polar(type) || type == DiagramType::XLogNb)
            s.x_upper = is_polar(type) ? full_turn(unit) : 10.0;
    s.sample_start = s.x_lower;
    s.sample_end = s.x_upper;
    // In the complex plane x is a coordinate of the plotted point and not the sampled variable, so
    // the sampling interval is separate from the x range.
    if (type == DiagramType::ComplexPlane) {
        s.sample_start = 0.0;
        s.sample_end = 10.0;
    }
    if (type == DiagramType::Bode) {
        s.angle_lower = -half_turn(unit);
        s.angle_upper = half_turn(unit);
    } else if (is_polar(type)) {
        s.angle_lower = 0.0;
        s.angle_upper = full_turn(unit);
    }
}

// Finds factor and offset so that pixel = factor * scaled value + offset. It may change the bounds
// in s on the way. On false the range cannot be drawn, and factors not yet reached keep their
// earlier values.
bool compute_scales(GraphState& s, DiagramType type, bool full_screen) {
    set_plot_geometry(s, type, full_screen);
    const PlotGeometry g = plot_geometry(type, full_screen);
    s.x_factor = 0.0;
    s.x_offset = 0.0;
    if (has_linear_x(type) || has_log_x(type)) {
        // The repaired bounds are written back to s, so compute_ticks starts from the same range
        // as the scale.
        if (has_log_x(type)) fix_log_range(s.x_lower, s.x_upper);
        const double lo = has_log_x(type) ? std::log10(s.x_lower) : s.x_lower;
        const double hi = has_log_x(type) ? std::log10(s.x_upper) : s.x_upper;
        // Equal bounds would divide by zero below. A reversed range passes and gives a mirrored
        // axis with a negative factor.
        if (!finite(lo) || !finite(hi) || hi == lo) return false;
        s.x_factor = (g.right - g.left) / (hi - lo);
        // Chosen so that lo lands on the left column. With columns 0 to 200 and a range of 0 to 10
        // the factor is 20 and the value 5 falls on column 100.
        s.x_offset = g.left - s.x_factor * lo;
        if (!finite(s.x_factor) || !finite(s.x_offset)) return false;
    }

    const YScale ys = y_scale_of(type);
    if (ys != YScale::Linear) {
        fix_log_range(s.y_lower, s.y_upper);
        // Equal bounds on a logarithmic scale are opened by one decade: 3 to 3 becomes 3 to 30.
        if (s.y_upper == s.y_lower) s.y_upper = s.y_lower * 10.0;
    } else {
        if (!finite(s.y_lower) || !finite(s.y_upper)) return false;
        // A constant function after "auto y": open the range around it.
        if (s.y_upper == s.y_lower) {
            // A tenth of the value, but at least 1: a constant 50 is shown from 45 to 55, a
            // constant 0 from -1 to 1.
            const double d = std::fmax(1.0, std::fabs(s.y_lower) * 0.1);
            s.y_lower -= d;
            s.y_upper += d;
        }
    }
    double top = type == DiagramType::Bode ? g.magnitude_top : g.top;
    double bottom = g.bottom;
    // For polar types y becomes a distance from the centre: the lower bound lies at 0, the upper
    // at the full radius.
    if (is_polar(type)) {
        top = g.radius;
        bottom = 0.0;
    }
    const double ylo = y_scale_value(ys, s.y_lower);
    const double yhi = y_scale_value(ys, s.y_upper);
    if (!finite(ylo) || !finite(yhi) || yhi == ylo) return false;
    // Rows grow downwards, so outside the polar types top is less than bottom and the factor is
    // negative for a rising range.
    s.y_factor = (top - bottom) / (yhi - ylo);
    s.y_offset = bottom - s.y_factor * ylo;
    if (!finite(s.y_factor) || !finite(s.y_offset)) return false;

    s.phase_factor = 0.0;
    s.phase_offset = 0.0;
    if (type == DiagramType::Bode) {
        if (!finite(s.angle_lower) || !finite(s.angle_upper) || s.angle_upper == s.angle_lower)
            return false;
        // Same form as the y scale, but within the phase plot: the lower angle falls on
        // phase_bottom and the upper on phase_top.
        s.phase_factor = static_cast<double>(g.phase_top - g.phase_bottom) / (s.angle_upper - s.angle_lower);
        s.phase_offset = g.phase_bottom - s.phase_factor * s.angle_lower;
    }
    return true;
}

// Run it after compute_scales, which makes logarithmic bounds positive. With a lower bound of 0
// and a positive upper one, each logarithmic tick would be 0 and the loop would run until the
// table is full.
void compute_ticks(GraphState& s, DiagramType type) {
    s.x_ticks = 0;
    if (has_linear_x(type)) s.x_ticks = linear_ticks(s.x_lower, s.x_upper, s.x_tick);
    else if (has_log_x(type)) s.x_ticks = log_ticks(s.x_lower, s.x_upper, s.x_tick, kXTickSlots);

    switch (y_scale_of(type)) {
        case YScale::Linear: s.y_ticks = linear_ticks(s.y_lower, s.y_upper, s.y_tick); break;
        case YScale::Log10: s.y_ticks = log_ticks(s.y_lower, s.y_upper, s.y_tick, kYTickSlots); break;
        case YScale::Db:
            // Ten ticks per factor of 10 in value, which is 20 dB, so neighbouring ticks are 2 dB
            // apart.
            s.y_ticks = power_ticks(s.y_lower, s.y_upper, 10.0, 10.0, s.y_tick, kYTickSlots);
            break;
        case YScale::Nb: s.y_ticks = power_ticks(s.y_lower, s.y_upper, kE, 1.0, s.y_tick, kYTickSlots); break;
    }

    s.angle_ticks = 0;
    // Angle ticks begin at slot 1, so angle_ticks is both their number and their last index.
    // x_ticks and y_ticks hold the last index of tables that begin at slot 0.
    s.angle_tick[0] = 0.0;
    if (type == DiagramType::Bode) {
        // Five phase ticks: lower, the quarters and upper.
        for (int i = 0; i <= 4; ++i)
            s.angle_tick[i + 1] = s.angle_lower + (s.angle_upper - s.angle_lower) * i * 0.25;
        s.angle_ticks = 5;
    } else if (is_polar(type)) {
        // Nine ticks at the eighths of the range; over a full turn in degrees they are 0, 45, ...
        // 360, the last in the same direction as the first.
        for (int i = 0; i <= 8; ++i)
            s.angle_tick[i + 1] = s.angle_lower + (s.angle_upper - s.angle_lower) * i * 0.125;
        s.angle_ticks = 9;
    }
}

// For MapKind::Polar x is the angle in the given unit and y the value that sets the radius.
// Invalid marks a value without a logarithm; NaN or a pixel that is not finite returns p with its
// initial result.
MappedPoint map_point(const GraphState& s, DiagramType type, MapKind kind, double x, double y,
                      AngleUnit unit) {
    MappedPoint p;
    if (std::isnan(x) || std::isnan(y)) return p;
    const YScale ys = y_scale_of(type);
    if (kind == MapKind::Polar) {
        if (ys != YScale::Linear && !(y > 0.0)) {
            p.result = MapResult::Invalid;
            return p;
        }
        double r = s.y_factor * y_scale_value(ys, y) + s.y_offset;
        // Only the plain polar type cuts the radius to a whole pixel before the angle is applied.
        // whole_pixel takes v by value, so r can be input and output at once.
        if (type == DiagramType::Polar && !whole_pixel(r, r)) return p;
        if (!finite(r) || !finite(x)) return p;
        const double a = to_radians(x, unit);
        // The plot area is centred on the centre row, so its height is twice
        // the rows from the centre to the bottom edge.
        const double height = 2.0 * (s.plot_bottom + 1 - s.polar_centre_y);
        if (!whole_pixel(s.polar_centre_x + std::trunc(std::cos(a) * r), p.px)) return p;
        // Scaling by height / width squeezes the circle into a plot that is not square: at 90
        // degrees with r equal to half the width, the point lies half the height above the centre.
        if (!whole_pixel(s.polar_centre_y - std::trunc(height * std::sin(a) * r / (kGraphicRight - kGraphicLeft)),
                         p.py))
            return p;
        p.result = MapResult::Point;
        return p;
    }
    double gx = x;
    if (has_log_x(type)) {
        // The negated test would also catch NaN, though that has already returned above; here it
        // stops zero and negative x before log10.
        if (!(x > 0.0)) {
            p.result = MapResult::Invalid;
            return p;
        }
        gx = std::log10(x);
    }
    double gy = y;
    if (kind == MapKind::Phase) {
        // Phase is linear in the angle, so it skips the y scale and its test for positive values.
        gy = s.phase_factor * y + s.phase_offset;
    } else {
        if (ys != YScale::Linear) {
            if (!(y > 0.0)) {
                p.result = MapResult::Invalid;
                return p;
            }
            gy = y_scale_value(ys, y);
        }
        gy = s.y_factor * gy + s.y_offset;
    }
    if (!whole_pixel(s.x_factor * gx + s.x_offset, p.px) || !whole_pixel(gy, p.py)) return p;
    p.result = MapResult::Point;
    return p;
}

double sample_x(const GraphState& s, int i) {
    // 0.005 is 1/200, so i = 0 gives the start and i = 200 the end; for 0 to 10 the step is 0.05.
    // The samples are evenly spaced in x on logarithmic axes too.
    const double step = (s.sample_end - s.sample_start) * 0.005;
    return s.sample_start + i * step;
}

// Changes only bounds and the sampling interval, so the scales and ticks must be computed again.
// The result is false for MoveUp and MoveDown, and in the complex plane for each move, none of
// which changes anything there.
bool zoom(GraphState& s, DiagramType type, ZoomCommand command) {
    if (type == DiagramType::ComplexPlane) {
        // One scale on both axes: y zooms all four bounds, x the sampling end.
        switch (command) {
            case ZoomCommand::YExpand:
            case ZoomCommand::YPress: {
                const double f = command == ZoomCommand::YExpand ? 0.1 : 10.0;
                s.x_lower *= f;
                s.x_upper *= f;
                s.y_lower *= f;
                s.y_upper *= f;
                return true;
            }
            case ZoomCommand::XExpand: s.sample_end *= 0.1; return true;
            case ZoomCommand::XPress: s.sample_end *= 10.0; return true;
            default: return false;
        }
    }
    const bool polar = is_polar(type);
    // PolarNb follows both the polar and the logarithmic rule, so XPress multiplies its upper
    // bound by 2 and then by 10.
    const bool log_x_rule = has_log_x(type) || type == DiagramType::PolarNb;
    const double x_span = s.x_upper - s.x_lower;
    const double y_span = s.y_upper - s.y_lower;
    switch (command) {
        case ZoomCommand::XExpand:
            if (polar) s.x_upper *= 0.5;
            if (log_x_rule) {
                // Stops at one decade: 1 to 100 shrinks to 1 to 10, and the next press leaves it
                // there.
                if (s.x_upper > 10.0 * s.x_lower) s.x_upper /= 10.0;
            } else if (!polar) {
                // The margin keeps the upper bound above a positive lower one: 1 to 10 shrinks to
                // about 1 to 3.16, which is below the limit of 3.48 and so shrinks no further.
                if (s.x_upper > s.x_lower * 1.1 * kSqrt10) s.x_upper /= kSqrt10;
            }
            break;
        case ZoomCommand::XPress:
            if (polar) s.x_upper *= 2.0;
            // Two presses on a linear axis widen the upper bound by the factor 10 that a
            // logarithmic axis gets from one.
            if (log_x_rule) s.x_upper *= 10.0;
            else if (!polar) s.x_upper *= kSqrt10;
            break;
        case ZoomCommand::MoveLeft:
        case ZoomCommand::MoveRight: {
            const bool left = command == ZoomCommand::MoveLeft;
            if (log_x_rule) {
                const double f = left ? 0.1 : 10.0;
                s.x_lower *= f;
                s.x_upper *= f;
            } else if (!polar) {
                const double d = left ? x_span / 2 : -x_span / 2;
                s.x_lower += d;
                s.x_upper += d;
            }
            break;
        }
        case ZoomCommand::YExpand:
        case ZoomCommand::YPress:
        case ZoomCommand::MoveUp:
        case ZoomCommand::MoveDown: {
            const YScale ys = y_scale_of(type);
            const bool expand = command == ZoomCommand::YExpand;
            if (command == ZoomCommand::YExpand || command == ZoomCommand::YPress) {
                if (ys == YScale::Nb) {
                    if (!expand) s.y_upper *= kE;
                    else if (s.y_upper > kE * s.y_lower) s.y_upper /= kE;
                } else if (!expand) {
                    s.y_upper *= 10.0;
                } else {
                    const double need = ys == YScale::Linear ? kSqrt10 : 10.0;
                    if (s.y_upper > need * s.y_lower) s.y_upper *= 0.1;
                }
            } else {
                const bool up = command == ZoomCommand::MoveUp;
                if (ys == YScale::Linear) {
                    // Moving up lowers the window by half its span, so the curve rises on the
                    // screen: 0 to 10 becomes -5 to 5.
                    const double d = up ? -y_span / 2 : y_span / 2;
                    s.y_lower += d;
                    s.y_upper += d;
                } else if (ys == YScale::Nb && up) {
                    s.y_lower /= kE;
                    s.y_upper /= kE;
                } else {
                    // The Nb scale gets here only when moving down, as the branch above took the
                    // upward move, so kE needs no test of direction.
                    const double f = ys == YScale::Nb ? kE : (up ? 0.1 : 10.0);
                    s.y_lower *= f;
                    s.y_upper *= f;
                }
            }
            break;
        }
    }
    // Sampling follows the visible x range. The complex plane has returned by now and keeps its
    // own interval.
    s.sample_start = s.x_lower;
    s.sample_end = s.x_upper;
    return command != ZoomCommand::MoveUp && command != ZoomCommand::MoveDown;
}

namespace {

// Pairs each tick's index with the number to print; shown converts the stored value for display,
// and nullptr prints it as it is.
std::vector<TickLabel> every(const double* table, int last, double (*shown)(double)) {
    std::vector<TickLabel> out;
    for (int i = 0; i <= last; ++i) out.push_back({i, shown ? shown(table[i]) : table[i]});
    return out;
}

// Keeps the ticks whose index leaves remainder a or b; passing the same number twice selects a
// single remainder.
std::vector<TickLabel> where(const double* table, int last, int modulus, int a, int b,
                             double (*shown)(double)) {
    std::vector<TickLabel> out;
    for (int i = 0; i <= last; ++i)
        if (i % modulus == a || i % modulus == b) out.push_back({i, shown ? shown(table[i]) : table[i]});
    return out;
}

double as_db(double v) { return 20.0 * std::log10(v); }
double as_nb(double v) { return std::log(v); }

}  // namespace

std::vector<TickLabel> x_labels(const GraphState& s, DiagramType type) {
    if (is_polar(type)) return {};
    // log_ticks puts nine ticks in a decade, so remainders 0 and 4 are 1 and 5 times a power of
    // ten: from 1 the labels read 1, 5, 10, 50. A change to the tick spacing must change these
    // numbers too.
    if (has_log_x(type)) return where(s.x_tick, s.x_ticks, 9, 0, 4, nullptr);
    return every(s.x_tick, s.x_ticks, nullptr);
}

std::vector<TickLabel> y_labels(const GraphState& s, DiagramType type) {
    switch (type) {
        case DiagramType::YLog:
        case DiagramType::XYLog: return where(s.y_tick, s.y_ticks, 9, 0, 4, nullptr);
        case DiagramType::XLogDb:
        // With ticks 2 dB apart, each fifth one is labelled: starting from the value 1 the labels
        // read 0, 10, 20 dB.
        case DiagramType::Bode: return where(s.y_tick, s.y_ticks, 10, 0, 5, as_db);
        case DiagramType::XLogNb: return every(s.y_tick, s.y_ticks, as_nb);
        case DiagramType::PolarLog: return where(s.y_tick, s.y_ticks, 9, 0, 0, nullptr);
        // Polar plots label more sparsely, here only whole decades of the value, which are 20 dB
        // apart.
        case DiagramType::PolarDb: return where(s.y_tick, s.y_ticks, 10, 0, 0, as_db);
        case DiagramType::PolarNb: return where(s.y_tick, s.y_ticks, 2, 0, 0, as_nb);
        default: return every(s.y_tick, s.y_ticks, nullptr);
    }
}

std::vector<TickLabel> phase_labels(const GraphState& s, DiagramType type) {
    std::vector<TickLabel> out;
    if (type != DiagramType::Bode) return out;
    // Starts at 1 because slot 0 holds no tick, and includes angle_ticks itself, since that is the
    // last used index.
    for (int i = 1; i <= s.angle_ticks && i < kAngleTickSlots; ++i) out.push_back({i, s.angle_tick[i]});
    return out;
}

}  // namespace zx
