/*
 * Builds the results and the three tolerance rows for cycles that measure an angle, so that these
 * cycles show them alike and in the same order. Both functions append to the cycle and clear
 * nothing, so a caller that rebuilds has to empty its lists first.
 */
#include "probing/extensions/renishaw/cycles/angle_rows.h"

#include "probing/milling_results.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/result_makers.h"

namespace probing::third_party::renishaw::cycles {

void add_angle_results(probe_cycle& cycle)
{
    // The makers are called in the order listed, which becomes the order of the results on the
    // cycle.
    for (const auto make : {make_result_angle_setpoint, probing::cycle::make_result_angle_actual,
                            make_result_angle_deviation, make_result_height_error, make_result_angle_error,
                            make_result_out_of_tolerance, make_result_probe_error})
        cycle.measurement_results.push_back(make());
}

// The pointers come in by reference so that the caller keeps hold of each row added; the one flag
// applies to all three.
void add_angle_tolerance_rows(probe_cycle& cycle, parameter_ptr& angle, parameter_ptr& dimension,
                              parameter_ptr& center, bool additional)
{
    add_row(cycle, angle,
            make_parameter_angle_tolerance(L"IDB_TCH_angle_tolerance_generic", L"angle-tolerance-generic", additional));
    add_row(cycle, dimension,
            make_parameter_dimension_tolerance(dimension_tolerance_image(), dimension_tolerance_text(), additional));
    add_row(cycle, center,
            make_parameter_center_tolerance(L"IDB_TCH_true_position_tolerance_generic",
                                            L"true-position-tolerance-generic", additional));
}

}  // namespace probing::third_party::renishaw::cycles
