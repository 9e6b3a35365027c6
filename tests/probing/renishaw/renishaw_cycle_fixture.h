// Working Renishaw cycles made through the registry on a Renishaw control, with the probe of
// the tests (radius 0, diameter 6, transitioning feed 2000), posted into the record-mode
// writer with the pinned number formats.
#pragma once

#include "renishaw_fixture.h"
#include "renishaw_writer_fixture.h"

#include "probing/probe_cycle.h"
#include "probing/registry.h"
#include "utility/text.h"

#include <win32_standin.h>

#include <memory>
#include <string>
#include <vector>

namespace renishaw_test {

using controller_ptr = std::shared_ptr<probing::cnc_definition::base>;
using lines = std::vector<std::string>;

class RenishawCycleFixture : public RenishawWriterFixture {
protected:
    void SetUp() override
    {
        RenishawWriterFixture::SetUp();
        AfxSetResourceHandle(module_handle());
        probing::ensure_global_translator().builtin_table = probing::load_builtin_translations();
        AfxSetResourceHandle(nullptr);
        win32::clear_message_boxes();
    }

    // The controller of the control name with its Renishaw extension.
    static controller_ptr renishaw_controller(const std::wstring& control_name)
    {
        ProbingAppSettings settings;
        settings.post.control_name = control_name;
        controller_ptr controller;
        EXPECT_TRUE(probing::create_cnc_definition(settings, controller)) << utility::to_utf8(control_name);
        return controller;
    }

    template <class Cycle>
    std::shared_ptr<Cycle> make(const std::wstring& key, const std::wstring& control_name = L"fanuc_renishaw")
    {
        const controller_ptr controller = renishaw_controller(control_name);
        std::shared_ptr<probing::probe_cycle> made;
        probing::create_cycle(controller, made, L"renishaw", key, 0);
        auto cycle = std::dynamic_pointer_cast<Cycle>(made);
        EXPECT_TRUE(cycle) << utility::to_utf8(key);
        if (cycle) {
            cycle->operation_tool.diameter = 6.0;
            cycle->operation_tool.corner_radius = 0.0;
            cycle->operation_tool.feedrate_transitioning = 2000.0;
        }
        return cycle;
    }

    // A cycle the extension does not build for this control or category, started on the
    // controller and extension that a point cycle of the control has, with the test probe.
    template <class Cycle>
    std::shared_ptr<Cycle> adopt(std::shared_ptr<Cycle> cycle, const std::wstring& control_name, int app_type = 0)
    {
        const auto host = make<probing::probe_cycle>(L"renishaw_point_inspection", control_name);
        EXPECT_TRUE(host && cycle->initialise(host->cnc_definition(), host->extension(), app_type));
        if (host)
            cycle->operation_tool = host->operation_tool;
        return cycle;
    }

    static void set(const probing::cycle::parameter_ptr& p, const variant& value)
    {
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->is_allowed(value)) << utility::to_utf8(p->key);
        p->set_value(value);
    }

    static void switch_on(const probing::cycle::parameter_ptr& p, const variant& value)
    {
        set(p, value);
        p->enabled = true;
    }

    // The cycle's output as NC lines, sequence numbers shown as "N".
    lines output_of(probing::probe_cycle& cycle, bool probe_on = false, bool probe_off = false)
    {
        restart();
        EXPECT_TRUE(cycle.on_output_after_coordinates(writer(), probe_on, probe_off));
        return record_lines();
    }

    // Key, help image, help text, optional, enabled and additional input of every parameter.
    static std::vector<std::wstring> list_of(const probing::probe_cycle& cycle)
    {
        std::vector<std::wstring> out;
        for (const auto& p : cycle.parameters)
            out.push_back(p->key + L"|" + p->help_image + L"|" + p->help_text + L"|" + (p->optional ? L"o" : L"m") +
                          (p->enabled ? L"e" : L"-") + (p->additional_input ? L"a" : L""));
        return out;
    }

    static std::vector<int> result_ids(const probing::probe_cycle& cycle)
    {
        std::vector<int> ids;
        for (const auto& result : cycle.measurement_results)
            ids.push_back(result->result_id);
        return ids;
    }
};

}  // namespace renishaw_test
