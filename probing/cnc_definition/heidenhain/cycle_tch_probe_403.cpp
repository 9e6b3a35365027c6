#include "probing/cnc_definition/heidenhain/cycle_tch_probe_403.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_403::Cycle_TCH_PROBE_403(std::uint64_t parameter_count, bool iso_dialect)
    : edge_cycle({cycle_number, L"ROT IN C-AXIS", &CycleCategory::alignment,
                  {measure_type::edge_one_axis, L"edge_one_axis"}, 2021,
                  L"generic_403_ROT_IN_ROTARY_AXIS"},
                 parameter_count, iso_dialect, true)
{
}

bool heidenhain::Cycle_TCH_PROBE_403::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{263, &make_parameter_q263, L"generic_point_x1_text"},
                                        {264, &make_parameter_q264, L"generic_point_y1_text"},
                                        {265, &make_parameter_q265, L"generic_point_x2_text"},
                                        {266, &make_parameter_q266, L"generic_point_y2_text"},
                                        {272, &make_parameter_q272_xyz, L"generic_measuring_axis_text"},
                                        {267, &make_parameter_q267, L"generic_measuring_direction_text"},
                                        {261, &make_parameter_q261, L"generic_measuring_height_text"},
                                        {320, &make_parameter_q320, L"generic_safety_distance_text"},
                                        {260, &make_parameter_q260, L"generic_clearance_height_text"},
                                        {301, &make_parameter_q301, L"generic_do_retract_text"},
                                        {312, &make_parameter_q312, L"generic_compensation_axis_text"},
                                        {337, &make_parameter_q337, L"generic_set_to_zero_text"},
                                        {305, &make_parameter_q305, L"generic_no_in_table_text"},
                                        {303, &make_parameter_q303, L"generic_meas_value_transfer_text"},
                                        {380, &make_parameter_q380, L"generic_reference_angle_text"}});
    edge = heidenhain_detail::bind_edge_members(*this);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_403::create_instance() const
{
    return make_cycle_tch_probe_403(parameter_count, iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_403::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition
