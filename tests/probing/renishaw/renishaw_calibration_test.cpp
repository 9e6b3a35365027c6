/*
 * Tests the probe calibration cycles from their parameter lists to the finished macro calls: one
 * length calibration on a point, and three stylus calibrations on a ring that can each be measured
 * inside or outside. The fixture class makes a cycle through the registry and fills in known
 * numbers, and the tests then compare its parameters, tool path or output lines with values worked
 * out from those numbers. Geometry is followed both ways, from a picked point or ring into the
 * parameters and from edited parameters back into it. Message boxes are collected in a shared
 * list, so tests that count them depend on it being empty beforehand.
 */
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"
#include "renishaw_toolpaths.h"

#include "probing/geometry/circle.h"
#include "probing/geometry/point.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/cycles/calibration_diameter_offset.h"
#include "probing/extensions/renishaw/cycles/calibration_diameter_radius.h"
#include "probing/extensions/renishaw/cycles/calibration_diameter_vector.h"
#include "probing/extensions/renishaw/cycles/calibration_point.h"

#include <cmath>
#include <functional>

namespace renishaw_calibration_test {

using namespace renishaw_test;
using namespace probing::third_party::renishaw::cycles;
using length_ptr = std::shared_ptr<calibration_point>;
using cycle_ptr = std::shared_ptr<probing::probe_cycle>;

// A stylus calibration made through the registry, with its body.
struct stylus {
    // Holds the cycle alive; the body pointer beside it is good only as long as this one is kept.
    cycle_ptr cycle;
    // Points at a member inside the cycle and owns nothing. It is null when the registry made no
    // cycle of the expected type, which is why tests check it before use.
    stylus_calibration_body* body;
};

// The coordinates chosen here turn up again in every expected tool path and call below, so
// changing one of them means working out those values anew.
class RenishawCalibration : public RenishawCycleFixture {
protected:
    // The point (10, 20, 5) at clearance 50; the probe's diameter offset 3.
    length_ptr length(const std::wstring& control = L"fanuc_renishaw")
    {
        auto cycle = make<calibration_point>(L"renishaw_point_calibration", control);
        // Comes back as the T3. word in the length call, on the controls that write one.
        cycle->operation_tool.diameter_offset_number = 3;
        set(cycle->x_axis, 10.0);
        set(cycle->y_axis, 20.0);
        set(cycle->meas_height, 5.0);
        set(cycle->clearance_height, 50.0);
        return cycle;
    }

