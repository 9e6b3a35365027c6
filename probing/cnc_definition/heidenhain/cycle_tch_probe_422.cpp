/*
 * Defines the outside circle measurement by handing circle_measure_cycle its identity, the maker
 * functions for Q277 and Q278 with their numbers, and true for the flag before them.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_422.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_422::Cycle_TCH_PROBE_422(std::uint64_t parameter_count, bool iso_dialect)
    : circle_measure_cycle({cycle_number, L"MEAS. CIRCLE OUTSIDE", &CycleCategory::inspection,
                            {measure_type::circle_od, L"circle_od"}, 2005, L"generic_422_MEASURE_CIRCLE_OUTSIDE"},
                           parameter_count, iso_dialect, true, {&make_parameter_q277, &make_parameter_q278, 277, 278})
{
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_422::create_instance() const
{
    // Builds a fresh cycle from the parameter count and dialect alone; copy_instance copies the
    // object instead.
    return make_cycle_tch_probe_422(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_422::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_422>(*this); }

}  // namespace probing::cnc_definition
