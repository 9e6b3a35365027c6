/*
 * Defines the outside-rectangle cycle as data for rectangle_datum_cycle, the base it shares with
 * 410, and adds the methods that create and copy it.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_411.h"

namespace probing::cnc_definition {

// Differs from 410 in the identity and in the final true, which goes with the rectangle_od type.
heidenhain::Cycle_TCH_PROBE_411::Cycle_TCH_PROBE_411(std::uint64_t parameter_count, bool iso_dialect)
    : rectangle_datum_cycle({cycle_number, L"DATUM OUTSIDE RECTANGLE", &CycleCategory::datum,
                             {measure_type::rectangle_od, L"rectangle_od"}, 2014,
                             L"generic_411_DATUM_OUTSIDE_RECTANGLE"},
                            parameter_count, iso_dialect, true)
{
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_411::create_instance() const
{
    return make_cycle_tch_probe_411(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_411::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_411>(*this); }

}  // namespace probing::cnc_definition
