#include "app/preferences.h"
#include "cam/host_planes.h"
#include "cam/plane_resolution.h"
#include "utility/debug_log.h"

#include <torvane/geometry_standin.h>
#include <torvane/host_standin.h>
#include <torvane/op_list.h>
#include <torvane/planes.h>
#include <torvane/script.h>
#include <torvane/views.h>
#include <win32_standin.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace host_planes_test {

using namespace probing::cam;

// The sine and cosine of 45 degrees, about 0.7071. Plane 7 is expected to have the x axis (h, h,
// 0), which has length 1.
const double h = std::sqrt(0.5);

class CamPlanes : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::reset();
        win32::clear_debug_output();
        // The preference is a global that outlives a test, so it is put back both before and
        // after. Left at true, it would drop planes with another origin from the searches of later
        // tests.
        probing::preferences::use_wcs_origin = false;
    }
    void TearDown() override
    {
        probing::preferences::use_wcs_origin = false;
        host::reset();
    }

    // Top (1, WCS) and one plane 8 with the z axis of Top and its x axis turned by `degrees`.
    static void top_and_turned(double degrees, P3D origin = P3D{})
    {
        // Degrees become radians, and the matrix rows are the x, y and z axes. With 30 degrees x
        // is (0.866, 0.5, 0) and y is (-0.5, 0.866, 0), while z stays (0, 0, 1).
        const double a = degrees * std::acos(-1.0) / 180;
        std::vector<Plane> list{host::standard_planes()[0]};
        host::plane_values turned;
        turned.id = 8;
        turned.name = L"Turned";
        turned.matrix = Matrix33({std::cos(a), std::sin(a), 0}, {-std::sin(a), std::cos(a), 0}, {0, 0, 1});
        turned.origin = origin;
        list.emplace_back(turned);
        host::planes_control::set_planes(list);
    }

    // The axes of Front, right-handed: x (1, 0, 0) cross y (0, 0, 1) gives z (0, -1, 0). Neither
    // plane of top_and_turned has this z axis, so a search among them by axes comes up empty.
    static utility::coordinate_system front()
    {
        return utility::coordinate_system({1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {0, 0, 0});
    }

    // Queues one answer for the plane list dialog. The id is not checked against what the dialog
    // offers, which lets a test choose a plane that was filtered out.
    static void answer_list(long id, bool accepted = true)
    {
        host::dialog_answer answer{"plane_list"};
        answer.number = id;
        answer.accepted = accepted;
        host::queue_answer(answer);
    }

    // Taken when the fixture is constructed, before SetUp resets the host, and used again after
    // further resets inside tests. It therefore relies on the host keeping the same planes object
    // across a reset.
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
};

TEST_F(CamPlanes, ReadingAPlaneAndAMissingOne)
{
    const utility::coordinate_system right = GetPlaneCoordinateSystem(5);
    EXPECT_EQ(right.x_axis(), utility::vector_3d(0, 1, 0));
    EXPECT_EQ(right.z_axis(), utility::vector_3d(1, 0, 0));
    // Starting from the axes of Front makes the effect visible: z changes from (0, -1, 0) to (0,
    // 0, 1), so a missing plane overwrites the passed system with default axes instead of leaving
    // it alone. The call returns that same object.
    utility::coordinate_system filled(front());
    EXPECT_EQ(&GetPlaneCoordinateSystem(99, filled), &filled);
    EXPECT_EQ(filled.z_axis(), utility::vector_3d(0, 0, 1));
    EXPECT_EQ(GetPlaneName(6), L"Left");
    EXPECT_EQ(GetPlaneName(99), L"");
    planes.SetActivePlane(graphics_view_type, 7);
    EXPECT_EQ(GetViewCoordinateSystem().x_axis(), utility::vector_3d(h, h, 0));
}

TEST_F(CamPlanes, ModesFindARotatedPlaneByTheirTolerances)
{
    struct Case {
        double degrees;
        int mode;
        long expected;  // 8 the turned plane, 2 Front: the WCS or the lowest of every plane
    };
    // Mode 1 accepts any turn about a shared z axis, mode 2 accepts 90 degrees but not 30, and
    // mode 3 wants all axes equal. For mode 3, a turn of 0.01 degrees moves a component by about
    // 1.7e-4 and fails, while 1e-6 degrees moves it by about 1.7e-8 and passes.
    const Case cases[] = {
        {30, 3, 2}, {30, 2, 2}, {30, 1, 8}, {90, 2, 8}, {90, 3, 2},
        {1e-6, 3, 8},  // within 1e-6 per component
        {0.01, 3, 2}, {0.01, 1, 8}, {30, 0, 2}, {30, 4, 2},
    };
    for (const Case c : cases) {
        host::reset();
        // Plane 8 has to be in the host's list first, because the shorter list set next is built
        // from a copy of it.
        top_and_turned(c.degrees);
        // Only plane 8 and Front (the WCS) remain.
        host::planes_control::set_planes({*planes.GetPlanePtrByID(8), host::standard_planes()[1]});
        // With Front as the WCS, a search that finds nothing gives 2, which cannot be mistaken for
        // the turned plane 8.
        host::planes_control::set_active(wcs_plane_type, 2);
        EXPECT_EQ(FindMatchingPlane(utility::coordinate_system(), c.mode, true, 0), c.expected)
            << c.degrees << " mode " << c.mode;
    }
}

