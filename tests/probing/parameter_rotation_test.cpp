#include "probing/option_lists.h"
#include "probing/parameter_rotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace parameter_rotation_test {

using namespace probing::cycle;
using utility::variant;

parameter_ptr corner(int value) {
    return std::make_shared<parameter>(1, L"corner", L"Corner", value, options_corner(), 1, state_default, L"", L"",
                                       false);
}

parameter_ptr axis(int value, option_list options = options_axis_xyz()) {
    return std::make_shared<parameter>(2, L"axis", L"Axis", value, std::move(options), 1, state_default, L"", L"",
                                       false);
}

parameter_ptr direction(int value) {
    return std::make_shared<parameter>(3, L"dir", L"Direction", value, options_direction(), 1, state_default, L"", L"",
                                       false);
}

parameter_ptr real(double value) {
    return std::make_shared<parameter>(4, L"pos", L"Position", value, limits::unbounded(), 2, state_default, L"", L"",
                                       false);
}

TEST(Angles, NormalizeAndDifference)
{
    EXPECT_DOUBLE_EQ(probing::normalize_angle(-180.0), 180.0);
    EXPECT_DOUBLE_EQ(probing::normalize_angle(180.0), 180.0);
    EXPECT_DOUBLE_EQ(probing::normalize_angle(-540.0), 180.0);
    EXPECT_DOUBLE_EQ(probing::normalize_angle(540.0), 180.0);
    EXPECT_DOUBLE_EQ(probing::normalize_angle(-179.0), -179.0);
    EXPECT_DOUBLE_EQ(probing::normalize_angle(725.0), 5.0);

    EXPECT_DOUBLE_EQ(probing::angle_difference(350.0, 10.0), 20.0);
    EXPECT_DOUBLE_EQ(probing::angle_difference(10.0, 350.0), -20.0);
    EXPECT_DOUBLE_EQ(probing::angle_difference(170.0, -170.0), 20.0);
    EXPECT_DOUBLE_EQ(probing::angle_difference(-170.0, 170.0), -20.0);
    EXPECT_DOUBLE_EQ(probing::angle_difference(0.0, 180.0), 180.0);
    EXPECT_DOUBLE_EQ(probing::angle_difference(30.0, 50.0), 20.0);
}

TEST(Angles, DirectionVectors)
{
    EXPECT_EQ(utility::direction_at_angle(0.0), utility::vector_3d(1, 0, 0));
    EXPECT_EQ(utility::direction_at_angle(M_PI / 2), utility::vector_3d(0, 1, 0));
    EXPECT_EQ(utility::direction_at_angle(M_PI / 6), utility::vector_3d(std::cos(M_PI / 6), 0.5, 0));

    EXPECT_EQ(axis_direction_vector(1, 1), utility::vector_3d(1, 0, 0));
    EXPECT_EQ(axis_direction_vector(1, -1), utility::vector_3d(-1, 0, 0));
    EXPECT_EQ(axis_direction_vector(2, -1), utility::vector_3d(0, -1, 0));
    EXPECT_EQ(axis_direction_vector(3, 1), utility::vector_3d(0, 0, 1));
    EXPECT_EQ(axis_direction_vector(7, -1), utility::vector_3d(0, 0, -1));
    EXPECT_EQ(axis_direction_vector(2, 0), utility::vector_3d(0, 1, 0));
}

TEST(ParameterRotation, CornerInQuarterTurns)
{
    struct row {
        int from;
        double degrees;
        int to;
    };
    const row rows[] = {
        {1, 90, 2},  {2, 90, 3},  {3, 90, 4},   {4, 90, 1},   {1, -90, 4}, {4, -90, 3}, {1, 180, 3},
        {1, 45, 1},  {1, -45, 1}, {4, 360, 4},  {1, 46, 2},   {1, 135, 2}, {1, 136, 3}, {1, -46, 4},
        {2, -135, 1}, {3, -136, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.from << " by " << r.degrees);
        const auto p = corner(r.from);
        EXPECT_TRUE(rotate_corner_parameter(p, r.degrees));
        EXPECT_EQ(p->value.to_int(), r.to);
    }

    // Values outside 1 to 4 stay (a parameter without options allows them).
    const auto free_corner = real(0);
    free_corner->value = 7;
    EXPECT_TRUE(rotate_corner_parameter(free_corner, 90));
    EXPECT_EQ(free_corner->value, variant(7));
    EXPECT_FALSE(rotate_corner_parameter(nullptr, 90));
}

