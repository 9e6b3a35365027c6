/*
 * Tests how the corner measuring cycle turns a picked corner into parameters, a toolpath and
 * control records. on_corner builds the cycle for a key, gives it the geometry from picked_corner,
 * runs the geometry hook and then sets the safety distance and clearance height, so the expected
 * numbers start from the corner (50, 30, -5) with faces 30 and 20 long. Data flows both ways: the
 * hook fills the parameters from the geometry, and the parameter hooks move the geometry after an
 * edit. Output is read back through record_lines, so a test that writes several times calls
 * fresh_file between the writes.
 */
#include "tests/probing/kinetic_control/kinetic_control_fixture.h"

#include "app/translator.h"
#include "probing/cnc_definition/kinetic_control/measure_corner.h"
#include "probing/geometry/corner.h"

#include <win32_standin.h>

#include <cmath>

namespace kinetic_control_corner_test {

using namespace kinetic_control_test;
using corner_cycle = KineticControl::cycles::measure_corner;
using cycle_test::at;

// A corner at (50, 30, -5) whose X face runs to x `end_x` and whose Y face runs to y `end_y`;
// flipped, the X face is the second line.
std::shared_ptr<probing::geometry::corner> picked_corner(double end_x = 80.0, double end_y = 50.0,
                                                         bool flipped = false)
{
    // With the defaults the X face is 80 - 50 = 30 long and the Y face 50 - 30 = 20 long, both at
    // z -5. The flag is stored before the edges are written because it decides which of the two
    // lines x_edge() and y_edge() stand for.
    auto corner = std::make_shared<probing::geometry::corner>();
    corner->intersection.set_actual({50, 30, -5});
    corner->flipped = flipped;
    corner->x_edge() = probing::geometry::line(at(50, 30, -5), at(end_x, 30, -5));
    corner->y_edge() = probing::geometry::line(at(50, 30, -5), at(50, end_y, -5));
    return corner;
}

class KineticControlCorner : public fixture {
protected:
    // The cycle on the corner, safety 2, clearance 20, r = 3.
    std::shared_ptr<corner_cycle> on_corner(const std::wstring& key, double end_x = 80.0, double end_y = 50.0)
    {
        auto c = cycle<corner_cycle>(key);
        c->set_geometry(picked_corner(end_x, end_y));
        // Runs before the clearance height is set, because the hook adds the measuring height to
        // whatever clearance it finds: 20 set earlier would end as 20 + -5 = 15 and the retract
        // heights in the tests would no longer match. Passing true also derives the corner number
        // from the faces.
        c->on_geometry_updated(true);
        set(c->safety_distance, 2.0);
        set(c->clearance_height, 20.0);
        return c;
    }
};

TEST_F(KineticControlCorner, ParametersAndResultsByCategoryAndVariant)
{
    // The datum variant has work_offset and the two setpoints between print_data and the
    // tolerances; the inspection list further down is the same without those three. The vectors
    // compare element by element, so a changed order fails as well as a changed key.
    const auto outside = cycle<corner_cycle>(L"kinetic_control_corner_outside_datum");
    EXPECT_EQ(keys_and_help(*outside),
              (std::vector<std::wstring>{
                  L"x_axis|IDB_TCH_O9816_outside_x_axis|O9816-outside-x-axis",
                  L"y_axis|IDB_TCH_O9816_outside_y_axis|O9816-outside-y-axis",
                  L"x_axis_offset|IDB_TCH_O9816_outside_spacing_x_axis_i|O9816-outside-spacing-x-axis-i",
                  L"y_axis_offset|IDB_TCH_O9816_outside_spacing_y_axis_j|O9816-outside-spacing-y-axis-j",
                  L"corner|IDB_TCH_O9816_outside_corner|O9816-outside-corner",
                  L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic",
                  L"safety_distance|IDB_TCH_safety_distance_generic|safety-distance-generic",
                  L"clearance_height|IDB_TCH_clearance_height_generic|clearance-height-generic",
                  L"probe_overtravel|IDB_TCH_probe_overtravel_distance_generic|probe-overtravel-distance-generic",
                  L"print_data||",
                  L"work_offset|IDB_TCH_workoffset_generic|workoffset-generic",
                  L"datum_setpoint_x|IDB_TCH_datum_setpoint_x_generic|datum-setpoint-x-generic",
                  L"datum_setpoint_y|IDB_TCH_datum_setpoint_y_generic|datum-setpoint-y-generic",
                  L"center_tolerance||",
                  L"angle_tolerance||"}));
    // No geometry has been set yet, so corner 1 is the starting value of the parameter.
    EXPECT_EQ(outside->corner->value, variant(1));
    EXPECT_EQ(outside->corner->options.size(), 4u);

    const auto inside = cycle<corner_cycle>(L"kinetic_control_corner_inside_inspection");
    EXPECT_EQ(keys_and_help(*inside),
              (std::vector<std::wstring>{
                  L"x_axis|IDB_TCH_O9815_inside_x_axis|O9815-inside-x-axis",
                  L"y_axis|IDB_TCH_O9815_inside_y_axis|O9815-inside-y-axis",
                  L"x_axis_offset|IDB_TCH_O9815_inside_spacing_x_axis_i|O9815-inside-spacing-x-axis-i",
                  L"y_axis_offset|IDB_TCH_O9815_inside_spacing_y_axis_j|O9815-inside-spacing-y-axis-j",
                  L"corner|IDB_TCH_O9815_inside_corner|O9815-inside-corner",
                  L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic",
                  L"safety_distance|IDB_TCH_safety_distance_generic|safety-distance-generic",
                  L"clearance_height|IDB_TCH_clearance_height_generic|clearance-height-generic",
                  L"probe_overtravel|IDB_TCH_probe_overtravel_distance_generic|probe-overtravel-distance-generic",
                  L"print_data||",
                  L"center_tolerance||",
                  L"angle_tolerance||"}));
    // One list serves both variants: a result added to or dropped from one of them alone fails in
    // the loop below.
    const std::vector<std::wstring> results = {
        L"10 corner_x_actual", L"13 corner_y_actual", L"29 angle_actual",    L"5 center_x_deviation",
        L"8 center_y_deviation", L"31 y_axis_surface_angle", L"34 size_error", L"35 position_error",
        L"37 metal_condition",  L"39 out_of_tolerance",     L"40 probe_error"};
    for (const auto& c : {outside, inside}) {
        EXPECT_FALSE(c->safety_distance->optional);
        EXPECT_EQ(result_keys(*c), results);
        // Results start switched off, which is why the record tests tick the ones they want
        // written.
        for (const auto& result : c->measurement_results)
            EXPECT_TRUE(result->optional && !result->enabled);
        EXPECT_TRUE(c->offers_suppress_probe && c->uses_plane && c->output_after_coordinates);
        EXPECT_FALSE(c->tool_list_shown || c->results_shown || c->validation_shown);
        EXPECT_FALSE(c->on_enabled_feature_to_feature());
    }
    EXPECT_EQ(outside->find_measurement_result(L"y_axis_surface_angle")->label, L"Y surface angle");
}

TEST_F(KineticControlCorner, ANewPickChoosesTheCornerFromTheFaces)
{
    // The corner number follows the direction of the faces from (50, 30): 1 for +X and +Y, 2 for
    // -X and +Y, 3 for -X and -Y, 4 for +X and -Y. The last three rows have a face of zero length,
    // which counts as negative: an end at x 50 with y 50 gives corner 2. Rows that are flipped
    // must give the same answer as unflipped ones.
    const struct {
        double end_x;
        double end_y;
        bool flipped;
        int corner;
    } rows[] = {
        {80, 50, false, 1}, {80, 50, true, 1}, {80, 10, false, 4}, {20, 50, true, 2},
        {20, 10, false, 3}, {50, 50, false, 2}, {80, 30, false, 4}, {50, 30, true, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.end_x) + ", " + std::to_string(row.end_y) + (row.flipped ? " flipped" : ""));
        auto c = cycle<corner_cycle>(L"kinetic_control_corner_outside_datum");
        c->set_geometry(picked_corner(row.end_x, row.end_y, row.flipped));
        set(c->clearance_height, 10.0);
        // Clearance is set before the hook here, unlike in on_corner, so that its shift can be
        // seen: 10 + -5 = 5.
        c->on_geometry_updated(true);
        EXPECT_EQ(c->corner->value, variant(row.corner));
        EXPECT_EQ(c->x_axis->value, variant(50.0));
        EXPECT_EQ(c->y_axis->value, variant(30.0));
        // Spacings are lengths without a sign; the direction is held by the corner number. An end
        // at x 20 gives |20 - 50| = 30, the same as an end at x 80.
        EXPECT_EQ(c->x_axis_offset->value, variant(std::fabs(row.end_x - 50)));
        EXPECT_EQ(c->y_axis_offset->value, variant(std::fabs(row.end_y - 30)));
        EXPECT_EQ(c->meas_height->value, variant(-5.0));
        EXPECT_EQ(c->clearance_height->value, variant(5.0));
    }
    // With false the hook keeps a corner chosen by hand: the faces still point to corner 1, yet 3
    // stays.
    auto kept = on_corner(L"kinetic_control_corner_outside_datum");
    set(kept->corner, 3);
    kept->on_geometry_updated(false);
    EXPECT_EQ(kept->corner->value, variant(3));
}

