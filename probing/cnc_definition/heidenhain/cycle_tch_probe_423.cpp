/*
 * Defines the inside rectangle measurement purely as configuration: the constructor hands identity
 * and arguments to rectangle_measure_cycle, with false where the outside cycle 424 passes true.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_423.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_423::Cycle_TCH_PROBE_423(std::uint64_t parameter_count, bool iso_dialect)
    : rectangle_measure_cycle({cycle_number, L"MEAS. RECTAN. INSIDE", &CycleCategory::inspection,
                               {measure_type::rectangle_id, L"rectangle_id"}, 2013,
                               L"generic_423_MEASURE_RECTANGLE_INSIDE"},
                              parameter_count, iso_dialect, false)
{
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_423::create_instance() const
{
    // Only the parameter count and dialect are passed on, whereas copy_instance runs the copy
    // constructor.
    return make_cycle_tch_probe_423(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_423::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_423>(*this); }

}  // namespace probing::cnc_definition
