#include "cam/temp_drawing.h"

#include <torvane/geometry_standin.h>
#include <torvane/host_standin.h>
#include <torvane/planes.h>
#include <torvane/temp_graphics.h>

#include <gtest/gtest.h>

#include <cmath>

namespace temp_drawing_test {

namespace tg = host::temp_graphics;
using utility::vector_3d;

void expect_point(const P3D& actual, const vector_3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x(), 1e-9);
    EXPECT_NEAR(actual.y, expected.y(), 1e-9);
    EXPECT_NEAR(actual.z, expected.z(), 1e-9);
}

void expect_vector(const vector_3d& actual, const vector_3d& expected)
{
    EXPECT_TRUE(actual == expected) << actual.x() << ", " << actual.y() << ", " << actual.z();
}

class TempDrawing : public ::testing::Test {
protected:
    // Top, and plane 8 turned by 90 degrees about Z with its origin at (10, 0, 5) on view 12.
    void SetUp() override
    {
        host::reset();
        host::plane_values turned;
        turned.id = 8;
        turned.matrix = Matrix33({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
        turned.origin = P3D{10, 0, 5};
        turned.view = 12;
        host::planes_control::set_planes({host::standard_planes()[0], Plane(turned)});
    }
    void TearDown() override { host::reset(); }
};

TEST_F(TempDrawing, LinePointsBecomeWorldCoordinates)
{
    vector_3d from(1, 0, 0);
    vector_3d to(0, 2, 1);
    probing::cam::DrawTempLine(8, from, to, 14);
    expect_vector(from, {10, 1, 5});
    expect_vector(to, {8, 0, 6});
    ASSERT_EQ(tg::items().size(), 1u);
    const tg::item& item = tg::items().front();
    EXPECT_EQ(item.kind, tg::kind::line);
    expect_point(item.points[0], from);
    expect_point(item.points[1], to);
    EXPECT_EQ(item.colour, 14);
    ASSERT_TRUE(item.attribs);
    EXPECT_EQ(item.attribs->real, 2.0);
    EXPECT_EQ(item.attribs->packed, 0x20002u);
    EXPECT_EQ(item.attribs->extra, 0);
    EXPECT_EQ(tg::repaints(), 1);
}

TEST_F(TempDrawing, ArcPointsBecomeViewCoordinates)
{
    // The origin in the plane's view: (0, -10, 5).
    vector_3d start(5, 0, 1);
    vector_3d end(0, 5, 2);
    vector_3d center(0, 0, 0);
    probing::cam::DrawTempArc(8, start, end, center, true, 1);
    expect_vector(start, {5, -10, 6});
    expect_vector(end, {0, -5, 7});
    expect_vector(center, {0, -10, 5});
    ASSERT_EQ(tg::items().size(), 1u);
    const tg::item& item = tg::items().front();
    EXPECT_EQ(item.kind, tg::kind::arc);
    expect_point(item.points[2], {0, -10, 7});
    EXPECT_EQ(item.view, 12);
    EXPECT_NEAR(item.radius, 5, 1e-12);
    EXPECT_NEAR(item.start_angle, 0, 1e-12);
    EXPECT_NEAR(item.sweep, std::acos(-1.0) / 2, 1e-12);
    EXPECT_EQ(item.colour, 1);
    EXPECT_EQ(item.attribs->packed, 0x20002u);
}

TEST_F(TempDrawing, SweepSignFollowsTheDirection)
{
    struct row {
        vector_3d start, end;
        bool ccw;
        double sweep;
    };
    const double pi = std::acos(-1.0);
    for (const row& r : {row{{0, 5, 0}, {5, 0, 0}, true, 1.5 * pi}, row{{5, 0, 0}, {0, 5, 0}, false, -1.5 * pi},
                         row{{0, 5, 0}, {5, 0, 0}, false, -0.5 * pi}, row{{5, 0, 0}, {5, 0, 0}, true, 0}}) {
        tg::reset();
        vector_3d start = r.start;
        vector_3d end = r.end;
        vector_3d center;
        probing::cam::DrawTempArc(1, start, end, center, r.ccw, 14);
        ASSERT_EQ(tg::items().size(), 1u);
        EXPECT_NEAR(tg::items().front().sweep, r.sweep, 1e-12);
        EXPECT_EQ(tg::items().front().view, 1);
    }
}

TEST_F(TempDrawing, AnUnknownPlaneDrawsInWorldCoordinatesWithoutAView)
{
    vector_3d start(1, 0, 0);
    vector_3d end(0, 1, 0);
    vector_3d center;
    probing::cam::DrawTempArc(99, start, end, center, true, 14);
    expect_vector(start, {1, 0, 0});
    ASSERT_EQ(tg::items().size(), 1u);
    EXPECT_EQ(tg::items().front().view, -1);
}

TEST_F(TempDrawing, RefusedItemsGetNoAttributesColourOrRepaint)
{
    tg::set_refuse(true);
    vector_3d from(1, 0, 0);
    vector_3d to(0, 2, 1);
    probing::cam::DrawTempLine(8, from, to, 14);
    expect_vector(from, {10, 1, 5});
    vector_3d start(5, 0, 1);
    vector_3d end(0, 5, 2);
    vector_3d center;
    probing::cam::DrawTempArc(8, start, end, center, true, 14);
    expect_vector(start, {5, -10, 6});
    EXPECT_TRUE(tg::items().empty());
    EXPECT_EQ(tg::repaints(), 0);
    EXPECT_EQ(tg::stray_calls(), 0);
}

}  // namespace temp_drawing_test
