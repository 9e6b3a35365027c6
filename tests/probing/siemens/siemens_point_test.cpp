/*
 * Takes the point measuring cycle from building, through the exchange with its geometry, to the
 * simulated toolpath and the NC lines. The first fixture hands out a ready cycle; a test types
 * further parameters, calls on_generate_toolpath or output_of, and compares the result with
 * numbers worked out by hand. Post settings are changed before the cycle that is to use them is
 * built, and a test that writes output more than once calls rewind() in between. In detection the
 * toolpath run records positions on the geometry, and the output then walks them.
 */
#include "tests/probing/siemens/siemens_cycle_fixture.h"

#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/siemens/cycles/measure_point.h"
#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"
#include "probing/measurement_result.h"

#include <gtest/gtest.h>
#include <win32_standin.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace siemens_test;
using point_cycle = siemens::cycles::measure_point;
using utility::variant;

// Hides the base class's cycle template behind a helper that also picks a point and types two
// values. With these numbers the expected stand-off is 8 (path 5 plus 3), the simulated clearance
// is 23 (20 plus 3) and the NC depth is -7 (-4 minus 3).
class SiemensPoint : public SiemensCycle {
protected:
    // On the point (10, 20, -4) with the measurement path 5 and the clearance height 20.
    std::shared_ptr<point_cycle> cycle(const std::wstring& version, const std::wstring& category, int app_type = 0)
    {
        // The base name has to be spelled out, because the helper's own name hides the template.
        auto c = SiemensCycle::cycle<point_cycle>(version, L"siemens_978_point_" + category, app_type);
        // A null result is passed on, so the caller can stop at its own assertion instead of
        // failing inside the helper.
        if (!c)
            return nullptr;
        // For another app_type the cycle comes back without geometry, and the test attaches a
        // surface point itself.
        if (app_type == 0) {
            auto point = std::make_shared<probing::geometry::point>();
            point->set_actual({10.0, 20.0, -4.0});
            // The geometry must be attached before the update, which reads the axis values and the
            // measuring height from it.
            c->set_geometry(point);
            c->on_geometry_updated(true);
        }
        // Typed after the pick, so 5 and 20 stand whatever the pick wrote.
        c->meas_path->set_value(5.0);
        c->clearance_height->set_value(20.0);
        return c;
    }
};

// Compares the parameter keys by content and order; moving a parameter within a category fails
// here.
TEST_F(SiemensPoint, TheListsOfEachCategory)
{
    const std::vector<std::wstring> head = {L"x_axis",      L"y_axis",    L"meas_axis_3d",    L"meas_direction",
                                            L"meas_height", L"meas_path", L"clearance_height"};
    // Copies the common head and appends the tail, so head itself stays unchanged for the next
    // category.
    const auto with = [&](std::vector<std::wstring> tail) {
        std::vector<std::wstring> all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // Kept in a variable because the list is needed twice: for the datum row and for the fallback
    // category at the end.
    const std::vector<std::wstring> datum = with({L"work_offset", L"safe_area", L"correction_type", L"probe_number",
                                                  L"spindle_reversal_align", L"number_of_measurements_at_location"});
    const struct {
        const wchar_t* category;
        std::vector<std::wstring> keys;
        bool results, validation, detection;
    } rows[] = {
        {L"datum", datum, true, false, false},
        {L"inspection",
         with({L"safe_area", L"upper_tolerance", L"lower_tolerance", L"correction_tool_number",
               L"correction_tool_offset", L"correction_tool_d_number", L"correction_tool_type",
               L"correction_tool_inverted", L"probe_number", L"spindle_reversal_align",
               L"number_of_measurements_at_location", L"work_offset_range", L"dimension_difference_check"}),
         true, true, false},
        {L"detection", with({L"safe_area", L"alarm", L"probe_number"}), false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.category);
        const auto c = cycle(L"v4_7", row.category);
        ASSERT_TRUE(c);
        EXPECT_EQ(keys(*c), row.keys);
        EXPECT_TRUE(c->uses_plane);
        EXPECT_TRUE(c->output_after_coordinates);
        EXPECT_EQ(c->results_shown, row.results);
        EXPECT_EQ(c->validation_shown, row.validation);
        EXPECT_EQ(c->detection_shown, row.detection);
        EXPECT_FALSE(c->tool_list_shown);
        std::vector<int> ids;
        // The results exist in the same order for all three categories, detection included, where
        // results_shown is false. Note that 42 comes before 41, and that a result is disabled
        // until somebody enables it.
        for (const auto& result : c->measurement_results) {
            ids.push_back(result->result_id);
            EXPECT_FALSE(result->enabled);
        }
        EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 42, 41, 43, 44, 45}));
    }
    // Any other category builds the datum set.
    point_cycle other(CycleCategory::none());
    // This cycle is constructed directly, not through the fixture, so the test has to ask for the
    // parameters itself.
    other.build_parameters({}, {}, 0);
    EXPECT_EQ(keys(other), datum);
}

