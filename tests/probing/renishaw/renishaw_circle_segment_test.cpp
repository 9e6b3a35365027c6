/*
 * Tests the cycle that measures a circle at three angles, in its datum, inspection and detection
 * variants. The fixture builds a cycle on a fixed circle; tests then change single parameters and
 * compare the parameter list, the three angles, the toolpath or the output blocks. The expected
 * numbers all derive from that circle and from the heights set in on_circle, so changing either
 * moves most expectations. Inside and outside differ mainly in the safety distance, which can be
 * switched off just for inside.
 */
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"
#include "renishaw_toolpaths.h"


#include "probing/geometry/circle.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/cycles/measure_circle_segment.h"

namespace renishaw_circle_segment_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_circle_segment;
using segment_ptr = std::shared_ptr<measure_circle_segment>;

// The rows shared by the three variants, in display order. The angle rows use one common "angles"
// picture and text, so for inside the first reads
// angle_1st|IDB_TCH_O9823_inside_angles|O9823-inside-angles|me.
std::vector<std::wstring> geometry_rows(bool outside)
{
    const std::wstring side = outside ? L"outside" : L"inside";
    const auto row = [&](const std::wstring& key, const std::wstring& what, const std::wstring& text) {
        return key + L"|IDB_TCH_O9823_" + side + L"_" + what + L"|O9823-" + side + L"-" + text + L"|me";
    };
    return {row(L"x_axis", L"x_axis", L"x-axis"),   row(L"y_axis", L"y_axis", L"y-axis"),
            row(L"diameter", L"diameter", L"diameter"), row(L"angle_1st", L"angles", L"angles"),
            row(L"angle_2nd", L"angles", L"angles"),    row(L"angle_3rd", L"angles", L"angles"),
            meas_height_row,                            safety_row(!outside),
            clearance_row};
}

// The tolerance block, whose rows take the given state: "o-a" for datum and "o-" for inspection.
// The zone value row appears for inspection alone and has to sit directly after the zone row,
// since the lists are compared in order.
std::vector<std::wstring> diameter_tolerances(const std::wstring& state, bool with_zone_value)
{
    std::vector<std::wstring> rows = {upper_row(L"diameter_upper_tolerance", state), feedback_row(state),
                                      zone_row(state)};
    if (with_zone_value)
        rows.push_back(zone_value_row);
    return rows + std::vector<std::wstring>{dimension_row(L"dimension_tolerance", state), center_row(state),
                                            tool_offset_row(state)};
}

class RenishawCircleSegment : public RenishawCycleFixture {
protected:
    // Builds a circle of diameter 20 about (10, 5). A sweep of 360 or -360 is a whole circle, and
    // a negative sweep runs clockwise.
    static std::shared_ptr<probing::geometry::circle> arc(double start, double sweep, double z = -3.0)
    {
        auto circle = std::make_shared<probing::geometry::circle>();
        circle->center.set_actual({10.0, 5.0, z});
        circle->diameter_actual = 20.0;
        circle->start_angle_actual = start;
        circle->sweep_angle_actual = sweep;
        return circle;
    }

    // The cycle on a whole circle of diameter 20 about (10, 5) starting at 0 (angles 0, 120,
    // -120), height -3 (Zm -6), clearance 12, safety distance 5 (switched off where it can be).
    segment_ptr on_circle(const std::wstring& key, const std::wstring& control = L"fanuc_renishaw")
    {
        // The heights are set before the geometry on purpose. The update moves the measuring
        // height from -5 to -3 and shifts the clearance by the same 2, from 10 to 12.
        auto cycle = make<measure_circle_segment>(key, control);
        set(cycle->clearance_height, 10.0);
        set(cycle->meas_height, -5.0);
        cycle->set_geometry(arc(0.0, 360.0));
        cycle->on_geometry_updated(true);
        set(cycle->safety_distance, 5.0);
        // Inspection and detection list no work offset, so the pointer is tested first. The value
        // 1 is what later shows as S1. in the datum blocks.
        if (cycle->work_offset)
            set(cycle->work_offset, 1);
        return cycle;
    }
};

