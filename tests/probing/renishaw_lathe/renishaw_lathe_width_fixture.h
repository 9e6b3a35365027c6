// The Renishaw lathe width-family tests: the cycle fixture's built cycles placed on a 20 wide
// feature, picked ridges, and the NC text of the siemens lists.
#pragma once

#include "renishaw_lathe_cycle_fixture.h"

#include "probing/geometry/ridge.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace renishaw_lathe_test {

using lines = std::vector<std::string>;

class RenishawLatheWidthFixture : public RenishawLatheCycleFixture {
protected:
    // A cycle of the maker for the category, built on the current controller, with a probe of
    // corner radius 0 and diameter 2 (radius 1), tool 7 and positioning feed 500, placed at
    // X10 Y3, measuring height 5, clearance 30, width 20, axis X (the rows it has).
    template <class Maker>
    std::shared_ptr<probing::probe_cycle> built(Maker make, const CycleCategory& category)
    {
        std::shared_ptr<probing::probe_cycle> cycle = make(category);
        EXPECT_TRUE(cycle->initialise(controller, package, 0));
        cycle->operation_tool.diameter = 2.0;
        cycle->operation_tool.corner_radius = 0.0;
        cycle->operation_tool.tool_number = 7;
        cycle->operation_tool.feedrate_transitioning = 500.0;
        for (const auto& [key, v] : std::initializer_list<std::pair<const wchar_t*, variant>>{
                 {L"x_axis_1st", 10.0}, {L"y_axis_1st", 3.0}, {L"meas_height", 5.0},
                 {L"clearance_height", 30.0}, {L"width", 20.0}, {L"meas_axis_2d", 1}})
            if (const auto parameter = cycle->find_parameter(key))
                parameter->value = v;
        return cycle;
    }

    // A ridge picked on two sides, each from its start to its end.
    static std::shared_ptr<probing::geometry::ridge> ridge_between(const utility::vector_3d& start_1,
                                                                   const utility::vector_3d& end_1,
                                                                   const utility::vector_3d& start_2,
                                                                   const utility::vector_3d& end_2)
    {
        probing::geometry::line first, second;
        first.point_1.actual = start_1;
        first.point_2.actual = end_1;
        second.point_1.actual = start_2;
        second.point_2.actual = end_2;
        return std::make_shared<probing::geometry::ridge>(first, second, false);
    }

    std::wstring posted_text(probing::probe_cycle& cycle)
    {
        restart();
        text_only();
        EXPECT_TRUE(cycle.on_output_after_coordinates(writer(), false, false));
        std::wstring all;
        for (const auto& l : text_lines())
            all += l + L"\n";
        return all;
    }

    void TearDown() override
    {
        set_mill_turn(false);
        RenishawLatheCycleFixture::TearDown();
    }
};

}  // namespace renishaw_lathe_test
