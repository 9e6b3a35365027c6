/*
 * Edits the document's planes through TorvanePlanes and checks ids, active planes and the views
 * that go with them. A plane's matrix decides its view number: an equal registered matrix is
 * reused, otherwise a new view is registered under a new number. Removing planes can therefore
 * also remove views, and it moves active types back to plane 1. Every test starts from the seven
 * standard planes that host::reset restores, so the first new plane id and the first new view
 * number are both 8.
 */
#include <torvane/entities.h>
#include <torvane/geometry_standin.h>
#include <torvane/host_standin.h>
#include <torvane/planes.h>
#include <torvane/records.h>
#include <torvane/views.h>

#include <gtest/gtest.h>

#include <cmath>

namespace host_plane_edits_test {

class HostPlaneEdits : public ::testing::Test {
protected:
    void SetUp() override { host::reset(); }
    void TearDown() override { host::reset(); }
    // Bound once, before SetUp runs, and used across later resets, so host::reset must refill this
    // same object and not replace it.
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
};

TEST_F(HostPlaneEdits, AddGivesNewIdsNeverReusedAndUpdateStoresWithTheViewOfTheMatrix)
{
    Plane plane;
    EXPECT_EQ(plane.GetLongID(), 0);
    EXPECT_EQ(plane.GetWorkOffset(), -1);
    EXPECT_TRUE(plane.GetMatrix33() == Matrix33());
    plane.SetName(L"A");
    // This equals the matrix of standard view 2, so Add gives the plane view 2 without the test
    // setting one.
    plane.SetMatrix33(Matrix33({1, 0, 0}, {0, 0, 1}, {0, -1, 0}));  // Front
    Plane* first = planes.Add(plane, false);
    EXPECT_EQ(first->GetLongID(), 8);
    EXPECT_EQ(first->GetViewNo(), 2);
    EXPECT_EQ(planes.Remove({8}, true, nullptr), (std::vector<long>{8}));
    const long second = planes.Add(plane, true)->GetLongID();
    // Id 8 is free again after the removal, yet the next plane gets 9, so an old id cannot come to
    // mean another plane.
    EXPECT_EQ(second, 9);

    // Works on a copy: the stored plane changes only when Update finds it by id and writes the
    // copy back.
    Plane changed = *planes.GetPlanePtrByID(second);
    // The y and z axes are turned by 45 degrees about x, which matches no standard view and forces
    // a new one.
    const Matrix33 tilted({1, 0, 0}, {0, std::sqrt(0.5), std::sqrt(0.5)}, {0, -std::sqrt(0.5), std::sqrt(0.5)});
    changed.SetMatrix33(tilted);
    changed.SetName(L"B");
    changed.SetWorkOffset(3);
    ASSERT_TRUE(planes.Update(changed, nullptr, true));
    const Plane* stored = planes.GetPlanePtrByID(second);
    EXPECT_EQ(stored->GetName(), L"B");
    EXPECT_EQ(stored->GetWorkOffset(), 3);
    EXPECT_EQ(stored->GetViewNo(), 8);  // a new view registered for the new matrix
    EXPECT_TRUE(host::views().at(8) == tilted);

    // No plane has id 99, so Update refuses; it does not add the plane.
    changed.SetID(99);
    EXPECT_FALSE(planes.Update(changed, nullptr, true));
}

TEST_F(HostPlaneEdits, RemoveGivesTheRemovedIdsAndMovesActiveTypesToPlaneOne)
{
    ASSERT_EQ(planes.SetActivePlane(3, 5), 1);
    // The unknown id 42 is skipped and left out of the result, and the others are still removed.
    // Plane 5 was active for type 3, which falls back to plane 1.
    EXPECT_EQ(planes.Remove({5, 42, 6}, true, nullptr), (std::vector<long>{5, 6}));
    EXPECT_EQ(planes.GetPlanePtrByID(5), nullptr);
    EXPECT_EQ(planes.GetActive(3), 1);
    EXPECT_TRUE(planes.Remove({42}, true, nullptr).empty());
}

TEST_F(HostPlaneEdits, ActivePlanesPerType)
{
    struct Case {
        int type;
        long id;
        int result;
    };
    // Valid types run from 0 to 3. The last three cases fail on type 4, on the unknown plane 42
    // and on type -1, and must leave all types on plane 1.
    for (const Case c : {Case{0, 2, 1}, Case{1, 3, 1}, Case{2, 7, 1}, Case{3, 5, 1}, Case{4, 2, 0}, Case{1, 42, 0},
                         Case{-1, 2, 0}}) {
        // Each case expects the other types on plane 1, so the choice made by the previous case
        // has to go first.
        host::reset();
        EXPECT_EQ(planes.SetActivePlane(c.type, c.id), c.result) << c.type << " " << c.id;
        for (int type = 0; type <= 3; ++type) {
            // For the case {2, 7, 1}, type 2 gives 7 and types 0, 1 and 3 give 1.
            const long expected = c.result > 0 && type == c.type ? c.id : 1;
            EXPECT_EQ(planes.GetActive(type), expected);
            EXPECT_EQ(SystemPlanes::GetPlaneID(type), expected);
            EXPECT_EQ(planes.GetActivePlane(type).GetLongID(), expected);
        }
    }
    // A type out of range gives id 0, which no document plane has, and a plane with that id in
    // place of an error.
    EXPECT_EQ(planes.GetActive(4), 0);
    EXPECT_EQ(planes.GetActivePlane(4).GetLongID(), 0);
    Plane copy = *planes.GetPlanePtrByID(4);
    EXPECT_EQ(planes.SetActivePlane(1, copy), 1);
    EXPECT_EQ(planes.GetActive(1), 4);
}

TEST_F(HostPlaneEdits, ShortViewNumbersReuseAnEqualMatrixAndRegisterANewOne)
{
    EXPECT_EQ(planes.GetShortViewNo(Matrix33({0, 1, 0}, {0, 0, 1}, {1, 0, 0}), true), 5);
    const Matrix33 own({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    EXPECT_EQ(planes.GetShortViewNo(own, true), 8);
    // The first call registered the matrix, so asking again finds view 8 and does not use up
    // another number.
    EXPECT_EQ(planes.GetShortViewNo(own, true), 8);
    EXPECT_EQ(planes.GetShortViewNo(Matrix33({0, -1, 0}, {1, 0, 0}, {0, 0, 1}), true), 9);
}

TEST_F(HostPlaneEdits, MillTurnPlanesAreTheMarkedOnes)
{
    std::vector<Plane> list = host::standard_planes();
    host::plane_values marked;
    marked.id = 20;
    marked.mill_turn = true;
    list.emplace_back(marked);
    host::planes_control::set_planes(list);
    ASSERT_EQ(planes.GetPlanePtrs(false).size(), 8u);
    ASSERT_EQ(planes.GetPlanePtrs(true).size(), 1u);
    EXPECT_EQ(planes.GetPlanePtrs(true)[0]->GetLongID(), 20);
    // New ids follow the highest one in the list: after 20 comes 21, although 8 to 19 are unused.
    EXPECT_EQ(planes.Add(Plane(), false)->GetLongID(), 21);
    // A plane added with a work offset is one of them.
    Plane offset;
    // Offset 0 already counts as a work offset; the plane added before has the default -1 and
    // stays out of the marked list.
    offset.SetWorkOffset(0);
    EXPECT_EQ(planes.Add(offset, true)->GetLongID(), 22);
    ASSERT_EQ(planes.GetPlanePtrs(true).size(), 2u);
    EXPECT_EQ(planes.GetPlanePtrs(true)[1]->GetLongID(), 22);
}

TEST_F(HostPlaneEdits, ARemovedPlaneTakesTheViewItRegisteredWithItUnlessSomethingCarriesIt)
{
    const Matrix33 quarter({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    const Matrix33 half({-1, 0, 0}, {0, -1, 0}, {0, 0, 1});
    Plane turned;
    turned.SetMatrix33(quarter);
    const long first = planes.Add(turned, false)->GetLongID();
    EXPECT_EQ(planes.GetPlanePtrByID(first)->GetViewNo(), 8);
    planes.Remove({first}, true, nullptr);
    EXPECT_EQ(host::views().count(8), 0u) << "added and removed: the views as they were";

    // A second plane on the same view keeps it when the first goes, and takes it along itself.
    const long again = planes.Add(turned, false)->GetLongID();
    // The twin has an equal matrix, so it shares view 8, and the view must outlive the first
    // plane's removal.
    const long twin = planes.Add(turned, false)->GetLongID();
    EXPECT_EQ(planes.GetPlanePtrByID(twin)->GetViewNo(), 8);
    planes.Remove({again}, true, nullptr);
    EXPECT_EQ(host::views().count(8), 1u);
    planes.Remove({twin}, true, nullptr);
    EXPECT_EQ(host::views().count(8), 0u);

    // An arc drawn in the view keeps it; a view the document listed is never taken.
    turned.SetMatrix33(half);
    const long drawn = planes.Add(turned, false)->GetLongID();
    ent arc{};
    arc.h.type = host::entity_arc;
    // The arc refers to the view by number, so taking the view away with the plane would leave the
    // arc pointing at nothing.
    arc.u.arc.view = planes.GetPlanePtrByID(drawn)->GetViewNo();
    ASSERT_NE(host::insert_entity(arc), nullptr);
    planes.Remove({drawn}, true, nullptr);
    EXPECT_EQ(host::views().count(arc.u.arc.view), 1u);
    // View 8 with the quarter turn went with the twin, so view 20 is the one that matches. Add
    // reuses it without registering anything, and the removal leaves it in place.
    ASSERT_TRUE(host::set_view(20, quarter));
    turned.SetMatrix33(quarter);
    const long listed = planes.Add(turned, false)->GetLongID();
    EXPECT_EQ(planes.GetPlanePtrByID(listed)->GetViewNo(), 20);
    planes.Remove({listed}, true, nullptr);
    EXPECT_EQ(host::views().count(20), 1u);
}

TEST_F(HostPlaneEdits, RotateTurnsTheAxesAboutTheChosenAxisCounterClockwise)
{
    Plane plane;
    plane.SetOriginPoint({1, 2, 3}, true);
    // Axis 2 is the plane's z axis and the angle is in degrees: x turns to (0, 1, 0) and y to (-1,
    // 0, 0), while the origin stays.
    plane.Rotate(2, 90);
    const Matrix33& m = plane.GetMatrix33();
    EXPECT_TRUE(m[0].IsEqual({0, 1, 0}, 1e-12));
    EXPECT_TRUE(m[1].IsEqual({-1, 0, 0}, 1e-12));
    EXPECT_TRUE(m[2].IsEqual({0, 0, 1}, 1e-12));
    EXPECT_TRUE(plane.GetOriginInWorldCoordinates().IsEqual({1, 2, 3}, 0));
    // Rows are the plane's own axes, so axis 0 now means (0, 1, 0). About it, (-1, 0, 0) turns to
    // (0, 0, 1) and (0, 0, 1) to (1, 0, 0).
    plane.Rotate(0, 90);  // about the (new) x axis (0, 1, 0)
    EXPECT_TRUE(plane.GetMatrix33()[1].IsEqual({0, 0, 1}, 1e-12));
    EXPECT_TRUE(plane.GetMatrix33()[2].IsEqual({1, 0, 0}, 1e-12));
}

TEST_F(HostPlaneEdits, OriginsInViewCoordinatesAndTheConvertedViewRecord)
{
    Plane plane = *planes.GetPlanePtrByID(5);  // Right: rows (0,1,0), (0,0,1), (1,0,0)
    plane.SetOriginPoint({4, 5, 6}, false);    // given in view coordinates
    // Each view coordinate scales its row: 4 * (0, 1, 0) + 5 * (0, 0, 1) + 6 * (1, 0, 0) = (6, 4,
    // 5).
    EXPECT_TRUE(plane.GetOriginInWorldCoordinates().IsEqual({6, 4, 5}, 1e-12));
    EXPECT_TRUE(plane.GetOrigin().GetPointInViewCoordinates().IsEqual({4, 5, 6}, 1e-12));

    view_record record;
    plane.Convert(record);
    EXPECT_EQ(record.view, 5);
    EXPECT_EQ(record.plane_id, 5);
    EXPECT_EQ(record.matrix[0][1], 1.0);
    EXPECT_EQ(record.matrix[2][0], 1.0);
    // The record holds the origin in world coordinates, not the (4, 5, 6) that was set.
    EXPECT_EQ(record.origin[0], 6.0);
    EXPECT_EQ(record.origin[1], 4.0);
    EXPECT_EQ(record.origin[2], 5.0);
}

TEST_F(HostPlaneEdits, PointEqualityWithToleranceAndParallelVectors)
{
    EXPECT_TRUE(P3D({1, 2, 3}).IsEqual({1 + 1e-7, 2, 3 - 1e-7}, 1e-6));
    EXPECT_FALSE(P3D({1, 2, 3}).IsEqual({1, 2, 3 + 2e-6}, 1e-6));
    // Opposite directions count as parallel, and length does not matter. The next two checks place
    // the tolerance for unit-sized vectors between 1e-10 and 1e-8.
    EXPECT_TRUE(P3D({1, 0, 0}).v_parallel_3D({-2, 0, 0}));
    EXPECT_FALSE(P3D({1, 0, 0}).v_parallel_3D({1, 1e-8, 0}));
    EXPECT_TRUE(P3D({1, 0, 0}).v_parallel_3D({1, 1e-10, 0}));
}

}  // namespace host_plane_edits_test
