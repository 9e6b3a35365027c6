#include "cam/cam_vector3d.h"
#include "utility/coordinate_system.h"
#include "utility/geometry_functions.h"
#include "utility/vector_2d.h"
#include "utility/vector_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using utility::coordinate_system;
using utility::vector_2d;
using utility::vector_3d;

namespace {

constexpr double pi = std::numbers::pi;

void expect_near(const vector_3d& actual, const vector_3d& expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.z(), expected.z(), tolerance);
}

void expect_exact(const vector_3d& actual, const vector_3d& expected) {
    EXPECT_EQ(actual.x(), expected.x());
    EXPECT_EQ(actual.y(), expected.y());
    EXPECT_EQ(actual.z(), expected.z());
}

}  // namespace

TEST(Vector3d, ToleranceEquality) {
    EXPECT_TRUE(vector_3d(1, 2, 3) == vector_3d(1, 2, 3 + 5e-10));
    EXPECT_FALSE(vector_3d(1, 2, 3) != vector_3d(1, 2, 3 + 5e-10));
    EXPECT_FALSE(vector_3d(1, 2, 3) == vector_3d(1, 2, 3 + 2e-9));
    EXPECT_TRUE(vector_3d(1, 2, 3) != vector_3d(1, 2, 3 + 2e-9));
    EXPECT_TRUE(vector_3d(1, 2, 3) != vector_3d(1 - 2e-9, 2, 3));
}

TEST(Vector3d, ArithmeticAndAccess) {
    vector_3d a(1, 2, 3), b(4, 5, 6);
    expect_exact(a + b, {5, 7, 9});
    expect_exact(a + 1.0, {2, 3, 4});
    expect_exact(b - a, {3, 3, 3});
    expect_exact(a - 1.0, {0, 1, 2});
    expect_exact(a * b, {4, 10, 18});
    expect_exact(a * 2.0, {2, 4, 6});
    expect_exact(b / a, {4, 2.5, 2});
    expect_exact(b / 2.0, {2, 2.5, 3});
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[2], 3);
    a[1] = 7;
    a.x_ref() = 8;
    a.z_ref() += 1;
    expect_exact(a, {8, 7, 4});
    EXPECT_EQ(vector_3d(1, 2, 3).squared_length(), 14);
    EXPECT_EQ(vector_3d(1, 2, 3).dot({4, 5, 6}), 32);
    EXPECT_EQ(utility::length(vector_3d(3, 0, 4)), 5);
    expect_exact(utility::cross({1, 0, 0}, {0, 1, 0}), {0, 0, 1});
    expect_exact(utility::cross({1, 2, 3}, {4, 5, 6}), {-3, 6, -3});
}

TEST(Vector3d, Normalising) {
    expect_exact(utility::normalized(vector_3d(0, 0, 5e-10)), {0, 0, 5e-10});
    expect_near(utility::normalized(vector_3d(3, 0, 4)), {0.6, 0, 0.8}, 1e-15);
    expect_near(vector_3d(3, 0, 4).normalized(), {0.6, 0, 0.8}, 1e-15);
    // A component that ends up below 1e-9 becomes exactly 0.
    expect_exact(utility::normalized(vector_3d(1e-12, 0, 1)), {0, 0, 1});
    EXPECT_NEAR(utility::angle_between({1, 0, 0}, {0, 1, 0}), pi / 2, 1e-15);
}

TEST(Vector3d, RotationAboutAnAxisOfAnyLength) {
    expect_near(utility::rotate_about_axis({1, 0, 0}, {0, 0, 2}, pi / 2), {0, 1, 0});
    expect_near(utility::rotate_about_axis({1, 0, 0}, {0, 0, -3}, pi / 2), {0, -1, 0});
    expect_near(utility::rotate_about_axis({0, 1, 0}, {5, 0, 0}, pi / 2), {0, 0, 1});
    expect_near(utility::rotate_about_axis({1, 0, 0}, {1, 1, 1}, 2 * pi / 3), {0, 1, 0});
    expect_exact(utility::rotate_about_axis({1, 2, 3}, {0, 0, 0}, 1.0), {1, 2, 3});
    expect_exact(utility::rotate_about_axis({1, 2, 3}, {0, 0, 1}, 0.0), {1, 2, 3});
}

