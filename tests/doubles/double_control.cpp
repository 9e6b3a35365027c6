/*
 * Builds the controller that tests run against. The constructor fills the two prototype lists,
 * initialise sets how variables are written, and install does both before it publishes the object
 * on the application. make_cycle reads the controller back from there, so install has to come
 * first.
 */
#include "doubles/double_control.h"

#include "app/application.h"
#include "doubles/double_control_bore_cycle.h"
#include "doubles/double_control_point_cycle.h"
#include "doubles/double_control_setup_cycle.h"
#include "doubles/double_control_tool_change_cycle.h"
#include "probing/registry.h"

namespace probing::testing {

double_control::double_control() : test_controller(controller_id)
{
    display_name_ = L"Double control";
    cycles = {std::make_shared<point_cycle>(), std::make_shared<bore_cycle>(), std::make_shared<tool_change_cycle>(),
              std::make_shared<setup_cycle>()};
    // A separate point_cycle object from the one in cycles, so the two lists share no recorded
    // calls.
    surface_cycles = {std::make_shared<point_cycle>()};
}

bool double_control::initialise()
{
    variable_prefix = L"#";
    variable_suffix.clear();
    variable_ranges = {{500, 600}};
    return accept;
}

std::shared_ptr<double_control> double_control::install()
{
    auto controller = std::make_shared<double_control>();
    controller->initialise();
    set_prototype_owners(controller);
    probing_app()->controller = controller;
    return controller;
}

std::shared_ptr<probe_cycle> double_control::make_cycle(const std::wstring& cycle_id, int kind)
{
    // Stays null, and is returned as null, unless create_cycle fills it.
    std::shared_ptr<probe_cycle> made;
    create_cycle(probing_app()->controller, made, L"", cycle_id, kind);
    return made;
}

}  // namespace probing::testing
