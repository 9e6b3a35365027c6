/*
 * Defines the outside rectangle measurement on the same base as 423, differing in its identity and
 * in the last constructor argument, which is true here.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_424.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_424::Cycle_TCH_PROBE_424(std::uint64_t parameter_count, bool iso_dialect)
    : rectangle_measure_cycle({cycle_number, L"MEAS. RECTAN. OUTSIDE", &CycleCategory::inspection,
                               {measure_type::rectangle_od, L"rectangle_od"}, 2014,
                               L"generic_424_MEASURE_RECTANGLE_OUTSIDE"},
                              parameter_count, iso_dialect, true)
{
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_424::create_instance() const
{
    return make_cycle_tch_probe_424(parameter_count, iso_dialect);
}

// Copy-constructs from this object, while create_instance passes on just the two constructor
// arguments.
std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_424::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_424>(*this); }

}  // namespace probing::cnc_definition
