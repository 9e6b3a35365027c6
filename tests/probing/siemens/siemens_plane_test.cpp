/*
 * Tests the Siemens plane measuring cycle from picked geometry through to NC output. The fixture
 * builds a cycle, hands it a three-point plane and lets the geometry update fill the parameters; a
 * second helper then overrides some of them as if typed. The tests check both directions of that
 * link, parameters taken from points and points moved by parameter edits, then the generated
 * toolpath, the NC lines in positional and named style, and the shift by the tool plane offset.
 * Helpers from the Heidenhain tests build and compare the toolpaths.
 */
#include "tests/probing/heidenhain/touch_moves.h"
#include "tests/probing/siemens/siemens_cycle_fixture.h"

#include "probing/cnc_definition/siemens/cycles/measure_plane.h"
#include "probing/geometry/plane_points.h"
#include "probing/geometry/point.h"
#include "probing/measurement_result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace siemens_plane_test {

using namespace siemens_test;
using plane_cycle = siemens::cycles::measure_plane;
using utility::variant;

// The cycle and the test share the plane object, so a test can move a picked point and update
// again, or read back where an edit put it. Each call of picked() replaces the plane with a fresh
// one.
class SiemensPlane : public SiemensCycle {
protected:
    // Points at (10, 20, 5), (60, 25, 2) and (15, 70, 3), picked with the clearance 10 above
    // the measuring height 0.
    std::shared_ptr<plane_cycle> picked(const std::wstring& key, const std::wstring& version = L"v4_7")
    {
        auto c = cycle<plane_cycle>(version, L"siemens_998_plane_" + key);
        if (!c)
            return nullptr;
        // Must come before the geometry update: the pick raises the measuring height from 0 to 2
        // and carries the clearance along, from 10 to 12.
        c->clearance_height->set_value(10.0);
        plane_ = std::make_shared<probing::geometry::plane_points>();
        plane_->point_1.set_actual({10, 20, 5});
        plane_->point_2.set_actual({60, 25, 2});
        plane_->point_3.set_actual({15, 70, 3});
        c->set_geometry(plane_);
        // Copies the points into the parameters; set_geometry comes first so that there is a plane
        // to read.
        c->on_geometry_updated(true);
        return c;
    }

    // Then the measurement path 5 and the clearance height 20 typed; an alignment on G54.
    std::shared_ptr<plane_cycle> typed(const std::wstring& key, const std::wstring& version = L"v4_7")
    {
        auto c = picked(key, version);
        if (!c)
            return nullptr;
        c->meas_path->set_value(5.0);
        // Set after the pick, which would otherwise shift it together with the measuring height.
        // Here 20 stays an absolute height above the measuring height 2.
        c->clearance_height->set_value(20.0);
        // Not every variant has this parameter, so it is checked before use.
        if (c->work_offset)
            c->work_offset->set_value(1);
        return c;
    }

    std::shared_ptr<probing::geometry::plane_points> plane_;
};

