/*
 * Tests four calibration cycles, for length, radius in a ring, radius on an edge, and radius with
 * length on a sphere. The fixture places a cycle on a fixed point or circle, lets the pick fill
 * the coordinates and types a measurement path. From there the tests check parameter lists and
 * result texts, the measuring code in the first field of the call, the full blocks in positional
 * and named form, and the exchange of values between parameters and geometry. Settings and stream
 * are shared within a test, so rewind() precedes a further output.
 */
#include "tests/probing/siemens/siemens_cycle_fixture.h"

#include "probing/cnc_definition/siemens/cycles/calibrate_length.h"
#include "probing/cnc_definition/siemens/cycles/calibrate_on_ball.h"
#include "probing/cnc_definition/siemens/cycles/calibrate_radius_in_ring.h"
#include "probing/cnc_definition/siemens/cycles/calibrate_radius_on_edge.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/point.h"
#include "probing/measurement_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace siemens_calibration_test {

using namespace siemens_test;
using length = siemens::cycles::calibrate_length;
using ring = siemens::cycles::calibrate_radius_in_ring;
using edge = siemens::cycles::calibrate_radius_on_edge;
using sphere = siemens::cycles::calibrate_on_ball;
using utility::variant;

// The helpers are templates so that a test gets the concrete cycle type back and can reach its own
// parameters, such as sphere_diameter. The length and edge cycles are placed on a point, the ring
// and sphere cycles on a circle.
class SiemensCalibration : public SiemensCycle {
protected:
    // On the point (10, 20, -4), measurement path 5.
    template <class Cycle>
    std::shared_ptr<Cycle> on_point(const std::wstring& version, const std::wstring& key)
    {
        auto c = cycle<Cycle>(version, key);
        auto point = std::make_shared<probing::geometry::point>();
        point->set_actual({10.0, 20.0, -4.0});
        c->set_geometry(point);
        // Fills the coordinates from the point, so -4 becomes the height of the later calls
        // without being typed.
        c->on_geometry_updated(true);
        c->meas_path->set_value(5.0);
        return c;
    }

    // On the circle at (50, 60, -10) of diameter 20, measurement path 5.
    template <class Cycle>
    std::shared_ptr<Cycle> on_circle(const std::wstring& version, const std::wstring& key)
    {
        auto c = cycle<Cycle>(version, key);
        auto circle = std::make_shared<probing::geometry::circle>();
        circle->center.set_actual({50.0, 60.0, -10.0});
        // The diameter is set before the pick, since the pick copies it into the cycle, where it
        // appears as the 20.0 of the ring and sphere calls.
        circle->diameter_actual = 20.0;
        c->set_geometry(circle);
        c->on_geometry_updated(true);
        c->meas_path->set_value(5.0);
        return c;
    }

    // The measuring code: the first field of the positional call.
    std::string code_of(probing::probe_cycle& c)
    {
        // Rewinds by itself, so it can be called after other output in the same test.
        rewind();
        const strings out = output_of(c);
        // The text up to and including the bracket is 11 characters long, so the code runs from
        // there to the first comma. The named form has no such line and would give <no call>.
        for (const std::string& line : out)
            if (line.rfind("N CYCLE973(", 0) == 0)
                return line.substr(11, line.find(',') - 11);
        return "<no call>";
    }
};

const wchar_t* const length_key = L"siemens_976_length_on_surface_calibration";
const wchar_t* const ring_key = L"siemens_976_radius_in_ring_calibration";
const wchar_t* const edge_key = L"siemens_976_radius_on_edge_calibration";
const wchar_t* const sphere_key = L"siemens_976_radius_and_length_on_sphere_calibration";

