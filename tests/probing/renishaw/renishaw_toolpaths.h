// Toolpath checks of the Renishaw cycle tests.
#pragma once

#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/probe_cycle.h"

namespace renishaw_test {

// The cycle refuses its toolpath (its clearance not above the measuring height) and adds no move.
inline void expect_no_toolpath(probing::probe_cycle& cycle)
{
    toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
    EXPECT_FALSE(cycle.on_generate_toolpath(path));
    EXPECT_TRUE(path.sections.back().entities.empty());
}

}  // namespace renishaw_test
