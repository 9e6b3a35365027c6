// Toolpath checks of the Renishaw cycle tests.
#pragma once

#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/probe_cycle.h"

#include <functional>

namespace renishaw_test {

// The cycle refuses its toolpath (its clearance not above the measuring height) and adds no move.
inline void expect_no_toolpath(probing::probe_cycle& cycle)
{
    toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
    EXPECT_FALSE(cycle.on_generate_toolpath(path));
    EXPECT_TRUE(path.sections.back().entities.empty());
}

// The cycle builds its toolpath, with the moves that `build` adds to a fresh builder.
inline void expect_moves_of(probing::probe_cycle& cycle, const std::function<bool(toolpath&)>& build)
{
    toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
    EXPECT_TRUE(cycle.on_generate_toolpath(path));
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves(build));
}

}  // namespace renishaw_test