TEST_F(KineticControlCorner, EditsMoveTheFacesEnds)
{
    auto c = on_corner(L"kinetic_control_corner_outside_datum");
    const auto corner = probing::geometry::as_corner(c->geometry());
    set(c->corner, 3);
    // Corner 3 turns both faces to the negative side and keeps their lengths: 50 - 30 = 20 in X
    // and 30 - 20 = 10 in Y.
    c->on_parameter_input(20, L"corner");
    EXPECT_DOUBLE_EQ(corner->edge_x(), 20.0);
    EXPECT_DOUBLE_EQ(corner->edge_y(), 10.0);
    set(c->x_axis_offset, 10.0);
    // A spacing edit moves the end of its own face, 50 - 10 = 40, and leaves the Y end at 10.
    c->on_parameter_input(23, L"x_axis_offset");
    EXPECT_DOUBLE_EQ(corner->edge_x(), 40.0);
    EXPECT_DOUBLE_EQ(corner->edge_y(), 10.0);
    set(c->y_axis_offset, 5.0);
    c->on_parameter_input(24, L"y_axis_offset");
    EXPECT_DOUBLE_EQ(corner->edge_y(), 25.0);
    set(c->x_axis, 52.0);
    // Moving the corner through x_axis leaves the face's end at 40, so the face is now 12 long
    // while the spacing parameter still says 10. The full update below brings the two together
    // again.
    c->on_parameter_input(18, L"x_axis");
    EXPECT_DOUBLE_EQ(corner->x(), 52.0);
    EXPECT_DOUBLE_EQ(corner->edge_x(), 40.0);
    set(c->corner, 1);
    set(c->y_axis, 31.0);
    set(c->meas_height, -6.0);
    // Unlike the single-parameter hook, this one applies the whole set at once. With corner 1 the
    // ends are rebuilt on the positive side from the new position: 52 + 10 = 62 and 31 + 5 = 36.
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(corner->y(), 31.0);
    EXPECT_DOUBLE_EQ(corner->z(), -6.0);
    EXPECT_DOUBLE_EQ(corner->edge_x(), 62.0);
    EXPECT_DOUBLE_EQ(corner->edge_y(), 36.0);
}