// The control version decides how many options a list offers, and the tool call style decides the
// key and label of the correction tool.
TEST_F(SiemensPoint, VersionOptionsAndTheCorrectionToolByStyle)
{
    // v2_7 offers one option less for spindle reversal and for the tool offset than the others,
    // and only v4_5_sp2 has the long probe list of 41.
    const struct {
        const wchar_t* version;
        std::size_t probes, reversal, offsets;
    } versions[] = {{L"v4_5", 13, 3, 5}, {L"v4_5_sp2", 41, 3, 5}, {L"v2_7", 13, 2, 4}, {L"v4_4", 13, 3, 5}};
    for (const auto& v : versions) {
        SCOPED_TRACE(v.version);
        const auto c = cycle(v.version, L"inspection");
        EXPECT_EQ(c->probe_number->options.size(), v.probes);
        EXPECT_EQ(c->spindle_reversal_align->options.size(), v.reversal);
        EXPECT_EQ(c->correction_tool_offset->options.size(), v.offsets);
    }
    const struct {
        int style;
        const wchar_t* key;
        const wchar_t* label;
    } styles[] = {{1, L"correction_tool_name", L"Correction tool name"},
                  {2, L"correction_tool_name", L"Correction tool number"},
                  {0, L"correction_tool_number", L"Correction tool number"}};
    for (const auto& s : styles) {
        // Has to be set before the cycle is built, since key and label are compared straight
        // afterwards. Styles 1 and 2 share a key and differ in the label; styles 2 and 0 share the
        // label and differ in the key.
        settings().post.tool_call_type = s.style;
        const auto c = cycle(L"v4_7", L"inspection");
        EXPECT_EQ(c->correction_tool->key, s.key) << s.style;
        EXPECT_EQ(c->correction_tool->label, s.label) << s.style;
        // Index 10 follows from the inspection list: seven head entries take 0 to 6, the safe area
        // is 7 and the two tolerances are 8 and 9. The member and the list entry must be the same
        // object.
        EXPECT_EQ(c->parameters[10], c->correction_tool);
    }
}

// Follows values both ways: on_geometry_updated carries the geometry into the parameters,
// on_parameter_input carries an edited parameter back.
TEST_F(SiemensPoint, APointAndASurfacePointFollowTheParameters)
{
    const auto c = cycle(L"v4_7", L"datum");
    EXPECT_EQ(c->x_axis->value, variant(10.0));
    EXPECT_EQ(c->meas_height->value, variant(-4.0));
    // 6 lies 10 above the height -4. It must be typed before the point moves, because the distance
    // held at that time is kept: 3 + 10 = 13.
    c->clearance_height->set_value(6.0);
    const auto point = probing::geometry::as_point(c->geometry());
    point->set_actual({1.0, 2.0, 3.0});
    c->on_geometry_updated(false);
    EXPECT_EQ(c->clearance_height->value, variant(13.0));  // kept 10 above the height
    c->y_axis->set_value(21.0);
    c->on_parameter_input(1, L"y_axis");
    EXPECT_DOUBLE_EQ(point->y(), 21.0);

    // The surface point codes its direction differently from the parameter: 1 reads as +1, while 2
    // and 0 both read as -1. An axis of 0 reads as axis 3.
    const struct {
        int axis, direction, want_axis, want_direction;
    } rows[] = {{1, 1, 1, 1}, {2, 2, 2, -1}, {3, 0, 3, -1}, {0, 1, 3, 1}};
    for (const auto& row : rows) {
        const auto s = cycle(L"v4_7", L"inspection", 1);
        auto surface = std::make_shared<probing::geometry::surface_point>();
        surface->position = {5.0, 6.0, 7.0};
        surface->axis = row.axis;
        surface->axis_direction = row.direction;
        // app_type 1 gave a cycle without geometry, so the surface point is attached and picked
        // here.
        s->set_geometry(surface);
        s->on_geometry_updated(true);
        EXPECT_EQ(s->meas_axis_3d->value, variant(row.want_axis)) << row.axis;
        EXPECT_EQ(s->meas_direction->value, variant(row.want_direction)) << row.axis;
        EXPECT_EQ(s->meas_height->value, variant(7.0));
        // On the way back -1 is stored as 2, also in the row that started with 0. The parameter is
        // set first and then reported by its id and key.
        s->meas_direction->set_value(-1);
        s->on_parameter_input(29, L"meas_direction");
        EXPECT_EQ(surface->axis_direction, 2);
        s->meas_axis_3d->set_value(1);
        s->on_parameter_input(28, L"meas_axis_3d");
        EXPECT_EQ(surface->axis, 1);
        s->meas_height->set_value(-2.0);
        s->on_parameter_input(30, L"meas_height");
        EXPECT_EQ(surface->z(), -2.0);
    }
}