TEST(Vector2d, OperationsAndRotation) {
    vector_2d v(4, 6);
    EXPECT_TRUE(v / 2.0 == vector_2d(2, 3));
    EXPECT_TRUE(v * 2.0 == vector_2d(8, 12));
    EXPECT_TRUE(v + vector_2d(1, 1) == vector_2d(5, 7));
    EXPECT_TRUE(v - 1.0 == vector_2d(3, 5));
    EXPECT_TRUE(v / vector_2d(2, 3) == vector_2d(2, 2));
    EXPECT_TRUE(v == vector_2d(4, 6 + 5e-10));
    EXPECT_TRUE(v != vector_2d(4, 6 + 2e-9));
    EXPECT_EQ(v[1], 6);
    vector_2d r = vector_2d(1, 0).rotated(pi / 2);
    EXPECT_NEAR(r.x(), 0, 1e-15);
    EXPECT_NEAR(r.y(), 1, 1e-15);
    vector_2d same = vector_2d(0.1, 0.2).rotated(0.0);
    EXPECT_EQ(same.x(), 0.1);
    EXPECT_EQ(same.y(), 0.2);
}

TEST(CamVector3d, IsAVector3d) {
    probing::cam::CamVector3D p(1, 2, 3);
    utility::vector_3d& base = p;
    EXPECT_EQ(base.y(), 2);
    probing::cam::CamVector3D q = p + vector_3d(1, 1, 1);
    expect_exact(q, {2, 3, 4});
}