TEST_F(SiemensPlane, APickTakesTheSpacingsAndTheLowestPoint)
{
    // The two versions differ in one parameter: v2_6 has no X spacing for point 3, so its pointer
    // is null there.
    for (const wchar_t* version : {L"v4_7", L"v2_6"}) {
        SCOPED_TRACE(utility::to_utf8(version));
        const auto c = picked(L"alignment", version);
        EXPECT_EQ(c->x_axis_1st->value, variant(10.0));
        EXPECT_EQ(c->y_axis_1st->value, variant(20.0));
        // Spacings are measured from point 1: 60 - 10 = 50 in X for point 2, and 70 - 20 = 50 in Y
        // for point 3.
        EXPECT_EQ(c->x_axis_spacing_p2->value, variant(50.0));
        EXPECT_EQ(c->y_axis_spacing_p3->value, variant(50.0));
        EXPECT_EQ(static_cast<bool>(c->x_axis_spacing_p3), std::wstring(version) == L"v4_7");
        if (c->x_axis_spacing_p3) {
            EXPECT_EQ(c->x_axis_spacing_p3->value, variant(5.0));
        }
        // The lowest of the picked heights 5, 2 and 3 wins, and the update then pulls the other
        // two points down to it.
        EXPECT_EQ(c->meas_height->value, variant(2.0));
        EXPECT_EQ(c->clearance_height->value, variant(12.0));
        for (const auto* point : {&plane_->point_1, &plane_->point_2, &plane_->point_3})
            EXPECT_DOUBLE_EQ(point->z(), 2.0);
    }

    // Picked the wrong way round: the negative spacings are refused and keep the old ones.
    const auto c = picked(L"inspection");
    // Point 1 now lies beyond the others, giving 60 - 70 = -10, 15 - 70 = -55 and 70 - 80 = -10.
    // The start position is still taken over, so only the spacings stay as they were.
    plane_->point_1.set_actual({70, 80, 0});
    c->on_geometry_updated(true);
    EXPECT_EQ(c->x_axis_1st->value, variant(70.0));
    EXPECT_EQ(c->x_axis_spacing_p2->value, variant(50.0));
    EXPECT_EQ(c->x_axis_spacing_p3->value, variant(5.0));
    EXPECT_EQ(c->y_axis_spacing_p3->value, variant(50.0));
}

TEST_F(SiemensPlane, EditsMoveOnlyWhatTheyFeedAndNeverTheSecondPointsY)
{
    const auto c = picked(L"alignment");
    c->x_axis_1st->set_value(12.0);
    // The value is set first and the cycle is notified afterwards; the notification is what moves
    // the point.
    c->on_parameter_input(6, L"x_axis_1st");
    EXPECT_DOUBLE_EQ(plane_->point_1.x(), 12.0);
    EXPECT_DOUBLE_EQ(plane_->point_2.x(), 60.0);  // follows only at the full update
    const struct {
        int id;
        const wchar_t* key;
        double value;
    } edits[] = {{7, L"y_axis_1st", 22.0},        {11, L"x_axis_spacing_p2", 40.0}, {12, L"x_axis_spacing_p3", 8.0},
                 {13, L"y_axis_spacing_p3", 30.0}, {30, L"meas_height", -1.0}};
    // The edits run in order and build on each other. Point 2 lands at 12 + 40 = 52 in X, point 3
    // at 12 + 8 = 20 in X and 22 + 30 = 52 in Y, while the measuring height moves all three points
    // in Z.
    for (const auto& edit : edits) {
        c->find_parameter(edit.key)->set_value(edit.value);
        c->on_parameter_input(edit.id, edit.key);
    }
    EXPECT_DOUBLE_EQ(plane_->point_1.y(), 22.0);
    EXPECT_DOUBLE_EQ(plane_->point_2.x(), 52.0);
    EXPECT_DOUBLE_EQ(plane_->point_3.x(), 20.0);
    EXPECT_DOUBLE_EQ(plane_->point_3.y(), 52.0);
    for (const auto* point : {&plane_->point_1, &plane_->point_2, &plane_->point_3})
        EXPECT_DOUBLE_EQ(point->z(), -1.0);
    EXPECT_DOUBLE_EQ(plane_->point_2.y(), 25.0);
    EXPECT_DOUBLE_EQ(plane_->point_2.actual.x(), 60.0);  // through the relative parts

    // Clearing the relative parts drops the edits and puts the points back on their picked
    // positions, so the values below can only come from the full update rebuilding them from the
    // parameters.
    plane_->point_1.relative = plane_->point_2.relative = plane_->point_3.relative = {};
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(plane_->point_1.x(), 12.0);
    EXPECT_DOUBLE_EQ(plane_->point_2.x(), 52.0);
    EXPECT_DOUBLE_EQ(plane_->point_2.y(), 25.0);
    EXPECT_DOUBLE_EQ(plane_->point_3.y(), 52.0);
    EXPECT_DOUBLE_EQ(plane_->point_3.z(), -1.0);

    // A single point is not a plane. Updates in both directions must leave the parameters alone,
    // so the first X keeps the edited 12.
    c->set_geometry(std::make_shared<probing::geometry::point>());
    c->on_geometry_updated(true);
    c->on_parameters_updated();
    EXPECT_EQ(c->x_axis_1st->value, variant(12.0));
}

