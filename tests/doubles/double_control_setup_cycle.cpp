/*
 * Defines a cycle that has the shared parameters but no measurement results, and inherits the
 * recording hooks unchanged.
 */
#include "doubles/double_control_setup_cycle.h"

namespace probing::testing {

double_control::setup_cycle::setup_cycle() { id = cycle_id; }

bool double_control::setup_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    double_control_detail::build_common(*this, cycle_id, L"Double setup", measure_type::undefined, L"SETUP");
    // This flag and uses_plane are cleared after build_common because that call sets both to true;
    // in the reverse order they would stay on.
    output_after_coordinates = false;
    uses_plane = false;
    return true;
}

std::shared_ptr<probe_cycle> double_control::setup_cycle::create_instance() const
{
    return std::make_shared<setup_cycle>();
}

std::shared_ptr<probe_cycle> double_control::setup_cycle::copy_instance() const { return std::make_shared<double_control::setup_cycle>(*this); }

}  // namespace probing::testing
