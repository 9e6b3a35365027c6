/*
 * Defines the outside-circle cycle as data for circle_datum_cycle, the base it shares with 412,
 * and adds the methods that create and copy it.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_413.h"

namespace probing::cnc_definition {

// Differs from 412 in the identity and in the final true, which goes with the circle_od type.
heidenhain::Cycle_TCH_PROBE_413::Cycle_TCH_PROBE_413(std::uint64_t parameter_count, bool iso_dialect)
    : circle_datum_cycle({cycle_number, L"DATUM OUTSIDE CIRCLE", &CycleCategory::datum,
                          {measure_type::circle_od, L"circle_od"}, 2005, L"generic_413_DATUM_OUTSIDE_CIRCLE"},
                         parameter_count, iso_dialect, true)
{
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_413::create_instance() const
{
    return make_cycle_tch_probe_413(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_413::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_413>(*this); }

}  // namespace probing::cnc_definition