TEST_F(RenishawCircleSegment, ListsResultsAndSectionsByCategoryAndVariant)
{
    // One list serves the six combinations: even detection, which does not show results, carries
    // the same ids in the same order.
    const std::vector<int> results = {3,  6,  15, 4,  7,  16, 5,  8,  17, 42, 44, 46, 47, 56,
                                      61, 57, 62, 58, 63, 59, 64, 60, 65, 66, 67, 68, 69};
    for (const bool outside : {false, true}) {
        const std::wstring stem = std::wstring(L"renishaw_circle_segment_") + (outside ? L"outside" : L"inside");
        const auto first = geometry_rows(outside) + std::vector<std::wstring>{overtravel_row, print_row};
        const struct {
            std::wstring key;
            std::vector<std::wstring> list;
            bool tool_list, validation, results, detection;
        } rows[] = {
            {stem + L"_datum",
             first + std::vector<std::wstring>{work_offset_row, setpoint_x_row, setpoint_y_row, mode_row} +
                 diameter_tolerances(L"o-a", false) + f2f_rows,
             false, false, true, false},
            {stem + L"_inspection",
             first + diameter_tolerances(L"o-", true) + std::vector<std::wstring>{mode_row, L"custom_tool_number|||o-a"} +
                 f2f_rows + std::vector<std::wstring>{L"custom_if_then_variable|||o-a"},
             true, true, true, false},
            {stem + L"_detection", geometry_rows(outside) + std::vector<std::wstring>{L"alarm|||me"}, false, false,
             false, true},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(utility::to_utf8(row.key));
            auto cycle = make<measure_circle_segment>(row.key);
            ASSERT_TRUE(cycle);
            EXPECT_EQ(list_of(*cycle), row.list);
            EXPECT_EQ(result_ids(*cycle), results);
            EXPECT_EQ(cycle->tool_list_shown, row.tool_list);
            EXPECT_EQ(cycle->validation_shown, row.validation);
            EXPECT_EQ(cycle->results_shown, row.results);
            EXPECT_EQ(cycle->detection_shown, row.detection);
            for (const auto& result : cycle->measurement_results)
                EXPECT_FALSE(result->enabled);
        }
    }
    EXPECT_EQ(make<measure_circle_segment>(L"renishaw_circle_segment_inside_detection", L"haas_renishaw")
                  ->alarm->options.size(),
              2u);
}

// A whole circle is divided by three, since a third point at the end would fall on the first: 30,
// 150, 270. A partial arc is divided by two and ends on its last angle: 90, 180, 270. Angles are
// brought into the range above -180 up to 180, so 270 becomes -90 and -180 becomes 180.
TEST_F(RenishawCircleSegment, ThreeAnglesFromAFreshPick)
{
    const struct {
        double start, sweep;
        double a1, a2, a3;
    } rows[] = {{30, 360, 30, 150, -90}, {90, 180, 90, 180, -90}, {-180, 90, 180, -135, -90}, {0, -360, 0, -120, 120}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.start) + " " + std::to_string(row.sweep));
        auto cycle = make<measure_circle_segment>(L"renishaw_circle_segment_inside_inspection");
        cycle->set_geometry(arc(row.start, row.sweep));
        cycle->on_geometry_updated(true);
        EXPECT_NEAR(cycle->angle_1st->value.to_double(), row.a1, 1e-9);
        EXPECT_NEAR(cycle->angle_2nd->value.to_double(), row.a2, 1e-9);
        EXPECT_NEAR(cycle->angle_3rd->value.to_double(), row.a3, 1e-9);
    }

    // A refresh takes the position, the heights and the diameter but keeps edited angles.
    auto cycle = make<measure_circle_segment>(L"renishaw_circle_segment_inside_inspection");
    set(cycle->clearance_height, 20.0);
    set(cycle->meas_height, 5.0);
    cycle->set_geometry(arc(30, 360, 12.0));
    set(cycle->angle_1st, 45.0);
    // False means refresh, not a new pick. The height goes from 5 to 12, and the clearance follows
    // by the same 7, from 20 to 27.
    cycle->on_geometry_updated(false);
    EXPECT_EQ(cycle->meas_height->value, variant(12.0));
    EXPECT_EQ(cycle->clearance_height->value, variant(27.0));
    EXPECT_EQ(cycle->diameter->value, variant(20.0));
    EXPECT_EQ(cycle->angle_1st->value, variant(45.0));
}

