// A Makino controller made by the registry, its cycles made from its prototypes, a probe and
// a writer whose records go to a file of the test's own folder, with the formats pinned to
// "1 0" (integer) and "1.4" (coordinate, angle, real).
#pragma once

#include "tests/probing/heidenhain/output_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"
#include "tests/probing/cycle_test_helpers.h"

#include "app/settings.h"
#include "app/text.h"
#include "probing/cnc_definition/makino.h"
#include "probing/cnc_definition/makino/cycle_support.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/registry.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace makino_test {

using probing::cnc_definition::makino;
using utility::variant;

using lines = std::vector<std::string>;

inline const lines probe_on = {"G65,P9738"};
inline const lines probe_off = {"G65,P9739"};

inline lines joined(std::initializer_list<lines> parts)
{
    lines out;
    for (const lines& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// What follows the probe-off block.
inline lines after_probe_off(const lines& all)
{
    const auto off = std::find(all.begin(), all.end(), "G65,P9739");
    return off == all.end() ? lines{} : lines(off + 1, all.end());
}

class fixture : public heidenhain_test::output_fixture {
protected:
    void SetUp() override
    {
        output_fixture::SetUp();
        const std::pair<const wchar_t*, int> formats[] = {{L"1 0", 1}, {L"1.4", 2}, {L"1.4", 3}, {L"1.4", 4}, {L"1.8", 5}};
        for (const auto& [text, id] : formats)
            writer_.number_formats.parse(text, id);
        writer_.translator.builtin_table.emplace(L"Actual: Width", L"Actual: Width");
        settings_.post.control_name = L"Makino";
        make_controller();
    }

    // Again from the settings, as posting does after a change.
    void make_controller()
    {
        const probing::cnc_definition::settings_scope scope(settings_);
        std::shared_ptr<probing::cnc_definition::base> made;
        ASSERT_TRUE(probing::create_cnc_definition(settings_, made));
        makino_ = std::dynamic_pointer_cast<makino>(made);
        ASSERT_TRUE(makino_);
    }

    // A working cycle of the prototype with the key, built for `app_type`, with the probe of
    // diameter 6 and the given corner radius and the transitioning feed 2000.
    template <class Cycle>
    std::shared_ptr<Cycle> cycle(const std::wstring& key, double corner_radius = 0.0, int app_type = 0)
    {
        const probing::cnc_definition::settings_scope scope(settings_);
        for (const auto* list : {&makino_->surface_cycles, &makino_->probing::cnc_definition::base::cycles})
            for (const auto& prototype : *list)
                if (prototype->id == key && (app_type == 1) == (list == &makino_->surface_cycles)) {
                    auto made = std::dynamic_pointer_cast<Cycle>(prototype->create_instance());
                    EXPECT_TRUE(made) << "class of " << utility::to_utf8(key);
                    if (!made)
                        return nullptr;
                    EXPECT_TRUE(made->initialise(makino_, {}, app_type));
                    made->operation_tool.diameter = 6.0;
                    made->operation_tool.corner_radius = corner_radius;
                    made->operation_tool.feedrate_transitioning = 2000.0;
                    return made;
                }
        ADD_FAILURE() << "no prototype " << utility::to_utf8(key);
        return nullptr;
    }

    // Writes the cycle's output in record mode within the settings; the 9207 strings by line.
    std::vector<std::string> output_of(probing::probe_cycle& cycle, bool expected_result = true)
    {
        const probing::cnc_definition::settings_scope scope(settings_);
        EXPECT_EQ(cycle.on_output_after_coordinates(writer_, false, false), expected_result);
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

    static void set(const probing::cycle::parameter_ptr& p, const variant& value)
    {
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->is_allowed(value)) << utility::to_utf8(p->key);
        p->set_value(value);
    }

    static std::vector<std::wstring> keys_and_help(const probing::probe_cycle& cycle)
    {
        return cycle_testing::keys_and_help(cycle);
    }

    static std::vector<int> result_ids(const probing::probe_cycle& cycle)
    {
        std::vector<int> ids;
        for (const auto& result : cycle.measurement_results)
            ids.push_back(result->result_id);
        return ids;
    }

    static void tick(probing::probe_cycle& cycle, const std::vector<std::wstring>& keys)
    {
        cycle_testing::tick(cycle, keys);
    }

    static toolpath builder() { return cycle_testing::builder(); }

    ProbingAppSettings settings_;
    std::shared_ptr<makino> makino_;
};

}  // namespace makino_test
