/*
 * Defines the inside-circle cycle as data for circle_datum_cycle, which supplies the behaviour;
 * this class adds an identity and the create and copy methods.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_412.h"

namespace probing::cnc_definition {

// The final false goes with the circle_id type; 413 pairs true with circle_od.
heidenhain::Cycle_TCH_PROBE_412::Cycle_TCH_PROBE_412(std::uint64_t parameter_count, bool iso_dialect)
    : circle_datum_cycle({cycle_number, L"DATUM INSIDE CIRCLE", &CycleCategory::datum,
                          {measure_type::circle_id, L"circle_id"}, 2003, L"generic_412_DATUM_INSIDE_CIRCLE"},
                         parameter_count, iso_dialect, false)
{
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_412::create_instance() const
{
    return make_cycle_tch_probe_412(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_412::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_412>(*this); }

}  // namespace probing::cnc_definition
