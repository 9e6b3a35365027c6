#include "probing/third_party/renishaw/cycles/calibration_diameter_radius.h"

#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/cycles/identity_rules.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

calibration_diameter_radius::calibration_diameter_radius(const CycleCategory& category, bool outside)
{
    set_cycle_identity(*this, category,
                       stylus_calibration_identity(L"diameter_radius", L"Calibrating the stylus ball radius ",
                                                   L"Calibration (O9803)", outside));
    app_type = 2;
}

std::wstring calibration_diameter_radius::display_name() const
{
    return calibration_display_name(*this, program_number_9803, L"O%d", 3);
}

bool calibration_diameter_radius::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> calibration_diameter_radius::create_instance() const
{
    return std::make_shared<calibration_diameter_radius>(category, is_outside(*this, measure_type::circle_id));
}

}  // namespace probing::third_party::renishaw::cycles
