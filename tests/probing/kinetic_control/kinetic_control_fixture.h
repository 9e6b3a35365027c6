// A KineticControl controller made by the registry, its cycles made from its prototypes, a
// probe and a writer whose records go to a file of the test's own folder, with the formats
// pinned to "1 0" (integer) and "1.4" (coordinate, angle, real).
#pragma once

#include "tests/probing/heidenhain/output_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"
#include "tests/probing/cycle_test_helpers.h"

#include "app/settings.h"
#include "app/text.h"
#include "probing/cnc_definition/kineticcontrol.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/registry.h"

#include <memory>
#include <string>
#include <vector>

namespace kinetic_control_test {

using cycle_testing::builder;
using cycle_testing::keys_and_help;
using cycle_testing::tick;

using probing::cnc_definition::KineticControl;
using utility::variant;

using lines = std::vector<std::string>;

class fixture : public heidenhain_test::output_fixture {
protected:
    void SetUp() override
    {
        output_fixture::SetUp();
        const std::pair<const wchar_t*, int> formats[] = {{L"1 0", 1}, {L"1.4", 2}, {L"1.4", 3}, {L"1.4", 4}, {L"1.8", 5}};
        for (const auto& [text, id] : formats)
            writer_.number_formats.parse(text, id);
        writer_.translator.builtin_table.emplace(L"Actual: Width", L"Actual: Width");
        settings_.post.control_name = L"KineticControl";
        make_controller();
    }

    void make_controller()
    {
        const probing::cnc_definition::settings_scope scope(settings_);
        std::shared_ptr<probing::cnc_definition::base> made;
        ASSERT_TRUE(probing::create_cnc_definition(settings_, made));
        controller_ = std::dynamic_pointer_cast<KineticControl>(made);
        ASSERT_TRUE(controller_);
    }

    // A working cycle of the prototype with the key, with the probe of diameter 6 and the
    // given corner radius and the transitioning feed 2000.
    template <class Cycle>
    std::shared_ptr<Cycle> cycle(const std::wstring& key, double corner_radius = 0.0)
    {
        const probing::cnc_definition::settings_scope scope(settings_);
        for (const auto& prototype : controller_->probing::cnc_definition::base::cycles)
            if (prototype->id == key) {
                auto made = std::dynamic_pointer_cast<Cycle>(prototype->create_instance());
                EXPECT_TRUE(made) << "class of " << utility::to_utf8(key);
                if (!made)
                    return nullptr;
                EXPECT_TRUE(made->initialise(controller_, {}, 0));
                made->operation_tool.diameter = 6.0;
                made->operation_tool.corner_radius = corner_radius;
                made->operation_tool.feedrate_transitioning = 2000.0;
                return made;
            }
        ADD_FAILURE() << "no prototype " << utility::to_utf8(key);
        return nullptr;
    }

    // The cycle's output in record mode within the settings; the 9207 strings by line.
    lines output_of(probing::probe_cycle& cycle, bool probe_on = false, bool probe_off = false)
    {
        const probing::cnc_definition::settings_scope scope(settings_);
        EXPECT_TRUE(cycle.on_output_after_coordinates(writer_, probe_on, probe_off));
        return strings_by_line();
    }

    // Prepares the cycle for output within the settings, as posting does.
    bool prepare(probing::probe_cycle& cycle, double rotation = 0.0, utility::vector_3d shift = {})
    {
        const probing::cnc_definition::settings_scope scope(settings_);
        cycle.tool_plane_rotation = rotation;
        cycle.tool_plane_offset = shift;
        return cycle.on_prepare_output();
    }

    // An empty record file, as for a new posting.
    void fresh_file()
    {
        writer_.stream.close();
        writer_.stream.clear();
        writer_.stream.open(path_, std::ios::binary | std::ios::trunc);
        writer_.at_line_start = false;
    }

    // The NC lines of the records: "N " for a sequence number, then the strings joined by
    // blanks; "<code>" for a record of any other code but the line end.
    lines record_lines()
    {
        lines out(1);
        for (const std::string& record : records()) {
            const std::string code = record.substr(0, 4);
            if (code == "9200")
                out.back() += out.back().empty() ? "N" : " N";
            else if (code == "9207")
                out.back() += (out.back().empty() ? "" : " ") + record.substr(record.find('|') + 1);
            else if (code == "9204")
                out.emplace_back();
            else
                out.back() += (out.back().empty() ? "<" : " <") + record.substr(0, record.find(' ')) +
                              (record.ends_with("|") ? "" : record.substr(record.find('|'))) + ">";
        }
        if (out.back().empty())
            out.pop_back();
        return out;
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

    static std::vector<std::wstring> result_keys(const probing::probe_cycle& cycle)
    {
        std::vector<std::wstring> keys;
        for (const auto& result : cycle.measurement_results)
            keys.push_back(std::to_wstring(result->result_id) + L" " + result->key);
        return keys;
    }

    ProbingAppSettings settings_;
    std::shared_ptr<KineticControl> controller_;
};

}  // namespace kinetic_control_test