TEST_F(SiemensPlane, ThreeTouchesDownWithARapidBackAboveTheFirstBeforeTheThird)
{
    // With zone 0 the safety distance is 8; with zone 1 the typed distance 3.5 replaces it.
    // Without an X spacing for point 3, v2_6 probes the third point at the X of the first, 10
    // instead of 15.
    const struct {
        const wchar_t* version;
        int zone;
        double safety, third_x;
    } rows[] = {{L"v4_7", 0, 8.0, 15.0}, {L"v2_6", 0, 8.0, 10.0}, {L"v4_7", 1, 3.5, 15.0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.version) + " zone " + std::to_string(row.zone));
        const auto c = typed(L"alignment", row.version);
        c->protection_zone->set_value(row.zone);
        c->distance_from_start_position->set_value(3.5);
        toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
        ASSERT_TRUE(c->on_generate_toolpath(path));
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
                                               utility::vector_3d down{0, 0, -1};
                                               t.measure_point({10, 20, 2}, down, row.safety, 23);
                                               // Y is that of point 1, 20, not the picked 25,
                                               // because the cycle has no Y spacing for point 2.
                                               t.measure_point({60, 20, 2}, down, row.safety, 23);
                                               // The travel height 23 is the clearance 20 plus the
                                               // probe radius 3.
                                               t.add_rapid({10, 20, 23});
                                               return t.measure_point({row.third_x, 70, 2}, down, row.safety, 23);
                                           }));
    }

    const auto c = typed(L"inspection");
    // A clearance equal to the measuring height 2 leaves no room above the plane, so generation
    // fails and must not leave any moves behind.
    c->clearance_height->set_value(2.0);
    toolpath refused = heidenhain_test::expected_moves([](toolpath&) { return true; });
    EXPECT_FALSE(c->on_generate_toolpath(refused));
    EXPECT_TRUE(refused.sections.back().entities.empty());
}

// The measuring height 2 with the probe radius 3 is -1 in the NC; the descent stops the
// safety distance 8 above it.
TEST_F(SiemensPlane, TheApproachToTheSafetyDistanceAndTheCallInBothStyles)
{
    // The tail carries the spacings 50.0, 5.0 and 50.0 and then the measuring height 2, which
    // stays uncorrected by the probe radius here, unlike the approach.
    const std::string positional = "N CYCLE998(106,1,,1,0.,0.000,0.000,5.0,0.0001,,,,50.0,,5.0,50.0,2,0,1,)";
    const strings named_tail = {"N _CHBIT[21]=0",
                                "N _MVAR=100106 _MD=1 _KNUM=1 _FA=5.0 _TSA=0.0001 _INCA=0. _ID=50.0 _SETV[0]=50.0 "
                                "_EVNUM=0 _VMS=0 _NMSP=2",
                                "N _STA1=0. _PRNUM=1", "N CYCLE998", "N G0 Z20.000"};
    const auto with_head = [](strings head, const strings& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // The descent ends at Z7: 2 - 3 + 8.
    const strings approach = {"N G0 X10.000 Y20.000 Z20.000", "N G0 Z7.000", "#9500 1", "#9503"};
    const struct {
        const wchar_t* version;
        int mode;
        strings out;
    } rows[] = {
        {L"v4_7", 1, with_head(approach, {positional, "N G0 Z20.000"})},
        {L"v4_4", 0,
         {"N G1 X10.000 Y20.000 Z20.000 F2000.0", "N G1 Z7.000 F2000.0", "#9500 1", "#9503", positional,
          "N G0 Z20.000"}},
        {L"v4_7", 2,
         {"N G0 X10.000 Y20.000 Z20.000", "N G1 Z7.000 F2000.0", "#9500 1", "#9503", positional, "N G0 Z20.000"}},
        // Named: the X spacing of point 3 drives the toolpath at index 2 but has no word.
        {L"v2_7", 1, with_head(approach, named_tail)},
        {L"v2_6", 1, with_head(approach, named_tail)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.version) + " mode " + std::to_string(row.mode));
        rewind();
        // The mode picks the approach moves: 0 feeds both, 1 makes both rapid, 2 goes rapid to the
        // clearance height and feeds the descent. The retract is G0 in each case.
        settings().post.pre_position = row.mode;
        EXPECT_EQ(output_of(*typed(L"alignment", row.version)), row.out);
    }
}

