/*
 * Supplies the hole and spigot cycles with their results and, separately, with the controller
 * variable for each result id; the two lists have to be kept in step.
 */
#include "probing/cnc_definition/siemens/cycles/circle_results.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/milling_results.h"

namespace probing::siemens_detail {

using cnc_definition::siemens;

// The order is setpoints, actual values, deviations and then the identifying results, with x, y
// and diameter in each of the first three groups.
std::vector<std::shared_ptr<measurement_result>> make_circle_results()
{
    return {
        cycle::make_result_center_x_setpoint(),
        cycle::make_result_center_y_setpoint(),
        siemens::make_result_diameter_setpoint(),
        cycle::make_result_center_x_actual(),
        cycle::make_result_center_y_actual(),
        siemens::make_result_diameter_actual(),
        cycle::make_result_center_x_deviation(),
        cycle::make_result_center_y_deviation(),
        cnc_definition::heidenhain::make_result_diameter_deviation(),
        siemens::make_result_d_or_wo_number(),
        siemens::make_result_measuring_cycle_number(),
        siemens::make_result_measuring_version(),
        siemens::make_result_tool_name(),
    };
}

const cnc_definition::result_expressions& circle_result_texts()
{
    // Ids are bound to variables for these cycles alone: id 5 reads _OVR[17] here but _OVR[20] in
    // the calibrations, so the tables cannot be merged.
    static const cnc_definition::result_expressions texts = {
        {3, L"_OVR[1]"},   {6, L"_OVR[2]"},   {17, L"_OVR[0]"}, {4, L"_OVR[5]"},   {7, L"_OVR[6]"},
        {18, L"_OVR[4]"},  {5, L"_OVR[17]"},  {8, L"_OVR[18]"}, {19, L"_OVR[16]"}, {41, L"_OVI[0]"},
        {43, L"_OVI[2]"}, {44, L"_OVI[3]"}, {45, L"_OVS_TNAME"}};
    return texts;
}

}  // namespace probing::siemens_detail
