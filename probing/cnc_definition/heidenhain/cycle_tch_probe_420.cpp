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
    build_edge_list(&make_parameter_q272_xyz, {{301, &make_parameter_q301, L"generic_setup_clearance_text"},
                                               {281, &make_parameter_q281, L"generic_meas_log_text"}});
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_420::create_instance() const
{
    return make_cycle_tch_probe_420(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_420::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_420>(*this); }

bool heidenhain::Cycle_TCH_PROBE_420::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return heidenhain_detail::write_block_and_results(*this, writer, {{0, L"Q150"}});
}

}  // namespace probing::cnc_definition
