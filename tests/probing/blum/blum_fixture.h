// The Blum tests: the writer with the pinned formats of the Fanuc-style tests, the five
// supported controllers, and a fixture of working Blum cycles.
#pragma once

#include "probing/iso/pinned_iso_fixture.h"

#include "probing/cnc_definition/okuma.h"
#include "utility/text.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"
#include "tests/probing/output/toolpath_fixture.h"
#include "probing/extensions/blum/extension.h"
#include "probing/extensions/blum/macro_output.h"

namespace blum_test {

using iso_test::eol;
using iso_test::joined;
using iso_test::line;
using iso_test::seq;
using iso_test::str;
using record_list = std::vector<std::string>;
using utility::variant;

inline std::string record(int code, const char* name, const std::string& value = "")
{
    return std::to_string(code) + " " + name + "|" + value;
}

class BlumFixture : public iso_test::PinnedIsoFixture {
protected:
    probing::third_party::blum::BlumMacroOutput output(int kind, int version = 0)
    {
        return {writer(), kind, version};
    }
};

// The five kinds by the controller that gives each.
struct kind_row {
    int kind;
    std::function<iso_test::controller_ptr()> make;
};

inline std::vector<kind_row> supported_controllers()
{
    using namespace probing::cnc_definition;
    return {{0, [] { return std::make_shared<brother>(); }},
            {1, [] { return std::make_shared<fanuc>(); }},
            {2, [] { return std::make_shared<haas>(); }},
            {3, [] { return std::make_shared<mitsubishi>(); }},
            {4, [] { return std::make_shared<okuma>(); }}};
}

// Controllers made by the registry from a control name, and working cycles of their Blum
// prototypes with a probe of radius 0 and diameter 6 (stylus radius 3).
class BlumCycleFixture : public BlumFixture {
protected:
    static iso_test::controller_ptr attach(const std::wstring& control_name)
    {
        ProbingAppSettings settings;
        settings.post.control_name = control_name;
        iso_test::controller_ptr controller;
        EXPECT_TRUE(probing::create_cnc_definition(settings, controller));
        return controller;
    }

    template <class Cycle>
    static std::shared_ptr<Cycle> working(const iso_test::controller_ptr& controller, const std::wstring& key,
                                          int app_type = 0)
    {
        std::shared_ptr<probing::probe_cycle> made;
        probing::create_cycle(controller, made, L"blum", key, app_type);
        auto cycle = std::dynamic_pointer_cast<Cycle>(made);
        EXPECT_TRUE(cycle) << utility::to_utf8(key);
        if (cycle) {
            cycle->operation_tool.corner_radius = 0.0;
            cycle->operation_tool.diameter = 6.0;
        }
        return cycle;
    }

    // Sets each value through the parameter check; fails for a refused one.
    static void set_values(probing::probe_cycle& cycle,
                           std::initializer_list<std::pair<const wchar_t*, variant>> values)
    {
        for (const auto& [key, value] : values) {
            const auto p = cycle.find_parameter(key);
            ASSERT_TRUE(p) << utility::to_utf8(key);
            ASSERT_TRUE(p->is_allowed(value)) << utility::to_utf8(key);
            p->set_value(value);
        }
    }

    static double value_of(const probing::probe_cycle& cycle, const wchar_t* key)
    {
        return cycle.find_parameter(key)->value.to_double();
    }

    // "key|help image|help text" of each parameter in list order.
    static std::vector<std::string> keys_and_help(const probing::probe_cycle& cycle)
    {
        std::vector<std::string> out;
        for (const auto& p : cycle.parameters)
            out.push_back(utility::to_utf8(p->key + L"|" + p->help_image + L"|" + p->help_text));
        return out;
    }

    // "id key label" of each result in list order.
    static std::vector<std::string> result_rows(const probing::probe_cycle& cycle)
    {
        std::vector<std::string> out;
        for (const auto& result : cycle.measurement_results)
            out.push_back(std::to_string(result->result_id) + " " + utility::to_utf8(result->key) + " " +
                          utility::to_utf8(result->label));
        return out;
    }