TEST(LineIntersection, Cases) {
    vector_3d out(9, 9, 9);
    ASSERT_TRUE(utility::intersect_lines({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 2, 0}, out));
    expect_exact(out, {0, 0, 0});
    ASSERT_TRUE(utility::intersect_lines({0, 0, 5}, {2, 2, 5}, {0, 2, 5}, {2, 0, 5}, out));
    expect_near(out, {1, 1, 5});

    out = vector_3d(9, 9, 9);
    EXPECT_FALSE(utility::intersect_lines({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, out));  // parallel
    EXPECT_FALSE(utility::intersect_lines({0, 0, 0}, {1, 0, 0}, {0, 1, -1}, {0, 2, -1}, out));  // skew below
    EXPECT_FALSE(utility::intersect_lines({0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 2, 1}, out));  // skew above
    expect_exact(out, {9, 9, 9});
}

TEST(DirectionAngle, Degrees) {
    EXPECT_EQ(utility::direction_angle_degrees(vector_2d(0, 0), vector_2d(1, 0)), 0.0);
    EXPECT_NEAR(utility::direction_angle_degrees(vector_2d(1, 1), vector_2d(0, 0)), 135.0, 1e-12);
    EXPECT_NEAR(utility::direction_angle_degrees(vector_3d(1, 0, 7), vector_3d(0, 0, 0)), 180.0, 1e-12);
    EXPECT_NEAR(utility::direction_angle_degrees(vector_3d(0, -1, 0), vector_3d(0, 0, 0)), 270.0, 1e-12);
    EXPECT_NEAR(utility::direction_angle_degrees(vector_3d(0, 1, 0), vector_3d(0, 0, 0)), 90.0, 1e-12);
}

TEST(ArcPoints, QuarterArcInSteps) {
    auto points = utility::arc_points({1, 0, 2}, {0, 1, 2}, {0, 0, 2}, true, 45.0);
    ASSERT_EQ(points.size(), 3u);
    expect_near(points[0], {1, 0, 2});
    expect_near(points[1], {std::sqrt(0.5), std::sqrt(0.5), 2});
    expect_near(points[2], {0, 1, 2});
    auto clockwise = utility::arc_points({0, 1, 0}, {1, 0, 0}, {0, 0, 0}, false, -30.0);
    ASSERT_EQ(clockwise.size(), 4u);
    expect_near(clockwise[1], {0.5, std::sqrt(0.75), 0});
    expect_near(clockwise[3], {1, 0, 0});
}

TEST(CoordinateSystem, WorldByDefault) {
    coordinate_system world;
    expect_exact(world.x_axis(), {1, 0, 0});
    expect_exact(world.y_axis(), {0, 1, 0});
    expect_exact(world.z_axis(), {0, 0, 1});
    expect_exact(world.origin(), {0, 0, 0});
    expect_exact(world.rotation_angles(), {0, 0, 0});
    EXPECT_TRUE(world.has_axis_aligned_z());
}

TEST(CoordinateSystem, RotationAnglesRoundTrip) {
    const vector_3d cases[] = {{10, 20, 30}, {-45, 5, 170}, {0, 0, 90}, {30, 0, 0}, {0, -80, 0}};
    for (const vector_3d& angles : cases) {
        coordinate_system s = coordinate_system::from_rotation_angles(angles);
        expect_near(s.rotation_angles(), angles, 1e-9);
    }
    // Rotating by 90 about Z turns x into y.
    coordinate_system z90 = coordinate_system::from_rotation_angles({0, 0, 90});
    expect_near(z90.x_axis(), {0, 1, 0});
    expect_near(z90.y_axis(), {-1, 0, 0});
}

TEST(CoordinateSystem, FromZAxisSpecialCases) {
    coordinate_system reference({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {5, 6, 7});
    coordinate_system same = coordinate_system::from_z_axis({0, 0, 1}, reference);
    expect_exact(same.origin(), {5, 6, 7});
    expect_exact(same.x_axis(), {1, 0, 0});

    coordinate_system flipped = coordinate_system::from_z_axis({0, 0, -1}, coordinate_system());
    expect_exact(flipped.x_axis(), {-1, 0, 0});
    expect_exact(flipped.y_axis(), {0, 1, 0});
    expect_exact(flipped.z_axis(), {0, 0, -1});
    expect_exact(flipped.origin(), {0, 0, 0});

    coordinate_system side = coordinate_system::from_z_axis({1, 0, 0}, reference);
    expect_exact(side.x_axis(), {0, 1, 0});
    expect_exact(side.y_axis(), {0, 0, 1});
    expect_exact(side.z_axis(), {1, 0, 0});
    expect_exact(side.origin(), {0, 0, 0});
    EXPECT_TRUE(side.has_axis_aligned_z());
    coordinate_system tilted = coordinate_system::from_z_axis(utility::normalized(vector_3d(1, 0, 1)), reference);
    EXPECT_FALSE(tilted.has_axis_aligned_z());
}

TEST(CoordinateSystem, MatrixProductsAndLocalCoordinates) {
    coordinate_system z90 = coordinate_system::from_rotation_angles({0, 0, 90});
    z90.origin() = vector_3d(1, 1, 0);
    expect_near(z90.to_local({1, 3, 5}), {2, 0, 5});

    coordinate_system t = z90.transposed();
    expect_near(t.x_axis(), {0, -1, 0});
    expect_exact(t.origin(), {0, 0, 0});

    // Axes of the world given in z90 are z90's own axes.
    coordinate_system world_in_z90 = z90.axes_to_world(coordinate_system());
    expect_near(world_in_z90.x_axis(), z90.x_axis());
    expect_exact(world_in_z90.origin(), {0, 0, 0});
    coordinate_system x90 = coordinate_system::from_rotation_angles({90, 0, 0});
    coordinate_system both = x90.axes_to_world(z90);
    expect_near(both.x_axis(), {0, 0, 1});  // z90's x axis (0, 1, 0) read in x90

    // multiply gives b's axes in a's coordinates, the inverse of axes_to_world.
    coordinate_system back = coordinate_system::multiply(x90, both);
    expect_near(back.x_axis(), z90.x_axis());
    expect_near(back.y_axis(), z90.y_axis());

    coordinate_system turned = coordinate_system().rotated({0, 0, 1}, pi / 2);
    expect_near(turned.x_axis(), {0, 1, 0});
}
