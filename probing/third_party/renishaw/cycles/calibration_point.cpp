#include "probing/third_party/renishaw/cycles/calibration_point.h"

#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/cycles/identity_rules.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

calibration_point::calibration_point(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"point", L"Calibrating the probe's length", L"", 1972, L"IDB_TCH_O9801_display_image",
                        L"Calibration (O9801)", measure_type::point_one_axis});
    app_type = 2;
}

std::wstring calibration_point::display_name() const
{
    return calibration_display_name(*this, program_number_9801, L"O%d", 1);
}

bool calibration_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> calibration_point::create_instance() const
{
    return std::make_shared<calibration_point>(category);
}

}  // namespace probing::third_party::renishaw::cycles
