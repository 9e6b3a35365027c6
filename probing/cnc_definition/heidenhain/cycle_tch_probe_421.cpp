#include "probing/cnc_definition/heidenhain/cycle_tch_probe_421.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_421::Cycle_TCH_PROBE_421(std::uint64_t parameter_count, bool iso_dialect)
    : circle_measure_cycle({cycle_number, L"MEASURE HOLE", &CycleCategory::inspection,
                            {measure_type::circle_id, L"circle_id"}, 2007, L"generic_421_MEASURE_HOLE"},
                           parameter_count, iso_dialect, false, {&make_parameter_q275, &make_parameter_q276, 275, 276})
{
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_421::create_instance() const
{
    return make_cycle_tch_probe_421(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_421::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_421>(*this); }

}  // namespace probing::cnc_definition
