#include "probing/cnc_definition/heidenhain/cycle_tch_probe_400.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_400::Cycle_TCH_PROBE_400(std::uint64_t parameter_count, bool iso_dialect)
    : edge_cycle({cycle_number, L"BASIC ROTATION", &CycleCategory::alignment,
                  {measure_type::edge_one_axis, L"edge_one_axis"}, 1974,
                  L"generic_400_BASIC_ROTATION"},
                 parameter_count, iso_dialect, false)
{
}

bool heidenhain::Cycle_TCH_PROBE_400::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{263, &make_parameter_q263, L"generic_point_x1_text"},
                                        {264, &make_parameter_q264, L"generic_point_y1_text"},
                                        {265, &make_parameter_q265, L"generic_point_x2_text"},
                                        {266, &make_parameter_q266, L"generic_point_y2_text"},
                                        {272, &make_parameter_q272, L"generic_measuring_axis_text"},
                                        {267, &make_parameter_q267, L"generic_measuring_direction_text"},
                                        {261, &make_parameter_q261, L"generic_measuring_height_text"},
                                        {320, &make_parameter_q320, L"generic_safety_distance_text"},
                                        {260, &make_parameter_q260, L"generic_clearance_height_text"},
                                        {301, &make_parameter_q301, L"generic_do_retract_text"},
                                        {307, &make_parameter_q307, L"generic_preset_basic_rotation_text"},
                                        {305, &make_parameter_q305, L"generic_no_in_table_text"}});
    edge = heidenhain_detail::bind_edge_members(*this);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_400::create_instance() const
{
    return make_cycle_tch_probe_400(parameter_count, iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_400::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition
