#include "probing/option_lists.h"
#include "probing/post_frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace post_frame_test {

using namespace probing::cycle;
using probing::post_frame;
using utility::variant;

post_frame turned(double degrees)
{
    return post_frame(degrees, {}, {1.0, 1.0, 1.0});
}

post_frame factors(double degrees, double x, double y, double z = 1.0)
{
    return post_frame(degrees, {}, {x, y, z});
}

// The plane's X and Y in the frame, X across Y: positive where the frame keeps the plane's
// sense of turning, negative where it mirrors the plane.
double handedness(const post_frame& frame)
{
    const utility::vector_2d x = frame.vector({1.0, 0.0});
    const utility::vector_2d y = frame.vector({0.0, 1.0});
    return x.x() * y.y() - x.y() * y.x();
}

parameter_ptr corner(int value)
{
    return std::make_shared<parameter>(1, L"corner", L"Corner", value, options_corner(), 1, state_default, L"", L"",
                                       false);
}

parameter_ptr axis(int value)
{
    return std::make_shared<parameter>(2, L"axis", L"Axis", value, options_axis_xyz(), 1, state_default, L"", L"",
                                       false);
}

parameter_ptr direction(int value)
{
    return std::make_shared<parameter>(3, L"dir", L"Direction", value, options_direction(), 1, state_default, L"", L"",
                                       false);
}

parameter_ptr real(double value)
{
    return std::make_shared<parameter>(4, L"pos", L"Position", value, limits::unbounded(), 2, state_default, L"", L"",
                                       false);
}

// Each frame once as a turn and once as the factors that are the same frame: both post alike.
TEST(PostFrame, BothFactorsMinusOneAreTheHalfTurn)
{
    const post_frame half = turned(180.0);
    const post_frame mirrored = factors(0.0, -1.0, -1.0);
    EXPECT_TRUE(mirrored.is_turn());
    EXPECT_GT(handedness(mirrored), 0.0);
    EXPECT_DOUBLE_EQ(mirrored.turn(), 180.0);
    for (const double a : {0.0, 30.0, -150.0, 90.0}) {
        SCOPED_TRACE(a);
        EXPECT_NEAR(mirrored.angle(a), half.angle(a), 1e-9);
    }
    const utility::vector_2d p = mirrored.vector({3.0, 4.0});
    EXPECT_NEAR(p.x(), -3.0, 1e-12);
    EXPECT_NEAR(p.y(), -4.0, 1e-12);
    for (const int a : {1, 2, 3})
        for (const int d : {1, -1}) {
            const auto by_turn = half.axis({a, d});
            const auto by_factors = mirrored.axis({a, d});
            ASSERT_TRUE(by_turn && by_factors);
            EXPECT_EQ(by_factors->axis, by_turn->axis);
            EXPECT_EQ(by_factors->direction, by_turn->direction);
        }
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(mirrored.corner(c), half.corner(c));
}

// Both factors -1 add the half turn to the plane's turn, in (-180, 180] as the plain turn
// that is the same frame; the plain turn stays as the post gave it.
TEST(PostFrame, TheTurnOfBothFactorsMinusOneIsThePlainTurns)
{
    const struct {
        post_frame frame;
        double turn;
        bool turns;
    } rows[] = {
        {factors(0.0, -1.0, -1.0), 180.0, true},  {factors(180.0, -1.0, -1.0), 0.0, false},
        {factors(90.0, -1.0, -1.0), -90.0, true}, {factors(-90.0, -1.0, -1.0), 90.0, true},
        {factors(30.0, -1.0, -1.0), -150.0, true}, {factors(-180.0, -1.0, -1.0), 0.0, false},
        {factors(270.0, -1.0, -1.0), 90.0, true}, {turned(270.0), 270.0, true},
        {turned(-90.0), -90.0, true},             {turned(180.0), 180.0, true},
        {turned(360.0), 360.0, false},            {turned(0.0), 0.0, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.frame.name());
        EXPECT_DOUBLE_EQ(r.frame.turn(), r.turn);
        EXPECT_EQ(r.frame.turns(), r.turns);
    }
    // One axis reversed is a mirror, never the frame that changes nothing.
    EXPECT_TRUE(factors(180.0, -1.0, 1.0).turns());
    EXPECT_TRUE(factors(0.0, 1.0, -1.0).turns());
}