    // The result switched on with its variable.
    static void tick_result(probing::probe_cycle& cycle, const wchar_t* key, const wchar_t* variable)
    {
        cycle.set_measurement_result_enabled(key, true);
        cycle.find_measurement_result(key)->value = variable;
    }

    // The tolerance validation in use: expanded, Scrap stopping.
    static void use_validation(probing::probe_cycle& cycle)
    {
        cycle.validation = iso_test::block_with({{0, 1}});
        cycle.validation_expanded = true;
    }

    // The fanuc branch from line `first` on: the scrap and re-machining tests with their jumps
    // to the labels of a fresh pool, then the jump to Within tolerance.
    static void expect_branch(const std::vector<std::string>& lines, std::size_t first, const std::string& scrap,
                              const std::string& remachining)
    {
        ASSERT_GT(lines.size(), first + 2);
        EXPECT_EQ(lines[first], "N IF " + scrap + " GOTO 1999000");
        EXPECT_EQ(lines[first + 1], "N IF " + remachining + " GOTO 1999001");
        EXPECT_EQ(lines[first + 2], "N GOTO 1999002");
    }

    static toolpath builder()
    {
        toolpath path;
        path.feedrate = toolpath_testing::feed;
        path.meas_feedrate = toolpath_testing::measuring_feed;
        path.sections.emplace_back();
        return path;
    }

    // The moves of both builders, type by type and position by position.
    static void expect_same_moves(const toolpath& actual, const toolpath& expected)
    {
        ASSERT_EQ(actual.sections.size(), expected.sections.size());
        const auto& a = actual.sections.back().entities;
        const auto& e = expected.sections.back().entities;
        ASSERT_EQ(a.size(), e.size());
        ASSERT_FALSE(e.empty());
        for (std::size_t i = 0; i < e.size(); ++i) {
            EXPECT_EQ(a[i]->type, e[i]->type) << i;
            toolpath_testing::expect_vector(a[i]->position, e[i]->position, "move " + std::to_string(i));
        }
    }

    // At 30 degrees the cycle refuses to post, its refusal naming the frame and what it takes
    // off the machine's axes (the posting's box shows it); no box of its own. Expects no box
    // before.
    static void expect_plane_refusal(probing::probe_cycle& cycle, const std::wstring& what)
    {
        ASSERT_TRUE(win32::message_boxes().empty());
        cycle.tool_plane_offset = {};
        cycle.tool_plane_rotation = 30.0;
        cycle.frame_refusal.clear();
        EXPECT_FALSE(cycle.on_prepare_output());
        EXPECT_EQ(cycle.frame_refusal, L"the plane's turn of 30 degrees takes " + what);
        EXPECT_TRUE(win32::message_boxes().empty());
    }

    // The probe-on and probe-off lines of the settings, between their records.
    static void use_probe_lines()
    {
        settings().has_probe_on = true;
        settings().probe_on = {L"M19"};
        settings().has_probe_off = true;
        settings().probe_off = {L"M20"};
    }
    static record_list probe_on() { return joined({{record(9750, "unknown")}, line({"M19"}), {record(9751, "unknown")}}); }
    static record_list probe_off() { return joined({{record(9752, "unknown")}, line({"M20"}), {record(9753, "unknown")}}); }
};

// Working cycles of the fanuc controller's Blum prototypes.
class BlumFanucCycleFixture : public BlumCycleFixture {
protected:
    void SetUp() override
    {
        BlumCycleFixture::SetUp();
        controller = attach(L"fanuc_blum");
    }

    std::shared_ptr<probing::probe_cycle> make(const wchar_t* key)
    {
        return working<probing::probe_cycle>(controller, key);
    }

    iso_test::controller_ptr controller;
};

}  // namespace blum_test
