/*
 * Builds the parameter rows that angle cycles have in common and works out their approach
 * distance. Both builders store each new parameter in its named role of p and append that same
 * pointer to cycle.parameters, so a role and its row are one object. add_height_parameters has to
 * run before approach_distance, which reads three of the roles it fills.
 */
#include "probing/cnc_definition/siemens/cycles/angle_parameters.h"

#include "probing/cnc_definition/siemens.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cycle/height_checks.h"
#include "probing/probe_cycle.h"

namespace probing::siemens_detail {

using cnc_definition::siemens;

// Appends behind whatever the list already holds, so the moment of the call fixes where these rows
// stand. A second call would append five more rows and leave p pointing at the new ones.
void add_height_parameters(probe_cycle& cycle, angle_parameters& p)
{
    p.meas_height =
        siemens::make_parameter_meas_height(L"generic_measuring_height_generic_image", L"generic_measuring_height_text");
    p.meas_path =
        siemens::make_parameter_meas_path(L"generic_safety_distance_generic_image", L"generic_safety_distance_text");
    p.clearance_height = siemens::make_parameter_clearance_height(L"generic_clearance_height_generic_image",
                                                                  L"generic_clearance_height_text");
    p.protection_zone =
        siemens::make_parameter_protection_zone(L"generic_protection_zone_image", L"generic_protection_zone_text");
    p.distance_from_start_position = siemens::make_parameter_distance_from_start_position(
        L"generic_safety_distance_generic_image", L"generic_distance_from_start_position_text");
    cycle.parameters.insert(cycle.parameters.end(), {p.meas_height, p.meas_path, p.clearance_height,
                                                     p.protection_zone, p.distance_from_start_position});
}

// Only the probe number depends on version; the other three rows are built the same for every
// version.
void add_closing_parameters(probe_cycle& cycle, angle_parameters& p, int version)
{
    p.probe_number =
        siemens::make_parameter_probe_number(L"generic_probe_number_image", L"generic_probe_number_text", version);
    p.spindle_reversal =
        siemens::make_parameter_spindle_reversal(L"generic_spindle_reversal_image", L"generic_spindle_reversal_text");
    p.number_of_measurements_at_location = siemens::make_parameter_number_of_measurements_at_location(
        L"generic_measurements_at_position_image", L"generic_measurements_at_position_text", 2);
    p.positioning = siemens::make_parameter_positioning(L"generic_corrections_image", L"generic_positioning_text");
    cycle.parameters.insert(cycle.parameters.end(),
                            {p.probe_number, p.spindle_reversal, p.number_of_measurements_at_location, p.positioning});
}

double approach_distance(const probe_cycle& cycle, const angle_parameters& p)
{
    // With the zone at 0, a path of 10 and a probe radius of 3 give 13.
    if (is_value(p.protection_zone, 0))
        return real(p.meas_path) + probe_radius(cycle);
    // With the protection zone the touches start at this distance: a refusal of it names its row.
    cycle::note_size_not_above_zero(p.distance_from_start_position);
    // No probe radius is added on this branch: an entered 20 stays 20.
    return real(p.distance_from_start_position);
}

}  // namespace probing::siemens_detail
