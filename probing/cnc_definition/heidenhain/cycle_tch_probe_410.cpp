/*
 * Defines the inside-rectangle cycle as data for rectangle_datum_cycle, which supplies the
 * behaviour; this class adds an identity and the create and copy methods.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_410.h"

namespace probing::cnc_definition {

// The last argument is false with the rectangle_id type, while 411 passes true with rectangle_od;
// type and flag belong together.
heidenhain::Cycle_TCH_PROBE_410::Cycle_TCH_PROBE_410(std::uint64_t parameter_count, bool iso_dialect)
    : rectangle_datum_cycle({cycle_number, L"DATUM INSIDE RECTANGLE", &CycleCategory::datum,
                             {measure_type::rectangle_id, L"rectangle_id"}, 2013,
                             L"generic_410_DATUM_INSIDE_RECTANGLE"},
                            parameter_count, iso_dialect, false)
{
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_410::create_instance() const
{
    return make_cycle_tch_probe_410(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_410::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_410>(*this); }

}  // namespace probing::cnc_definition