// Compares the generated moves with those of a direct measure_point call, then checks the lower
// limit of the clearance.
TEST_F(SiemensPoint, TheToolpathTouchesAlongTheAxisAndRefusesALowClearance)
{
    const auto c = cycle(L"v4_7", L"inspection");
    c->meas_axis_3d->set_value(2);
    c->meas_direction->set_value(-1);
    // The callback adds no moves, so this only prepares an empty path. The cycle's moves are then
    // read from the last section.
    toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
    path.sections.emplace_back();
    ASSERT_TRUE(c->on_generate_toolpath(path));
    // Axis 2 with direction -1 gives the vector (0, -1, 0). The stand-off 8 is the path 5 plus 3,
    // and the height 23 is the clearance 20 plus 3.
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
                                           utility::vector_3d direction(0, -1, 0);
                                           return t.measure_point({10, 20, -4}, direction, 8, 23);
                                       }));
    // Equal to the point's height -4, so the limit itself is already refused; the clearance must
    // lie above the point.
    c->clearance_height->set_value(-4.0);
    toolpath refused = heidenhain_test::expected_moves([](toolpath&) { return true; });
    EXPECT_FALSE(c->on_generate_toolpath(refused));
}

// Generating the toolpath leaves the probed positions on the point, and the NC output is built
// from them.
TEST_F(SiemensPoint, DetectionRecordsItsPositionsAndWalksThem)
{
    const auto c = cycle(L"v4_7", L"detection");
    c->meas_axis_3d->set_value(1);
    c->meas_direction->set_value(1);
    toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
    path.sections.emplace_back();
    ASSERT_TRUE(c->on_generate_toolpath(path));
    // Read after the toolpath run, which fills the list. The output below has nothing to walk if
    // it is empty, hence the assertion.
    const auto recorded = probing::geometry::as_point(c->geometry())->detection_points();
    ASSERT_FALSE(recorded.empty());

    // The branch needs both this action and the alarm parameter; with the alarm at 0 further down,
    // the same recorded positions give no IF line.
    c->detection_validation.entries[0].action = 1;
    c->alarm->set_value(1);
    const strings out = output_of(*c);
    ASSERT_GE(out.size(), 3u);
    // The start lies the stand-off before the point against the direction +X: 10 - 8 = 2, at the
    // height 20 + 3 = 23.
    EXPECT_EQ(out.front(), "N G1 X2.000 Y20.000 Z23.000 F2000.0");
    EXPECT_EQ(out.back(), "N G1 Z23.000");
    EXPECT_NE(std::find(out.begin(), out.end(), "N IF $AC_MEA[1] <> 0 GOTO 1999000"), out.end());

    rewind();
    c->alarm->set_value(0);
    const strings quiet = output_of(*c);
    EXPECT_EQ(std::count_if(quiet.begin(), quiet.end(), [](const std::string& l) { return l.find("IF") != l.npos; }),
              0);
}

