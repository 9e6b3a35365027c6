/*
 * Provides a cycle whose measure type is chosen by the caller. The constructor stores the type,
 * build_parameters passes it to build_common, and create_instance hands it to the new object.
 */
#include "doubles/double_control_feature_cycle.h"

#include "app/application.h"

namespace probing::testing {

double_control::feature_cycle::feature_cycle(measure_type type) : type_(type) { id = cycle_id; }

std::shared_ptr<probe_cycle> double_control::feature_cycle::make(measure_type type, int app_type)
{
    auto cycle = std::make_shared<feature_cycle>(type);
    // Takes the application's current controller, so one must be installed before this call.
    cycle->initialise(probing_app()->controller, nullptr, app_type);
    return cycle;
}

bool double_control::feature_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    double_control_detail::build_common(*this, cycle_id, L"Double feature", type_, L"FEATURE");
    // Has to follow build_common, which sets the flag to true.
    output_after_coordinates = false;
    return true;
}

std::shared_ptr<probe_cycle> double_control::feature_cycle::create_instance() const
{
    return std::make_shared<feature_cycle>(type_);
}

std::shared_ptr<probe_cycle> double_control::feature_cycle::copy_instance() const { return std::make_shared<double_control::feature_cycle>(*this); }

}  // namespace probing::testing