TEST_F(CamPlanes, TheWcsOriginFilterSkipsOtherOriginsButNotTheCurrentPlane)
{
    // A turn of 0 degrees gives plane 8 the same axes as Top, so only its origin at x = 5 can keep
    // it out of the matches.
    top_and_turned(0, P3D{5, 0, 0});
    probing::preferences::use_wcs_origin = true;
    const utility::coordinate_system top;
    answer_list(8);
    EXPECT_EQ(FindMatchingPlane(top, 3, false, 0), 8);  // the choice is whatever the user gives
    EXPECT_EQ(host::dialog_calls().back().offered, std::vector<long>{1});
    EXPECT_EQ(FindMatchingPlane(top, 3, true, 8), 8);  // current: kept without a dialog
    EXPECT_EQ(host::dialog_calls().size(), 1u);
    probing::preferences::use_wcs_origin = false;
    // No answer is queued, so the result is ignored and only the offered list matters. Without the
    // filter both planes appear, and the current plane 8 is preselected.
    FindMatchingPlane(top, 3, false, 8);
    EXPECT_EQ(host::dialog_calls().back().offered, (std::vector<long>{1, 8}));
    EXPECT_EQ(host::dialog_calls().back().preselected, 8);
}

TEST_F(CamPlanes, FindingFallsBackToTheWcs)
{
    top_and_turned(30);
    // Making 8 the WCS separates the two fallbacks: an empty or cancelled search returns the WCS,
    // 8, while a silent search that has matches returns the lowest id, 1.
    planes.SetActivePlane(wcs_plane_type, 8);
    EXPECT_EQ(FindMatchingPlane(front(), 1, true, 0), 8);  // empty set
    EXPECT_EQ(FindMatchingPlane(front(), 5, false, 0), 8);
    answer_list(-1, false);
    EXPECT_EQ(FindMatchingPlane(utility::coordinate_system(), 0, false, 0), 8);  // cancelled
    EXPECT_EQ(FindMatchingPlane(utility::coordinate_system(), 0, true, 0), 1);   // silent: lowest
}

TEST_F(CamPlanes, AutomaticResolutionCreatesAPlaneNamedFromTheWcsAndTheAngles)
{
    top_and_turned(30);
    // No plane matches Front, so one is created. Turning the axes of Top by 90 degrees about x
    // takes y to (0, 0, 1) and z to (0, -1, 0), hence A90 B0 C0 after the name of the WCS.
    const long id = ResolvePlane(front(), 3, {}, true, 0);
    ASSERT_NE(planes.GetPlanePtrByID(id), nullptr);
    EXPECT_EQ(GetPlaneName(id), L"Top - A90 B0 C0");
    EXPECT_TRUE(planes.GetPlanePtrByID(id)->GetMatrix33() == Matrix33({1, 0, 0}, {0, 0, 1}, {0, -1, 0}));
    EXPECT_TRUE(host::dialog_calls().empty());
    EXPECT_EQ(ResolvePlane(front(), 3, {}, true, id), id);  // a valid current plane is kept
}

TEST_F(CamPlanes, ChoosingOrCancellingTheTemporaryNewPlaneKeepsAnAngleNamedPlane)
{
    for (const bool cancel : {false, true}) {
        host::reset();
        top_and_turned(30);
        answer_list(cancel ? -1 : 9, !cancel);  // 9: the temporary "NewPlane"
        // In mode 1 both planes match, as they share the z axis, and the temporary plane 9 is
        // offered next to them. Picking 9 and cancelling must end the same way: 9 is deleted and a
        // lasting plane takes the next id, 10.
        const long id = ResolvePlane(utility::coordinate_system(), 1, {}, false, 0);
        EXPECT_EQ(host::dialog_calls().back().offered, (std::vector<long>{1, 8, 9}));
        EXPECT_EQ(host::dialog_calls().back().preselected, 1);
        EXPECT_EQ(planes.GetPlanePtrByID(9), nullptr);
        EXPECT_EQ(id, 10);
        EXPECT_EQ(GetPlaneName(id), L"Top - A0 B0 C0");
    }
    host::reset();
    top_and_turned(30);
    answer_list(8);
    EXPECT_EQ(ResolvePlane(utility::coordinate_system(), 1, {}, false, 0), 8);
    // Choosing an existing plane also removes the temporary one, so only planes 1 and 8 remain.
    EXPECT_EQ(planes.GetPlanePtrs(false).size(), 2u);
}