// The rotation block turns the recorded positions: they take the plane's shift alone.
TEST_F(SiemensPoint, DetectionPositionsAreShiftedInsideTheRotationBlocks)
{
    const auto c = cycle(L"v4_7", L"detection");
    c->meas_axis_3d->set_value(1);
    c->meas_direction->set_value(1);
    // Set by hand instead of by a toolpath run, so the numbers are known. The entries marked 1 and
    // 0 each give a line, the one marked 2 gives none.
    probing::geometry::as_point(c->geometry())
        ->set_detection_points({{{2.0, 20.0, 23.0}, 1}, {{10.0, 20.0, -4.0}, 0}, {{5.0, 5.0, 5.0}, 2}});
    // The angle of 90 appears in the ROT line only. The recorded X values 2 and 10 become 3 and 11
    // by the offset of 1 and are not turned, as the control would otherwise turn them a second
    // time. The opening move comes from the parameters and keeps X2.
    c->tool_plane_rotation = 90.0;
    c->tool_plane_offset = {1.0, 0.0, 0.0};
    // Alarm M1, but every probe-triggered entry continues: no branch.
    EXPECT_EQ(output_of(*c),
              (strings{"N ROT RPL=90.000", "N G1 X2.000 Y20.000 Z23.000 F2000.0", "N G1 X3.000 Y20.000 Z23.000",
                       "N G1 X11.000 Y20.000 Z-4.000", "N G1 Z23.000", "N ROT RPL=0.000"}));
}

