// Touches of a cycle against those the builder makes when called directly.
#pragma once

#include "tests/probing/output/toolpath_fixture.h"

#include <functional>

namespace heidenhain_test {

// A builder like the fixture's, with the moves that `build` adds to it.
inline toolpath expected_moves(const std::function<bool(toolpath&)>& build)
{
    toolpath expected;
    expected.feedrate = toolpath_testing::feed;
    expected.meas_feedrate = toolpath_testing::measuring_feed;
    expected.sections.emplace_back();
    EXPECT_TRUE(build(expected));
    return expected;
}

// The same moves: types and positions in order.
inline void expect_same_moves(const toolpath::section& got, const toolpath& expected)
{
    const auto& want = expected.sections.back().entities;
    ASSERT_EQ(got.entities.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got.entities[i]->type, want[i]->type) << i;
        EXPECT_TRUE(got.entities[i]->position == want[i]->position) << i;
    }
}

}  // namespace heidenhain_test
