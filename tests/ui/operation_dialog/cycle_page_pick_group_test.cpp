// Grouping the geometry of one commit by orientation.
#include "ui/operation_dialog/picked_geometry_group.h"

#include "probing/geometry/base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace cycle_page_pick_group_test {

using utility::coordinate_system;
using utility::vector_3d;

// A geometry that reports a given kind code and frame.
class framed : public probing::geometry::base {
public:
    // Code and frame are set independently, so a row can pair any kind code with any orientation.
    framed(std::int32_t code, const coordinate_system& frame) : base(1), code_(code), frame_(frame) {}
    std::int32_t kind_code() const override { return code_; }
    coordinate_system local_frame() const override { return frame_; }

private:
    std::int32_t code_;
    coordinate_system frame_;
};

const vector_3d x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
const vector_3d minus_x{-1, 0, 0}, minus_y{0, -1, 0};

coordinate_system frame(const vector_3d& x_axis, const vector_3d& y_axis, const vector_3d& z_axis,
                        const vector_3d& origin = {})
{
    return {x_axis, y_axis, z_axis, origin};
}

const coordinate_system world = frame(x, y, z);
const coordinate_system quarter_turn = frame(y, minus_x, z);  // about z
const coordinate_system half_turn = frame(minus_x, minus_y, z);
// About 0.7071, which gives the eighth turn axes of unit length: r * r + r * r = 1.
const double r = std::sqrt(0.5);
const coordinate_system eighth_turn = frame({r, r, 0}, {-r, r, 0}, z);
const coordinate_system front = frame(x, z, minus_y);  // z axis towards -y
// Differs from world in its origin alone; the rows expect it to join world's group, so the origin
// plays no part in matching.
const coordinate_system moved = frame(x, y, z, {50, -20, 7});
// Off by 1e-10, inside the tolerance, while off_world is off by 1e-8 and must open a group of its
// own.
const coordinate_system nearly_world = frame({1, 1e-10, 0}, y, {0, -1e-10, 1});
const coordinate_system off_world = frame({1, 1e-8, 0}, y, z);

struct member {
    std::int32_t code;
    coordinate_system frame;
};
struct grouping_case {
    std::string name;
    std::vector<member> geometries;
    // Needs one index per geometry, in the same order; groups are numbered as they are opened.
    std::vector<std::size_t> group_of;  // the group each geometry lands in
};

class GroupingTest : public ::testing::TestWithParam<grouping_case> {};

TEST_P(GroupingTest, EachGeometryJoinsTheFirstMatchingGroupOrOpensOne)
{
    std::vector<PickedGeometryGroup> groups;
    std::vector<std::shared_ptr<probing::geometry::base>> made;
    for (const member& m : GetParam().geometries) {
        made.push_back(std::make_shared<framed>(m.code, m.frame));
        // Geometries go in one at a time because the outcome depends on their order: an earlier
        // one may open the group a later one joins. The 7 is an arbitrary plane id, looked for
        // again below.
        group_geometry_by_frame(groups, made.back(), 7);
    }
    // Looks each geometry up by pointer. One held by two groups adds an extra index and one held
    // by none leaves its index out, so either shows up in the comparison.
    std::vector<std::size_t> landed;
    for (const auto& geometry : made)
        for (std::size_t g = 0; g < groups.size(); ++g)
            for (const auto& held : groups[g].geometries)
                if (held == geometry)
                    landed.push_back(g);
    EXPECT_EQ(landed, GetParam().group_of);
    for (const PickedGeometryGroup& group : groups) {
        EXPECT_EQ(group.plane_id, 7);
        // Grouping sets no work coordinate system; the id stays at -1.
        EXPECT_EQ(group.wcs_id, -1);
        const auto first = group.geometries.front()->local_frame();
        EXPECT_TRUE(group.frame.x_axis() == first.x_axis() && group.frame.z_axis() == first.z_axis() &&
                    group.frame.origin() == first.origin())
            << "a group keeps the frame of its first geometry";
    }
}

// The code of the arriving geometry picks the rule, not the code of the group's first one: a code
// 0 geometry joins a group opened by code 3. For code 2 the z axes must agree and the x axis may
// be turned by quarter turns, so the half turn joins world but the eighth turn does not. Under
// code 3 that same half turn opens group 2.
INSTANTIATE_TEST_SUITE_P(
    KindCodes, GroupingTest,
    ::testing::Values(
        grouping_case{"code0_joins_the_first_group_whatever_its_frame", {{3, front}, {0, world}, {0, quarter_turn}},
                      {0, 0, 0}},
        grouping_case{"code0_opens_the_first_group", {{0, front}, {1, front}, {1, world}}, {0, 0, 1}},
        grouping_case{"code1_equal_z_axes", {{1, world}, {1, eighth_turn}, {1, front}, {1, moved}}, {0, 0, 1, 0}},
        grouping_case{"code2_quarter_and_half_turns_join",
                      {{2, world}, {2, quarter_turn}, {2, half_turn}, {2, frame(minus_y, x, z)}}, {0, 0, 0, 0}},
        grouping_case{"code2_eighth_turn_or_other_z_opens_a_group", {{2, world}, {2, eighth_turn}, {2, front}},
                      {0, 1, 2}},
        grouping_case{"code2_joins_a_later_group", {{2, front}, {2, world}, {2, half_turn}}, {0, 1, 1}},
        grouping_case{"code3_all_axes_equal", {{3, world}, {3, moved}, {3, quarter_turn}, {3, half_turn}},
                      {0, 0, 1, 2}},
        grouping_case{"codes_above_3_match_no_group", {{4, world}, {4, world}, {6, world}}, {0, 1, 2}},
        grouping_case{"tolerance_1e9", {{3, world}, {3, nearly_world}, {3, off_world}}, {0, 0, 1}}),
    [](const auto& info) { return info.param.name; });

}  // namespace cycle_page_pick_group_test