// The mode chooses rapid or feed for the two moves before the call: 1 is G0 for both, 0 is G1 for
// both, 2 is G0 and then G1, and 3 writes no move.
TEST_F(SiemensPoint, ThePrePositionByAxisAndMode)
{
    // The start lies 8 before the point against the measuring direction: X 10 - 8 = 2 or 10 + 8 =
    // 18, and Y 20 - 8 = 12. For axis 3 with direction -1 the offset goes into Z, -4 + 8 = 4, and
    // X and Y stay on the point. Otherwise the depth is -7.
    const struct {
        int axis, direction, mode;
        strings moves;
    } rows[] = {
        {1, 1, 1, {"N G0 X2.000 Y20.000 Z20.000", "N G0 Z-7.000"}},
        {1, -1, 1, {"N G0 X18.000 Y20.000 Z20.000", "N G0 Z-7.000"}},
        {2, 1, 0, {"N G1 X10.000 Y12.000 Z20.000 F2000.0", "N G1 Z-7.000 F2000.0"}},
        {3, -1, 2, {"N G0 X10.000 Y20.000 Z20.000", "N G1 Z4.000 F2000.0"}},
        {1, 1, 3, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        rewind();
        settings().post.pre_position = row.mode;
        const auto c = cycle(L"v4_7", L"inspection");
        c->meas_axis_3d->set_value(row.axis);
        c->meas_direction->set_value(row.direction);
        strings out = output_of(*c);
        // Found by its prefix, because the arguments don't matter here. An inspection without
        // correction tool writes nothing between the moves and the call, so all lines before it
        // must be the moves.
        const auto call =
            std::find_if(out.begin(), out.end(), [](const std::string& l) { return l.rfind("N CYCLE978", 0) == 0; });
        ASSERT_NE(call, out.end());
        EXPECT_EQ(strings(out.begin(), call), row.moves);
        // The retract is rapid in each mode, even in mode 3 where no approach is written.
        EXPECT_EQ(*(call + 1), "N G0 Z20.000");
    }
}

// Checks the complete program for one datum: approach, work offset line, call, retract and result
// line, in that order.
TEST_F(SiemensPoint, ThePositionalDatumCallWithItsResultLine)
{
    const auto c = cycle(L"v4_7", L"datum");
    c->meas_axis_3d->set_value(1);
    c->meas_direction->set_value(-1);
    c->work_offset->set_value(1);
    c->safe_area->set_value(0.0);
    // The value names the R parameter that receives the result on the control. Only an enabled
    // result gets a line, and it comes after the retract.
    c->find_measurement_result(L"coordinate_actual")->enabled = true;
    c->find_measurement_result(L"coordinate_actual")->value = L"R30";
    // The setpoint 10.000 is the X value, since the measuring axis is 1. The safe area typed as 0
    // reaches the call as 0.0001.
    EXPECT_EQ(output_of(*c), (strings{"N G0 X18.000 Y20.000 Z20.000", "N G0 Z-7.000", "#9500 1",
                                      "N CYCLE978(100,1,,1,10.000,5.0,0.0001,1,2,2,,,,,,,1.0,1.0,0,,,)", "N G0 Z20.000",
                                      "N R30 = _OVR[4] ; Actual: Measured coordinate"}));
    // Writing the output assigns the source text to this result too, although it is disabled and
    // gets no line.
    EXPECT_EQ(c->find_measurement_result(L"mean_value")->output, L"_OVR[21]");
}

// The same cycle writes either one call with positional arguments (v4_7) or assignments to named
// variables followed by a bare call (v2_7).
TEST_F(SiemensPoint, CallFieldsOfBothStyles)
{
    {
        const auto c = cycle(L"v4_7", L"datum");
        c->meas_axis_3d->set_value(1);
        // With work offset 0 and correction type 1 the second argument becomes 19000, where work
        // offset 1 gives 1.
        c->work_offset->set_value(0);
        c->correction_type->set_value(1);
        const strings out = output_of(*c);
        EXPECT_NE(
            std::find(out.begin(), out.end(), "N CYCLE978(100,19000,,1,10.000,5.0,0.0001,1,2,2,,,,,,,1.0,1.0,0,,,)"),
            out.end());
    }
    {
        rewind();
        const auto c = cycle(L"v4_7", L"inspection");  // correction tool number 0: no tool
        c->meas_axis_3d->set_value(1);
        const strings out = output_of(*c);
        EXPECT_NE(std::find(out.begin(), out.end(), "N CYCLE978(0,,,1,10.000,5.0,0.0001,1,2,2,,,,,0.,0.,1.0,1.0,0,,,)"),
                  out.end());
        // The tool line belongs to calls with a correction tool; here the first argument is 0 and
        // the second stays empty.
        EXPECT_EQ(std::count(out.begin(), out.end(), "#9501"), 0);
    }
    {
        rewind();
        const auto c = cycle(L"v2_7", L"datum");
        c->meas_axis_3d->set_value(1);
        c->work_offset->set_value(1);
        const strings out = output_of(*c);
        // Cuts off the two approach moves at the front and the retract at the end, which the older
        // style shares with the newer one.
        const strings call(out.begin() + 2, out.end() - 1);
        EXPECT_EQ(call, (strings{"#9500 1", "N _CHBIT[21]=0",
                                 "N _MVAR=100 _SETVAL=10.0 _PRNUM=1 _MA=1 _KNUM=1 _FA=5.0 _TSA=0.0001 _VMS=0 _NMSP=2",
                                 "N _TZL=0. _TDIF=0. _TUL=0. _TLL=0. _CHBIT[4]=0 _TMV=0.34 _K=1 _EVNUM=0 _TNUM=0",
                                 "N CYCLE978"}));
    }
}

// The order of the two conditions depends on the measuring direction. A deviation of 0.06 meets
// the scrap condition when measuring in +1, but the remachining condition when measuring in -1.
TEST_F(SiemensPoint, TheToleranceBranchSwapsForTheNegativeDirection)
{
    for (int direction : {1, -1}) {
        rewind();
        const auto c = cycle(L"v4_7", L"inspection");
        c->meas_direction->set_value(direction);
        c->upper_tolerance->set_value(0.05);
        c->lower_tolerance->set_value(-0.02);
        c->validation.entries[0].action = 1;
        const strings out = output_of(*c);
        const std::string upper = "(_OVR[16] > 0.05)", lower = "(_OVR[16] < -0.02)";
        // Only the start of each line is compared, because the label goes on after the underscore.
        const std::string first = "N IF " + (direction == 1 ? upper : lower) + " GOTO PRB_SCRAP_";
        const std::string second = "N IF " + (direction == 1 ? lower : upper) + " GOTO PRB_REMACH_";
        const auto at = std::find(out.begin(), out.end(), "#8000");
        // If the marker line is missing, the distance is 0 and the test stops here instead of
        // reading past the end.
        ASSERT_GE(out.end() - at, 3) << direction;
        EXPECT_EQ(at[1].rfind(first, 0), 0u) << at[1];
        EXPECT_EQ(at[2].rfind(second, 0), 0u) << at[2];
    }
}

// The limit itself counts as no rotation. An angle of 0.00001 is above it and gets its block,
// although three decimals print it as 0.000.
TEST_F(SiemensPoint, RotationBlocksFromAboveOneBillionth)
{
    for (const double angle : {1e-9, 0.00001}) {
        rewind();
        const auto c = cycle(L"v4_7", L"datum");
        c->tool_plane_rotation = angle;
        const strings out = output_of(*c);
        const bool rotated = angle > 1e-9;
        EXPECT_EQ(out.front() == "N ROT RPL=0.000", rotated) << angle;
    }
}

// Datum and detection have no correction tool parameter, so the pointer is null and the handler
// has to leave it alone.
TEST_F(SiemensPoint, APickInTheToolListSkipsAListWithoutCorrectionTool)
{
    for (const wchar_t* category : {L"datum", L"detection"}) {
        const auto c = cycle(L"v4_7", category);
        c->tool_list_tool.tool_number = 5;
        c->on_tool_list_tool_selected(0);
        EXPECT_FALSE(c->correction_tool);
    }
}

// The shift is written into the parameters themselves: 10 + 1, 20 + 2, -4 + 3 and 20 + 3.
TEST_F(SiemensPoint, ThePreparedOutputIsShiftedByTheOrigin)
{
    const auto c = cycle(L"v4_7", L"datum");
    c->tool_plane_offset = {1.0, 2.0, 3.0};
    EXPECT_TRUE(c->on_prepare_output());
    EXPECT_EQ(c->x_axis->value, variant(11.0));
    EXPECT_EQ(c->y_axis->value, variant(22.0));
    EXPECT_EQ(c->meas_height->value, variant(-1.0));
    EXPECT_EQ(c->clearance_height->value, variant(23.0));
    // A second run with no offset leaves X at 11, so preparing does not restore the value from
    // before the first shift.
    c->tool_plane_offset = {};
    EXPECT_TRUE(c->on_prepare_output());
    EXPECT_EQ(c->x_axis->value, variant(11.0));
}

}  // namespace

