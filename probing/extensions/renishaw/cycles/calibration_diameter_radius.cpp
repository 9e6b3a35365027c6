/*
 * Declares the stylus calibration that runs O9803 with mode 3, a work offset and the four touches
 * at 0, 180, 90 and -90 degrees. The constructor fixes those choices in `body` and sets the
 * identity. Each hook from building the rows to writing the call then passes this cycle to `body`,
 * so the calibration's behaviour is changed there, not here.
 */
#include "probing/extensions/renishaw/cycles/calibration_diameter_radius.h"

#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/identity_rules.h"
#include "probing/extensions/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

// The braces fill `stylus_family` by position: program, mode, work offset flag, angles. Reordering
// that struct's fields changes what these values mean.
calibration_diameter_radius::calibration_diameter_radius(const CycleCategory& category, bool outside)
    : body({program_number_9803, 3, true, four_touches()})
{
    set_cycle_identity(*this, category,
                       stylus_calibration_identity(L"diameter_radius", L"Calibrating the stylus ball radius ",
                                                   L"Calibration (O9803)", outside));
    app_type = 2;
}

std::wstring calibration_diameter_radius::display_name() const
{
    // The mode 3 is given again here and must stay equal to the one handed to `body`.
    return calibration_display_name(*this, program_number_9803, L"O%d", 3);
}

bool calibration_diameter_radius::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    body.build(*this, definition);
    return true;
}

std::shared_ptr<probe_cycle> calibration_diameter_radius::create_instance() const
{
    // This class stores no inside or outside flag, so the variant is asked back from the cycle.
    // The new object has no parameter rows until `build_parameters` runs on it.
    return std::make_shared<calibration_diameter_radius>(category, is_outside(*this, measure_type::circle_id));
}

std::shared_ptr<probe_cycle> calibration_diameter_radius::copy_instance() const { return std::make_shared<calibration_diameter_radius>(*this); }

void calibration_diameter_radius::on_parameters_updated()
{
    body.parameters_updated(*this);
}

void calibration_diameter_radius::on_parameter_input(int id, const std::wstring&)
{
    body.parameter_input(*this, id);
}

void calibration_diameter_radius::on_geometry_updated(bool)
{
    body.geometry_updated(*this);
}

bool calibration_diameter_radius::on_generate_toolpath(toolpath& path)
{
    return body.generate_toolpath(*this, path);
}

bool calibration_diameter_radius::on_prepare_output()
{
    return body.prepare_output(*this);
}

bool calibration_diameter_radius::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return body.output(*this, writer, probe_on, probe_off);
}

}  // namespace probing::third_party::renishaw::cycles