// Order counts in these lists. The sphere, for instance, names its even texts from _OVR[8] to
// _OVR[18] before the odd ones from _OVR[9] to _OVR[19], so sorting them would break the
// comparison.
TEST_F(SiemensCalibration, TheListsAndFlagsOfTheFour)
{
    const auto l = on_point<length>(L"v4_7", length_key);
    EXPECT_EQ(keys(*l),
              (std::vector<std::wstring>{L"x_axis", L"y_axis", L"meas_axis_3d", L"meas_direction", L"meas_height",
                                         L"meas_path", L"safe_area", l->parameters_field_number->key,
                                         L"adapt_probe_length", L"number_of_measurements_at_location"}));
    const auto r = on_circle<ring>(L"v4_7", ring_key);
    const auto e = on_point<edge>(L"v4_7", edge_key);
    const auto s = on_circle<sphere>(L"v4_7", sphere_key);
    const struct {
        // Plain pointers are enough here, because l, r, e and s keep the cycles alive to the end
        // of the test.
        probing::probe_cycle* cycle;
        std::size_t parameters;
        std::vector<std::wstring> texts;
    } rows[] = {
        {l.get(),
         10,
         {L"_OVR[4]", L"_OVR[5]", L"_OVR[16]", L"_OVR[18]", L"_OVR[17]", L"_OVR[19]", L"_OVR[22]", L"_OVR[27]",
          L"_OVR[28]", L"_OVI[2]", L"_OVI[5]", L"_OVI[9]"}},
        {r.get(), 14, {L"_OVR[4]",  L"_OVR[5]",  L"_OVR[6]",  L"_OVR[7]",  L"_OVR[8]",  L"_OVR[9]",  L"_OVR[10]",
                       L"_OVR[11]", L"_OVR[12]", L"_OVR[13]", L"_OVR[14]", L"_OVR[15]", L"_OVR[20]", L"_OVR[21]",
                       L"_OVR[24]", L"_OVR[27]", L"_OVR[28]", L"_OVI[2]",  L"_OVI[5]",  L"_OVI[9]"}},
        {e.get(),
         12,
         {L"_OVR[4]", L"_OVR[5]", L"_OVR[8]", L"_OVR[9]", L"_OVR[10]", L"_OVR[11]", L"_OVR[12]", L"_OVR[13]",
          L"_OVR[14]", L"_OVR[15]", L"_OVR[20]", L"_OVR[21]", L"_OVR[24]", L"_OVR[27]", L"_OVR[28]", L"_OVI[2]",
          L"_OVI[5]", L"_OVI[9]"}},
        {s.get(), 14, {L"_OVR[4]",  L"_OVR[5]",  L"_OVR[8]",  L"_OVR[10]", L"_OVR[12]", L"_OVR[14]",
                       L"_OVR[16]", L"_OVR[18]", L"_OVR[9]",  L"_OVR[11]", L"_OVR[13]", L"_OVR[15]",
                       L"_OVR[17]", L"_OVR[19]", L"_OVR[20]", L"_OVR[21]", L"_OVR[22]", L"_OVR[24]",
                       L"_OVR[27]", L"_OVR[28]", L"_OVI[2]",  L"_OVI[5]",  L"_OVI[9]"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.cycle->id));
        EXPECT_EQ(row.cycle->parameters.size(), row.parameters);
        EXPECT_FALSE(row.cycle->uses_plane);  // regeneration draws nothing
        EXPECT_TRUE(row.cycle->output_after_coordinates);
        EXPECT_TRUE(row.cycle->results_shown);
        rewind();
        // Run for its effect and not for the lines: the result texts are read after an output, and
        // they are there although no result is enabled.
        output_of(*row.cycle);
        std::vector<std::wstring> texts;
        for (const auto& result : row.cycle->measurement_results) {
            texts.push_back(result->output);
            EXPECT_FALSE(result->enabled);
        }
        EXPECT_EQ(texts, row.texts);
    }
}

// The code is a sum of digits with separate meanings. For the ring, 2 is the base, or 1 when
// starting at the centre; the position deviation adds 10000, a direction adds 1000 or 2000, and a
// start angle other than 0 adds 100000. The ring with direction 2 thus gives 10000 + 2000 + 2 =
// 12002.
TEST_F(SiemensCalibration, TheMeasuringCodes)
{
    using values = std::vector<std::pair<const wchar_t*, variant>>;
    const wchar_t* const deviation = L"calibration_determine_position_deviation";
    // An empty set checks the defaults. The edge starts with direction 1 and the deviation on, so
    // 4 + 1000 + 10000 = 11004. On the sphere the infeed type 2 and the length adaption share the
    // millions digit, and the adaption wins: both together give 1010003, not 2010003.
    const struct {
        const wchar_t* key;
        values set;
        const char* code;
    } rows[] = {
        {length_key, {}, "1000"},
        {length_key, {{L"adapt_probe_length", 1}}, "1001000"},
        {ring_key, {}, "10002"},
        {ring_key, {{deviation, 0}}, "2"},
        {ring_key, {{L"start_angle", -90.0}}, "110002"},
        {ring_key, {{L"calibration_ring_direction", 1}}, "11002"},
        {ring_key, {{L"calibration_ring_direction", 2}}, "12002"},
        {ring_key, {{L"calibration_ring_start_at_center", 1}}, "10001"},
        {edge_key, {}, "11004"},
        {edge_key, {{L"calibration_edge_direction", 2}}, "12004"},
        {edge_key, {{deviation, 0}}, "1004"},
        {edge_key, {{deviation, 0}, {L"calibration_edge_direction", 2}}, "2004"},
        {sphere_key, {}, "10003"},
        {sphere_key, {{deviation, 0}}, "3"},
        {sphere_key, {{L"calibration_positioning_type", 1}}, "110003"},
        {sphere_key, {{L"adapt_probe_length", 1}}, "1010003"},
        {sphere_key, {{L"calibration_infeed_type", 2}}, "2010003"},
        {sphere_key, {{L"calibration_infeed_type", 2}, {L"adapt_probe_length", 1}}, "1010003"},
    };
    for (const auto& row : rows) {
        // Copied into a string so that the comparisons below look at the text and not at the
        // addresses of the constants.
        const std::wstring key = row.key;
        std::shared_ptr<probing::probe_cycle> c;
        if (key == length_key)
            c = on_point<length>(L"v4_7", key);
        else if (key == edge_key)
            c = on_point<edge>(L"v4_7", key);
        else if (key == ring_key)
            c = on_circle<ring>(L"v4_7", key);
        else
            c = on_circle<sphere>(L"v4_7", key);
        // Applied after the pick, so the values of the row are the last ones written.
        for (const auto& [parameter, value] : row.set)
            c->find_parameter(parameter)->set_value(value);
        EXPECT_EQ(code_of(*c), row.code) << utility::to_utf8(key) << " " << row.set.size();
    }
}