TEST(ParameterRotation, AxisAndDirection)
{
    struct row {
        int axis, direction;
        double degrees;
        int new_axis, new_direction;
    };
    const row rows[] = {
        {1, 1, 90, 2, 1},    {2, 1, 90, 1, -1},  {1, 1, -90, 2, -1}, {2, 1, -90, 1, 1},
        {1, -1, 180, 1, 1},  {2, -1, 90, 1, 1},  {1, 1, 45, 1, 1},   {3, 1, 90, 3, 1},
        {1, 1, 270, 2, -1},  {1, 1, 360, 1, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.axis << "/" << r.direction << " by " << r.degrees);
        const auto a = axis(r.axis);
        const auto d = direction(r.direction);
        EXPECT_TRUE(rotate_axis_direction_parameters(a, d, r.degrees));
        EXPECT_EQ(a->value.to_int(), r.new_axis);
        EXPECT_EQ(d->value.to_int(), r.new_direction);
    }
    EXPECT_FALSE(rotate_axis_direction_parameters(axis(1), nullptr, 90));
    const auto a = axis(1);
    EXPECT_FALSE(rotate_axis_direction_parameters(nullptr, direction(1), 90));
    EXPECT_FALSE(rotate_axis_direction_parameters(a, nullptr, 90));
    EXPECT_EQ(a->value.to_int(), 1);
}

TEST(ParameterRotation, AxisSwapsXAndY)
{
    const auto a = axis(1);
    EXPECT_TRUE(rotate_axis_parameter(a, 90));
    EXPECT_EQ(a->value.to_int(), 2);
    EXPECT_EQ(a->previous_value.to_int(), 1);
    EXPECT_TRUE(rotate_axis_parameter(a, -90));
    EXPECT_EQ(a->value.to_int(), 1);
    EXPECT_TRUE(rotate_axis_parameter(a, 180));
    EXPECT_EQ(a->value.to_int(), 1);
    const auto z = axis(3);
    EXPECT_TRUE(rotate_axis_parameter(z, 90));
    EXPECT_EQ(z->value.to_int(), 3);
    EXPECT_FALSE(rotate_axis_parameter(nullptr, 90));

    // Each turn re-reads the value: a refused assignment leaves the next turn on X again.
    option_list only_x = {{variant(1), L"X", {}}};
    const auto stuck = axis(1, only_x);
    EXPECT_TRUE(rotate_axis_parameter(stuck, 180));
    EXPECT_EQ(stuck->value.to_int(), 1);
    EXPECT_EQ(stuck->previous_value.to_int(), 1);
}

TEST(ParameterRotation, XyPointAndSwap)
{
    const auto x = real(1.0);
    const auto y = real(0.0);
    EXPECT_TRUE(rotate_xy_parameters(x, y, 90));
    EXPECT_NEAR(x->value.to_double(), 0.0, 1e-12);
    EXPECT_NEAR(y->value.to_double(), 1.0, 1e-12);
    EXPECT_TRUE(x->value.is_double());
    EXPECT_EQ(x->previous_value, variant(1.0));

    const auto xi = real(0);
    xi->value = 2;  // an integer is read as a real
    const auto yi = real(2.0);
    EXPECT_TRUE(rotate_xy_parameters(xi, yi, -45));
    EXPECT_NEAR(xi->value.to_double(), 2.0 * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(yi->value.to_double(), 0.0, 1e-12);
    EXPECT_FALSE(rotate_xy_parameters(x, nullptr, 90));

    const auto a = corner(2);
    const auto b = real(9.0);
    EXPECT_TRUE(swap_parameter_values(a, b));
    EXPECT_EQ(a->value, variant(2));  // the corner options refuse 9.0
    EXPECT_EQ(b->value, variant(2));
    const auto c = corner(1);
    const auto d = corner(3);
    EXPECT_TRUE(swap_parameter_values(c, d));
    EXPECT_EQ(c->value, variant(3));
    EXPECT_EQ(d->value, variant(1));
    EXPECT_FALSE(swap_parameter_values(c, nullptr));
    EXPECT_FALSE(swap_parameter_values(nullptr, d));
    EXPECT_EQ(c->value, variant(3));
}

}  // namespace parameter_rotation_test