TEST_F(KineticControlCorner, TheToolpathTouchesBothFacesByTheirOffsets)
{
    // The two angles are the directions of the X and the Y face for each corner number, so corner
    // 3 has 180 and -90. Outside and inside keys are mixed in to check the outside flag along with
    // them.
    const struct {
        const wchar_t* key;
        int corner;
        double primary;
        double secondary;
        bool outside;
    } rows[] = {
        {L"kinetic_control_corner_outside_datum", 1, 0.0, 90.0, true},
        {L"kinetic_control_corner_outside_datum", 2, 180.0, 90.0, true},
        {L"kinetic_control_corner_inside_inspection", 3, 180.0, -90.0, false},
        {L"kinetic_control_corner_inside_datum", 4, 0.0, -90.0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.corner);
        auto c = on_corner(row.key);
        set(c->corner, row.corner);
        // The lambda builds the expected path from literal values. With radius 3 and safety 2 the
        // approach is 5; the face lengths 30 and 20 grow by it to 35 and 25, and 23 is the
        // clearance height 20 plus the radius.
        expect_toolpath(*c, [&](toolpath& p) {
            return p.measure_corner_by_offsets(
                {50, 30, -5}, row.primary, row.secondary, {5.0, 35.0},
                {5.0, 25.0}, 5.0, 23.0, true, row.outside, true, true, true, true);
        });
    }
    auto flat = on_corner(L"kinetic_control_corner_outside_datum");
    expect_no_toolpath(*flat, flat->clearance_height, flat->meas_height);
}