TEST_F(RenishawCircleSegment, ToolpathThroughTheCentreAtTheThreeAngles)
{
    const struct {
        const wchar_t* key;
        bool safety_on;
        // Sideways distance passed to the toolpath. With the safety distance off it is 0.49 of the
        // diameter, 9.8, just short of the radius 10, and the probe stays down between the points.
        double offset;
        bool stay_down;
    } rows[] = {
        {L"renishaw_circle_segment_inside_inspection", false, 0.49 * 20.0, true},
        {L"renishaw_circle_segment_inside_inspection", true, 8.0, false},
        {L"renishaw_circle_segment_outside_datum", true, 8.0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.safety_on));
        auto cycle = on_circle(row.key);
        cycle->safety_distance->enabled = row.safety_on;
        // The side is read from the safety distance: outside is the variant where it cannot be
        // switched off.
        const bool outside = !cycle->safety_distance->optional;
        toolpath::positions none;
        expect_moves_of(*cycle, [&](toolpath& t) {
            return t.measure_circle_with_points(
                {10, 5, -3}, 20, {0, 120, -120}, row.offset, 15, row.stay_down,
                outside, true, false, false, none);
        });
    }
    // The clearance now equals the measuring height of -3. With no rise between them there is no
    // toolpath to show.
    auto flat = on_circle(L"renishaw_circle_segment_outside_datum");
    set(flat->clearance_height, -3.0);
    expect_no_toolpath(*flat);
}

// The plane rotation is added to each angle and the sum is brought back into range: 170 + 30 = 200
// becomes -160, 120 becomes 150 and -120 becomes -90. The block read afterwards has the same
// values, so the 30 degrees must not be added a second time.
TEST_F(RenishawCircleSegment, TheOutputPlaneTurnsPositionAndAngles)
{
    auto cycle = on_circle(L"renishaw_circle_segment_outside_datum");
    set(cycle->angle_1st, 170.0);
    cycle->tool_plane_rotation = 30.0;
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_NEAR(cycle->angle_1st->value.to_double(), -160.0, 1e-9);
    EXPECT_NEAR(cycle->angle_2nd->value.to_double(), 150.0, 1e-9);
    EXPECT_NEAR(cycle->angle_3rd->value.to_double(), -90.0, 1e-9);
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(output_of(*cycle)[1], "N G65 P9823 A-160. B150. C-90. D20. Z-6. R8. S1.");
}

// Outside puts Z and R into the measuring call, and R stays there even with the safety distance
// switched off. Inside without it first moves down in a block of its own and the call has neither
// word; with it, R turns negative.
TEST_F(RenishawCircleSegment, MeasuringBlocksByVariantAndVersion)
{
    const std::string position = "N G65 P9810 X10. Y5. Z12. F2000.";
    const std::string retract = "N G65 P9810 Z12.";
    const struct {
        const wchar_t* key;
        bool safety_on;
        const wchar_t* version;
        lines expected;
    } rows[] = {
        {L"renishaw_circle_segment_outside_datum", false, L"",
         {position, "N G65 P9823 A0. B120. C-120. D20. Z-6. R8. S1.", retract}},
        {L"renishaw_circle_segment_outside_datum", false, L"2019",
         {position, "N G65 P9823 A0. B120. C-120. D20. Z-6. R5. S1.", retract}},
        {L"renishaw_circle_segment_inside_datum", false, L"",
         {position, "N G65 P9810 Z-6.", "N G65 P9823 A0. B120. C-120. D20. S1.", retract}},
        {L"renishaw_circle_segment_inside_inspection", true, L"",
         {position, "N G65 P9823 A0. B120. C-120. D20. Z-6. R-8.", retract}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + utility::to_utf8(row.version));
        // Set for every row, because the settings outlast a row and "2019" would carry over. That
        // version changes R from 8 to 5, the plain safety distance, while Z stays at -6.
        settings().post.control_version = row.version;
        auto cycle = on_circle(row.key);
        cycle->safety_distance->enabled = row.safety_on;
        EXPECT_EQ(output_of(*cycle), row.expected);
    }

    // Okuma names its arguments PA, PB and so on. The custom tool text is appended as it stands,
    // and there is no offset word because this is an inspection.
    auto okuma = on_circle(L"renishaw_circle_segment_outside_inspection", L"okuma_renishaw");
    switch_on(okuma->custom_tool_number, std::wstring(L"T#520"));
    switch_on(okuma->dimension_tolerance, 0.1);
    EXPECT_EQ(output_of(*okuma)[1], "N CALL O9823 PA=0. PB=120. PC=-120. PD=20. PZ=-6. PR=8. PH=0.1 T#520");
}

