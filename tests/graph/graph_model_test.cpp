// The function list, sampling, automatic y range, ranges typed in, the
// headless lines and the reset after a drawing error.
#include <gtest/gtest.h>

#include <cmath>

#include "graph/graph_menus.h"
#include "graph/graph_report.h"
#include "tests/graph/graph_fixture.h"

namespace zx {
namespace {

using test::GraphFixture;

// Drives the graph model as the screens would and checks the state record left behind. Each test
// builds a GraphFixture, whose constructor enters the graphic model, and adds functions by opening
// a new entry, placing code text in the calculator and entering it. Entering samples the function
// at 201 points and fits the y range, so settings that affect evaluation have to be in place
// before a function is added. Later calls change the type, ranges, selection or zoom of the same
// record, and refusals and errors show up as boxes collected by the recording host.
TEST(GraphSampling, TwoHundredAndOnePointsOverTheIntervalBothEndsIncluded) {
    GraphFixture f;
    f.add(test::kFnX);
    const GraphState& s = f.model.state;
    ASSERT_EQ(s.count, 1);
    EXPECT_EQ(s.samples[0][0][0], 0);
    EXPECT_DOUBLE_EQ(s.samples[0][1][0], 0.05);
    EXPECT_DOUBLE_EQ(s.samples[0][100][0], 5);
    EXPECT_DOUBLE_EQ(s.samples[0][200][0], 10);
    EXPECT_DOUBLE_EQ(sample_x(s, 137), 6.85);
}

TEST(GraphSampling, ValuesOfTypicalFunctions) {
    GraphFixture f;
    // Set before any function is added, because entering one evaluates it at once; the expected
    // values use std::sin, which takes radians.
    f.calc.core.settings[kSetAngleUnit] = static_cast<int>(AngleUnit::Rad);
    f.model.state.sample_start = -5;
    f.model.state.sample_end = 5;
    f.add(test::kFnSquare);
    f.add(test::kFnXSinXPlusSquare);
    f.add(test::kFnTwoXPlusOne);
    const GraphState& s = f.model.state;
    // Indexes 0, 100 and 200 are the two ends and the middle of -5..5. The step is 10 / 200 =
    // 0.05, so index 163 stands for x = -5 + 8.15 = 3.15.
    for (int i : {0, 37, 100, 163, 200}) {
        const double x = -5 + i * 0.05;
        EXPECT_NEAR(s.samples[0][i][0], x * x, 1e-9) << i;
        EXPECT_NEAR(s.samples[1][i][0], x * std::sin(x) + x * x, 1e-9) << i;
        EXPECT_NEAR(s.samples[2][i][0], 2 * x + 1, 1e-9) << i;
    }
    // Sampling leaves no error behind.
    EXPECT_EQ(f.calc.core.error_code, 0);
}

TEST(GraphSampling, ErrorsAtSinglePointsDoNotStopSampling) {
    GraphFixture f;
    f.add(u":D1:O4:E");  // 1 / x, a pole at the first point
    const GraphState& s = f.model.state;
    EXPECT_NEAR(s.samples[0][200][0], 0.1, 1e-12);
    // The neighbour of the pole is x = 0.05, so 1 / x gives 20: a failed first point must not
    // spoil the points after it. The value stored at the pole itself is not checked.
    EXPECT_NEAR(s.samples[0][1][0], 20, 1e-9);
    EXPECT_EQ(f.calc.core.error_code, 0);
}

TEST(GraphAutoY, SmallestAndLargestOfEveryFunction) {
    GraphFixture f;
    f.add(test::kFnTwoXPlusOne);  // 1..21
    EXPECT_DOUBLE_EQ(f.model.state.y_lower, 1);
    EXPECT_DOUBLE_EQ(f.model.state.y_upper, 21);
    // The range spans all functions together: x - 1 pulls the lower bound down to -1, while its
    // largest value, 9, leaves the 21 of 2x + 1 in place.
    f.add(test::kFnMinusOne);     // -1..9
    EXPECT_DOUBLE_EQ(f.model.state.y_lower, -1);
    EXPECT_DOUBLE_EQ(f.model.state.y_upper, 21);

    // A constant function alone gives equal bounds.
    GraphFixture c;
    // The bounds are stored as found, without any widening, so code that divides by y_upper -
    // y_lower has to cope with 7 - 7 = 0.
    c.add(test::kFnConstant);
    EXPECT_EQ(c.model.state.y_lower, 7);
    EXPECT_EQ(c.model.state.y_upper, 7);

    // With no function the range stays as it is.
    GraphFixture none;
    none.model.state.y_lower = -3;
    auto_y_range(none.calc, none.model);
    EXPECT_EQ(none.model.state.y_lower, -3);

    // Never on "a + j*b", whose y range is the x range's partner.
    GraphFixture plane;
    // The type is chosen before the function is added; on the linear type the constant would
    // already have set both bounds to 7.
    plane.set_type(DiagramType::ComplexPlane);
    plane.add(test::kFnConstant);
    EXPECT_EQ(plane.model.state.y_lower, -10);
    EXPECT_EQ(plane.model.state.y_upper, 10);

    // Over a typed x range the functions are evaluated there.
    f.model.state.x_upper = 20;
    // The stored samples still end at x = 10, where 2x + 1 is 21. Getting 41 = 2 * 20 + 1 shows
    // that the range comes from fresh evaluation over x_lower..x_upper, not from the samples.
    auto_y_range(f.calc, f.model);
    EXPECT_DOUBLE_EQ(f.model.state.y_upper, 41);
}

TEST(GraphFunctionList, DeletingFunctionZeroOfThreeMovesTheOthersDown) {
    GraphFixture f;
    f.add(test::kFnX);
    f.add(test::kFnSquare);
    f.add(test::kFnTwoXPlusOne);
    // Point 60 lies at x = 60 * 0.05 = 3. The value is copied out because the deletion below
    // overwrites this slot.
    const double square_at_3 = f.model.state.samples[1][60][0];
    select_function(f.model, 0);
    EXPECT_TRUE(delete_function(f.model));
    const GraphState& s = f.model.state;
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(function_text(s, 0), test::kFnSquare);
    EXPECT_EQ(function_text(s, 1), test::kFnTwoXPlusOne);
    EXPECT_TRUE(function_text(s, 2).empty());
    // Samples have to move together with their text, or a curve would be drawn under another
    // function's name. The slot freed at the end is zeroed, text and samples alike.
    EXPECT_EQ(s.samples[0][60][0], square_at_3);
    EXPECT_EQ(s.samples[2][60][0], 0);
    EXPECT_EQ(s.selected, 0);

    // Deleting the last one keeps the selection inside the list.
    select_function(f.model, 1);
    // Selection 1 would point past a list of one, so it falls back to 0. On an empty list it stays
    // 0 and a further delete reports false.
    delete_function(f.model);
    EXPECT_EQ(s.selected, 0);
    delete_function(f.model);
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(s.selected, 0);
    EXPECT_FALSE(delete_function(f.model));
}

TEST(GraphFunctionList, AnEleventhFunctionIsRefusedBeforeAnythingIsWritten) {
    GraphFixture f;
    for (int n = 0; n < 10; ++n) f.add(test::kFnX);
    // Adding left the last function selected. Choosing 3 makes a refused request that moves the
    // selection visible in the byte comparison, which covers the whole record.
    select_function(f.model, 3);
    const std::vector<uint8_t> before = graph_state_bytes(f.model.state);
    EXPECT_EQ(new_function(f.calc, f.model), FunctionRequest::RefusedFull);
    EXPECT_EQ(graph_state_bytes(f.model.state), before);
    ASSERT_EQ(f.host.boxes.size(), 1u);
}

TEST(GraphFunctionList, NewAndEditAreRefusedInFullScreen) {
    GraphFixture f;
    f.add(test::kFnX);
    ASSERT_TRUE(set_full_screen(f.model, true));
    EXPECT_EQ(new_function(f.calc, f.model), FunctionRequest::RefusedFullScreen);
    EXPECT_EQ(edit_function(f.calc, f.model), FunctionRequest::RefusedFullScreen);
    // Each refusal shows its own box, so the two calls above leave two.
    ASSERT_EQ(f.host.boxes.size(), 2u);
    EXPECT_EQ(f.host.boxes[0].caption, u"info");
    EXPECT_EQ(f.host.boxes[0].text, u"By input line please close the full screen ");
    EXPECT_EQ(f.model.state.count, 1);
    // No range input in full screen either; no full screen while typing.
    EXPECT_FALSE(begin_range_input(f.model, RangeInput::XUpper));
    // The exclusion holds both ways: range input cannot begin in full screen, and once it has
    // begun full screen is refused.
    set_full_screen(f.model, false);
    ASSERT_TRUE(begin_range_input(f.model, RangeInput::XUpper));
    EXPECT_FALSE(set_full_screen(f.model, true));
}

TEST(GraphFunctionList, CancelDropsANewFunctionAndEditKeepsTheOld) {
    GraphFixture f;
    f.add(test::kFnX);
    f.add(test::kFnSquare);
    ASSERT_EQ(new_function(f.calc, f.model), FunctionRequest::Done);
    // The new entry takes its place in the list, and the selection, before any text is entered.
    // Cancelling therefore has to take the count back to 2 and the selection to 1, not just clear
    // the input.
    EXPECT_EQ(f.model.state.count, 3);
    EXPECT_EQ(f.model.state.selected, 2);
    f.calc.code.text = test::kFnConstant;
    cancel_input(f.calc, f.model);
    EXPECT_EQ(f.model.state.count, 2);
    EXPECT_EQ(f.model.state.selected, 1);
    EXPECT_TRUE(f.calc.code.text.empty());

    select_function(f.model, 0);
    ASSERT_EQ(edit_function(f.calc, f.model), FunctionRequest::Done);
    // Editing loads a copy of the stored text into the input; the record changes only when the
    // function is entered, so cancelling needs no restore.
    EXPECT_EQ(f.calc.code.text, test::kFnX);
    cancel_input(f.calc, f.model);
    EXPECT_EQ(f.model.state.count, 2);
    EXPECT_EQ(function_text(f.model.state, 0), test::kFnX);

    // Editing stores the new text and samples it.
    edit_function(f.calc, f.model);
    f.calc.code.text = test::kFnConstant;
    enter_function(f.calc, f.model);
    EXPECT_EQ(function_text(f.model.state, 0), test::kFnConstant);
    // Point 150 is x = 7.5, where the old function x would give 7.5, so 7 proves the edit was
    // sampled again.
    EXPECT_EQ(f.model.state.samples[0][150][0], 7);
}

TEST(GraphRanges, TypedRangeIsStoredAndAFailedOneKeepsTheOld) {
    GraphFixture f;
    f.add(test::kFnX);
    ASSERT_TRUE(begin_range_input(f.model, RangeInput::XUpper));
    f.calc.code.text = u":D2:O3:D6";  // 2*6
    EXPECT_TRUE(enter_range(f.calc, f.model));
    EXPECT_EQ(f.model.state.x_upper, 12);
    // Only the scale changes: the curve keeps its sampled interval.
    EXPECT_EQ(f.model.state.sample_end, 10);

    struct Case { RangeInput which; const char16_t* code; };
    const Case failing[] = {
        {RangeInput::YLower, u":D1:O4:D0"},  // 1/0
        {RangeInput::YUpper, u":O1:O3"},     // + *: a syntax error
        {RangeInput::XLower, u""},
    };
    for (const Case& c : failing) {
        // A full copy rather than a reference, since it must keep the values from before the
        // attempt.
        const GraphState before = f.model.state;
        ASSERT_TRUE(begin_range_input(f.model, c.which));
        f.calc.code.text = c.code;
        EXPECT_FALSE(enter_range(f.calc, f.model));
        EXPECT_EQ(f.model.state.y_lower, before.y_lower);
        EXPECT_EQ(f.model.state.y_upper, before.y_upper);
        EXPECT_EQ(f.model.state.x_lower, before.x_lower);
        // A failed entry still ends the range input; otherwise the begin_range_input of the next
        // case would start with one already open.
        EXPECT_EQ(f.model.state.range_input, 0);
    }
    // The data mode is back as it was.
    f.calc.core.settings[kSetDataMode] = static_cast<int>(DataMode::Cpl);
    begin_range_input(f.model, RangeInput::XLower);
    f.calc.code.text = u":D3";
    EXPECT_TRUE(enter_range(f.calc, f.model));
    EXPECT_EQ(f.model.state.x_lower, 3);
    EXPECT_EQ(f.calc.core.settings[kSetDataMode], static_cast<int>(DataMode::Cpl));
}

TEST(GraphTypes, BodeSwitchesToComplexAndSamplesTheMagnitude) {
    GraphFixture f;
    f.calc.core.settings[kSetAngleUnit] = static_cast<int>(AngleUnit::Deg);
    f.add(u":D1:O4:O36:D1:O1:E:O37");  // 1 / (1 + x), real here
    f.set_type(DiagramType::Bode);
    EXPECT_EQ(f.calc.core.data_mode(), DataMode::Cpl);
    EXPECT_EQ(f.model.state.data_mode, static_cast<int>(DataMode::Cpl));
    ASSERT_TRUE(f.model.bode_valid[0]);
    EXPECT_NEAR(f.model.bode_magnitude[0][0], 0.5, 1e-9);                  // x = 1
    EXPECT_NEAR(f.model.bode_magnitude[0][200], 1.0 / 11.0, 1e-5);          // x = 10
    // Bode points are spaced evenly in the logarithm of x: over 1..10, index 100 is x = 10^(100 /
    // 200) = 3.162, giving 1 / 4.162 = 0.240. The stored magnitude is the plain ratio, not
    // decibels.
    EXPECT_NEAR(f.model.bode_magnitude[0][100], 1.0 / (1 + std::sqrt(10.0)), 1e-5);
}

TEST(GraphTypes, ChoosingATypeSamplesOverItsInterval) {
    GraphFixture f;
    f.add(test::kFnX);
    f.set_type(DiagramType::XLog);
    // A logarithmic axis cannot hold 0, so the interval starts at 1 instead of the linear 0. The y
    // range is fitted again to the new samples, hence the lower bound 1.
    EXPECT_EQ(f.model.state.sample_start, 1);
    EXPECT_DOUBLE_EQ(f.model.state.samples[0][0][0], 1);
    EXPECT_DOUBLE_EQ(f.model.state.samples[0][200][0], 10);
    EXPECT_DOUBLE_EQ(f.model.state.y_lower, 1);
}

TEST(GraphZoom, MoveRightResamplesTheNewInterval) {
    GraphFixture f;
    f.add(test::kFnX);
    zoom_command(f.calc, f.model, ZoomCommand::MoveRight);
    // The interval drops by half its width, from 0..10 to -5..5, which shifts the curve to the
    // right on screen. Unlike a typed range, this moves the sampled interval as well.
    EXPECT_EQ(f.model.state.x_lower, -5);
    EXPECT_EQ(f.model.state.x_upper, 5);
    EXPECT_DOUBLE_EQ(f.model.state.samples[0][0][0], -5);
    EXPECT_DOUBLE_EQ(f.model.state.samples[0][200][0], 5);
}

TEST(GraphEntry, FirstEntryInitialisesAndLaterEntriesKeepTheState) {
    GraphFixture f;  // entered once
    EXPECT_EQ(f.model.state.initialised, 1);
    EXPECT_EQ(f.model.state.plot_selected_only, 1);
    EXPECT_EQ(f.calc.core.data_mode(), DataMode::Dec);  // the all-zero record enters in decimal
    f.add(test::kFnX);
    set_full_screen(f.model, true);
    f.model.state.x_upper = 50;
    leave_graphic_model(f.calc, f.model);
    // Leaving turns full screen off, yet the next entry brings it back, so the choice has to be
    // remembered across the exit.
    EXPECT_FALSE(f.model.full_screen);
    enter_graphic_model(f.calc, f.model);
    EXPECT_TRUE(f.model.full_screen);
    EXPECT_EQ(f.model.state.x_upper, 50);
}

TEST(GraphReset, ADrawingErrorResetsToTheDefaults) {
    GraphFixture f;
    f.add(test::kFnX);
    f.set_type(DiagramType::Bode);
    // Starting from Bode means the reset has two things to undo besides the list: the diagram type
    // and the complex data mode that came with it.
    reset_after_drawing_error(f.calc, f.model, DrawError::Factor, true);
    ASSERT_EQ(f.host.boxes.size(), 1u);
    EXPECT_EQ(f.host.boxes[0].caption, u"Error Factor");
    EXPECT_EQ(f.host.boxes[0].text, u"Reset Graphic Setting! \nYou should reopen the graphic module.");
    EXPECT_EQ(graph_type(f.calc), DiagramType::Linear);
    EXPECT_EQ(f.calc.core.data_mode(), DataMode::Dec);
    EXPECT_EQ(f.model.state.count, 0);
    EXPECT_EQ(f.model.state.x_upper, 10);
    reset_after_drawing_error(f.calc, f.model, DrawError::PrintLine, true);
    EXPECT_EQ(f.host.boxes[1].caption, u"Error Print Line.");
    EXPECT_EQ(f.host.boxes[1].text, u"Reset Graphic print. Please exit and restart.");
}

TEST(GraphReport, HeadlessLines) {
    GraphFixture f;
    f.add(test::kFnX);
    f.add(test::kFnSquare);
    EXPECT_EQ(graph_status_line(f.model, f.calc.core.settings[kSetDiagramType]),
              "graph: type=0 count=2 selected=1 xlo=0 xhi=10 ylo=0 yhi=100 full=0");
    // The number is printed with enough digits to identify the double exactly: 0.05 * 0.05 is
    // 0.0025000000000000005 in binary floating point. The trailing 0 is the second component of
    // the sample.
    EXPECT_EQ(sample_line(f.model, 1, 1), "sample 1 1: 0.0025000000000000005 0");
    // Points run from 0 to 200 and functions from 0 to count - 1, so point 201 and function 2 are
    // the first indexes outside.
    EXPECT_EQ(sample_line(f.model, 1, 201), "sample 1 201: none");
    EXPECT_EQ(sample_line(f.model, 2, 0), "sample 2 0: none");
}

TEST(GraphMenus, TheActivePlotChoiceIsMarked) {
    EXPECT_EQ(view_menu_entry(2, false), u"* print select function");
    EXPECT_EQ(view_menu_entry(3, false), u"print all function");
    // The flag decides which of entries 2 and 3 carries the star: false marks the selected
    // function, true marks all functions. Entry 0 has no star, and an index past the menu gives an
    // empty text.
    EXPECT_EQ(view_menu_entry(3, true), u"* print all function");
    EXPECT_EQ(view_menu_entry(0, true), u"full screen");
    EXPECT_TRUE(view_menu_entry(4, true).empty());
}

}  // namespace
}  // namespace zx