TEST_F(CamPlanes, DynamicPlanesComeFromGeometryAndTakeTheAngleName)
{
    for (const int mode : {5, 6}) {
        host::reset();
        host::dialog_answer geometry{"plane_from_geometry"};
        // Twelve numbers: the x, y and z axes, then the origin (1, 2, 3). The axes are those of
        // Front while the system passed in has default axes, so the name A90 B0 C0 proves that the
        // picked geometry decides.
        geometry.values = {1, 0, 0, 0, 0, 1, 0, -1, 0, 1, 2, 3};
        host::queue_answer(geometry);
        const long id = ResolvePlane(utility::coordinate_system(), mode, {}, false, 0);
        ASSERT_NE(planes.GetPlanePtrByID(id), nullptr) << mode;
        EXPECT_EQ(GetPlaneName(id), L"Top - A90 B0 C0");
        EXPECT_EQ(planes.GetPlanePtrByID(id)->GetOriginInWorldCoordinates().y, 2);
        EXPECT_EQ(planes.GetPlanePtrs(false).size(), 8u) << mode;  // the temporary planes are gone
    }
}

TEST_F(CamPlanes, EditsRestoreTheConstructionPlaneAlsoForAMissingPlane)
{
    // Plane 3 is not a target of any edit below, so an edit that left its own target as the
    // construction plane would show up in the check after the loop.
    planes.SetActivePlane(construction_plane_type, 3);
    SetPlaneMatrix(5, Matrix33());
    RenamePlane(6, L"Renamed");
    SetPlaneOrigin(4, {1, 2, 3});
    // The view must be on plane 7 before the alignment, because plane 2 takes its axes from
    // whatever the view shows at that moment.
    planes.SetActivePlane(graphics_view_type, 7);
    AlignPlaneWithView(2);
    for (const long missing : {77L, 78L}) {
        RenamePlane(missing, L"x");
        AlignPlaneWithView(missing);
        SetPlaneOrigin(missing, {1, 1, 1});
    }
    EXPECT_EQ(planes.GetActive(construction_plane_type), 3);
    EXPECT_TRUE(planes.GetPlanePtrByID(5)->GetMatrix33() == Matrix33());
    EXPECT_EQ(GetPlaneName(6), L"Renamed");
    EXPECT_EQ(planes.GetPlanePtrByID(4)->GetOriginInWorldCoordinates().z, 3);
    EXPECT_TRUE(IsPlaneAlignedWithView(2));
    EXPECT_FALSE(IsPlaneAlignedWithView(3));
    EXPECT_FALSE(IsPlaneAlignedWithView(77));
    EXPECT_TRUE(DeletePlane(6));
    EXPECT_FALSE(DeletePlane(6));
}

TEST_F(CamPlanes, EditCoordinateSystemTakesTheChosenMatrixAndKeepsTheOrigin)
{
    host::dialog_answer matrix{"matrix"};
    // Nine numbers, axes only. The result keeps the origin (4, 5, 6) that the system had before
    // the dialog.
    matrix.values = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    host::queue_answer(matrix);
    utility::coordinate_system system({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {4, 5, 6});
    EditCoordinateSystem(system);
    EXPECT_EQ(system.x_axis(), utility::vector_3d(0, 1, 0));
    EXPECT_EQ(system.z_axis(), utility::vector_3d(1, 0, 0));
    EXPECT_EQ(system.origin(), utility::vector_3d(4, 5, 6));
    // What the first dialog was given: the axes before the edit followed by a zero origin, not the
    // system's own (4, 5, 6).
    const std::vector<double> offered{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    EditCoordinateSystem(system);  // nothing queued: unchanged
    EXPECT_EQ(system.x_axis(), utility::vector_3d(0, 1, 0));
    EXPECT_EQ(host::dialog_calls()[0].values, offered);
}

TEST_F(CamPlanes, SetOperationPlaneWritesTheViewRecordsOrTracesAMissingPlane)
{
    operation record{};
    char ok = 0;
    // Adds the record to the host's list and writes the new op_id and change stamp back into it.
    // The later calls depend on that id.
    operation_manager(&record, 2, nullptr, &ok);
    const std::uint64_t stamp = record.change_stamp;
    SetOperationPlane(record.op_id, 77, 1);
    SetOperationPlane(record.op_id, 5, 77);
    EXPECT_EQ(win32::debug_output(), L"SetOperationPlane - Plane is nullptr!\nSetOperationPlane - WCS is nullptr!\n");
    // Points at the listed operation itself, so the checks further down see what the next
    // SetOperationPlane writes without another lookup.
    const operation* listed = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(record.op_id);
    EXPECT_EQ(listed->change_stamp, stamp);

    SetOperationPlane(record.op_id, 5, 2);
    EXPECT_GT(listed->change_stamp, stamp);
    // Views 0 and 1 take the operation's plane, and view 2 takes the WCS. Its matrix holds an axis
    // per row, so [2][1] is the y component of Front's z axis (0, -1, 0).
    view_record views[3];
    std::memcpy(views, listed->views, sizeof views);
    EXPECT_EQ(views[0].plane_id, 5);
    EXPECT_EQ(views[1].plane_id, 5);
    EXPECT_EQ(views[0].view, 5);
    EXPECT_EQ(views[2].plane_id, 2);
    EXPECT_EQ(views[2].matrix[2][1], -1.0);
    EXPECT_EQ(listed->axis_combination_id, 0);  // no current probing operation
    // The global current operation is left on the record that was written.
    EXPECT_EQ(cur_op.op_id, record.op_id);
}

}  // namespace host_planes_test
