/*
 * Sets up a ridge cycle purely by data: the constructor hands ridge_datum_cycle an identity, a
 * flag and ten parameter rows, and the remaining methods create and copy instances. Behaviour
 * beyond that comes from the base class.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_409.h"

namespace probing::cnc_definition {

// Unlike 408, the rows carry no Q301, and Q311 is made by the ridge-width function instead of the
// slot-width one. The flag before the list is true and goes with the ridge_od type.
heidenhain::Cycle_TCH_PROBE_409::Cycle_TCH_PROBE_409(std::uint64_t parameter_count, bool iso_dialect)
    : ridge_datum_cycle({cycle_number, L"SLOT CENTER RIDGE", &CycleCategory::datum,
                         {measure_type::ridge_od, L"ridge_od"}, 2018, L"generic_409_RIDGE_CENTER_REF"},
                        parameter_count, iso_dialect, true,
                        {{321, &make_parameter_q321, L"generic_center_x_text"},
                         {322, &make_parameter_q322, L"generic_center_y_text"},
                         {311, &make_parameter_q311_ridge_width, L"generic_width_text"},
                         {272, &make_parameter_q272, L"generic_measuring_axis_xy_text"},
                         {261, &make_parameter_q261, L"generic_measuring_height_text"},
                         {320, &make_parameter_q320, L"generic_safety_distance_text"},
                         {260, &make_parameter_q260, L"generic_clearance_height_text"},
                         {305, &make_parameter_q305, L"generic_no_in_table_text"},
                         {405, &make_parameter_q405, L"generic_datum_setpoint_text"},
                         {303, &make_parameter_q303, L"generic_meas_value_transfer_text"}})
{
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_409::create_instance() const
{
    return make_cycle_tch_probe_409(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_409::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_409>(*this); }

}  // namespace probing::cnc_definition
