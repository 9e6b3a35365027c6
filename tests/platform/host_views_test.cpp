/*
 * Checks that numbered views convert points to and from world coordinates, and that a view is
 * stored as a fixed-size record. A view's matrix holds its axes as rows, so a point in the view
 * becomes a world point as the sum of each coordinate times its row. View 1 has the world's own
 * axes, which makes it the reference the round trips are measured against. The exact numbers
 * expected for added views need a document that holds only the seven standard views when a test
 * starts.
 */
#include "platform/host_geometry_fixture.h"

#include <torvane/geometry_standin.h>
#include <torvane/record_fields.h>
#include <torvane/views.h>

#include <gtest/gtest.h>

#include <cmath>

namespace host_views_test {

using HostViews = HostGeometry;

void expect_near(const P3D& actual, const P3D& expected, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

P3D cross(const P3D& a, const P3D& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

TEST_F(HostViews, StandardViewsLookAlongTheirAxes)
{
    const double s3 = 1 / std::sqrt(3.0);
    struct Case {
        int view;
        P3D x_axis;
        P3D z_axis;
    };
    const Case cases[] = {
        {1, {1, 0, 0}, {0, 0, 1}},   {2, {1, 0, 0}, {0, -1, 0}}, {3, {-1, 0, 0}, {0, 1, 0}},
        {4, {1, 0, 0}, {0, 0, -1}},  {5, {0, 1, 0}, {1, 0, 0}},  {6, {0, -1, 0}, {-1, 0, 0}},
        {7, {1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0}, {s3, -s3, s3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Matrix33 m;
        ASSERT_TRUE(get_view_matrix(c.view, m));
        expect_near(m[0], c.x_axis, "x axis");
        expect_near(m[2], c.z_axis, "z axis");
        // The table gives no y axis; this ties row 1 to the two rows that were compared.
        expect_near(cross(m[0], m[1]), m[2], "right-handed");
    }
    EXPECT_EQ(host::views().size(), 7u);
}

TEST_F(HostViews, ConversionsTurnPointsAndUndoEachOther)
{
    P3D front{1, 2, 3};
    view_to_world_pt(front, 2);
    // The rows of view 2 are (1,0,0), (0,0,1) and (0,-1,0), so 1, 2 and 3 times them add up to (1,
    // -3, 2).
    expect_near(front, {1, -3, 2}, "front view to world");

    const double c = std::cos(0.5), s = std::sin(0.5);
    const int rotated = host::add_view(Matrix33({c, s, 0}, {0, 0, 1}, {s, -c, 0}));
    EXPECT_EQ(rotated, 8);

    const P3D p{1.5, -2.25, 4};
    const int views[] = {1, 2, 5, 7, rotated};
    for (int from : views) {
        for (int to : views) {
            SCOPED_TRACE(::testing::Message() << from << " to " << to);
            P3D there{}, back{};
            view_to_view(p, from, to, there);
            view_to_view(there, to, from, back);
            expect_near(back, p, "round trip");

            P3D world = p;
            view_to_world_pt(world, from);
            P3D direct{};
            view_to_view(p, from, 1, direct);
            expect_near(direct, world, "to Top is to world");
        }
    }
}

TEST_F(HostViews, UnknownViewsConvertLikeTop)
{
    // Starts away from the default matrix, so the comparison below proves that the failing call
    // still wrote its output.
    Matrix33 m({0, 1, 0}, {1, 0, 0}, {0, 0, -1});
    EXPECT_FALSE(get_view_matrix(99, m));
    EXPECT_EQ(m, Matrix33());
    P3D p{1, 2, 3};
    view_to_world_pt(p, -1);
    expect_near(p, {1, 2, 3}, "view -1");
}

TEST_F(HostViews, DocumentViewsStartAfterTheStandardOnes)
{
    const Matrix33 m({0, 0, 1}, {0, 1, 0}, {-1, 0, 0});
    EXPECT_FALSE(host::set_view(5, m));
    // Number 12 leaves 8 to 11 unused, and the next added view gets 13, one past the highest
    // rather than the first gap.
    EXPECT_TRUE(host::set_view(12, m));
    EXPECT_EQ(host::add_view(m), 13);
    host::reset_document();
    EXPECT_EQ(host::views().size(), 7u);
    EXPECT_EQ(host::add_view(m), 8);
}

TEST_F(HostViews, ViewRecordLayout)
{
    const int view = host::add_view(Matrix33({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}));
    unsigned char field[176];
    // The filler makes the zero check at the end meaningful: bytes 104 to 175 can be zero only if
    // the call wrote them.
    std::memset(field, 0xAB, sizeof field);
    host::write_view_record(field, view, 31, {10, 20, 30});
    EXPECT_EQ(host::get_field<std::int32_t>(field, 0), view);
    EXPECT_EQ(host::get_field<std::int32_t>(field, 4), 31);
    // The nine matrix doubles lie row by row from byte 8, so row r, column c is at 8 + 8 * (3 * r
    // + c); they end at 80, where the origin starts.
    EXPECT_EQ(host::get_field<double>(field, 8 + 8), 1.0);        // row 0, y
    EXPECT_EQ(host::get_field<double>(field, 8 + 24), -1.0);      // row 1, x
    EXPECT_EQ(host::get_field<double>(field, 8 + 64), 1.0);       // row 2, z
    EXPECT_EQ(host::get_field<double>(field, 80 + 16), 30.0);     // origin z
    for (std::size_t i = 104; i < sizeof field; ++i)
        ASSERT_EQ(field[i], 0) << i;

    host::write_view_record(field, 1, 1);
    const view_record top = host::make_view_record(1, 1, Matrix33(), P3D{});
    EXPECT_EQ(std::memcmp(field, &top, sizeof field), 0);
}

}  // namespace host_views_test
