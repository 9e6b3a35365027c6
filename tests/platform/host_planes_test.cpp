/*
 * Checks the planes a document starts with, how a test can replace them, and how matrices are
 * matched to view numbers. Planes are read through TorvanePlanes, while host::planes_control sets
 * the list and the active plane per type behind it. Matching and equality of matrices both allow a
 * small tolerance, so rounding does not create extra views.
 */
#include "platform/host_geometry_fixture.h"

#include <torvane/geometry_standin.h>
#include <torvane/planes.h>
#include <torvane/views.h>

#include <gtest/gtest.h>

#include <cmath>

namespace host_planes_test {

using HostPlanes = HostGeometry;

TEST_F(HostPlanes, DocumentStartsWithTheStandardPlanesActiveOnTop)
{
    const wchar_t* const names[] = {L"Top", L"Front", L"Back", L"Bottom", L"Right", L"Left", L"Isometric"};
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    for (long id = 1; id <= 7; ++id) {
        SCOPED_TRACE(id);
        const Plane* plane = planes.GetPlanePtrByID(id);
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(plane->GetName(), names[id - 1]);
        // For the standard planes the plane id and the view number are the same, which is why the
        // id can be used to fetch the view matrix below.
        EXPECT_EQ(plane->GetViewNo(), id);
        EXPECT_EQ(plane->GetWorkOffset(), -1);
        Matrix33 view;
        get_view_matrix(static_cast<int>(id), view);
        EXPECT_EQ(plane->GetMatrix33(), view);
    }
    EXPECT_EQ(planes.GetPlanePtrByID(8), nullptr);
    for (int type = 0; type <= 3; ++type)
        EXPECT_EQ(planes.GetActivePlane(type).GetLongID(), 1) << type;
    EXPECT_EQ(planes.GetActivePlane(4).GetLongID(), 0);
}

TEST_F(HostPlanes, DocumentPlanesKeepTheirAddressesAndActiveTypes)
{
    host::plane_values rotated;
    rotated.id = 12;
    rotated.name = L"Rotated";
    rotated.second_name = L"about z";
    rotated.matrix = Matrix33({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    rotated.origin = {1, 2, 3};
    rotated.work_offset = 2;
    rotated.view = 8;
    // set_planes takes the complete list, so the standard planes are included; plane 1 must be
    // there for the types that stay on it.
    std::vector<Plane> planes = host::standard_planes();
    planes.emplace_back(rotated);
    host::planes_control::set_planes(planes);

    TorvanePlanes& document = Hvn::Globals::Planes::GetPlanes();
    const Plane* found = document.GetPlanePtrByID(12);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetWorkOffset(), 2);
    EXPECT_EQ(found->values().second_name, L"about z");

    EXPECT_TRUE(host::planes_control::set_active(2, 12));
    // An unknown plane or a type above 3 is refused, and type 2 keeps plane 12.
    EXPECT_FALSE(host::planes_control::set_active(2, 99));
    EXPECT_FALSE(host::planes_control::set_active(4, 12));
    // Changing the active plane must not move the stored planes, since callers hold pointers to
    // them.
    EXPECT_EQ(document.GetPlanePtrByID(12), found);
    const Plane graphics = document.GetActivePlane(2);
    EXPECT_EQ(graphics.GetLongID(), 12);
    EXPECT_EQ(graphics.GetMatrix33(), rotated.matrix);
    EXPECT_EQ(document.GetActivePlane(3).GetLongID(), 1);
}

TEST_F(HostPlanes, ShortViewNumberFindsAnEqualMatrixOrRegistersOne)
{
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    Matrix33 right;
    get_view_matrix(5, right);
    // An error of 1e-10 in one element is within the tolerance, so view 5 is found and nothing is
    // registered.
    right[0].x += 1e-10;
    EXPECT_EQ(planes.GetShortViewNo(right, true), 5);

    const double c = std::cos(0.3), s = std::sin(0.3);
    // A turn of 0.3 radians about z equals no standard view, so it takes the next number, 8, and
    // can then be read back by it.
    const Matrix33 turned({c, s, 0}, {-s, c, 0}, {0, 0, 1});
    EXPECT_EQ(planes.GetShortViewNo(turned, true), 8);
    EXPECT_EQ(planes.GetShortViewNo(turned, true), 8);
    Matrix33 registered;
    EXPECT_TRUE(get_view_matrix(8, registered));
    EXPECT_EQ(registered, turned);
}

TEST_F(HostPlanes, MatrixEqualityHasATolerance)
{
    const Matrix33 identity;
    Matrix33 near = identity;
    // The limit for a single element lies between 1e-9, still equal, and 1e-8, already different.
    near[1].z = 1e-9;
    EXPECT_EQ(near, identity);
    near[1].z = 1e-8;
    EXPECT_NE(near, identity);
}

}  // namespace host_planes_test