// One action on the first validation entry gives two branches, one for each side of the zone:
// above 0.1 and below -0.1, each with its own jump target.
TEST_F(RenishawCircleSegment, ToleranceBranchOnTheSizeDeviation)
{
    settings().post.control_sub_name = L"NGC";
    auto cycle = on_circle(L"renishaw_circle_segment_inside_inspection", L"haas_renishaw");
    set(cycle->tool_tolerance_zone_value, 0.1);
    cycle->validation.entries[0].action = 1;
    const lines out = output_of(*cycle);
    ASSERT_GE(out.size(), 6u);
    EXPECT_EQ(out[4], "N IF [#10193 GT 0.1] GOTO 1999000");
    EXPECT_EQ(out[5], "N IF [#10193 LT -0.1] GOTO 1999001");
}

// The setpoint (0, 5) turned by 90 degrees is (-5, 0), so the correction moves from Y to X and
// changes sign. P1 is the work offset chosen in on_circle.
TEST_F(RenishawCircleSegment, DatumSetpointTurnsWithTheOutputPlane)
{
    auto cycle = on_circle(L"renishaw_circle_segment_outside_datum");
    switch_on(cycle->datum_setpoint_y, 5.0);
    cycle->tool_plane_rotation = 90.0;
    const lines out = output_of(*cycle);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[3], "N G91 G10 L2 P1 X-5.");
}

// Detection moves through the stored points and makes no measuring call. The point tagged 2 gets
// no block, and the final retract goes to Z15, the height of the first point, not to the clearance
// of 12.
TEST_F(RenishawCircleSegment, DetectionWithTheAlarmM2AndWithout)
{
    auto cycle = on_circle(L"renishaw_circle_segment_outside_detection");
    probing::geometry::as_circle(cycle->geometry())
        ->set_detection_points({{{10, 5, 15}, 1}, {{10, 5, -3}, 2}, {{23, 5, -3}, 0}});
    set(cycle->alarm, 2);
    cycle->detection_validation.entries[4].action = 1;
    const lines out = output_of(*cycle);
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(lines(out.begin(), out.begin() + 4),
              (lines{"N G65 P9810 X10. Y5. Z15. F2000.", "N G65 P9810 X10. Y5. Z15.", "N G65 P9810 X23. Y5. Z-3. M2.",
                     "N IF [#148 EQ 7] GOTO 1999000"}));
    EXPECT_EQ(out.back(), "N G65 P9810 Z15.");
    set(cycle->alarm, 0);
    // With the alarm at 0 both the M word and the IF block disappear, although the validation
    // action set above is still in place.
    EXPECT_EQ(output_of(*cycle), (lines{"N G65 P9810 X10. Y5. Z15. F2000.", "N G65 P9810 X10. Y5. Z15.",
                                        "N G65 P9810 X23. Y5. Z-3.", "N G65 P9810 Z15."}));
}

}  // namespace renishaw_circle_segment_test
