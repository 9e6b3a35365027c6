#include "probing/third_party/renishaw/cycles/calibration_diameter_vector.h"

#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/cycles/identity_rules.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

calibration_diameter_vector::calibration_diameter_vector(const CycleCategory& category, bool outside)
{
    set_cycle_identity(*this, category,
                       stylus_calibration_identity(L"diameter_vector", L"Calibrating the vector stylus ball radius ",
                                                   L"Calibration (O9804)", outside));
    app_type = 2;
}

std::wstring calibration_diameter_vector::display_name() const
{
    return calibration_display_name(*this, program_number_9804, L"O%d", 4);
}

bool calibration_diameter_vector::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> calibration_diameter_vector::create_instance() const
{
    return std::make_shared<calibration_diameter_vector>(category, is_outside(*this, measure_type::circle_id));
}

}  // namespace probing::third_party::renishaw::cycles