TEST(PostFrame, AxesDirectionsAndCornersInQuarterTurns)
{
    const struct {
        int axis, direction;
        double degrees;
        int new_axis, new_direction;
    } axes[] = {
        {1, 1, 90, 2, 1},   {2, 1, 90, 1, -1},  {1, 1, -90, 2, -1}, {2, 1, -90, 1, 1}, {1, -1, 180, 1, 1},
        {2, -1, 90, 1, 1},  {3, 1, 90, 3, 1},   {1, 1, 270, 2, -1}, {1, 1, 360, 1, 1}, {1, 1, -180, 1, -1},
    };
    for (const auto& r : axes) {
        SCOPED_TRACE(::testing::Message() << r.axis << "/" << r.direction << " by " << r.degrees);
        const auto posted = turned(r.degrees).axis({r.axis, r.direction});
        ASSERT_TRUE(posted);
        EXPECT_EQ(posted->axis, r.new_axis);
        EXPECT_EQ(posted->direction, r.new_direction);
    }
    // Off the quarter turns X and Y have no machine axis; Z keeps its own; the nearest quarter
    // turn is at hand for a cycle that posts there anyway.
    EXPECT_FALSE(turned(30.0).axis({1, 1}));
    EXPECT_FALSE(turned(60.0).axis({2, -1}));
    ASSERT_TRUE(turned(30.0).axis({3, -1}));
    EXPECT_EQ(turned(30.0).axis({3, -1})->direction, -1);
    EXPECT_EQ(turned(60.0).nearest_axis({1, 1}).axis, 2);
    EXPECT_EQ(turned(-60.0).nearest_axis({1, 1}).direction, -1);
    EXPECT_EQ(turned(45.0).nearest_axis({1, 1}).axis, 1);

    const struct {
        int from;
        double degrees;
        int to;
    } corners[] = {
        {1, 90, 2},  {2, 90, 3},   {3, 90, 4},    {4, 90, 1},   {1, -90, 4}, {4, -90, 3}, {1, 180, 3},  {1, 45, 1},
        {1, -45, 1}, {4, 360, 4},  {1, 46, 2},    {1, 135, 2},  {1, 136, 3}, {1, -46, 4}, {2, -135, 1}, {3, -136, 1},
    };
    for (const auto& r : corners) {
        SCOPED_TRACE(::testing::Message() << r.from << " by " << r.degrees);
        EXPECT_EQ(turned(r.degrees).corner(r.from), r.to);
    }
    EXPECT_EQ(turned(90.0).corner(7), 7);
}

// A single mirrored axis reverses the directions along it and reflects the angles and corners.
TEST(PostFrame, OneMirroredAxisReflectsDirectionsAnglesAndCorners)
{
    const post_frame x = factors(0.0, -1.0, 1.0);
    const post_frame y = factors(0.0, 1.0, -1.0);
    EXPECT_LT(handedness(x), 0.0);
    EXPECT_FALSE(x.is_turn());
    EXPECT_EQ(x.axis({1, 1})->direction, -1);
    EXPECT_EQ(x.axis({2, 1})->direction, 1);
    EXPECT_EQ(y.axis({2, -1})->direction, 1);
    EXPECT_DOUBLE_EQ(x.angle(30.0), 150.0);
    EXPECT_DOUBLE_EQ(y.angle(30.0), -30.0);
    EXPECT_DOUBLE_EQ(y.angle(-150.0), 150.0);
    // Lower left becomes lower right with X mirrored, upper left with Y mirrored.
    EXPECT_EQ(x.corner(1), 2);
    EXPECT_EQ(x.corner(3), 4);
    EXPECT_EQ(y.corner(1), 4);
    EXPECT_EQ(y.corner(2), 3);
    // Turned first, then mirrored: 90 degrees take X to Y, which the Y factor reverses.
    const auto posted = factors(90.0, 1.0, -1.0).axis({1, 1});
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->axis, 2);
    EXPECT_EQ(posted->direction, -1);
    EXPECT_NEAR(factors(90.0, 1.0, -1.0).angle(0.0), -90.0, 1e-12);
    // A factor 0 leaves no direction along its axis.
    EXPECT_FALSE(factors(0.0, 0.0, 1.0).axis({1, 1}));
    // Scales move points and displacements, never directions.
    const post_frame scaled = factors(0.0, 2.0, 1.0, 0.5);
    EXPECT_FALSE(scaled.is_turn());
    EXPECT_EQ(scaled.axis({1, -1})->direction, -1);
    EXPECT_DOUBLE_EQ(scaled.vector({1.0, 1.0}).x(), 2.0);
    EXPECT_DOUBLE_EQ(scaled.height(-4.0), -2.0);
}

