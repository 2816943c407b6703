// Diagram types: default ranges, scales, ticks, labels, mapping and zoom.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "graph/diagram.h"

namespace zx {
namespace {

// The starting point for most tests: a cleared state given the default bounds of one type. Neither
// scales nor ticks are computed here, so a test can still change a bound before it calls
// compute_scales and compute_ticks. Angles are in degrees unless a test passes another unit.
GraphState with_ranges(DiagramType t, AngleUnit unit = AngleUnit::Deg) {
    GraphState s = cleared_graph_state();
    reset_ranges(s, t, unit);
    return s;
}

// x_ticks holds the last valid index, not a count, so the end of the copied range is one past it:
// a value of 4 yields five ticks. Only meaningful once compute_ticks has run on the state.
std::vector<double> x_ticks(const GraphState& s) { return {s.x_tick, s.x_tick + s.x_ticks + 1}; }
std::vector<double> y_ticks(const GraphState& s) { return {s.y_tick, s.y_tick + s.y_ticks + 1}; }
// Keeps only the numeric value of each label, in label order, so comparing the result with a
// vector checks the values, their number and their sequence at once.
std::vector<double> shown(const std::vector<TickLabel>& labels) {
    std::vector<double> out;
    for (const TickLabel& l : labels) out.push_back(l.value);
    return out;
}

TEST(DiagramTicks, LinearDefaultRangeHasFiveTicksAndStoresTheLastIndex) {
    GraphState s = with_ranges(DiagramType::Linear);
    // Scales come before ticks because compute_scales may rewrite unusable bounds in the state,
    // and the ticks have to match the bounds finally in force.
    ASSERT_TRUE(compute_scales(s, DiagramType::Linear, false));
    compute_ticks(s, DiagramType::Linear);
    EXPECT_EQ(s.x_ticks, 4);
    // Exact comparison works here because the step is 10 / 4 = 2.5, and its multiples are all
    // represented exactly in binary.
    EXPECT_EQ(x_ticks(s), (std::vector<double>{0, 2.5, 5, 7.5, 10}));
    EXPECT_EQ(y_ticks(s), (std::vector<double>{0, 2.5, 5, 7.5, 10}));
}

TEST(DiagramTicks, LogarithmicXOverThreeDecades) {
    GraphState s = with_ranges(DiagramType::XLog);
    // Raised after the reset because the default logarithmic range is the single decade 1..10.
    s.x_upper = 1000;
    ASSERT_TRUE(compute_scales(s, DiagramType::XLog, true));
    compute_ticks(s, DiagramType::XLog);
    // Nine ticks a decade (1 to 9 times its start) over three decades make 27, and the closing
    // 1000 is the 28th, at index 27. Index 8 is therefore 9 and index 9 starts the next decade at
    // 10.
    ASSERT_EQ(s.x_ticks, 27);  // 28 ticks
    EXPECT_EQ(s.x_tick[0], 1);
    EXPECT_EQ(s.x_tick[8], 9);
    EXPECT_EQ(s.x_tick[9], 10);
    EXPECT_EQ(s.x_tick[26], 900);
    EXPECT_EQ(s.x_tick[27], 1000);
    // Labels are sparser than ticks: only 1 and 5 times each power of ten get one, which gives
    // seven labels for 28 ticks.
    EXPECT_EQ(shown(x_labels(s, DiagramType::XLog)), (std::vector<double>{1, 5, 10, 50, 100, 500, 1000}));
}

TEST(DiagramTicks, DecibelYTicksAndLabels) {
    GraphState s = with_ranges(DiagramType::XLogDb);
    s.y_upper = 100;
    ASSERT_TRUE(compute_scales(s, DiagramType::XLogDb, true));
    compute_ticks(s, DiagramType::XLogDb);
    ASSERT_EQ(s.y_ticks, 20);
    // Ticks are stored as plain ratios, not decibels. Ten of them make a factor of 10, so index 10
    // is 10 and index 20 is the upper bound 100.
    for (int i = 0; i <= 20; ++i) EXPECT_DOUBLE_EQ(s.y_tick[i], std::pow(10.0, i / 10.0)) << i;
    const std::vector<double> db = shown(y_labels(s, DiagramType::XLogDb));
    ASSERT_EQ(db.size(), 5u);
    // Labels carry decibels, at 20 * log10 of the ratio: the top, 100, reads 40. Tick i lies at 2
    // * i dB, so labels 10 dB apart fall on every fifth tick.
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(db[k], 10.0 * k, 1e-12);
}

TEST(DiagramTicks, NeperAndLogYStopAtTheFirstTickReachingTheTop) {
    GraphState nb = with_ranges(DiagramType::XLogNb);
    // No compute_scales call is needed here, since these ticks follow from the y bounds alone.
    compute_ticks(nb, DiagramType::XLogNb);
    ASSERT_EQ(nb.y_ticks, 5);  // 1, e, ..., e^5
    EXPECT_NEAR(nb.y_tick[5], std::exp(5.0), 1e-9);

    // An upper bound between ticks: the first tick beyond it is the last.
    GraphState lg = with_ranges(DiagramType::YLog);
    // 35 lies between the ticks 30 and 40, so 40 has to be stored as well for the ticks to cover
    // the whole range.
    lg.y_upper = 35;
    compute_ticks(lg, DiagramType::YLog);
    EXPECT_EQ(lg.y_tick[lg.y_ticks], 40);
    // A range too wide for the table stops when the table is full.
    lg.y_upper = 1e300;
    compute_ticks(lg, DiagramType::YLog);
    // The count is a last index, so a full table ends at kYTickSlots - 1; going further would
    // write past the array.
    EXPECT_EQ(lg.y_ticks, kYTickSlots - 1);
}

TEST(DiagramTicks, BodePhaseHasFiveTicksInsideItsArea) {
    for (AngleUnit unit : {AngleUnit::Deg, AngleUnit::Grad, AngleUnit::Rad}) {
        GraphState s = with_ranges(DiagramType::Bode, unit);
        ASSERT_TRUE(compute_scales(s, DiagramType::Bode, false));
        compute_ticks(s, DiagramType::Bode);
        // Phase ticks are stored from index 1, so here 5 is both their number and the last index.
        // In degrees, slots 1, 3 and 5 hold -180, 0 and 180.
        ASSERT_EQ(s.angle_ticks, 5);
        const double half = half_turn(unit);
        EXPECT_DOUBLE_EQ(s.angle_tick[1], -half);
        EXPECT_DOUBLE_EQ(s.angle_tick[3], 0.0);
        EXPECT_DOUBLE_EQ(s.angle_tick[5], half);
        // Every phase tick maps into the upper half.
        const PlotGeometry g = plot_geometry(DiagramType::Bode, false);
        for (int i = 1; i <= 5; ++i) {
            // For MapKind::Phase the y argument is an angle in the given unit. The x value stays
            // at 1.0, which is positive and so can be placed on a logarithmic axis.
            const MappedPoint p = map_point(s, DiagramType::Bode, MapKind::Phase, 1.0, s.angle_tick[i], unit);
            ASSERT_EQ(p.result, MapResult::Point);
            // Pixel rows grow downwards, so the top edge is the smaller number.
            EXPECT_GE(p.py, g.phase_top);
            EXPECT_LE(p.py, g.phase_bottom);
        }
    }
}

TEST(DiagramTicks, PolarRingsAndSpokes) {
    GraphState s = with_ranges(DiagramType::Polar);
    ASSERT_TRUE(compute_scales(s, DiagramType::Polar, true));
    compute_ticks(s, DiagramType::Polar);
    EXPECT_EQ(y_ticks(s), (std::vector<double>{0, 2.5, 5, 7.5, 10}));
    // Spokes also start at index 1. They run from 0 to 360 in steps of 45, so the first and the
    // ninth point in the same direction.
    ASSERT_EQ(s.angle_ticks, 9);
    for (int i = 0; i <= 8; ++i) EXPECT_DOUBLE_EQ(s.angle_tick[i + 1], 45.0 * i);
    // The outer ring is the full radius.
    const PlotGeometry g = plot_geometry(DiagramType::Polar, true);
    // The scale is linear: y_factor * value + y_offset gives a ring's radius in pixels, and the
    // upper bound 10 must land on the full radius. The geometry is fetched with the same view flag
    // as the scales, or the two would not agree.
    EXPECT_DOUBLE_EQ(s.y_factor * 10 + s.y_offset, g.radius);
}

// The result lies in [-half turn, half turn): the lower end belongs to it and the upper does not,
// so 180 becomes -180. More than one turn can be removed: 725 - 2 * 360 = 5. In grads a turn is
// 400, so 250 becomes -150.
TEST(DiagramPhase, WrapsIntoTheHalfOpenTurn) {
    struct Case { double in; AngleUnit unit; double want; };
    const Case cases[] = {
        {190, AngleUnit::Deg, -170}, {-190, AngleUnit::Deg, 170}, {180, AngleUnit::Deg, -180},
        {-180, AngleUnit::Deg, -180}, {725, AngleUnit::Deg, 5}, {250, AngleUnit::Grad, -150},
        {4.0, AngleUnit::Rad, 4.0 - 2 * M_PI},
    };
    for (const Case& c : cases) EXPECT_NEAR(wrap_phase(c.in, c.unit), c.want, 1e-12) << c.in;
}

TEST(DiagramScales, UnusableRangesFailOrAreReplaced) {
    // Equal x bounds on a linear x axis: no scale.
    GraphState s = with_ranges(DiagramType::Linear);
    s.x_upper = s.x_lower = 3;
    EXPECT_FALSE(compute_scales(s, DiagramType::Linear, false));
    s = with_ranges(DiagramType::Linear);
    // NaN compares unequal to everything, so a check for equal bounds alone would let it through.
    s.x_upper = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(compute_scales(s, DiagramType::Linear, false));

    // A logarithmic range with a bound <= 0 becomes 1..10 in the record.
    s = with_ranges(DiagramType::XLog);
    // One bad bound replaces both: the upper bound 50 would be usable by itself, yet it becomes 10
    // too. Callers must read the bounds again after compute_scales.
    s.x_lower = 0;
    s.x_upper = 50;
    ASSERT_TRUE(compute_scales(s, DiagramType::XLog, false));
    EXPECT_EQ(s.x_lower, 1);
    EXPECT_EQ(s.x_upper, 10);
    s = with_ranges(DiagramType::XYLog);
    s.y_lower = -3;
    ASSERT_TRUE(compute_scales(s, DiagramType::XYLog, false));
    EXPECT_EQ(s.y_lower, 1);
    EXPECT_EQ(s.y_upper, 10);

    // A constant function's range is opened around its value.
    s = with_ranges(DiagramType::Linear);
    // Equal bounds are treated differently on y: instead of failing, as on x, the range is widened
    // so that a flat curve can still be drawn.
    s.y_lower = s.y_upper = 7;
    ASSERT_TRUE(compute_scales(s, DiagramType::Linear, false));
    EXPECT_LT(s.y_lower, 7);
    EXPECT_GT(s.y_upper, 7);
}

TEST(DiagramMapping, ValuesThatCannotBeDrawnNeverReachAnInteger) {
    GraphState s = with_ranges(DiagramType::Linear);
    ASSERT_TRUE(compute_scales(s, DiagramType::Linear, false));
    const PlotGeometry g = plot_geometry(DiagramType::Linear, false);
    MappedPoint p = map_point(s, DiagramType::Linear, MapKind::Cartesian, 0, 0, AngleUnit::Deg);
    ASSERT_EQ(p.result, MapResult::Point);
    // The lower bounds map exactly to the left and bottom edges and the upper bounds to the right
    // and top, so no pixel is lost at the border.
    EXPECT_EQ(p.px, g.left);
    EXPECT_EQ(p.py, g.bottom);
    p = map_point(s, DiagramType::Linear, MapKind::Cartesian, 10, 10, AngleUnit::Deg);
    EXPECT_EQ(p.px, g.right);
    EXPECT_EQ(p.py, g.top);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Converting NaN or infinity to an integer is undefined in C++, so such values come back as
    // Off rather than with coordinates.
    EXPECT_EQ(map_point(s, DiagramType::Linear, MapKind::Cartesian, 5, nan, AngleUnit::Deg).result, MapResult::Off);
    EXPECT_EQ(map_point(s, DiagramType::Linear, MapKind::Cartesian, 5, inf, AngleUnit::Deg).result, MapResult::Off);
    p = map_point(s, DiagramType::Linear, MapKind::Cartesian, 5, -1e300, AngleUnit::Deg);
    ASSERT_EQ(p.result, MapResult::Point);
    // A finite value far outside the plot stays a Point, with its coordinate clamped to 1e9, which
    // fits a 32-bit integer. The sign is positive because a very low y lies far down the screen.
    EXPECT_EQ(p.py, 1e9);

    // A value <= 0 on a logarithmic axis cannot be mapped.
    GraphState lg = with_ranges(DiagramType::YLog);
    ASSERT_TRUE(compute_scales(lg, DiagramType::YLog, false));
    // Invalid is distinct from Off: here the input is finite but has no logarithm.
    EXPECT_EQ(map_point(lg, DiagramType::YLog, MapKind::Cartesian, 5, -2, AngleUnit::Deg).result,
              MapResult::Invalid);
    GraphState lx = with_ranges(DiagramType::XLog);
    ASSERT_TRUE(compute_scales(lx, DiagramType::XLog, false));
    EXPECT_EQ(map_point(lx, DiagramType::XLog, MapKind::Cartesian, 0, 5, AngleUnit::Deg).result,
              MapResult::Invalid);
}

TEST(DiagramMapping, PolarPointsOnTheirRing) {
    GraphState s = with_ranges(DiagramType::Polar);
    ASSERT_TRUE(compute_scales(s, DiagramType::Polar, true));
    const PlotGeometry g = plot_geometry(DiagramType::Polar, true);
    struct Case { double angle; int dx, dy; };
    // Angles run counter-clockwise from the right. At 90 degrees dy is negative because pixel rows
    // grow downwards.
    const Case cases[] = {{0, g.radius, 0}, {90, 0, -g.radius}, {180, -g.radius, 0}, {270, 0, g.radius}};
    for (const Case& c : cases) {
        // For MapKind::Polar the first value is the angle and the second the radius; 10 is the
        // upper y bound, hence the outermost ring. The tolerance of one pixel below absorbs
        // rounding.
        const MappedPoint p = map_point(s, DiagramType::Polar, MapKind::Polar, c.angle, 10, AngleUnit::Deg);
        ASSERT_EQ(p.result, MapResult::Point);
        EXPECT_NEAR(p.px, g.centre_x + c.dx, 1) << c.angle;
        EXPECT_NEAR(p.py, g.centre_y + c.dy, 1) << c.angle;
    }
    // In the normal view the rings are flattened to the plot's height.
    GraphState n = with_ranges(DiagramType::Polar);
    ASSERT_TRUE(compute_scales(n, DiagramType::Polar, false));
    const PlotGeometry gn = plot_geometry(DiagramType::Polar, false);
    // 90 degrees is the direction in which flattening shows most: the point must stay inside the
    // top edge and less than 40 pixels above the centre.
    const MappedPoint top = map_point(n, DiagramType::Polar, MapKind::Polar, 90, 10, AngleUnit::Deg);
    EXPECT_GE(top.py, gn.top);
    EXPECT_LT(gn.centre_y - top.py, 40);
}

struct ZoomCase {
    DiagramType type;
    ZoomCommand command;
    double xl, xu, yl, yu;           // before
    double want_xl, want_xu, want_yl, want_yu;
};

TEST(DiagramZoom, CommandsByAxisKind) {
    // Linear x zooms by the square root of 10, so two steps make a full factor of 10.
    const double r10 = std::sqrt(10.0);
    // Linear moves shift both bounds by half the width (0..10 to -5..5); logarithmic ones multiply
    // or divide both by 10, or by e on a neper y axis. Expanding x keeps the lower bound: 1..3
    // stays as it is because 3 / 3.16 would fall below 1. Linear y divides its upper bound by 10
    // and may end with equal bounds, as in 1..1, which compute_scales later opens. The complex
    // plane scales both axes together.
    const ZoomCase cases[] = {
        {DiagramType::Linear, ZoomCommand::MoveRight, 0, 10, 0, 10, -5, 5, 0, 10},
        {DiagramType::Linear, ZoomCommand::MoveLeft, 0, 10, 0, 10, 5, 15, 0, 10},
        {DiagramType::XLog, ZoomCommand::MoveRight, 1, 10, 0, 10, 10, 100, 0, 10},
        {DiagramType::XLog, ZoomCommand::MoveLeft, 1, 10, 0, 10, 0.1, 1, 0, 10},
        {DiagramType::Linear, ZoomCommand::XExpand, 1, 10, 0, 10, 1, 10 / r10, 0, 10},
        {DiagramType::Linear, ZoomCommand::XExpand, 1, 3, 0, 10, 1, 3, 0, 10},  // too narrow already
        {DiagramType::Linear, ZoomCommand::XPress, 0, 10, 0, 10, 0, 10 * r10, 0, 10},
        {DiagramType::XLog, ZoomCommand::XExpand, 1, 1000, 1, 10, 1, 100, 1, 10},
        {DiagramType::XLog, ZoomCommand::XPress, 1, 10, 1, 10, 1, 100, 1, 10},
        {DiagramType::Polar, ZoomCommand::XExpand, 0, 360, 0, 10, 0, 180, 0, 10},
        {DiagramType::Polar, ZoomCommand::MoveRight, 0, 360, 0, 10, 0, 360, 0, 10},
        {DiagramType::PolarNb, ZoomCommand::XPress, 1, 10, 1, 10, 1, 200, 1, 10},
        {DiagramType::Linear, ZoomCommand::YExpand, 0, 10, 1, 10, 0, 10, 1, 1},
        {DiagramType::Linear, ZoomCommand::MoveUp, 0, 10, 0, 10, 0, 10, -5, 5},
        {DiagramType::Linear, ZoomCommand::MoveDown, 0, 10, 0, 10, 0, 10, 5, 15},
        {DiagramType::YLog, ZoomCommand::MoveUp, 0, 10, 1, 10, 0, 10, 0.1, 1},
        {DiagramType::XLogDb, ZoomCommand::YPress, 1, 10, 1, 10, 1, 10, 1, 100},
        {DiagramType::XLogNb, ZoomCommand::YExpand, 1, 10, 1, 20, 1, 10, 1, 20 / M_E},
        {DiagramType::XLogNb, ZoomCommand::MoveDown, 1, 10, 1, 10, 1, 10, M_E, 10 * M_E},
        {DiagramType::ComplexPlane, ZoomCommand::YExpand, -10, 10, -10, 10, -1, 1, -1, 1},
        {DiagramType::ComplexPlane, ZoomCommand::MoveRight, -10, 10, -10, 10, -10, 10, -10, 10},
    };
    for (const ZoomCase& c : cases) {
        GraphState s = cleared_graph_state();
        // Bounds are set directly, so each row is independent of the defaults that reset_ranges
        // would choose.
        s.x_lower = c.xl;
        s.x_upper = c.xu;
        s.y_lower = c.yl;
        s.y_upper = c.yu;
        zoom(s, c.type, c.command);
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << " command "
                                          << static_cast<int>(c.command));
        EXPECT_NEAR(s.x_lower, c.want_xl, 1e-9);
        EXPECT_NEAR(s.x_upper, c.want_xu, 1e-9);
        EXPECT_NEAR(s.y_lower, c.want_yl, 1e-9);
        EXPECT_NEAR(s.y_upper, c.want_yu, 1e-9);
        // The sampling interval must equal the x range even after a y command or a command that
        // changes nothing. The complex plane is exempt because its sampling interval is separate
        // from its x axis.
        if (c.type != DiagramType::ComplexPlane) {
            EXPECT_EQ(s.sample_start, s.x_lower);
            EXPECT_EQ(s.sample_end, s.x_upper);
        }
    }
}

TEST(DiagramZoom, ComplexPlaneXZoomsTheSamplingEnd) {
    GraphState s = with_ranges(DiagramType::ComplexPlane);
    EXPECT_EQ(s.sample_end, 10);
    // XExpand divides the end of the sampling interval by 10 and leaves the visible x range alone.
    EXPECT_TRUE(zoom(s, DiagramType::ComplexPlane, ZoomCommand::XExpand));
    EXPECT_DOUBLE_EQ(s.sample_end, 1);
    EXPECT_EQ(s.x_upper, 10);
    // Moves do not apply to this type, and the return value reports that.
    EXPECT_FALSE(zoom(s, DiagramType::ComplexPlane, ZoomCommand::MoveUp));
}

TEST(DiagramRanges, DefaultsByType) {
    // sa and sb are the expected sampling bounds. They equal the x bounds except on the complex
    // plane, where x spans -10..10 but sampling runs 0..10.
    struct Case { DiagramType type; double xl, xu, yl, yu, sa, sb; };
    const double e5 = std::exp(5.0);
    const Case cases[] = {
        {DiagramType::Linear, 0, 10, 0, 10, 0, 10},
        {DiagramType::XYLog, 1, 10, 1, 10, 1, 10},
        {DiagramType::XLogNb, 1, 10, 1, e5, 1, 10},   // keeps no usable x upper: a decade
        {DiagramType::Polar, 0, 360, 0, 10, 0, 360},  // a full turn for a cleared record
        {DiagramType::ComplexPlane, -10, 10, -10, 10, 0, 10},
    };
    for (const Case& c : cases) {
        const GraphState s = with_ranges(c.type);
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(s.x_lower, c.xl);
        EXPECT_EQ(s.x_upper, c.xu);
        EXPECT_EQ(s.y_lower, c.yl);
        EXPECT_DOUBLE_EQ(s.y_upper, c.yu);
        EXPECT_EQ(s.sample_start, c.sa);
        EXPECT_EQ(s.sample_end, c.sb);
    }
    // The polar types keep an x upper they had.
    GraphState s = with_ranges(DiagramType::Linear);
    // Two turns, set before the switch to polar: reset_ranges depends on the state it is given,
    // not just on the type. The drawn angle range still ends at one turn, 360.
    s.x_upper = 720;
    reset_ranges(s, DiagramType::Polar, AngleUnit::Deg);
    EXPECT_EQ(s.x_upper, 720);
    EXPECT_EQ(s.angle_upper, 360);
}

}  // namespace
}  // namespace zx
