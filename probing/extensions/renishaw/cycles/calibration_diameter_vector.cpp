/*
 * Declares the stylus calibration that runs O9804 with mode 4, a work offset and twelve touch
 * angles. What sets it apart is held in the `body` built by the constructor and in the identity
 * texts; the hooks pass the cycle on to the shared body. A change to the rows, the path or the
 * written words therefore belongs in that body and reaches the other stylus calibrations too.
 */
#include "probing/extensions/renishaw/cycles/calibration_diameter_vector.h"

#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/identity_rules.h"
#include "probing/extensions/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

// The twelve angles are the four axis directions plus eight between them. The flag `true` asks for
// the work offset row, its check and its S word.
calibration_diameter_vector::calibration_diameter_vector(const CycleCategory& category, bool outside)
    : body({program_number_9804, 4, true, twelve_touches()})
{
    set_cycle_identity(*this, category,
                       stylus_calibration_identity(L"diameter_vector", L"Calibrating the vector stylus ball radius ",
                                                   L"Calibration (O9804)", outside));
    app_type = 2;
}

std::wstring calibration_diameter_vector::display_name() const
{
    // Repeats program and mode from the constructor; change both places together.
    return calibration_display_name(*this, program_number_9804, L"O%d", 4);
}

bool calibration_diameter_vector::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    body.build(*this, definition);
    return true;
}

std::shared_ptr<probe_cycle> calibration_diameter_vector::create_instance() const
{
    // Builds a fresh cycle of the same category and variant, without carrying over parameter
    // values; `copy_instance` is the one that copies this object.
    return std::make_shared<calibration_diameter_vector>(category, is_outside(*this, measure_type::circle_id));
}

std::shared_ptr<probe_cycle> calibration_diameter_vector::copy_instance() const { return std::make_shared<calibration_diameter_vector>(*this); }

void calibration_diameter_vector::on_parameters_updated()
{
    body.parameters_updated(*this);
}

void calibration_diameter_vector::on_parameter_input(int id, const std::wstring&)
{
    body.parameter_input(*this, id);
}

void calibration_diameter_vector::on_geometry_updated(bool)
{
    body.geometry_updated(*this);
}

bool calibration_diameter_vector::on_generate_toolpath(toolpath& path)
{
    return body.generate_toolpath(*this, path);
}

bool calibration_diameter_vector::on_prepare_output()
{
    return body.prepare_output(*this);
}

bool calibration_diameter_vector::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return body.output(*this, writer, probe_on, probe_off);
}

}  // namespace probing::third_party::renishaw::cycles