// The two v4 versions put everything into CYCLE973, while v2_7 assigns variables and calls
// CYCLE977 bare. The feed variable _RF accompanies the approach modes 0 and 2 and is absent from
// the rapid and the suppressed approach.
TEST_F(SiemensCalibration, ThePositionalAndNamedCalls)
{
    const auto l = on_point<length>(L"v4_4", length_key);
    EXPECT_EQ(output_of(*l),
              (strings{"N G0 X10.000 Y20.000 Z-4.000", "N CYCLE973(1000,1,-4.0,,3,1,5.0,0.0001,,,1,,0,0)"}));
    rewind();
    const auto named = on_point<length>(L"v2_7", length_key);
    // Direction 1 becomes _MD=0, since the variable counts from 0, while the axis 2 is passed on
    // unchanged as _MA=2.
    named->meas_direction->set_value(1);
    named->meas_axis_3d->set_value(2);
    EXPECT_EQ(output_of(*named), (strings{"N G0 X10.000 Y20.000 Z-4.000", "N _MVAR=1000 _PRNUM=1 _SETVAL=-4.0",
                                          "_MA=2 _MD=0 _FA=5.0 _TSA=0.0001 _VMS=0 _STA1=0. _NMSP=1", "N CYCLE977"}));
    rewind();
    const auto r = on_circle<ring>(L"v4_7", ring_key);
    // The approach goes below the measuring height by the tip radius, -10 - 3 = -13, while the
    // call keeps -10.0.
    EXPECT_EQ(output_of(*r),
              (strings{"N G0 X50.000 Y60.000 Z-13.000", "N CYCLE973(10002,1,-10.0,,,,5.0,0.0001,,0.,1,20.0,0,0)"}));
    rewind();
    settings().post.pre_position = 0;
    const auto old_ring = on_circle<ring>(L"v2_7", ring_key);
    // With no corner radius, half the diameter is taken instead: 4 / 2 = 2 puts the approach at
    // -12.
    old_ring->operation_tool.corner_radius = 0.0;
    old_ring->operation_tool.diameter = 4.0;
    EXPECT_EQ(output_of(*old_ring), (strings{"N G1 X50.000 Y60.000 Z-12.000 F2000.0", "N _RF=2000.0",
                                             "N _MVAR=10002 _PRNUM=1 _SETVAL=-10.0 _SETV[1]=20.0",
                                             "_MA=3 _MD=1 _FA=5.0 _TSA=0.0001 _VMS=0 _STA1=0. _NMSP=1", "N CYCLE977"}));
    rewind();
    // Mode 3 writes no approach, so the output begins with the assignments.
    settings().post.pre_position = 3;
    const auto e = on_point<edge>(L"v2_7", edge_key);
    e->calibration_edge_direction->set_value(2);
    // The second position travels as _SETV[1], the variable that holds the diameter for ring and
    // sphere.
    e->calibration_edge_2nd_position->set_value(12.5);
    EXPECT_EQ(output_of(*e), (strings{"N _MVAR=12004 _PRNUM=1 _SETVAL=-4.0 _SETV[1]=12.5",
                                      "_MA=1 _MD=1 _FA=5.0 _TSA=0.0001 _VMS=0 _STA1=0. _NMSP=1", "N CYCLE977"}));
    rewind();
    settings().post.pre_position = 2;
    const auto s = on_circle<sphere>(L"v2_7", sphere_key);
    // The typed height goes into _SETVAL, while the approach stays at the sphere's centre, Z -10,
    // without the tip radius.
    s->meas_height->set_value(-8.0);
    // Small enough to print as 0.000, yet both ROT blocks are written: the rotation is compared
    // before it is rounded for the output.
    s->tool_plane_rotation = 0.00001;
    EXPECT_EQ(output_of(*s),
              (strings{"N ROT RPL=0.000", "N G0 X50.000 Y60.000 Z-10.000", "N _RF=2000.0",
                       "N _MVAR=10003 _PRNUM=1 _SETVAL=-8.0 _SETV[1]=20.0",
                       "_MA=3 _MD=1 _FA=5.0 _TSA=0.0001 _VMS=0 _STA1=0. _NMSP=1", "N CYCLE977", "N ROT RPL=0.000"}));
}