    // The family member by its stem and side: a ring of diameter 20 about (5, 6) at -10, clearance 30.
    stylus calibration(const std::wstring& stem, bool outside, const std::wstring& control = L"fanuc_renishaw")
    {
        // The stem and side build the registry key: "diameter_offset" measured inside gives
        // "renishaw_diameter_offset_inside_calibration".
        const std::wstring key = L"renishaw_" + stem + (outside ? L"_outside" : L"_inside") + L"_calibration";
        // Starts as a null pair so that a failed make can be reported below instead of being
        // dereferenced.
        stylus made{nullptr, nullptr};
        if (stem == L"diameter_offset") {
            auto c = make<calibration_diameter_offset>(key, control);
            made = {c, c ? &c->body : nullptr};
        } else if (stem == L"diameter_radius") {
            auto c = make<calibration_diameter_radius>(key, control);
            made = {c, c ? &c->body : nullptr};
        } else {
            // Any stem other than the two tested above ends up here, so a new family member needs
            // its own branch.
            auto c = make<calibration_diameter_vector>(key, control);
            made = {c, c ? &c->body : nullptr};
        }
        // EXPECT and not ASSERT, because the fatal form returns without a value and can't be used
        // in a function that returns something. The if below then guards the setters.
        EXPECT_TRUE(made.body);
        if (made.body) {
            set(made.body->x_axis, 5.0);
            set(made.body->y_axis, 6.0);
            set(made.body->diameter, 20.0);
            set(made.body->meas_height, -10.0);
            set(made.body->clearance_height, 30.0);
        }
        return made;
    }
};

// Builds the parameter rows expected for a stylus cycle, in list order. The side changes the
// picture names and the safety row, while the work offset row comes last and only for the cycles
// that have one.
std::vector<std::wstring> stylus_rows(bool outside, bool with_work_offset)
{
    const std::wstring side = outside ? L"outside" : L"inside";
    std::vector<std::wstring> rows = {L"x_axis|IDB_TCH_O9814_" + side + L"_x_axis|O9814-" + side + L"-x-axis|me",
                                      L"y_axis|IDB_TCH_O9814_" + side + L"_y_axis|O9814-" + side + L"-y-axis|me",
                                      L"diameter|IDB_TCH_O9814_" + side + L"_diameter|O9814-" + side + L"-diameter|me",
                                      meas_height_row, safety_row(!outside), clearance_row};
    if (with_work_offset)
        rows.push_back(L"work_offset|IDB_TCH_workoffset_generic|workoffset-generic|o-");
    return rows;
}

// Follows the length calibration from its fresh state through a picked point to edits written back
// into that point.
TEST_F(RenishawCalibration, TheLengthCalibrationsParametersAndPick)
{
    auto cycle = length();
    ASSERT_TRUE(cycle);
    EXPECT_EQ(list_of(*cycle), (std::vector<std::wstring>{L"x_axis|IDB_TCH_O9811_x_axis|O9811-x-axis|me",
                                                          L"y_axis|IDB_TCH_O9811_y_axis|O9811-y-axis|me",
                                                          meas_height_row, clearance_row,
                                                          L"tool_adjust_offset_number|||me"}));
    // The list holds a single option and the value is already 1, so nothing has to be chosen.
    ASSERT_EQ(cycle->tool_adjust_offset_number->options.size(), 1u);
    EXPECT_EQ(cycle->tool_adjust_offset_number->value, variant(1));
    EXPECT_TRUE(cycle->measurement_results.empty());
    EXPECT_EQ(cycle->app_type, 2);
    EXPECT_TRUE(cycle->goto_option_shown && cycle->offers_suppress_probe && cycle->uses_plane &&
                cycle->output_after_coordinates);
    EXPECT_FALSE(cycle->results_shown || cycle->tool_list_shown || cycle->validation_shown);

    set(cycle->meas_height, 0.0);
    // The measuring height is set to 0 just before, and x to 0 just after the point is attached,
    // so the 10 and the 5 checked below can only come from the point.
    auto point = std::make_shared<probing::geometry::point>();
    point->set_actual({10.0, 20.0, 5.0});
    cycle->set_geometry(point);
    set(cycle->x_axis, 0.0);
    cycle->on_geometry_updated(true);
    EXPECT_EQ(cycle->x_axis->value, variant(10.0));
    EXPECT_EQ(cycle->y_axis->value, variant(20.0));
    EXPECT_EQ(cycle->meas_height->value, variant(5.0));
    // The clearance height moves along with the measuring height: that rose from 0 to 5, so 50
    // becomes 55 and the distance between them is kept.
    EXPECT_EQ(cycle->clearance_height->value, variant(55.0));

    set(cycle->meas_height, 2.0);
    set(cycle->x_axis, 11.0);
    // An input named after a parameter this cycle doesn't list changes nothing, so the point keeps
    // z 5 although the height is already 2.
    cycle->on_parameter_input(47, L"diameter");
    EXPECT_DOUBLE_EQ(point->z(), 5.0);
    // A single input writes back its own coordinate only: z follows to 2 while x stays at 10, even
    // though the parameter says 11.
    cycle->on_parameter_input(12, L"meas_height");
    EXPECT_DOUBLE_EQ(point->z(), 2.0);
    EXPECT_DOUBLE_EQ(point->x(), 10.0);
    // This call writes the remaining edits back as well, which is when x reaches 11.
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(point->x(), 11.0);
}

// The probe has one approach, along negative z at the point itself.
TEST_F(RenishawCalibration, TheLengthToolpathGoesStraightDown)
{
    auto cycle = length();
    expect_moves_of(*cycle, [](toolpath& t) {
        utility::vector_3d down(0, 0, -1);
        // The final 53 is the clearance height of 50 plus 3.
        return t.measure_point({10, 20, 5}, down, 3, 53);
    });
    set(cycle->clearance_height, 5.0);
    // The clearance height was just set to 5, equal to the measuring height. With no distance left
    // to travel down, the cycle gives no tool path.
    expect_no_toolpath(*cycle);
}

// The pattern is the same for each control: move to X and Y at the clearance height, calibrate
// down to Z5, and return to Z50. What varies is the call syntax, the program numbers and the words
// of the middle call.
TEST_F(RenishawCalibration, TheLengthCallByKind)
{
    // B6. and K1. appear for five controls, and four others leave them out but keep T3. The okuma
    // row has neither, and writes its calls with CALL O and P-prefixed words.
    const struct {
        const wchar_t* control;
        lines expected;
    } rows[] = {
        {L"Brother_renishaw", {"N G65 P8810 X10. Y20. Z50. F2000.", "N G65 P8801 B6. K1. Z5. T3.", "N G65 P8810 Z50."}},
        {L"fanuc_renishaw", {"N G65 P9810 X10. Y20. Z50. F2000.", "N G65 P9801 B6. K1. Z5. T3.", "N G65 P9810 Z50."}},
        {L"hurco_renishaw", {"N G65 P9810 X10. Y20. Z50. F2000.", "N G65 P9801 B6. K1. Z5. T3.", "N G65 P9810 Z50."}},
        {L"mazak_renishaw", {"N G65 P9810 X10. Y20. Z50. F2000.", "N G65 P9801 B6. K1. Z5. T3.", "N G65 P9810 Z50."}},
        {L"matsuura_renishaw", {"N G65 P9510 X10. Y20. Z50. F2000.", "N G65 P9501 B6. K1. Z5. T3.", "N G65 P9510 Z50."}},
        {L"milltronics_renishaw", {"N G65 P9810 X10. Y20. Z50. F2000.", "N G65 P9801 Z5. T3.", "N G65 P9810 Z50."}},
        {L"giddingslewis_renishaw", {"N G65 P9810 X10. Y20. Z50. F2000.", "N G65 P9801 Z5. T3.", "N G65 P9810 Z50."}},
        {L"haas_renishaw", {"N G65 P9810 X10. Y20. Z50. F2000.", "N G65 P9801 Z5. T3.", "N G65 P9810 Z50."}},
        {L"doosan_renishaw", {"N M165 P9810 X10. Y20. Z50. F2000.", "N M165 P9801 Z5. T3.", "N M165 P9810 Z50."}},
        {L"okuma_renishaw", {"N CALL O9810 PX=10. PY=20. PZ=50. PF=2000.", "N CALL O9801 PZ=5.", "N CALL O9810 PZ=50."}}};
    for (const auto& row : rows) {
        // The middle line is used as the trace because it is the one that names the calibration.
        SCOPED_TRACE(row.expected[1]);
        auto cycle = length(row.control);
        ASSERT_TRUE(cycle);
        EXPECT_EQ(output_of(*cycle), row.expected);
    }
    // With both flags set, the same three calls are enclosed by P9832 before and P9833 after.
    EXPECT_EQ(output_of(*length(), true, true),
              (lines{"N G65 P9832", "N G65 P9810 X10. Y20. Z50. F2000.", "N G65 P9801 B6. K1. Z5. T3.",
                     "N G65 P9810 Z50.", "N G65 P9833"}));
}

// Preparing the output rewrites the parameters in place: the plane offset is added first, then x
// and y are turned about the origin.
TEST_F(RenishawCalibration, TheLengthCalibrationTurnsWithoutABox)
{
    auto cycle = length();
    cycle->tool_plane_offset = utility::vector_3d(1.0, 2.0, 3.0);
    cycle->tool_plane_rotation = 30.0;
    EXPECT_TRUE(cycle->on_prepare_output());
    // (10, 20) plus the offset is (11, 22), and turning that by 30 degrees gives about (-1.474,
    // 24.553). Turning before adding would give a different point.
    const double c = std::cos(M_PI / 6);
    EXPECT_NEAR(cycle->x_axis->value.to_double(), 11.0 * c - 22.0 * 0.5, 1e-9);
    EXPECT_NEAR(cycle->y_axis->value.to_double(), 11.0 * 0.5 + 22.0 * c, 1e-9);
    // Heights take only the z offset of 3, so 5 becomes 8 and 50 becomes 53; the rotation doesn't
    // touch them.
    EXPECT_EQ(cycle->meas_height->value, variant(8.0));
    EXPECT_EQ(cycle->clearance_height->value, variant(53.0));
    // A slanted plane brings up a message for the vector calibration tested further down, but not
    // for this one.
    EXPECT_TRUE(win32::message_boxes().empty());
}

// Goes through the three stylus cycles on both sides, since they share their results and flags but
// not the whole parameter list.
TEST_F(RenishawCalibration, TheStylusFamilyListsAndResults)
{
    const struct {
        const wchar_t* stem;
        bool with_work_offset;
    } family[] = {{L"diameter_offset", false}, {L"diameter_radius", true}, {L"diameter_vector", true}};
    for (const auto& member : family)
        for (const bool outside : {false, true}) {
            SCOPED_TRACE(utility::to_utf8(member.stem) + (outside ? " outside" : " inside"));
            const stylus made = calibration(member.stem, outside);
            ASSERT_TRUE(made.body);
            EXPECT_EQ(list_of(*made.cycle), stylus_rows(outside, member.with_work_offset));
            // The order of the ids counts as well as the ids, and every result starts unticked.
            EXPECT_EQ(result_ids(*made.cycle), (std::vector<int>{71, 74, 72, 75}));
            for (const auto& result : made.cycle->measurement_results)
                EXPECT_FALSE(result->enabled);
            EXPECT_TRUE(made.cycle->results_shown && made.cycle->goto_option_shown);
            EXPECT_FALSE(made.cycle->tool_list_shown || made.cycle->validation_shown);
            EXPECT_EQ(made.cycle->app_type, 2);
        }
}

// The fanuc names tell the calibrations apart by the K value of one program, O9801, while the haas
// names give each its own program, O9802 to O9804. The comparison is exact, so spacing inside the
// brackets is part of the expected text.
TEST_F(RenishawCalibration, TheStylusDisplayNames)
{
    const struct {
        const wchar_t* stem;
        bool outside;
        const wchar_t* control;
        const wchar_t* name;
    } rows[] = {
        {L"diameter_offset", true, L"fanuc_renishaw", L"Calibrating the stylus X and Y offsets outside (O9801 K=2)"},
        {L"diameter_offset", true, L"haas_renishaw", L"Calibrating the stylus X and Y offsets outside (O9802 )"},
        {L"diameter_radius", false, L"fanuc_renishaw", L"Calibrating the stylus ball radius inside (O9801K=3)"},
        {L"diameter_radius", false, L"haas_renishaw", L"Calibrating the stylus ball radius inside (O9803)"},
        {L"diameter_vector", true, L"fanuc_renishaw", L"Calibrating the vector stylus ball radius outside (O9801K=4)"},
        {L"diameter_vector", true, L"haas_renishaw", L"Calibrating the vector stylus ball radius outside (O9804)"}};
    for (const auto& row : rows)
        EXPECT_EQ(calibration(row.stem, row.outside, row.control).cycle->display_name(), row.name);
    EXPECT_EQ(length()->display_name(), L"Calibrating the probe's length (O9801K=1)");
    EXPECT_EQ(length(L"haas_renishaw")->display_name(), L"Calibrating the probe's length (O9801)");
}

// Does for the ring what the length test does for the point, adding the diameter and the automatic
// work offset.
TEST_F(RenishawCalibration, APickedRingAndEditsGoingBack)
{
    // One stem without a work offset parameter and one with it, so both branches below are
    // reached.
    for (const wchar_t* stem : {L"diameter_offset", L"diameter_vector"}) {
        SCOPED_TRACE(utility::to_utf8(stem));
        // Plane 3 has no work offset of its own, and the cycle is placed on it two lines down.
        set_planes_with_work_offsets({{3, -1}});
        const stylus made = calibration(stem, false);
        made.cycle->plane_id_ = 3;
        if (made.body->work_offset) {
            // The offset must be switched on and set to -1, the automatic value, for the lookup
            // through the plane to happen.
            made.body->work_offset->enabled = true;
            set(made.body->work_offset, -1);
        }
        set(made.body->meas_height, 0.0);
        set(made.body->clearance_height, 40.0);
        // The ring lies at z -10 while the measuring height has been set to 0 and the clearance to
        // 40. Taking over the ring lowers both by 10, which gives the -10 and 30 checked below.
        auto ring = std::make_shared<probing::geometry::circle>();
        ring->center.set_actual({5.0, 6.0, -10.0});
        ring->diameter_actual = 20.0;
        ring->diameter_relative = 0.5;
        made.cycle->set_geometry(ring);
        made.cycle->on_geometry_updated(true);
        EXPECT_EQ(made.body->x_axis->value, variant(5.0));
        EXPECT_EQ(made.body->y_axis->value, variant(6.0));
        EXPECT_EQ(made.body->meas_height->value, variant(-10.0));
        EXPECT_EQ(made.body->clearance_height->value, variant(30.0));
        // The parameter takes the sum of the ring's actual and relative diameters, 20 plus 0.5.
        EXPECT_EQ(made.body->diameter->value, variant(20.5));
        // The automatic work offset of a plane without one becomes G54, with its box.
        if (made.body->work_offset) {
            EXPECT_EQ(made.body->work_offset->value.to_int(), 1);
            EXPECT_EQ(win32::message_boxes().size(), 1u);
        } else {
            EXPECT_TRUE(win32::message_boxes().empty());
        }
        // The checks above count all collected boxes, so those of this round are removed before
        // the next one starts.
        win32::clear_message_boxes();

        set(made.body->diameter, 22.0);
        made.cycle->on_parameter_input(47, L"diameter");
        // An edited diameter goes into the relative part: 22 less the actual 20 leaves 2,
        // replacing the former 0.5.
        EXPECT_DOUBLE_EQ(ring->diameter_relative, 2.0);
        set(made.body->y_axis, 7.0);
        made.cycle->on_parameter_input(31, L"y_axis");
        EXPECT_DOUBLE_EQ(ring->center.y(), 7.0);
        set(made.body->x_axis, 4.0);
        set(made.body->meas_height, -11.0);
        // x and the measuring height were changed without an input call of their own, so this is
        // the call that carries them to the ring's centre.
        made.cycle->on_parameters_updated();
        EXPECT_DOUBLE_EQ(ring->center.x(), 4.0);
        EXPECT_DOUBLE_EQ(ring->center.z(), -11.0);
    }
}

// Compares the measuring moves for three combinations of cycle, side and safety distance, and ends
// with a case that gives none.
TEST_F(RenishawCalibration, StylusToolpathsByFamilyAndSide)
{
    // Offset and radius calibrations touch four directions and the vector one twelve. The order of
    // the angles is the order of the moves, so the lists can't be sorted.
    const std::vector<double> four = {0, 180, 90, -90};
    const std::vector<double> twelve = {0, 180, 90, -90, 30, 60, 120, 150, -150, -120, -60, -30};
    // Inside with the safety distance off: 0.49 of the diameter, staying down.
    expect_moves_of(*calibration(L"diameter_radius", false).cycle,
                    [&](toolpath& t) { return t.measure_circle({5, 6, -10}, 20, four, 9.8, 33, true, false, true, false); });
    // With the safety distance on, the moves no longer stay down between touches, and the distance
    // passed is the safety value plus 3: 2 gives 5 here, and 3 gives 6 in the outside case. The 33
    // is again the clearance height, 30, plus 3.
    auto on = calibration(L"diameter_offset", false);
    switch_on(on.body->safety_distance, 2.0);
    expect_moves_of(*on.cycle,
                    [&](toolpath& t) { return t.measure_circle({5, 6, -10}, 20, four, 5, 33, false, false, true, false); });
    // Outside, the safety distance takes effect as soon as it has a value; it isn't switched on
    // here as it was for the inside case.
    auto vector = calibration(L"diameter_vector", true);
    set(vector.body->safety_distance, 3.0);
    expect_moves_of(*vector.cycle, [&](toolpath& t) {
        return t.measure_circle({5, 6, -10}, 20, twelve, 6, 33, false, true, true, false);
    });
    set(vector.body->clearance_height, -10.0);
    // The clearance height now equals the measuring height of -10, and as with the length
    // calibration no path is made.
    expect_no_toolpath(*vector.cycle);
}

// Shows how side, safety distance and control decide the shape of the calls. Without a safety
// distance the probe first goes down in a move of its own and the calibration call carries only D.
// With one, that move is gone and the call takes Z and R itself.
TEST_F(RenishawCalibration, StylusCallsBySideAndKind)
{
    // Z-13. is the measuring height of -10 less 3. The R word is negative inside, R-2. for a
    // distance of 2, and positive outside, R3. for 3. K2 to K4 select the calibration on fanuc and
    // matsuura, whereas haas and doosan change the program number.
    const struct {
        const wchar_t* stem;
        bool outside;
        double safety;  // switched on when not 0
        const wchar_t* control;
        lines expected;
    } rows[] = {
        {L"diameter_offset", false, 0.0, L"fanuc_renishaw",
         {"N G65 P9810 X5. Y6. Z30. F2000.", "N G65 P9810 Z-13.", "N G65 P9801 B6. K2. D20.", "N G65 P9810 Z30."}},
        {L"diameter_offset", false, 2.0, L"fanuc_renishaw",
         {"N G65 P9810 X5. Y6. Z30. F2000.", "N G65 P9801 B6. K2. D20. Z-13. R-2.", "N G65 P9810 Z30."}},
        {L"diameter_radius", true, 3.0, L"fanuc_renishaw",
         {"N G65 P9810 X5. Y6. Z30. F2000.", "N G65 P9801 B6. K3. D20. Z-13. R3.", "N G65 P9810 Z30."}},
        {L"diameter_radius", true, 3.0, L"haas_renishaw",
         {"N G65 P9810 X5. Y6. Z30. F2000.", "N G65 P9803 D20. Z-13. R3.", "N G65 P9810 Z30."}},
        {L"diameter_vector", true, 3.0, L"doosan_renishaw",
         {"N M165 P9810 X5. Y6. Z30. F2000.", "N M165 P9804 D20. Z-13. R3.", "N M165 P9810 Z30."}},
        {L"diameter_vector", false, 0.0, L"matsuura_renishaw",
         {"N G65 P9510 X5. Y6. Z30. F2000.", "N G65 P9510 Z-13.", "N G65 P9501 B6. K4. D20.", "N G65 P9510 Z30."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected[1]);
        const stylus made = calibration(row.stem, row.outside, row.control);
        ASSERT_TRUE(made.body);
        // Rows with 0 leave the parameter as it was made, which is what brings out the separate
        // move down.
        if (row.safety != 0.0)
            switch_on(made.body->safety_distance, row.safety);
        EXPECT_EQ(output_of(*made.cycle), row.expected);
    }
    // okuma: no R word.
    const stylus okuma = calibration(L"diameter_radius", true, L"okuma_renishaw");
    set(okuma.body->safety_distance, 3.0);
    EXPECT_EQ(output_of(*okuma.cycle)[1], "N CALL O9803 PD=20. PZ=-13.");
}

// The S word is added at the end of the calibration call, and only once the work offset is
// switched on.
TEST_F(RenishawCalibration, TheWorkOffsetWordOfRadiusAndVector)
{
    const stylus radius = calibration(L"diameter_radius", true);
    set(radius.body->safety_distance, 3.0);
    // The reference without an offset: the parameter exists on this cycle but writes nothing yet.
    EXPECT_EQ(output_of(*radius.cycle)[1], "N G65 P9801 B6. K3. D20. Z-13. R3.");
    switch_on(radius.body->work_offset, 2);
    EXPECT_EQ(output_of(*radius.cycle)[1], "N G65 P9801 B6. K3. D20. Z-13. R3. S2.");
    const stylus vector = calibration(L"diameter_vector", false, L"haas_renishaw");
    switch_on(vector.body->work_offset, 1);
    // Index 2 instead of 1, because an inside calibration without a safety distance has the extra
    // move down ahead of it.
    EXPECT_EQ(output_of(*vector.cycle)[2], "N G65 P9804 D20. S1.");
}

// Ticked results are written after the calls, one line each, with the variable in which the
// control keeps the value.
TEST_F(RenishawCalibration, TheTickedResultsCarryTheCalibrationVariables)
{
    // Each control has its own variables, but in all four rows the y deviation lies three places
    // after the x actual value, as in #500 and #503.
    const struct {
        const wchar_t* control;
        const char* x_actual;
        const char* y_deviation;
    } rows[] = {{L"fanuc_renishaw", "#500", "#503"},
                {L"haas_renishaw", "#556", "#559"},
                {L"milltronics_renishaw", "P600", "P603"},
                {L"okuma_renishaw", "VSTOD[21]", "VSTOD[24]"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.x_actual);
        const stylus made = calibration(L"diameter_offset", true, row.control);
        set(made.body->safety_distance, 3.0);
        // Results start out disabled, so only the two ticked here may add lines.
        made.cycle->set_measurement_result_enabled(L"calibration_x_actual", true);
        made.cycle->set_measurement_result_enabled(L"calibration_y_deviation", true);
        const lines out = output_of(*made.cycle);
        ASSERT_EQ(out.size(), 5u);
        EXPECT_EQ(out[3], "N -1 = " + std::string(row.x_actual) + " (ACTUAL: RADIUS X-AXIS)");
        EXPECT_EQ(out[4], "N -1 = " + std::string(row.y_deviation) + " (DEVIATION: STYLUS OFFSET Y-AXIS)");
    }
}

// Both cycles are adapted to their tool plane, but only the one turned by an angle off the axes
// tells the user about it.
TEST_F(RenishawCalibration, TheStylusPlaneCheck)
{
    const stylus quarter = calibration(L"diameter_offset", true);
    quarter.cycle->tool_plane_offset = utility::vector_3d(1.0, 0.0, 2.0);
    quarter.cycle->tool_plane_rotation = 90.0;
    EXPECT_TRUE(quarter.cycle->on_prepare_output());
    // (5, 6) plus the offset is (6, 6), and a quarter turn takes that to (-6, 6). The heights rise
    // by 2, from -10 to -8 and from 30 to 32.
    EXPECT_EQ(quarter.body->x_axis->value, variant(-6.0));
    EXPECT_EQ(quarter.body->y_axis->value, variant(6.0));
    EXPECT_EQ(quarter.body->meas_height->value, variant(-8.0));
    EXPECT_EQ(quarter.body->clearance_height->value, variant(32.0));
    EXPECT_TRUE(win32::message_boxes().empty());

    const stylus slanted = calibration(L"diameter_vector", false);
    slanted.cycle->tool_plane_rotation = 45.0;
    // Preparation still succeeds, so the message informs and doesn't stop the output.
    EXPECT_TRUE(slanted.cycle->on_prepare_output());
    // With no offset set, x is (5 - 6) times the cosine of 45 degrees, about -0.707.
    EXPECT_NEAR(slanted.body->x_axis->value.to_double(), (5.0 - 6.0) * std::sqrt(0.5), 1e-9);
    // The count of exactly one also relies on the quarter turn above having added no box.
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"Probe cycle movements were modified due to tool plane alignment.");
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
}

// The goto block belongs to what all four cycles share, so each of them is expected to end with
// the same five lines.
TEST_F(RenishawCalibration, EveryCalibrationWritesTheGotoOption)
{
    // Functions instead of finished cycles, so that each one is made only when its turn in the
    // loop comes.
    const std::vector<std::function<cycle_ptr()>> cycles = {
        [this] { return length(); }, [this] { return calibration(L"diameter_offset", true).cycle; },
        [this] { return calibration(L"diameter_radius", false).cycle; },
        [this] { return calibration(L"diameter_vector", true).cycle; }};
    for (const auto& made : cycles) {
        const cycle_ptr cycle = made();
        // Setting an action on this entry is what makes the block appear; the other entries are
        // left as they were.
        cycle->goto_option.entries[5].action = 1;
        const lines out = output_of(*cycle);
        // Needed before the last five lines are cut out, because stepping back past the start of a
        // shorter vector would be undefined.
        ASSERT_GE(out.size(), 5u);
        // Only the tail is compared, as the number of calls before it differs between the cycles.
        // In the block, M00 stops the program at the first label and the next jump leads on to the
        // continue label.
        EXPECT_EQ(lines(out.end() - 5, out.end()),
                  (lines{"N GOTO 1999000", "N1999000 (GOTO OPTION)", "N M00", "N GOTO 1999001", "N1999001 (CONTINUE)"}));
    }
}

}  // namespace renishaw_calibration_test
