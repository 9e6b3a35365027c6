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
    build_edge_list(&make_parameter_q272_xyz, {{301, &make_parameter_q301, L"generic_do_retract_text"},
                                               {312, &make_parameter_q312, L"generic_compensation_axis_text"},
                                               {337, &make_parameter_q337, L"generic_set_to_zero_text"},
                                               {305, &make_parameter_q305, L"generic_no_in_table_text"},
                                               {303, &make_parameter_q303, L"generic_meas_value_transfer_text"},
                                               {380, &make_parameter_q380, L"generic_reference_angle_text"}});
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_403::create_instance() const
{
    return make_cycle_tch_probe_403(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_403::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_403>(*this); }

bool heidenhain::Cycle_TCH_PROBE_403::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition
