// The Renishaw lathe width-family tests: a built cycle on a real controller and its extension,
// placed on a 20 wide feature, and its NC on the pinned writer.
#pragma once

#include "renishaw_lathe_fixture.h"

#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/base.h"
#include "probing/geometry/ridge.h"
#include "probing/probe_cycle.h"
#include "probing/third_party/renishaw_lathe/extension.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace renishaw_lathe_test {

namespace rl = probing::third_party::renishaw_lathe;
using key_list = std::vector<std::wstring>;
using lines = std::vector<std::string>;

class RenishawLatheWidthFixture : public RenishawLatheFixture {
protected:
    template <class Controller>
    void on()
    {
        controller = std::make_shared<Controller>();
        package = std::make_shared<rl::extension>();
        package->cnc_definition_ = controller;
    }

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

    // The toolpath the cycle draws into a fresh builder with feeds; it must draw one.
    static toolpath path_of(probing::probe_cycle& cycle)
    {
        toolpath path;
        path.feedrate = toolpath_testing::feed;
        path.meas_feedrate = toolpath_testing::measuring_feed;
        path.sections.emplace_back();
        EXPECT_TRUE(cycle.on_generate_toolpath(path));
        return path;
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

    static key_list keys(const probing::probe_cycle& cycle)
    {
        key_list out;
        for (const auto& p : cycle.parameters)
            out.push_back(p->key);
        return out;
    }

    static void value(probing::probe_cycle& cycle, const wchar_t* key, const variant& v, bool enabled = true)
    {
        const auto p = cycle.find_parameter(key);
        ASSERT_TRUE(p) << std::string(key, key + std::wcslen(key));
        p->value = v;
        p->enabled = enabled;
    }

    lines posted(probing::probe_cycle& cycle)
    {
        restart();
        EXPECT_TRUE(cycle.on_output_after_coordinates(writer(), false, false));
        return record_lines();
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
        RenishawLatheFixture::TearDown();
    }

    std::shared_ptr<probing::cnc_definition::base> controller;
    std::shared_ptr<rl::extension> package;
};


}  // namespace renishaw_lathe_test
