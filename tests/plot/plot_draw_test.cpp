// The graphic calculator's picture: every diagram type drawn with a few
// functions, normal and full screen, and the pixels that show the faults.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/plot/plot_fixture.h"

namespace zx {
namespace {

using test::PlotFixture;

// Functions are given as token strings. Going by the notes beside them, :E is the variable, :D
// starts a number and :O an operator, so :E:O4:D2 reads x, divide, 2.
constexpr const char16_t* kFnHalfX = u":E:O4:D2";                     // x / 2
constexpr const char16_t* kFnLowPass = u":D1:O4:O36:D1:O1:D0.3:O3:E:O37";  // 1 / (1 + 0.3x)
constexpr const char16_t* kFnSinTimes = u":D5:O1:D3:O3:O24:O36:D3:O3:E:O37";  // 5 + 3 sin(3x)
constexpr const char16_t* kFnLn = u":O17:O36:E:O37";                  // ln(x)

// Compares with the colours of functions 0 to functions - 1, so the caller passes how many it
// added.
bool is_curve_colour(Rgb c, int functions) {
    for (int n = 0; n < functions; ++n)
        if (c == function_colour(n)) return true;
    return false;
}

// Every pixel of the graphic area outside the plot area and the legend line
// is the graphic colour or label ink (grey to black), never a curve.
void expect_nothing_outside_the_plot(const PlotFixture& f, int functions) {
    const PlotGeometry g = f.geometry();
    const Rect plot = g.plot_rect();
    // Strays are counted and checked once, so a misplaced curve gives one failure and not one for
    // each pixel.
    int strays = 0;
    for (int y = g.graphic.top; y < g.graphic.bottom; ++y)
        for (int x = g.graphic.left; x < g.graphic.right; ++x) {
            if (plot.contains(x, y) || g.legend.contains(x, y)) continue;
            const Rgb c = f.screen.pixel(x, y);
            // The plot's own background and grid colours count as strays too, so a plot area
            // filled too wide is caught as well as a curve that leaves it.
            if (c == kPlotColour || is_curve_colour(c, functions) || c == kGridColour) ++strays;
        }
    EXPECT_EQ(strays, 0);
    // Nothing below the graphic area either.
    for (int x = 0; x < 240; ++x) EXPECT_EQ(f.screen.pixel(x, g.graphic.bottom), kBlack) << x;
}

// One row of the table: the diagram, the name used for the kept picture and the trace, the data
// mode to set first, and three functions as token strings.
struct TypeCase {
    DiagramType type;
    const char* name;
    DataMode mode;
    const char16_t* functions[3];
};

TEST(PlotPictures, EveryTypeNormalAndFullScreen) {
    // The Bode and complex plane rows run in complex mode, as they contain values written with an
    // angle (:O64, the ∠ of 1∠190 further down).
    const TypeCase cases[] = {
        {DiagramType::Linear, "linear", DataMode::Dec, {u":E:O3:O24:O36:E:O37:O1:E:O13", kFnHalfX, u":D50:O2:E:O13"}},
        {DiagramType::XLog, "xlog", DataMode::Dec, {kFnLn, kFnHalfX, kFnSinTimes}},
        {DiagramType::YLog, "ylog", DataMode::Dec, {u":D10:O15:E", u":E:O13:O1:D1", kFnSinTimes}},
        {DiagramType::XYLog, "xylog", DataMode::Dec, {u":E:O13", kFnHalfX, kFnLowPass}},
        {DiagramType::XLogDb, "xlog_db", DataMode::Dec, {kFnLowPass, u":E", kFnSinTimes}},
        {DiagramType::XLogNb, "xlog_nb", DataMode::Dec, {u":O19:O36:E:O4:D2:O37", kFnSinTimes, u":E"}},
        {DiagramType::Bode, "bode", DataMode::Cpl,
         {u":D1:O4:O36:D1:O1:D0.5:O3:E:O3:O36:D1:O64:D90:O37:O37",
          u":D1:O4:O36:O36:D1:O1:E:O64:D90:O37:O13:O37", kFnLowPass}},
        {DiagramType::Polar, "polar", DataMode::Dec, {u":D5:O1:D4:O3:O25:O36:E:O37", u":D8", u":E:O4:D40"}},
        {DiagramType::PolarLog, "polar_log", DataMode::Dec, {u":D2:O1:O25:O36:E:O37", u":D8", u":D5"}},
        {DiagramType::PolarDb, "polar_db", DataMode::Dec, {u":D2:O1:O25:O36:E:O37", u":D8", u":D5"}},
        {DiagramType::PolarNb, "polar_nb", DataMode::Dec, {u":D3:O1:D2:O3:O25:O36:E:O37", u":D100", u":D10"}},
        {DiagramType::ComplexPlane, "complex_plane", DataMode::Cpl,
         {u":E:O64:O36:D36:O3:E:O37", u":D5:O64:O36:D36:O3:E:O37", u":D3:O1:O36:D1:O64:D90:O37:O3:E"}},
    };
    for (const TypeCase& c : cases) {
        for (bool full : {false, true}) {
            // A new fixture for each run keeps ranges, functions and message boxes of one type
            // from reaching the next.
            PlotFixture f;
            f.calc.core.settings[kSetDataMode] = static_cast<int>(c.mode);
            f.set_type(c.type);
            // On a polar diagram the variable is the angle, so both the axis and the sampling are
            // widened to a full turn of 360 degrees.
            if (is_polar(c.type)) {
                f.model.state.x_upper = 360;
                f.model.state.sample_end = 360;
            }
            for (const char16_t* fn : c.functions) f.add(fn);
            set_plot_all(f.model, true);
            set_full_screen(f.model, full);
            const std::string name = std::string(c.name) + (full ? "_full" : "_normal");
            SCOPED_TRACE(name);
            // draw() returns true when the drawing ended in a reset, as the PlotReset tests show.
            // False together with no message box means that the picture was really drawn.
            EXPECT_FALSE(f.draw());
            EXPECT_TRUE(f.host.boxes.empty());
            f.keep(name);
            expect_nothing_outside_the_plot(f, 3);
            // The legend's first entry starts at its left edge; entries follow.
            EXPECT_EQ(f.model.state.legend[0][0], 0);
            // Two pixels right of the second entry's left edge, on a row of the legend line, must
            // find entry 1.
            EXPECT_EQ(legend_entry_at(f.model.state, f.model.state.legend[1][0] + 2, 20), 1);
            // Every curve shows somewhere in the plot.
            const Rect plot = f.geometry().plot_rect();
            for (int n = 0; n < 3; ++n) {
                int seen = 0;
                for (int y = plot.top; y < plot.bottom; ++y)
                    for (int x = plot.left; x < plot.right; ++x) seen += f.screen.pixel(x, y) == function_colour(n);
                // Exact colour matches are counted, so grid and label pixels cannot stand in for a
                // missing curve.
                EXPECT_GT(seen, 20) << "function " << n;
            }
        }
    }
}

TEST(PlotCurves, AContinuousCurveHasAPixelInEveryColumn) {
    PlotFixture f;
    f.add(u":E:O3:O24:O36:E:O37:O1:E:O13");  // x·sin(x) + x² over 0..10 degrees
    f.draw();
    const Rect plot = f.geometry().plot_rect();
    // Columns are checked one at a time, since a total count would not notice a gap between two
    // samples. White is the colour of function 0, the only one here.
    for (int x = plot.left; x < plot.right; ++x) {
        bool found = false;
        for (int y = plot.top; y < plot.bottom && !found; ++y) found = f.screen.pixel(x, y) == kWhite;
        EXPECT_TRUE(found) << "column " << x;
    }
}

TEST(PlotLegend, TenEntriesFitTheLegendLineSideBySide) {
    PlotFixture f;
    for (int n = 0; n < 10; ++n) {
        std::u16string fn = u":E:O1:D";
        // Appending the digit builds x + 0 to x + 9. It works only while n is a single digit.
        fn += static_cast<char16_t>(u'0' + n);
        f.add(fn.c_str());
    }
    set_plot_all(f.model, true);
    set_full_screen(f.model, true);
    f.draw();
    f.keep("ten_functions_full");
    const GraphState& s = f.model.state;
    EXPECT_EQ(s.legend[0][0], 0);
    for (int n = 0; n < 10; ++n) {
        // In a legend record, index 0 is the left edge, 1 the top and 2 the right edge. Neighbours
        // may touch but not overlap, and none may pass the screen width of 240.
        EXPECT_GT(s.legend[n][2], s.legend[n][0]) << n;
        EXPECT_LE(s.legend[n][2], 240) << n;
        if (n > 0) {
            EXPECT_GE(s.legend[n][0], s.legend[n - 1][2]) << n;
        }
        // A tap on the middle of an entry finds it.
        EXPECT_EQ(legend_entry_at(s, (s.legend[n][0] + s.legend[n][2]) / 2, 20), n);
    }
    // Row 60 lies outside the legend line, where the answer is -1 for no entry.
    EXPECT_EQ(legend_entry_at(s, 120, 60), -1);
}

TEST(PlotCurves, OnlyTheSelectedFunctionUnlessAllArePlotted) {
    PlotFixture f;
    f.add(u":D2");
    f.add(u":D5");
    f.add(u":D8");
    // Plotting all is still off here, so the selection alone decides what is drawn.
    select_function(f.model, 2);
    f.draw();
    f.keep("selected_only");
    const Rect plot = f.geometry().plot_rect();
    // Counts exact matches of one colour in the plot. The functions are constants, so a drawn one
    // is a horizontal line across the plot, well above 200 pixels, and an undrawn one must give 0.
    auto count = [&](Rgb c) {
        int n = 0;
        for (int y = plot.top; y < plot.bottom; ++y)
            for (int x = plot.left; x < plot.right; ++x) n += f.screen.pixel(x, y) == c;
        return n;
    };
    EXPECT_GT(count(function_colour(2)), 200);
    EXPECT_EQ(count(function_colour(0)), 0);
    EXPECT_EQ(count(function_colour(1)), 0);
    // The selected legend entry is inverted.
    const int* r = f.model.state.legend[2];
    const Rgb green = function_colour(2);
    // One pixel inside the top left corner is the entry's background, which must be the function
    // colour with each channel subtracted from 255.
    EXPECT_EQ(f.screen.pixel(r[0] + 1, r[1] + 1), rgb(255 - red_of(green), 255 - green_of(green), 255 - blue_of(green)));
    set_plot_all(f.model, true);
    f.draw();
    // Function 2 is still selected, yet function 0 now appears as well.
    EXPECT_GT(count(function_colour(0)), 200);
}

TEST(PlotCurves, ColoursFollowTheNumberAfterADelete) {
    PlotFixture f;
    f.add(u":D2");
    f.add(u":D5");
    f.add(u":D8");
    set_plot_all(f.model, true);
    // A fixed range of 0 to 10 keeps the lines y = 2, 5 and 8 all inside the plot.
    f.model.state.y_lower = 0;
    f.model.state.y_upper = 10;
    // delete_function takes no index and works on the selected function, so selecting 0 first
    // removes y = 2.
    select_function(f.model, 0);
    delete_function(f.model);
    f.draw();
    const PlotGeometry g = f.geometry();
    // Gets the expected pixel row from map_point itself, dropping the fraction. The lines are
    // horizontal, so x = 5 stands for any column.
    auto row_of = [&](double y) {
        return static_cast<int>(map_point(f.model.state, DiagramType::Linear, MapKind::Cartesian, 5, y,
                                          AngleUnit::Deg).py);
    };
    // The former function 1 (y = 5) is function 0 now, drawn white; y = 8 red.
    EXPECT_EQ(f.screen.pixel(g.centre_x, row_of(5)), kWhite);
    EXPECT_EQ(f.screen.pixel(g.centre_x, row_of(8)), function_colour(1));
    // No white may remain where the deleted y = 2 was drawn.
    EXPECT_NE(f.screen.pixel(g.centre_x, row_of(2)), kWhite);
}

TEST(PlotCurves, PolesAndHugeValuesStayInsideThePlot) {
    PlotFixture f;
    f.model.state.sample_start = -5;
    f.model.state.sample_end = 5;
    f.add(u":D1:O4:E");                  // 1 / x through the pole at 0
    // At x = 1 the value is 10^300; a little beyond x = 1.03 it exceeds the range of a double, so
    // the curve has huge values as well as overflowing ones.
    f.add(u":D10:O15:O36:D300:O3:E:O37");  // 10^(300x): beyond every pixel
    set_plot_all(f.model, true);
    // The y range is set by hand, so neither the pole nor the huge values decide the scale.
    f.model.state.y_lower = -10;
    f.model.state.y_upper = 10;
    f.model.state.x_lower = -5;
    f.model.state.x_upper = 5;
    set_full_screen(f.model, true);
    EXPECT_FALSE(f.draw());
    f.keep("poles_full");
    // Curves must be cut at the plot's edge: pixels in their colours among the labels would count
    // as strays.
    expect_nothing_outside_the_plot(f, 2);
}

TEST(PlotGrid, PolarRingsAndSpokesInGrey) {
    PlotFixture f;
    f.set_type(DiagramType::Polar);
    set_full_screen(f.model, true);
    f.draw();
    const PlotGeometry g = f.geometry();
    // Rings at a quarter, half, three quarters and the whole radius on the
    // line to the right of the centre, which is also the first spoke.
    for (int k = 1; k <= 4; ++k) {
        // Multiplying before dividing makes k = 4 land exactly on the full radius.
        const int x = g.centre_x + g.radius * k / 4;
        EXPECT_EQ(f.screen.pixel(x, g.centre_y - 1 - (k == 4 ? 0 : 0)), kGridColour) << k;
    }
    // The 45-degree spoke.
    const int d = static_cast<int>(g.radius * 0.5 * std::sqrt(0.5));
    // The point tested is half the radius from the centre at 45 degrees, so both offsets are
    // radius * 0.5 * √0.5, about 35 for a radius of 100. Screen y grows downwards, hence the
    // minus, and one row either way is accepted because of rounding.
    bool spoke = false;
    for (int dy = -1; dy <= 1; ++dy) spoke |= f.screen.pixel(g.centre_x + d, g.centre_y - d + dy) == kGridColour;
    EXPECT_TRUE(spoke);
}

TEST(PlotLabels, OnlyInFullScreen) {
    PlotFixture f;
    f.draw();
    // Counts pixels whose red part is below 100 as label ink. It is applied to the strips left of
    // the plot and below it, where full screen puts the labels.
    auto dark = [&](const Rect& area) {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) n += red_of(f.screen.pixel(x, y)) < 100;
        return n;
    };
    set_full_screen(f.model, true);
    f.draw();
    const PlotGeometry g = f.geometry();
    EXPECT_GT(dark(Rect{0, g.top, g.left, g.bottom}), 20);                  // y labels
    EXPECT_GT(dark(Rect{g.left, g.bottom + 1, 240, g.graphic.bottom}), 20);  // x labels
}

TEST(PlotReset, AFailedDrawingResetsOnceWithItsMessage) {
    // A negative value on a logarithmic y axis cannot be drawn.
    PlotFixture f;
    f.set_type(DiagramType::YLog);
    // Over x from 0 to 10 this starts at -5 and is negative until x = 5.
    f.add(u":E:O2:D5");  // x - 5
    EXPECT_TRUE(f.draw());
    ASSERT_EQ(f.host.boxes.size(), 1u);
    EXPECT_EQ(f.host.boxes[0].caption, u"Error Print Line.");
    // The reset goes beyond the message: the type returns to linear and the functions are gone.
    // That is why the second draw succeeds and adds no further box.
    EXPECT_EQ(graph_type(f.calc), DiagramType::Linear);
    EXPECT_EQ(f.model.state.count, 0);
    EXPECT_FALSE(f.draw());
    EXPECT_EQ(f.host.boxes.size(), 1u);

    // After "delete all function" the empty range resets once to the defaults.
    PlotFixture d;
    d.add(u":E");
    delete_all_functions(d.model);
    EXPECT_TRUE(d.draw());
    ASSERT_EQ(d.host.boxes.size(), 1u);
    EXPECT_EQ(d.host.boxes[0].caption, u"Error Factor");
    // The upper end is back at its default of 10, so the next draw finds a usable range.
    EXPECT_EQ(d.model.state.x_upper, 10);
    EXPECT_FALSE(d.draw());
    EXPECT_EQ(d.host.boxes.size(), 1u);

    // ln(x) on "x logarithm y linear" with x lower 0: the range is replaced silently.
    PlotFixture l;
    l.set_type(DiagramType::XLog);
    // Zero has no logarithm, so it can be neither the end of this axis nor an argument of ln. The
    // lower end becomes 1, and draw() returns false because this repair does not count as a reset.
    l.model.state.x_lower = 0;
    l.add(kFnLn);
    EXPECT_FALSE(l.draw());
    EXPECT_TRUE(l.host.boxes.empty());
    EXPECT_EQ(l.model.state.x_lower, 1);
}

TEST(PlotCurves, BodePhaseIsDrawnWrappedIntoHalfATurn) {
    // drawn_at is the phase in degrees after whole turns are added or removed: 190 - 360 = -170
    // and -190 + 360 = 170.
    struct Case { const char16_t* fn; double drawn_at; };
    const Case cases[] = {
        {u":D1:O64:D190", -170},   // 1∠190 is drawn at -170
        {u":D1:O64:D-190", 170},  // 1∠-190 at 170
    };
    for (const Case& c : cases) {
        PlotFixture f;
        f.set_type(DiagramType::Bode);  // switches to the complex data mode
        f.add(c.fn);
        EXPECT_FALSE(f.draw());
        const PlotGeometry g = f.geometry();
        const MappedPoint want =
            map_point(f.model.state, DiagramType::Bode, MapKind::Phase, 5, c.drawn_at, AngleUnit::Deg);
        // The mapped row has a meaning only if the result is a point, so the case stops here
        // otherwise.
        ASSERT_EQ(want.result, MapResult::Point);
        // A constant phase is a horizontal line, so column 120 must hold one white pixel, in the
        // wanted row. Counting both ways also catches a second line at the unwrapped angle.
        int rows_with_white = 0, at_wanted_row = 0;
        for (int y = g.phase_top; y <= g.phase_bottom; ++y) {
            const bool white = f.screen.pixel(120, y) == kWhite;
            rows_with_white += white;
            at_wanted_row += white && y == static_cast<int>(want.py);
        }
        EXPECT_EQ(rows_with_white, 1) << c.drawn_at;
        EXPECT_EQ(at_wanted_row, 1) << c.drawn_at;
    }
}

TEST(PlotReset, ADamagedRecordIsResetNotDrawn) {
    const double nan = std::nan("");
    // Both ends of the x range get the same value, so 1e308 gives a range of zero width. NaN makes
    // every ordered comparison false, so a test such as upper <= lower would not catch it.
    const double values[] = {nan, 1e308, -1e308};
    for (double v : values) {
        PlotFixture f;
        f.add(u":E");
        f.model.state.x_upper = v;
        f.model.state.x_lower = v;
        // A stored sample is spoiled too, so the damage is not limited to the range.
        f.model.state.samples[0][7][0] = nan;
        EXPECT_TRUE(f.draw());
        EXPECT_EQ(f.host.boxes.size(), 1u);
        EXPECT_EQ(f.model.state.x_upper, 10);
    }
}

TEST(PlotTarget, APanelBitmapGetsTheSamePicture) {
    PlotFixture f;
    f.add(u":E:O13");
    f.draw();
    Bitmap panel(240, 81);
    // The origin (0, 14) puts screen row 14 on panel row 0. The comparison therefore adds 14 to y,
    // covering screen rows 14 to 94, and samples every seventh column.
    draw_diagram(panel, Point{0, 14}, f.model, PlotView{}, f.fonts);
    for (int y = 0; y < 81; ++y)
        for (int x = 0; x < 240; x += 7) ASSERT_EQ(panel.pixel(x, y), f.screen.pixel(x, y + 14)) << x << "," << y;
}

}  // namespace
}  // namespace zx

namespace zx {
namespace {

TEST(PlotCurves, AFunctionBeingEnteredIsNotDrawnOnALogarithmicAxis) {
    // Its cleared samples are zeros, which no logarithmic axis can take: the
    // drawing while it is typed must not take the reset.
    test::PlotFixture f;
    f.set_type(DiagramType::YLog);
    f.add(u":E");
    set_plot_all(f.model, true);
    // This adds a second function that has no text yet. A reset would set the count to 0, so the
    // count of 2 after drawing shows that both functions survived.
    ASSERT_EQ(new_function(f.calc, f.model), FunctionRequest::Done);
    EXPECT_FALSE(f.draw());
    EXPECT_TRUE(f.host.boxes.empty());
    EXPECT_EQ(graph_type(f.calc), DiagramType::YLog);
    EXPECT_EQ(f.model.state.count, 2);
    // Nor does it count for the automatic y range.
    auto_y_range(f.calc, f.model);
    EXPECT_EQ(f.model.state.y_lower, 1);
}

}  // namespace
}  // namespace zx