TEST(PostFrame, NamesTheFrameAsThePostGaveIt)
{
    EXPECT_EQ(turned(30.0).name(), L"the plane's turn of 30 degrees");
    EXPECT_EQ(turned(-90.0).name(), L"the plane's turn of -90 degrees");
    EXPECT_EQ(turned(0.0).name(), L"the plane's turn of 0 degrees");
    EXPECT_EQ(factors(0.0, -1.0, 1.0).name(), L"the axis factor X -1");
    EXPECT_EQ(factors(0.0, -1.0, -1.0).name(), L"the axis factors X -1 and Y -1");
    EXPECT_EQ(factors(90.0, 1.0, 2.0, -1.0).name(), L"the plane's turn of 90 degrees and the axis factors Y 2 and Z -1");
    EXPECT_EQ(factors(0.0, 0.5, -1.0, 2.0).name(), L"the axis factors X 0.5, Y -1 and Z 2");
    EXPECT_FALSE(turned(30.0).name_is_plural());
    EXPECT_FALSE(factors(0.0, -1.0, 1.0).name_is_plural());
    EXPECT_TRUE(factors(0.0, -1.0, -1.0).name_is_plural());
    EXPECT_TRUE(factors(90.0, -1.0, 1.0).name_is_plural());
}

// The whole frame with its verb, the shift first: a box names what refuses a value.
TEST(PostFrame, NamesAllThePostGaveTheShiftFirst)
{
    const struct {
        post_frame frame;
        const wchar_t* named;
    } cases[] = {
        {post_frame(0.0, {99920.0, 0.0, 0.0}, {1.0, 1.0, 1.0}), L"the plane's shift of (99920, 0, 0) takes"},
        {post_frame(90.0, {10.0, 0.0, 0.5}, {1.0, 1.0, 1.0}),
         L"the plane's shift of (10, 0, 0.5) and the plane's turn of 90 degrees take"},
        {factors(0.0, 5000.0, 1.0), L"the axis factor X 5000 takes"},
        {factors(0.0, -1.0, -1.0), L"the axis factors X -1 and Y -1 take"},
        {post_frame(0.0, {0.0, -20.0, 0.0}, {1.0, 1.0, 2.0}), L"the plane's shift of (0, -20, 0) and the axis factor Z 2 take"},
        {turned(0.0), L" takes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.frame.given_name() + c.frame.given_verb(), c.named);
    // The mill's frame leaves the scale out, and names it as the post gave it.
    EXPECT_EQ(factors(0.0, 5000.0, 1.0).unscaled().given_name(), L"the axis factor X 5000");
}

// While a watch lives, the first value a parameter refuses (past its range, none of its options,
// not a finite number) is kept with its key and why; a refused value changes nothing, watched or
// not.
TEST(PostFrame, AWatchKeepsTheFirstValueAParameterRefuses)
{
    const auto x = real(10.0), a = axis(1);
    {
        const refused_value_watch watch;
        x->set_value(50.0);
        EXPECT_FALSE(watch.refused());
        x->set_value(100010.0);
        a->set_value(7);
        EXPECT_TRUE(watch.refused());
        EXPECT_EQ(watch.key(), L"pos");
        EXPECT_EQ(watch.value(), variant(100010.0));
        EXPECT_EQ(std::wstring(watch.why()), L"outside its limit");
        EXPECT_DOUBLE_EQ(x->value.to_double(), 50.0);
    }
    {
        const refused_value_watch watch;
        a->set_value(7);
        x->set_value(std::nan(""));
        EXPECT_EQ(watch.key(), L"axis");
        EXPECT_EQ(std::wstring(watch.why()), L"none of its options");
        EXPECT_DOUBLE_EQ(x->value.to_double(), 50.0);
    }
    {
        const refused_value_watch watch;
        x->set_value(HUGE_VAL);
        EXPECT_EQ(std::wstring(watch.why()), L"not a finite number");
        EXPECT_DOUBLE_EQ(x->value.to_double(), 50.0);
    }
    x->set_value(100010.0);
    EXPECT_DOUBLE_EQ(x->value.to_double(), 50.0);
}

// A factor of 0, or one so small that a metre of travel posts within a thousandth of a
// millimetre, takes its axis to a point; a factor at the bound or above keeps it.
TEST(PostFrame, AFactorTooSmallToKeepThePartCollapsesItsAxis)
{
    const struct {
        double x, y, z;
        const wchar_t* collapsed;
    } cases[] = {
        {1.0, 1.0, 0.0, L"Z"},          {1.0, 1.0, 1e-12, L"Z"},        {1.0, 1.0, 1e-9, L"Z"},
        {-9.9e-7, 1.0, 1.0, L"X"},      {1.0, 1e-6, 1.0, L""},          {0.0, 1.0, -1e-300, L"X and Z"},
        {1e-7, -1e-8, 1e-9, L"X, Y and Z"}, {-1.0, -1.0, 2.0, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(factors(0.0, c.x, c.y, c.z).collapsed_axes(), c.collapsed);
        // The mill's frame leaves the scale out; the collapse is named as the post gave it.
        EXPECT_EQ(factors(0.0, c.x, c.y, c.z).unscaled().collapsed_axes(), c.collapsed);
    }
}

TEST(PostFrame, ParametersMoveWithTheFrame)
{
    // Offset, then turn, then factors; the clearance is only shifted.
    const post_frame frame(90.0, {1.0, 2.0, 3.0}, {-1.0, 1.0, 2.0});
    const auto x = real(10.0), y = real(0.0), z = real(-5.0), c = real(5.0);
    shift(frame, {x}, {y}, {z, c});
    place(frame, x, y);
    scale_height(frame, z);
    EXPECT_NEAR(x->value.to_double(), 2.0, 1e-9);
    EXPECT_NEAR(y->value.to_double(), 11.0, 1e-9);
    EXPECT_DOUBLE_EQ(z->value.to_double(), -4.0);
    EXPECT_DOUBLE_EQ(c->value.to_double(), 8.0);

    // A recorded position: the offset added (where there is one), then turned and scaled.
    const auto expect_position = [](const post_frame& f, utility::vector_3d p, utility::vector_3d expected) {
        const utility::vector_3d moved = f.position(p);
        EXPECT_NEAR(moved.x(), expected.x(), 1e-12);
        EXPECT_NEAR(moved.y(), expected.y(), 1e-12);
        EXPECT_NEAR(moved.z(), expected.z(), 1e-12);
    };
    expect_position(turned(90.0), {1, 0, 3}, {0, 1, 3});
    expect_position(post_frame(90.0, {1, 0, 1}, {1.0, 1.0, 1.0}), {1, 0, 3}, {0, 2, 4});
    expect_position(post_frame(0.0, {}, {-1.0, 1.0, 2.0}), {1, 2, 3}, {-1, 2, 6});

    // Nothing changes, nor turns into a real, in the frame that changes nothing.
    const auto xi = real(0);
    xi->value = 2;
    const auto yi = real(3.0);
    place(turned(0.0), xi, yi);
    scale_height(turned(0.0), xi);
    EXPECT_TRUE(xi->value.is_int());

    // A datum setpoint goes along the axis the frame takes its own to, with that axis' sense.
    const struct {
        post_frame frame;
        int axis;
        double setpoint;
    } setpoints[] = {
        {turned(180.0), 1, -0.5}, {turned(90.0), 1, 0.5},   {turned(90.0), 2, -0.5},
        {turned(-90.0), 1, -0.5}, {factors(0.0, -1.0, 1.0), 1, -0.5}, {factors(0.0, 1.0, -1.0), 1, 0.5},
        {factors(0.0, 2.0, 1.0), 1, 1.0}, {factors(0.0, 1.0, 1.0, -1.0), 3, -0.5},
    };
    for (const auto& r : setpoints) {
        SCOPED_TRACE(r.frame.name() + L" " + std::to_wstring(r.axis));
        const auto setpoint = real(0.5);
        turn_along_axis(r.frame, r.axis, setpoint);
        EXPECT_DOUBLE_EQ(setpoint->value.to_double(), r.setpoint);
    }

    // An axis off the machine's axes is refused and left as it was.
    const auto a = axis(1), d = direction(1);
    EXPECT_FALSE(turn_axis_direction(turned(30.0), a, d));
    EXPECT_FALSE(turn_axis(turned(30.0), a));
    EXPECT_EQ(a->value.to_int(), 1);
    // With the axis reversed, the band +0.1 / -0.02 on its deviation is +0.02 / -0.1; a turn that
    // keeps the axis' sense keeps the band.
    const auto upper = real(0.1), lower = real(-0.02);
    EXPECT_TRUE(turn_axis_direction(turned(90.0), a, d, upper, lower));
    EXPECT_DOUBLE_EQ(upper->value.to_double(), 0.1);
    EXPECT_TRUE(turn_axis_direction(turned(90.0), a, d, upper, lower));
    EXPECT_EQ(a->value.to_int(), 1);
    EXPECT_EQ(d->value.to_int(), -1);
    EXPECT_DOUBLE_EQ(upper->value.to_double(), 0.02);
    EXPECT_DOUBLE_EQ(lower->value.to_double(), -0.1);
    EXPECT_TRUE(turn_axis(turned(-90.0), a));
    EXPECT_EQ(a->value.to_int(), 2);
    round_axis(turned(60.0), a);
    EXPECT_EQ(a->value.to_int(), 1);

    const auto c2 = corner(2);
    turn_corner(factors(0.0, -1.0, -1.0), c2);
    EXPECT_EQ(c2->value.to_int(), 4);

    const auto width = real(60.0), height = real(40.0);
    turn_sizes(turned(180.0), width, height);
    EXPECT_DOUBLE_EQ(width->value.to_double(), 60.0);
    turn_sizes(turned(-90.0), width, height);
    EXPECT_DOUBLE_EQ(width->value.to_double(), 40.0);
    EXPECT_DOUBLE_EQ(height->value.to_double(), 60.0);
    // A band switched on along X alone is switched on along Y after a quarter turn.
    const auto band_x = real(0.05), band_y = real(0.0);
    band_x->optional = band_y->optional = band_x->enabled = true;
    band_y->enabled = false;
    turn_sizes(turned(90.0), band_x, band_y);
    EXPECT_DOUBLE_EQ(band_y->value.to_double(), 0.05);
    EXPECT_TRUE(band_y->enabled);
    EXPECT_FALSE(band_x->enabled);

    const auto angle = real(-150.0);
    turn_angle(turned(0.0), angle);
    EXPECT_DOUBLE_EQ(angle->value.to_double(), -150.0);
    turn_angle(turned(180.0), angle);
    EXPECT_DOUBLE_EQ(angle->value.to_double(), 30.0);
}

}  // namespace post_frame_test
