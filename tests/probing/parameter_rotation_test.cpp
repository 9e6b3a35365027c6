/*
 * Checks the angle and direction helpers and the exchange of values between two cycle parameters.
 * The angle tests fix the range and the sign at the half turn, and the direction tests fix how odd
 * axis numbers and signs are read. The exchange test uses one parameter limited to options and one
 * with a wide range, to show that each side still applies its own check.
 */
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

parameter_ptr real(double value) {
    return std::make_shared<parameter>(4, L"pos", L"Position", value, limits::unbounded(), 2, state_default, L"", L"",
                                       false);
}

TEST(Angles, NormalizeAndDifference)
{
    // The range excludes -180 and includes 180, so a half turn has one form: -540 + 720 = 180 and
    // 540 - 360 = 180.
    EXPECT_DOUBLE_EQ(probing::normalize_angle(-180.0), 180.0);
    EXPECT_DOUBLE_EQ(probing::normalize_angle(180.0), 180.0);
    EXPECT_DOUBLE_EQ(probing::normalize_angle(-540.0), 180.0);
    EXPECT_DOUBLE_EQ(probing::normalize_angle(540.0), 180.0);
    EXPECT_DOUBLE_EQ(probing::normalize_angle(-179.0), -179.0);
    EXPECT_DOUBLE_EQ(probing::normalize_angle(725.0), 5.0);

    // The result is the second angle less the first, taken the short way round: 10 - 350 = -340,
    // and -340 + 360 = 20. An exact half turn gives 180.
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
    // The cosine of M_PI / 2 is about 6e-17 in double and not 0, so this holds only where such a
    // small difference is absorbed.
    EXPECT_EQ(utility::direction_at_angle(M_PI / 2), utility::vector_3d(0, 1, 0));
    EXPECT_EQ(utility::direction_at_angle(M_PI / 6), utility::vector_3d(std::cos(M_PI / 6), 0.5, 0));

    EXPECT_EQ(axis_direction_vector(1, 1), utility::vector_3d(1, 0, 0));
    EXPECT_EQ(axis_direction_vector(1, -1), utility::vector_3d(-1, 0, 0));
    EXPECT_EQ(axis_direction_vector(2, -1), utility::vector_3d(0, -1, 0));
    EXPECT_EQ(axis_direction_vector(3, 1), utility::vector_3d(0, 0, 1));
    // An axis number other than 1 or 2 is read as Z, as 7 shows here. A sign of 0 counts as
    // positive in the line below.
    EXPECT_EQ(axis_direction_vector(7, -1), utility::vector_3d(0, 0, -1));
    EXPECT_EQ(axis_direction_vector(2, 0), utility::vector_3d(0, 1, 0));
}

TEST(ParameterRotation, SwapGoesThroughTheChecks)
{
    const auto a = corner(2);
    const auto b = real(9.0);
    // True does not mean that both values changed. One side can refuse its new value while the
    // other accepts.
    EXPECT_TRUE(swap_parameter_values(a, b));
    EXPECT_EQ(a->value, variant(2));  // the corner options refuse 9.0
    EXPECT_EQ(b->value, variant(2));
    const auto c = corner(1);
    const auto d = corner(3);
    EXPECT_TRUE(swap_parameter_values(c, d));
    EXPECT_EQ(c->value, variant(3));
    EXPECT_EQ(d->value, variant(1));
    // With a null on either side the call returns false, and c keeps the 3 it got from the
    // exchange.
    EXPECT_FALSE(swap_parameter_values(c, nullptr));
    EXPECT_FALSE(swap_parameter_values(nullptr, d));
    EXPECT_EQ(c->value, variant(3));
}

}  // namespace parameter_rotation_test