TEST_F(SiemensPlane, TheInspectionCallCarriesBothSetpointsAndNoDatum)
{
    const auto c = typed(L"inspection");
    c->angle_1st_setpoint->set_value(1.5);
    c->angle_2nd_setpoint->set_value(-2.0);
    // Zone 1 makes the typed distance 4 the safety distance, so the descent stops at 2 - 3 + 4 = 3
    // and the call carries 4.0.
    c->protection_zone->set_value(1);
    c->distance_from_start_position->set_value(4.0);
    c->safe_area->set_value(3.0);
    c->positioning->set_value(0);
    EXPECT_EQ(output_of(*c), (strings{"N G0 X10.000 Y20.000 Z20.000", "N G0 Z3.000", "#9503",
                                      "N CYCLE998(101006,,,1,4.0,1.500,-2.000,5.0,3.0,,,,50.0,,5.0,50.0,2,0,1,)",
                                      "N G0 Z20.000"}));
}

TEST_F(SiemensPlane, TheShiftMovesOnlyTheFirstPointAndTheHeightsAndResultsReadTheirVariables)
{
    const auto c = typed(L"alignment");
    c->tool_plane_offset = {10.0, -5.0, 1.0};
    // Adds the offset to the absolute values only: 10 + 10 = 20, 20 - 5 = 15, 2 + 1 = 3 and 20 + 1
    // = 21. Spacings are differences between points and so stay the same.
    ASSERT_TRUE(c->on_prepare_output());
    EXPECT_EQ(c->x_axis_1st->value, variant(20.0));
    EXPECT_EQ(c->y_axis_1st->value, variant(15.0));
    EXPECT_EQ(c->x_axis_spacing_p2->value, variant(50.0));
    EXPECT_EQ(c->meas_height->value, variant(3.0));
    EXPECT_EQ(c->clearance_height->value, variant(21.0));

    const auto actual = c->find_measurement_result(L"angle_y_actual");
    actual->enabled = true;
    actual->value = L"R31";
    // A result key the cycle has no variable for, added to show that its output reads ERROR
    // instead of being dropped.
    c->measurement_results.push_back(probing::make_measurement_result(42, L"mean_value", L"Mean value", true));
    c->measurement_results.back()->enabled = true;
    c->measurement_results.back()->value = L"R32";
    const strings out = output_of(*c);
    // The retract to 21 shows that the offset was applied once. The result lines come after it, in
    // list order.
    EXPECT_EQ(strings(out.end() - 3, out.end()),
              (strings{"N G0 Z21.000", "N R31 = _OVR[5] ; Actual: Angle Y", "N R32 = ERROR ; Mean value"}));
    std::vector<std::wstring> texts;
    for (const auto& result : c->measurement_results)
        texts.push_back(result->output);
    // One text for each result in list order, with the appended one last.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"_OVR[0]", L"_OVR[1]", L"_OVR[4]", L"_OVR[5]", L"_OVR[16]",
                                                L"_OVR[17]", L"_OVR[20]", L"_OVR[21]", L"_OVR[22]", L"_OVR[23]",
                                                L"_OVR[28]", L"_OVR[30]", L"_OVI[0]", L"_OVI[2]", L"_OVI[3]",
                                                L"_OVS_TNAME", L"ERROR"}));
}

}  // namespace siemens_plane_test
