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
    build_edge_list(&make_parameter_q272, {{301, &make_parameter_q301, L"generic_do_retract_text"},
                                           {307, &make_parameter_q307, L"generic_preset_basic_rotation_text"},
                                           {305, &make_parameter_q305, L"generic_no_in_table_text"}});
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_400::create_instance() const
{
    return make_cycle_tch_probe_400(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_400::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_400>(*this); }

bool heidenhain::Cycle_TCH_PROBE_400::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition
