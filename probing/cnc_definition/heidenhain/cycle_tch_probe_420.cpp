#include "probing/cnc_definition/heidenhain/cycle_tch_probe_420.h"

#include "probing/cnc_definition/heidenhain/measuring_frame.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_420::Cycle_TCH_PROBE_420(std::uint64_t parameter_count, bool iso_dialect)
    : edge_cycle({cycle_number, L"MEASURE ANGLE", &CycleCategory::inspection,
                  {measure_type::edge_one_axis, L"edge_one_axis"}, 2011,
                  L"generic_420_MEASURE_ANGLE"},
                 parameter_count, iso_dialect, false)
{
}

bool heidenhain::Cycle_TCH_PROBE_420::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    heidenhain_detail::start_measuring_cycle(
        *this, false, {heidenhain_detail::inline_result(0, L"angle_actual", L"Actual: Angle")}, true);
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
                                        {301, &make_parameter_q301, L"generic_setup_clearance_text"},
                                        {281, &make_parameter_q281, L"generic_meas_log_text"}});
    edge = heidenhain_detail::bind_edge_members(*this);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_420::create_instance() const
{
    return make_cycle_tch_probe_420(parameter_count, iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_420::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return heidenhain_detail::write_block_and_results(*this, writer, {{0, L"Q150"}});
}

}  // namespace probing::cnc_definition