// Follows values in both directions on the sphere, then checks that a ring ignores a foreign
// geometry and that the origin shift reaches the right parameters of edge and length.
TEST_F(SiemensCalibration, GeometryHooksAndTheOriginShift)
{
    const auto s = on_circle<sphere>(L"v4_7", sphere_key);
    EXPECT_EQ(s->z_axis->value, variant(-10.0));
    EXPECT_EQ(s->sphere_diameter->value, variant(20.0));
    // Still 0 after the pick, because the centre's height went to z_axis instead.
    EXPECT_EQ(s->meas_height->value, variant(0.0));
    const auto circle = probing::geometry::as_circle(s->geometry());
    // The measuring height is the cycle's own: the sphere's centre keeps the Z-Axis, so an update
    // gives both back as typed.
    s->meas_height->set_value(12.0);
    // The hook for the measuring height must leave the circle alone; the one for z_axis below
    // moves its centre from -10 to -9.
    s->on_parameter_input(30, L"meas_height");
    EXPECT_DOUBLE_EQ(circle->center_z(), -10.0);
    s->z_axis->set_value(-9.0);
    s->on_parameter_input(66, L"z_axis");
    EXPECT_DOUBLE_EQ(circle->center_z(), -9.0);
    s->on_geometry_updated(false);
    EXPECT_EQ(s->z_axis->value, variant(-9.0));
    EXPECT_EQ(s->meas_height->value, variant(12.0));
    s->sphere_diameter->set_value(25.0);
    s->on_parameter_input(25, L"sphere_diameter");
    EXPECT_DOUBLE_EQ(circle->diameter(), 25.0);

    const auto r = on_circle<ring>(L"v4_7", ring_key);
    r->set_geometry(std::make_shared<probing::geometry::point>());
    r->on_geometry_updated(true);
    EXPECT_EQ(r->x_axis_center->value, variant(50.0));  // a point is no ring

    const auto e = on_point<edge>(L"v4_7", edge_key);
    // Only Z is shifted, so X must stay at 10 while Z goes from -4 to 1.
    e->tool_plane_offset = {0.0, 0.0, 5.0};
    e->on_prepare_output();
    EXPECT_EQ(e->x_axis->value, variant(10.0));
    EXPECT_EQ(e->z_axis->value, variant(1.0));
    const auto l = on_point<length>(L"v4_7", length_key);
    // The length cycle has its Z in the measuring height, so that is where the shift arrives: -4 +
    // 3 = -1, beside 10 + 1 = 11 and 20 + 2 = 22.
    l->tool_plane_offset = {1.0, 2.0, 3.0};
    l->on_prepare_output();
    EXPECT_EQ(l->x_axis->value, variant(11.0));
    EXPECT_EQ(l->y_axis->value, variant(22.0));
    EXPECT_EQ(l->meas_height->value, variant(-1.0));
}

// An enabled result adds an assignment after the call: its value names the variable to write to,
// its output text the source.
TEST_F(SiemensCalibration, AnEnabledResultWritesItsLine)
{
    const auto e = on_point<edge>(L"v4_7", edge_key);
    e->find_measurement_result(L"trigger_point_minus_2nd_axis_actual")->enabled = true;
    e->find_measurement_result(L"trigger_point_minus_2nd_axis_actual")->value = L"R40";
    const strings out = output_of(*e);
    EXPECT_EQ(out.back(), "N R40 = _OVR[12] ; Trigger point minus 2nd axis actual");
}

}  // namespace siemens_calibration_test