TEST_F(KineticControlCorner, PlaneAdaptationMovesTheCornerAndSwapsTheSpacings)
{
    // Each quarter turn moves the corner on by one number, wrapping after 4, and an odd count of
    // quarter turns swaps the spacings. Other angles go to the nearest quarter and raise the
    // message: 30 acts as 0, 60 acts as 90. 270 must match -90, and 1e-10 is close enough to zero
    // to stay silent.
    const struct {
        double rotation;
        int corner;
        double i;
        double j;
        bool message;
    } rows[] = {
        {90.0, 2, 20.0, 30.0, false}, {180.0, 3, 30.0, 20.0, false}, {-90.0, 4, 20.0, 30.0, false},
        {30.0, 1, 30.0, 20.0, true},  {60.0, 2, 20.0, 30.0, true},   {270.0, 4, 20.0, 30.0, false},
        {1e-10, 1, 30.0, 20.0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rotation);
        // Message boxes pile up across rows, so the count below holds only after clearing them.
        win32::clear_message_boxes();
        auto c = on_corner(L"kinetic_control_corner_outside_datum");
        EXPECT_TRUE(prepare(*c, row.rotation));
        EXPECT_EQ(c->corner->value, variant(row.corner));
        EXPECT_EQ(c->x_axis_offset->value, variant(row.i));
        EXPECT_EQ(c->y_axis_offset->value, variant(row.j));
        ASSERT_EQ(win32::message_boxes().size(), row.message ? 1u : 0u);
        if (row.message) {
            EXPECT_EQ(win32::message_boxes()[0].text, probing::translate(L"CyclePlaneAlignment"));
        }
    }
    auto c = on_corner(L"kinetic_control_corner_outside_datum");
    // The shift is applied before the turn: (50 + 1, 30 + 2) = (51, 32) turned by 90 degrees gives
    // (-32, 51). Turning first would give (-29, 52). The clearance height just takes the Z part,
    // 20 + 3 = 23.
    EXPECT_TRUE(prepare(*c, 90.0, {1, 2, 3}));
    EXPECT_NEAR(c->x_axis->value.to_double(), -32.0, 1e-9);
    EXPECT_NEAR(c->y_axis->value.to_double(), 51.0, 1e-9);
    EXPECT_EQ(c->clearance_height->value, variant(23.0));
}