namespace {

using namespace siemens_test;

// Adds nothing to the base, so its tests reach the cycle template that the fixture above hides,
// and they set up the point themselves.
class SiemensPointTool : public SiemensCycle {};

// Counterpart to the call without a tool: tool 12 adds the #9501 line, the number 2001 in _KNUM
// and _TNO=12 at the end.
TEST_F(SiemensPointTool, TheNamedInspectionCallWithACorrectionTool)
{
    auto c = cycle<siemens::cycles::measure_point>(L"v2_7", L"siemens_978_point_inspection");
    auto point = std::make_shared<probing::geometry::point>();
    point->set_actual({10.0, 20.0, -4.0});
    c->set_geometry(point);
    c->on_geometry_updated(true);
    c->meas_path->set_value(5.0);
    c->clearance_height->set_value(20.0);
    c->meas_axis_3d->set_value(1);
    c->correction_tool->set_value(12);
    // The correction type sets bits 6 and 8 together: type 0 clears both and type 3 sets both. The
    // rest of the call stays the same.
    for (const auto& [type, bit] : {std::pair{0, "0"}, std::pair{3, "1"}}) {
        rewind();
        c->correction_tool_type->set_value(type);
        const strings out = output_of(*c);
        const std::string chbit = std::string(" _CHBIT[6]=") + bit + " _CHBIT[8]=" + bit;
        EXPECT_EQ(
            strings(out.begin() + 2, out.end() - 1),
            (strings{"#9501",
                     "N _MVAR=0 _SETVAL=10.0 _PRNUM=1 _MA=1 _KNUM=2001" + chbit + " _FA=5.0 _TSA=0.0001 _VMS=0 _NMSP=2",
                     "N _TZL=0. _TDIF=0. _TUL=0. _TLL=0. _CHBIT[4]=0 _TMV=0.34 _K=1 _EVNUM=0 _TNUM=0 _TNO=12",
                     "N CYCLE978"}))
            << type;
    }
}

// An inspection whose upper limit is empty must drop the whole branch rather than write a
// comparison with a missing number.
TEST_F(SiemensPointTool, AToleranceWithoutValueLeavesTheBranchOutWithATrace)
{
    auto c = cycle<siemens::cycles::measure_point>(L"v4_7", L"siemens_978_point_inspection");
    c->validation.entries[0].action = 1;
    // Assigned to the field directly to make the value empty, which is a different case from a
    // tolerance of 0.
    c->upper_tolerance->value = variant();
    // Cleared before the output, so the message found below can only come from this run.
    win32::clear_debug_output();
    const strings out = output_of(*c);
    EXPECT_EQ(std::count(out.begin(), out.end(), "#8000"), 0);
    for (const std::string& line : out)
        EXPECT_EQ(line.find("null"), std::string::npos) << line;
    EXPECT_NE(win32::debug_output().find(L"tolerance branch left out"), std::wstring::npos);
}

}  // namespace
