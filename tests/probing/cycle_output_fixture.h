// What the tests of a controller's cycles share: a writer whose records go to a file of the
// test's own folder, with the formats pinned to "1 0" (integer) and "1.4" (coordinate, angle,
// real), the controller made by the registry from the fixture's settings, working cycles made
// from its prototypes, output and preparation within those settings, and a picked ridge.
#pragma once

#include "tests/probing/heidenhain/output_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "app/settings.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/geometry/point.h"
#include "probing/geometry/ridge.h"
#include "probing/registry.h"
#include "utility/text.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace cycle_test {

using lines = std::vector<std::string>;

inline lines joined(std::initializer_list<lines> parts)
{
    lines out;
    for (const lines& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

inline probing::geometry::point at(double x, double y, double z)
{
    probing::geometry::point p;
    p.set_actual({x, y, z});
    return p;
}

// A ridge 20 wide centred at (120, 30, -5), along Y or along X.
inline std::shared_ptr<probing::geometry::ridge> picked_ridge(bool along_y)
{
    auto ridge = std::make_shared<probing::geometry::ridge>();
    ridge->center = along_y ? probing::geometry::line(at(120, 10, -5), at(120, 50, -5))
                            : probing::geometry::line(at(100, 30, -5), at(140, 30, -5));
    ridge->width_actual = 20.0;
    return ridge;
}

class fixture : public heidenhain_test::output_fixture {
protected:
    void SetUp() override
    {
        output_fixture::SetUp();
        const std::pair<const wchar_t*, int> formats[] = {{L"1 0", 1}, {L"1.4", 2}, {L"1.4", 3}, {L"1.4", 4}, {L"1.8", 5}};
        for (const auto& [text, id] : formats)
            writer_.number_formats.parse(text, id);
    }

    // The registry's controller for the settings, as posting makes it after a change.
    template <class Controller>
    std::shared_ptr<Controller> make_from_settings()
    {
        const probing::cnc_definition::settings_scope scope(settings_);
        std::shared_ptr<probing::cnc_definition::base> made;
        EXPECT_TRUE(probing::create_cnc_definition(settings_, made));
        auto controller = std::dynamic_pointer_cast<Controller>(made);
        EXPECT_TRUE(controller);
        return controller;
    }

    // A working cycle of the controller's prototype with the key, built for `app_type` (1
    // takes the surface-probing list); null, with a failure, when there is none.
    template <class Cycle>
    std::shared_ptr<Cycle> working_cycle(const std::shared_ptr<probing::cnc_definition::base>& controller,
                                         const std::wstring& key, int app_type)
    {
        const probing::cnc_definition::settings_scope scope(settings_);
        for (const auto* list : {&controller->surface_cycles, &controller->cycles})
            for (const auto& prototype : *list)
                if (prototype->id == key && (app_type == 1) == (list == &controller->surface_cycles)) {
                    auto made = std::dynamic_pointer_cast<Cycle>(prototype->create_instance());
                    EXPECT_TRUE(made) << "class of " << utility::to_utf8(key);
                    if (made) {
                        EXPECT_TRUE(made->initialise(controller, {}, app_type));
                    }
                    return made;
                }
        ADD_FAILURE() << "no prototype " << utility::to_utf8(key);
        return nullptr;
    }

    // Writes the cycle's output in record mode within the settings; the 9207 strings by line.
    lines output_of(probing::probe_cycle& cycle, bool expected_result = true)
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

    static void set(const probing::cycle::parameter_ptr& p, const utility::variant& value)
    {
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->is_allowed(value)) << utility::to_utf8(p->key);
        p->set_value(value);
    }

    // The keys of the parameter list in order, each with its help image and text keys.
    static std::vector<std::wstring> keys_and_help(const probing::probe_cycle& cycle)
    {
        std::vector<std::wstring> out;
        for (const auto& p : cycle.parameters)
            out.push_back(p->key + L"|" + p->help_image + L"|" + p->help_text);
        return out;
    }

    // Ticks the results with the keys, giving them #700, #701, ... in that order.
    static void tick(probing::probe_cycle& cycle, const std::vector<std::wstring>& keys)
    {
        int variable = 700;
        for (const std::wstring& key : keys) {
            cycle.set_measurement_result_enabled(key, true);
            cycle.find_measurement_result(key)->value = L"#" + std::to_wstring(variable++);
        }
    }

    static toolpath builder()
    {
        toolpath path;
        path.feedrate = toolpath_testing::feed;
        path.meas_feedrate = toolpath_testing::measuring_feed;
        path.sections.emplace_back();
        return path;
    }

    ProbingAppSettings settings_;
};

}  // namespace cycle_test