TEST_F(KineticControlCorner, TheStartLiesDiagonallyOffTheCorner)
{
    // The start is 5 away from the corner in X and in Y, radius 3 plus safety 2. For an outside
    // corner it lies opposite the faces, so corner 1 gives (45, 25); for an inside corner it lies
    // between them, so corner 1 gives (55, 35).
    const struct {
        const wchar_t* key;
        int corner;
        const char* start;
    } rows[] = {
        {L"kinetic_control_corner_outside_datum", 1, "[45.] [25.]"}, {L"kinetic_control_corner_outside_datum", 2, "[55.] [25.]"},
        {L"kinetic_control_corner_outside_datum", 3, "[55.] [35.]"}, {L"kinetic_control_corner_outside_datum", 4, "[45.] [35.]"},
        {L"kinetic_control_corner_inside_datum", 1, "[55.] [35.]"},  {L"kinetic_control_corner_inside_datum", 2, "[45.] [35.]"},
        {L"kinetic_control_corner_inside_datum", 3, "[45.] [25.]"},  {L"kinetic_control_corner_inside_datum", 4, "[55.] [25.]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.corner));
        fresh_file();
        auto c = on_corner(row.key);
        set(c->corner, row.corner);
        write_output(*c);
        const lines got = record_lines();
        ASSERT_EQ(got.size(), 4u);
        EXPECT_EQ(got[0], "N o<protected-move> call " + std::string(row.start) + " [20.] [2000.]");
        // The descent goes one radius below the measuring height, -5 - 3 = -8. The probing call
        // follows as the third record, and the fourth goes back to the first position.
        EXPECT_EQ(got[1], "N o<protected-move> call " + std::string(row.start) + " [-8.] [2000.]");
        EXPECT_EQ(got[3], got[0]);
    }
    fresh_file();
    // A radius of 1.5 shows that the distance is computed from the tool: 50 + 2 + 1.5 = 53.5 and
    // 30 + 3.5 = 33.5 for corner 3. The clearance height is left as the hook made it, hence -5
    // instead of 20.
    auto small = cycle<corner_cycle>(L"kinetic_control_corner_outside_datum", 1.5);
    small->set_geometry(picked_corner(20, 10));
    small->on_geometry_updated(true);
    set(small->safety_distance, 2.0);
    write_output(*small);
    EXPECT_EQ(record_lines()[0], "N o<protected-move> call [53.5] [33.5] [-5.] [2000.]");
}

TEST_F(KineticControlCorner, OutsideDatumRecordForRecord)
{
    auto c = on_corner(L"kinetic_control_corner_outside_datum");
    switch_on(c->datum_setpoint_x, 10.0);
    switch_on(c->datum_setpoint_y, 0.0);
    set(c->probe_overtravel, 3.0);
    c->tool_plane_rotation = 90.0;  // as prepared: only the turned setpoints are read here
    // Four results are ticked but two of them write a record. The variable number still advances
    // for the others, so angle_actual gets #701 and size_error #703, with #700 and #702 left
    // unused.
    tick(*c, {L"corner_x_actual", L"angle_actual", L"y_axis_surface_angle", L"size_error"});
    write_output(*c, true, true);
    // The setpoints (10, 0) turned by 90 degrees become (0, 10), and a zero part is left out of
    // the shift, so G10 carries Y10 alone. In the probing call each tolerance is a switch followed
    // by its value, here "[0.] [0.0]" twice because both are off.
    EXPECT_EQ(record_lines(),
              (lines{"<9750> N o<probe-on> call",
                     "<9751> N o<protected-move> call [45.] [25.] [20.] [2000.]",
                     "N o<protected-move> call [45.] [25.] [-8.] [2000.]",
                     "N o<probing-xy-outer-corner> call [50.] [30.] [30.] [20.] [3.] [0.] [0.0] [0.] [0.0] [1.] "
                     "[1.] <9500|1.> <9504|1> [0.] [2000.]",
                     "N o<protected-move> call [45.] [25.] [20.] [2000.]",
                     "<9752> N o<probe-off> call",
                     "<9753> N G10 L2 P1 Y10.",
                     "N #701 = #139 (ACTUAL: ANGLE)",
                     "N #703 = #143 (SIZE ERROR)"}));
    EXPECT_EQ(c->find_measurement_result(L"corner_x_actual")->output, L"");
}

TEST_F(KineticControlCorner, InsideInspectionWithTolerances)
{
    // Ends at 20 and 10 make this corner 3, whose inside start is (45, 25).
    auto c = on_corner(L"kinetic_control_corner_inside_inspection", 20, 10);
    switch_on(c->center_tolerance, 0.1);
    switch_on(c->angle_tolerance, 0.5);
    set(c->print_data, 1);
    c->validation.entries[0].action = 1;  // no branch for this cycle
    write_output(*c);
    // Both tolerances now appear as "[1.] [0.1]" and "[1.] [0.5]", and print_data as the "[1.]"
    // before the last value. An inspection writes no G10 record, and the validation action set
    // above adds nothing.
    EXPECT_EQ(record_lines(),
              (lines{"N o<protected-move> call [45.] [25.] [20.] [2000.]",
                     "N o<protected-move> call [45.] [25.] [-8.] [2000.]",
                     "N o<probing-xy-inner-corner> call [50.] [30.] [30.] [20.] [0.] [1.] [0.1] [1.] [0.5] [0.] [0.] "
                     "[1.] [2000.]",
                     "N o<protected-move> call [45.] [25.] [20.] [2000.]"}));

    // A setpoint of 0 that is switched on and one that is switched off (the null) must both end
    // without a G10 record, leaving the three moves and the probing call.
    for (const variant& x : {variant(0.0), variant()}) {
        fresh_file();
        auto datum = on_corner(L"kinetic_control_corner_outside_datum");
        if (!x.is_null())
            switch_on(datum->datum_setpoint_x, x);
        write_output(*datum);
        EXPECT_EQ(record_lines().size(), 4u);
    }
}

}  // namespace kinetic_control_corner_test
