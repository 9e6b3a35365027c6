// The host utilities that read the mill-turn values of the manager's current probing operation.
#include "operations/operation_manager_fixture.h"

#include "cam/current_probing_operation.h"
#include "cam/host_planes.h"
#include "cam/plane_resolution.h"
#include "operations/nci_toolpath.h"
#include "probing/output/toolpath.h"

#include <torvane/geometry_standin.h>
#include <torvane/nci.h>
#include <torvane/planes.h>
#include <torvane/script.h>

namespace operation_manager_current_operation_test {

// Lists one add-in record before a test starts, without making it current. make_current changes
// the binding in memory and saves nothing to the host.
class CurrentProbingOperation : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        id = add_record(toolpath_group);
        manager().refresh(false);
    }

    // The listed probing operation becomes current with these values.
    probing::operation& make_current(int axis_offset, int axis_combo = 0, int spindle = 0, int turret = 1)
    {
        // The id is set first because the next line's lookup goes through it; the lookup gives
        // null unless the id is that of a listed probing operation.
        manager().current_id = id;
        auto op = app().current_probing_operation();
        op->mill_turn.axis_offset = axis_offset;
        op->mill_turn.axis_combo = axis_combo;
        op->mill_turn.active_spindle = spindle;
        op->mill_turn.active_turret = turret;
        return *op;
    }

    // Top as the WCS (origin `wcs_origin`) and mill-turn planes facing front with work offsets
    // 0 (id 8), 1 (id 9) and -1 (id 10), and the mill-turn plane "Right Spindle" (id 11, work
    // offset 1, facing up, origin (0, 0, 100)).
    static void mill_turn_planes(const P3D& wcs_origin = P3D{})
    {
        host::plane_values top;
        top.id = 1;
        top.name = L"Top";
        top.origin = wcs_origin;
        std::vector<Plane> planes{Plane(top)};
        // The same three vectors in the same order as in front(), so these planes match the system
        // it returns.
        const Matrix33 facing_front({1, 0, 0}, {0, 0, 1}, {0, -1, 0});
        for (const auto& [plane_id, offset] : std::initializer_list<std::pair<int, int>>{{8, 0}, {9, 1}, {10, -1}}) {
            host::plane_values front;
            front.id = plane_id;
            front.name = L"Front " + std::to_wstring(offset);
            front.matrix = facing_front;
            front.origin = wcs_origin;
            front.work_offset = offset;
            front.mill_turn = true;
            planes.emplace_back(front);
        }
        // No matrix is set, so this plane keeps the default orientation: it shares work offset 1
        // with plane 9 but does not match front().
        host::plane_values right;
        right.id = 11;
        right.name = L"Right Spindle";
        right.origin = P3D{0, 0, 100};
        right.work_offset = 1;
        right.mill_turn = true;
        planes.emplace_back(right);
        host::planes_control::set_planes(planes);
    }

    static utility::coordinate_system front()
    {
        return utility::coordinate_system({1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {0, 0, 0});
    }

    static void cancel_plane_list()
    {
        host::dialog_answer answer;
        answer.kind = "plane_list";
        answer.number = -1;
        answer.accepted = false;
        host::queue_answer(answer);
    }

    int id = 0;
};

TEST_F(CurrentProbingOperation, ValuesFollowTheCurrentProbingOperation)
{
    EXPECT_FALSE(probing::cam::current_probing_operation_values());
    make_current(1, 7, 2, 3);
    const auto values = probing::cam::current_probing_operation_values();
    ASSERT_TRUE(values);
    EXPECT_EQ(values->axis_offset, 1);
    EXPECT_EQ(values->axis_combo, 7);
    EXPECT_EQ(values->active_spindle, 2);
    EXPECT_EQ(values->active_turret, 3);
    // A record with an empty add-in file is a plain operation: it becomes current, yet gives no
    // probing values.
    manager().current_id = add_record(toolpath_group, L"");
    manager().refresh(false);
    EXPECT_FALSE(probing::cam::current_probing_operation_values());
}

