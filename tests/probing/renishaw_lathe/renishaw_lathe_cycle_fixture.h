// The Renishaw lathe cycle tests: cycles built on a real controller with its Renishaw lathe
// extension, a probe of radius 1 and the NC lines they post on the pinned writer.
#pragma once

#include "renishaw_lathe_fixture.h"

#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/doosan.h"
#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/haas.h"
#include "probing/cnc_definition/mazak.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/output/toolpath.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw_lathe/extension.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <initializer_list>
#include <memory>
#include <utility>

namespace renishaw_lathe_test {

namespace rl = probing::third_party::renishaw_lathe;
using controller_ptr = std::shared_ptr<probing::cnc_definition::base>;
using key_list = std::vector<std::wstring>;

class RenishawLatheCycleFixture : public RenishawLatheFixture {
protected:
    template <class Controller>
    void on()
    {
        controller = std::make_shared<Controller>();
        package = std::make_shared<rl::extension>();
        package->cnc_definition_ = controller;
    }

    // The real controller of a family number (fanuc 0, doosan 3, haas 4, mazak 5, okuma 6,
    // siemens any other).
    void use(int family)
    {
        switch (family) {
        case 0: on<probing::cnc_definition::fanuc>(); break;
        case 3: on<probing::cnc_definition::doosan>(); break;
        case 4: on<probing::cnc_definition::haas>(); break;
        case 5: on<probing::cnc_definition::mazak>(); break;
        case 6: on<probing::cnc_definition::okuma>(); break;
        default: on<probing::cnc_definition::siemens>(); break;
        }
    }

    // The moves the cycle draws into one section, which must not stay empty.
    static toolpath drawn(probing::probe_cycle& cycle)
    {
        toolpath path;
        path.feedrate = toolpath_testing::feed;
        path.meas_feedrate = toolpath_testing::measuring_feed;
        path.sections.emplace_back();
        EXPECT_TRUE(cycle.on_generate_toolpath(path));
        EXPECT_FALSE(path.sections.back().entities.empty());
        return path;
    }

    // A built cycle of the class for the category on the current controller, with a probe of
    // corner radius 0 and diameter 2 (radius 1), tool 7 and positioning feed 500.
    template <class Cycle>
    std::shared_ptr<Cycle> made(const CycleCategory& category)
    {
        auto cycle = std::make_shared<Cycle>(category);
        EXPECT_TRUE(cycle->initialise(controller, package, 0));
        cycle->operation_tool.diameter = 2.0;
        cycle->operation_tool.corner_radius = 0.0;
        cycle->operation_tool.tool_number = 7;
        cycle->operation_tool.feedrate_transitioning = 500.0;
        return cycle;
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

    // The NC lines the cycle writes on a fresh pinned writer, with or without probe on and off.
    std::vector<std::string> posted(probing::probe_cycle& cycle, bool probe = false)
    {
        restart();
        EXPECT_TRUE(cycle.on_output_after_coordinates(writer(), probe, probe));
        return record_lines();
    }

    controller_ptr controller;
    std::shared_ptr<rl::extension> package;
};

// A cycle at X1 Y2, measuring height -5, clearance 3 and, when it has one, diameter 20; probe
// radius 1.
inline void place(probing::probe_cycle& cycle)
{
    for (const auto& [key, v] : std::initializer_list<std::pair<const wchar_t*, double>>{
             {L"x_axis_1st", 1.0}, {L"y_axis_1st", 2.0}, {L"meas_height", -5.0}, {L"clearance_height", 3.0},
             {L"diameter", 20.0}})
        if (const auto p = cycle.find_parameter(key))
            p->value = v;
}

// A point cycle at X1 50, Y1 10, measuring height -5, clearance 3 and safety distance 2; with
// the probe radius 1 the stand-off s is 3.
inline void place_point(probing::probe_cycle& cycle)
{
    for (const auto& [key, v] : std::initializer_list<std::pair<const wchar_t*, double>>{
             {L"x_axis_1st", 50.0}, {L"y_axis_1st", 10.0}, {L"meas_height", -5.0}, {L"clearance_height", 3.0},
             {L"safety_distance", 2.0}})
        cycle.find_parameter(key)->value = v;
}

}  // namespace renishaw_lathe_test