// The axis offset is 1, yet the automatic call answers 8, whose work offset is 0, so the axis
// offset does not count there.
TEST_F(CurrentProbingOperation, MillTurnCandidatesNeedAWorkOffsetAndTheAxisOffsetUnlessAutomatic)
{
    app().mill_turn = true;
    mill_turn_planes();
    make_current(1);
    // Automatic: every mill-turn plane with a work offset is a candidate, the lowest id wins.
    EXPECT_EQ(probing::cam::ResolvePlane(front(), 3, {}, true, 0), 8);

    cancel_plane_list();
    probing::cam::ResolvePlane(front(), 3, {}, false, 0);
    ASSERT_FALSE(host::dialog_calls().empty());
    const std::vector<long> offered = host::dialog_calls().back().offered;
    // Axis offset 1 rules out planes 8 (work offset 0) and 10 (-1); plane 11 has work offset 1 but
    // faces another way.
    ASSERT_EQ(offered.size(), 2u);  // plane 9 and the temporary new plane
    EXPECT_EQ(offered[0], 9);
}

// The tilted system matches none of the listed planes, so a new one is made, and it can be looked
// up although the dialog is cancelled. Offset 0 gives the world origin even with the WCS at (5, 6,
// 7); 1 gives the origin of Right Spindle, not that of plane 9, which has the same work offset; 2
// belongs to no listed plane and gives the WCS origin.
TEST_F(CurrentProbingOperation, NewPlaneTakesTheOriginOfItsAxisOffset)
{
    app().mill_turn = true;
    const struct {
        int axis_offset;
        P3D origin;
    } rows[] = {{0, P3D{0, 0, 0}}, {1, P3D{0, 0, 100}}, {2, P3D{5, 6, 7}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis_offset);
        mill_turn_planes(P3D{5, 6, 7});
        make_current(row.axis_offset);
        cancel_plane_list();
        const utility::coordinate_system tilted({0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0});
        const long made = probing::cam::ResolvePlane(tilted, 3, {}, false, 0);
        const Plane* plane = Hvn::Globals::Planes::GetPlanes().GetPlanePtrByID(made);
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(plane->GetWorkOffset(), row.axis_offset);
        const P3D origin = plane->GetOriginInWorldCoordinates();
        EXPECT_EQ(origin.x, row.origin.x);
        EXPECT_EQ(origin.y, row.origin.y);
        EXPECT_EQ(origin.z, row.origin.z);
    }
}

// The record is set to 3 for each row, so 3 at the end means nothing was written: that holds for a
// combination of 0, and for 7 under the sub-name Lathe.
TEST_F(CurrentProbingOperation, SetOperationPlaneWritesANonZeroAxisCombinationUnlessLathe)
{
    const struct {
        int axis_combo;
        const wchar_t* sub_name;
        int expected;
    } rows[] = {{7, L"", 7}, {7, L"Mill", 7}, {0, L"", 3}, {7, L"Lathe", 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sub_name);
        live(id)->axis_combination_id = 3;
        app().settings.post.control_sub_name = row.sub_name;
        make_current(0, row.axis_combo);
        probing::cam::SetOperationPlane(id, 1, 1);
        EXPECT_EQ(live(id)->axis_combination_id, row.expected) << row.axis_combo;
    }
}

// Notes the spindle and turret in the 1016 record of a written NCI, then reads the header twice.
// Without the Lathe sub-name the stored pair comes back; with it the binding's 2 and 3 take their
// place.
TEST_F(CurrentProbingOperation, LatheControlsReadTheSpindleAndTurretIntoRecord1016)
{
    toolpath empty;
    ASSERT_TRUE(probing::cam::WriteProbingNci(id, empty));
    std::int16_t stored[2] = {-1, -1};
    for (const nci_bin& record : host::nci_records(id))
        if (record.code == 1016) {
            stored[0] = host::get_field<std::int16_t>(&record, 80);
            stored[1] = host::get_field<std::int16_t>(&record, 100);
        }
    // Were the stored values already 2 and 3, the two passes below could not show which source was
    // read.
    ASSERT_NE(stored[0], 2);
    ASSERT_NE(stored[1], 3);
    make_current(0, 0, 2, 3);
    for (const bool lathe : {false, true}) {
        SCOPED_TRACE(lathe);
        app().settings.post.control_sub_name = lathe ? L"Lathe" : L"";
        std::vector<nci_bin> header;
        probing::cam::ReadOperationNci(id, {0, 0, 0}, header);
        int found = 0;
        for (const nci_bin& record : header) {
            if (record.code != 1016)
                continue;
            ++found;
            EXPECT_EQ(host::get_field<std::int16_t>(&record, 80), lathe ? 2 : stored[0]);
            EXPECT_EQ(host::get_field<std::int16_t>(&record, 100), lathe ? 3 : stored[1]);
        }
        // The checks above run only when a 1016 record turns up; the count keeps a header without
        // one from passing.
        EXPECT_EQ(found, 1);
    }
}

}  // namespace operation_manager_current_operation_test
